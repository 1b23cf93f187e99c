#include "linebreaks.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kNul = '\0';

// Whether `size` bytes hold no NUL and an LF exactly in the byte after each
// CR; crPending carries a CR at the end from one call to the next.
bool bytesInSavedForm(const char *data, qsizetype size, bool &crPending)
{
    for (qsizetype i = 0; i < size; ++i) {
        const char c = data[i];
        if (c == kNul || (c == kLf) != crPending)
            return false;
        crPending = c == kCr;
    }
    return true;
}

#if defined(__SSE2__)
constexpr qsizetype kVector = 16;

// The same for `size` bytes, a multiple of kVector, sixteen at a time: a
// long history is read at the speed of the disk cache, and checking it
// must not take much longer.
bool vectorsInSavedForm(const char *data, qsizetype size, bool &crPending)
{
    const __m128i nul = _mm_setzero_si128();
    const __m128i cr = _mm_set1_epi8(kCr);
    const __m128i lf = _mm_set1_epi8(kLf);
    unsigned carry = crPending ? 1 : 0;
    unsigned bad = 0;
    for (qsizetype i = 0; i < size; i += kVector) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const unsigned crs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, cr)));
        const unsigned lfs = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)));
        bad |= unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, nul)));
        bad |= lfs ^ (((crs << 1) | carry) & 0xFFFFu);
        carry = crs >> 15;
    }
    crPending = carry != 0;
    return bad == 0;
}
#else
constexpr qsizetype kVector = 1;

// One byte at a time where no vector instructions are known.
constexpr auto vectorsInSavedForm = bytesInSavedForm;
#endif

// Calls onLine(begin, length) for each line of the content before the first
// NUL. A break is CR LF, a lone CR or a lone LF; a break at the very end
// starts no further line. Returns whether the content ended with a break.
template <typename OnLine>
bool forEachLine(const QByteArray &bytes, OnLine onLine)
{
    const char *data = bytes.constData();
    const qsizetype nul = bytes.indexOf(kNul);
    const qsizetype size = nul < 0 ? bytes.size() : nul;
    qsizetype lineStart = 0;
    qsizetype i = 0;
    while (i < size) {
        const char c = data[i];
        if (c != kCr && c != kLf) {
            ++i;
            continue;
        }
        onLine(data + lineStart, i - lineStart);
        i += (c == kCr && i + 1 < size && data[i + 1] == kLf) ? 2 : 1;
        lineStart = i;
    }
    if (lineStart < size)
        onLine(data + lineStart, size - lineStart);
    return lineStart == size && size > 0;
}

// True when every break is already CR LF and there is no NUL: the common
// case of a file the program wrote, which then needs no copy at all.
bool alreadyNormal(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    const char *end = data + bytes.size();
    if (std::memchr(data, kNul, bytes.size()) != nullptr)
        return false;
    for (const char *p = data; (p = static_cast<const char *>(std::memchr(p, kCr, end - p))); ++p) {
        if (p + 1 == end || p[1] != kLf)
            return false;
    }
    for (const char *p = data; (p = static_cast<const char *>(std::memchr(p, kLf, end - p))); ++p) {
        if (p == data || p[-1] != kCr)
            return false;
    }
    return true;
}

} // namespace

namespace linebreaks {

QByteArray cutAtNul(const QByteArray &bytes)
{
    const qsizetype nul = bytes.indexOf(kNul);
    return nul < 0 ? bytes : bytes.left(nul);
}

QByteArrayList splitLines(const QByteArray &bytes)
{
    QByteArrayList lines;
    forEachLine(bytes, [&lines](const char *begin, qsizetype length) {
        lines.append(QByteArray(begin, length));
    });
    return lines;
}

QByteArray normaliseBreaks(const QByteArray &bytes)
{
    if (alreadyNormal(bytes))
        return bytes;
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 32 + 2);
    bool first = true;
    const bool endsWithBreak = forEachLine(bytes, [&](const char *begin, qsizetype length) {
        if (!first)
            out.append("\r\n", 2);
        out.append(begin, length);
        first = false;
    });
    if (endsWithBreak)
        out.append("\r\n", 2);
    return out;
}

QByteArray joinLines(const QByteArrayList &lines)
{
    qsizetype total = 0;
    for (const QByteArray &line : lines)
        total += line.size() + 2;
    QByteArray out;
    out.reserve(total);
    for (const QByteArray &line : lines) {
        out.append(line);
        out.append("\r\n", 2);
    }
    return out;
}

} // namespace linebreaks

namespace linebreaks {

void NormalFormCheck::feed(QByteArrayView chunk)
{
    if (chunk.isEmpty())
        return;
    const qsizetype vectorBytes = normal_ ? chunk.size() / kVector * kVector : 0;
    normal_ = normal_ && vectorsInSavedForm(chunk.data(), vectorBytes, crPending_)
              && bytesInSavedForm(chunk.data() + vectorBytes, chunk.size() - vectorBytes, crPending_);
    last_ = chunk.back();
}

bool SavedForm::append(QByteArrayView chunk, QByteArray &out)
{
    const char *data = chunk.data();
    qsizetype spanStart = 0; // bytes of a line not copied yet
    for (qsizetype i = 0; i < chunk.size() && !ended_; ++i) {
        const char c = data[i];
        if (c != kCr && c != kLf && c != kNul) {
            afterCr_ = false;
            lineOpen_ = true;
            continue;
        }
        out.append(data + spanStart, i - spanStart);
        spanStart = i + 1;
        ended_ = c == kNul;
        if (!ended_ && !(c == kLf && afterCr_)) {
            out.append("\r\n", 2);
            lineOpen_ = false;
        }
        afterCr_ = c == kCr;
    }
    if (!ended_)
        out.append(data + spanStart, chunk.size() - spanStart);
    return !ended_;
}

void SavedForm::finish(QByteArray &out) const
{
    if (lineOpen_)
        out.append("\r\n", 2);
}

} // namespace linebreaks
