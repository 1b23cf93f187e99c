// GBK through tables that ICU fills once; GB18030 four-byte forms through ICU
// in batches. Every piece of output is checked to convert back to exactly
// the input it came from, which is what makes any byte string survive a
// decode and an encode. ICU's error flag is never consulted: in Qt 6.4 it
// stays set after resetState() and is lost when a converter is moved, so
// the round trip is the only test of success.
#include "ansicodec.h"

#include <QByteArrayList>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

using ansicodec::kEscapeBase;
using Flag = QStringConverter::Flag;

constexpr uchar kFirstHigh = 0x80;
constexpr uchar kFirstLead = 0x81;
constexpr uchar kLastLead = 0xFE;
constexpr uchar kFirstTrail = 0x40;
constexpr uchar kLastTrail = 0xFE;
constexpr int kTrailCount = kLastTrail - kFirstTrail + 1;
constexpr int kPairCount = (kLastLead - kFirstLead + 1) * kTrailCount;
constexpr char16_t kEscapeLast = kEscapeBase + 0x7F;
constexpr int kFourByteLength = 4;
constexpr qsizetype kMaxBatch = 1024;
// A line feed after every code lets ICU convert a whole code space in one
// call: an invalid code never swallows the valid byte that follows it.
constexpr char kResync = '\n';

bool isLead(uchar b) { return b >= kFirstLead && b <= kLastLead; }
bool isDigit(uchar b) { return b >= '0' && b <= '9'; }
bool isEscape(char16_t c) { return c >= kEscapeBase && c <= kEscapeLast; }
bool isPrivateUse(char16_t c) { return c >= 0xE000 && c <= 0xF8FF; }

bool sameBytes(const QByteArray &a, QByteArrayView b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.data(), size_t(a.size())) == 0;
}

bool isFourByteForm(const uchar *p, qsizetype size)
{
    return size >= kFourByteLength && isLead(p[0]) && isDigit(p[1]) && isLead(p[2]) && isDigit(p[3]);
}

// The code point at text[i]; a lone surrogate stands for itself.
char32_t codePointAt(QStringView text, qsizetype i, qsizetype &units)
{
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    units = 1;
    return c.unicode();
}

// Decodes `codes`, consecutive items of `width` bytes, in one ICU call.
// Gives one text per item, or nothing when the items did not stay apart.
QStringList decodeItems(const QByteArray &codes, int width)
{
    QByteArray input;
    input.reserve(codes.size() / width * (width + 1));
    for (qsizetype i = 0; i < codes.size(); i += width) {
        input.append(codes.constData() + i, width);
        input.append(kResync);
    }
    QStringDecoder gbk("GBK", Flag::Stateless);
    QStringList texts = QString(gbk.decode(input)).split(QLatin1Char(kResync));
    texts.removeLast(); // what follows the last line feed
    return texts.size() == codes.size() / width ? texts : QStringList();
}

QByteArrayList encodeItems(const QStringList &texts)
{
    QStringEncoder gbk("GBK", Flag::Stateless);
    QByteArrayList codes = QByteArray(gbk.encode(texts.join(QLatin1Char(kResync)))).split(kResync);
    return codes.size() == texts.size() ? codes : QByteArrayList();
}

// The GBK code space as ICU converts it, kept only where a code and its
// character convert into each other.
class GbkTables
{
public:
    GbkTables()
    {
        QByteArray singles;
        for (int b = kFirstHigh; b <= 0xFF; ++b)
            singles.append(char(b));
        QByteArray pairs;
        for (int lead = kFirstLead; lead <= kLastLead; ++lead) {
            for (int trail = kFirstTrail; trail <= kLastTrail; ++trail) {
                pairs.append(char(lead));
                pairs.append(char(trail));
            }
        }
        fill(singles, 1);
        fill(pairs, 2);
        QStringEncoder gb18030("GB18030", Flag::Stateless);
        const QByteArray form = gb18030.encode(QStringView(u"\uFFFD"));
        // encode() sizes its output for at most four bytes per unit.
        if (form.size() == kFourByteLength)
            replacement_ = form;
    }

