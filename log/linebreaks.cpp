#include "linebreaks.h"

#include <cstring>

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr char kNul = '\0';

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
    const char *data = chunk.data();
    const char *end = data + chunk.size();
    const size_t size = size_t(chunk.size());
    normal_ = normal_ && std::memchr(data, kNul, size) == nullptr && !(crPending_ && data[0] != kLf);
    for (const char *p = data; normal_ && (p = static_cast<const char *>(std::memchr(p, kCr, end - p))); ++p)
        normal_ = p + 1 == end || p[1] == kLf;
    for (const char *p = data; normal_ && (p = static_cast<const char *>(std::memchr(p, kLf, end - p))); ++p)
        normal_ = p == data ? crPending_ : p[-1] == kCr;
    crPending_ = end[-1] == kCr;
    last_ = end[-1];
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