    char16_t single(uchar b) const { return singles_[b - kFirstHigh]; }
    char16_t pair(uchar lead, uchar trail) const
    {
        if (!isLead(lead) || trail < kFirstTrail || trail > kLastTrail)
            return 0;
        return pairs_[(lead - kFirstLead) * kTrailCount + (trail - kFirstTrail)];
    }
    // The GBK code of c: one byte, lead << 8 | trail, or 0 for none.
    quint16 codeOf(char16_t c) const { return codes_[c]; }
    // Whether encode() writes cp as a GB18030 form of its own.
    bool leftToGb18030(char32_t cp) const
    {
        if (cp > 0xFFFF)
            return true;
        return cp >= kFirstHigh && !isEscape(char16_t(cp)) && codes_[cp] == 0;
    }
    // What a character without a byte form is written as.
    const QByteArray &replacement() const { return replacement_; }

private:
    void fill(const QByteArray &codes, int width)
    {
        const QStringList texts = decodeItems(codes, width);
        const QByteArrayList back = encodeItems(texts);
        for (qsizetype k = 0; k < back.size(); ++k) {
            const QByteArray code = codes.mid(k * width, width);
            if (back[k] == code && acceptable(texts[k], width))
                store(code, texts[k][0].unicode());
        }
    }

    // ICU reads byte 0xFF as a private-use character and writes that back
    // as 0xFF, yet 0xFF is no GBK code; the one real single byte above ASCII
    // is 0x80, the euro sign.
    static bool acceptable(const QString &text, int width)
    {
        if (text.size() != 1)
            return false;
        const char16_t c = text[0].unicode();
        return c != u'\uFFFD' && !isEscape(c) && !(width == 1 && isPrivateUse(c));
    }

    void store(const QByteArray &code, char16_t c)
    {
        const uchar first = uchar(code[0]);
        if (code.size() == 1) {
            singles_[first - kFirstHigh] = c;
            codes_[c] = first;
            return;
        }
        const uchar trail = uchar(code[1]);
        pairs_[(first - kFirstLead) * kTrailCount + (trail - kFirstTrail)] = c;
        codes_[c] = quint16(first << 8 | trail);
    }

    std::array<char16_t, 0x100 - kFirstHigh> singles_{};
    std::vector<char16_t> pairs_ = std::vector<char16_t>(kPairCount);
    std::vector<quint16> codes_ = std::vector<quint16>(0x10000);
    QByteArray replacement_;
};

const GbkTables &gbkTables()
{
    static const GbkTables tables;
    return tables;
}

// GB18030 four-byte forms, converted by ICU a batch at a time. A batch is
// taken only when it converts back to the same input, one form per
// character, and only characters that have no GBK code; so a form and its
// character always convert into each other. Batches double while they
// succeed and fall back to a single form after a failure, which keeps long
// runs to few ICU calls and invalid input linear.
class FourByteForms
{
public:
    explicit FourByteForms(const GbkTables &tables) : tables_(tables) {}
    FourByteForms(const FourByteForms &) = delete;
    FourByteForms &operator=(const FourByteForms &) = delete;

    // Decodes forms at p; gives the bytes used, 0 when the first is invalid.
    qsizetype decode(const uchar *p, qsizetype size, QChar *&out)
    {
        qsizetype count = 1;
        while (count < batch_ && isFourByteForm(p + count * kFourByteLength, size - count * kFourByteLength))
            ++count;
        const QByteArrayView bytes(p, count * kFourByteLength);
        const QString text = decoder_.decode(bytes);
        if (countLeftToGb18030(text) == count && sameBytes(encoder_.encode(text), bytes)) {
            out = std::copy(text.cbegin(), text.cend(), out);
            grow();
            return bytes.size();
        }
        if (count == 1)
            return 0;
        batch_ = 1;
        return decode(p, size, out);
    }

    // Encodes characters without a GBK code at text; gives the units used.
    // A character with no form of its own, such as a lone surrogate, is
    // written as U+FFFD so that the text's length in characters is kept.
    qsizetype encode(QStringView text, char *&out)
    {
        qsizetype units = 0;
        qsizetype count = 0;
        for (qsizetype used = 0; count < batch_ && units < text.size(); units += used, ++count) {
            if (!tables_.leftToGb18030(codePointAt(text, units, used)))
                break;
        }
        const QStringView chars = text.first(units);
        const QByteArray bytes = encoder_.encode(chars);
        if (bytes.size() == count * kFourByteLength && QString(decoder_.decode(bytes)) == chars) {
            out = std::copy(bytes.cbegin(), bytes.cend(), out);
            grow();
            return units;
        }
        if (count > 1) {
            batch_ = 1;
            return encode(text, out);
        }
        out = std::copy(tables_.replacement().cbegin(), tables_.replacement().cend(), out);
        return units;
    }

private:
    // The number of characters in text, or -1 when one of them has a GBK code.
    qsizetype countLeftToGb18030(QStringView text) const
    {
        qsizetype count = 0;
        for (qsizetype i = 0, used = 0; i < text.size(); i += used, ++count) {
            if (!tables_.leftToGb18030(codePointAt(text, i, used)))
                return -1;
        }
        return count;
    }

    void grow() { batch_ = std::min(batch_ * 2, kMaxBatch); }

    const GbkTables &tables_;
    QStringDecoder decoder_{"GB18030", Flag::Stateless};
    QStringEncoder encoder_{"GB18030", Flag::Stateless};
    qsizetype batch_ = 1;
};

using LazyForms = std::optional<FourByteForms>;

FourByteForms &forms(LazyForms &lazy, const GbkTables &tables)
{
    if (!lazy)
        lazy.emplace(tables); // built in place: ICU converters must not move
    return *lazy;
}

// Decodes what is neither ASCII nor a GBK pair at p; gives the bytes used.
qsizetype decodeOther(const uchar *p, qsizetype size, QChar *&out, const GbkTables &tables, LazyForms &lazy)
{
    if (isFourByteForm(p, size)) {
        if (const qsizetype used = forms(lazy, tables).decode(p, size, out))
            return used;
    }
    const char16_t c = tables.single(p[0]);
    *out++ = QChar(c ? c : char16_t(kEscapeBase + (p[0] - kFirstHigh)));
    return 1;
}

// Encodes the character at text[0]; gives the units used.
qsizetype encodeAt(QStringView text, char *&out, const GbkTables &tables, LazyForms &lazy)
{
    const char16_t c = text[0].unicode();
    if (c < kFirstHigh) {
        *out++ = char(c);
        return 1;
    }
    if (isEscape(c)) {
        *out++ = char(kFirstHigh + (c - kEscapeBase));
        return 1;
    }
    if (const quint16 code = tables.codeOf(c)) {
        if (code > 0xFF)
            *out++ = char(code >> 8);
        *out++ = char(code & 0xFF);
        return 1;
    }
    return forms(lazy, tables).encode(text, out);
}

// At least the size of text's encoding: a unit with no GBK code may take a
// four-byte form of its own.
qsizetype encodedSizeBound(QStringView text, const GbkTables &tables)
{
    qsizetype size = 0;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c < kFirstHigh || isEscape(c))
            size += 1;
        else if (const quint16 code = tables.codeOf(c))
            size += code > 0xFF ? 2 : 1;
        else
            size += kFourByteLength;
    }
    return size;
}

// Copies the run of ASCII bytes at p, eight at a time while they last;
// most of a history is ASCII. Returns the bytes taken.
qsizetype widenAscii(const uchar *p, qsizetype size, QChar *&out)
{
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    qsizetype i = 0;
    for (std::uint64_t word; i + 8 <= size; i += 8) {
        std::memcpy(&word, p + i, sizeof word);
        if (word & kHighBits)
            break;
        for (int k = 0; k < 8; ++k)
            *out++ = QChar(p[i + k]);
    }
    return i;
}

} // namespace

namespace ansicodec {

QString decode(const QByteArray &bytes)
{
    const GbkTables &tables = gbkTables();
    // No code gives more UTF-16 units than it has bytes.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *const begin = text.data();
    QChar *out = begin;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    LazyForms lazy;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        i += widenAscii(p + i, size - i, out);
        if (i == size)
            break;
        const uchar b = p[i];
        if (b < kFirstHigh) {
            *out++ = QChar(b);
            ++i;
        } else if (const char16_t c = i + 1 < size ? tables.pair(b, p[i + 1]) : 0) {
            *out++ = QChar(c);
            i += 2;
        } else {
            i += decodeOther(p + i, size - i, out, tables, lazy);
        }
    }
    text.truncate(out - begin);
    return text;
}

QByteArray encode(const QString &text)
{
    const GbkTables &tables = gbkTables();
    QByteArray bytes(encodedSizeBound(text, tables), Qt::Uninitialized);
    char *const begin = bytes.data();
    char *out = begin;
    LazyForms lazy;
    for (qsizetype i = 0; i < text.size();)
        i += encodeAt(QStringView(text).sliced(i), out, tables, lazy);
    bytes.truncate(out - begin);
    return bytes;
}

} // namespace ansicodec
