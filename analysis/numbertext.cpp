#include "numbertext.h"

#include "platform/localesettings.h"
#include "pow10.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int kDigits = 15;
constexpr int kPlainLowest = -3;
constexpr int kPlainHighest = 15;
constexpr std::uint64_t kTenTo15 = 1000000000000000u;
constexpr std::uint64_t kTenTo14 = kTenTo15 / 10;
constexpr std::int64_t kTenTo18 = 1000000000000000000;
constexpr int kExponentBias = 16383;
constexpr int kSpecialExponent = 0x7FFF; // all ones: infinities and NaNs
constexpr std::uint64_t kInfinitySignificand = std::uint64_t(1) << 63;
// Longest text: sign, 15 digits, separator, "E-" and four exponent digits.
constexpr int kMaxLength = 1 + kDigits + 1 + 2 + 4;

// The decimal digits of |v|, about 0.d1..dk x 10^exponent.
struct Decimal
{
    char16_t digits[kDigits];
    int count = 0;
    int exponent = 0;
};

constexpr int floorDiv(int a, int b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The fields of the 80-bit format that decide how a value is written.
struct Encoding
{
    std::uint64_t significand = 0;
    int biasedExponent = 0;
    bool negative = false;
};

Encoding encodingOf(Extended v)
{
    const extended::Bits bits = extended::bitsOf(v);
    Encoding l;
    l.significand = bits.significand;
    l.biasedExponent = bits.signExponent & kSpecialExponent;
    l.negative = (bits.signExponent & extended::kSignBit) != 0;
    return l;
}

// "00" to "99", so that digits come two per division.
constexpr std::array<char16_t, 200> kDigitPairs = [] {
    std::array<char16_t, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char16_t>(u'0' + i / 10);
        pairs[2 * i + 1] = static_cast<char16_t>(u'0' + i % 10);
    }
    return pairs;
}();

// Exactly `count` decimal digits of value, leading zeros included.
void writeDigits(std::uint32_t value, char16_t *out, int count)
{
    for (; count >= 2; value /= 100) {
        count -= 2;
        const std::size_t pair = 2 * std::size_t(value % 100);
        out[count] = kDigitPairs[pair];
        out[count + 1] = kDigitPairs[pair + 1];
    }
    if (count == 1)
        out[0] = static_cast<char16_t>(u'0' + value);
}

// The 15 digits as two independent halves: shorter chains of divisions.
void writeDigits(std::uint64_t fifteen, char16_t *out)
{
    constexpr std::uint32_t kLowSpan = 100000000;
    writeDigits(static_cast<std::uint32_t>(fifteen / kLowSpan), out, kDigits - 8);
    writeDigits(static_cast<std::uint32_t>(fifteen % kLowSpan), out + kDigits - 8, 8);
}

// An 18-digit integer scaled out of |v| and cut to 15 digits, the 16th
// rounding half up; the exponent is only an estimate from the binary one.
// The integers stay below 2.4E18.
Decimal decimalDigits(Extended v, int binaryExponent)
{
    Decimal d;
    d.exponent = floorDiv(binaryExponent * 19728, 1 << 16) + 1;
    // Rounding is symmetric in the sign, so the magnitude is taken from the
    // integer; handing v over unchanged also spares a slow 80-bit store.
    std::int64_t eighteen = std::abs(extended::roundToInt64(tens::scale(v, 18 - d.exponent)));
    if (eighteen >= kTenTo18) {
        eighteen = extended::roundToInt64(static_cast<Extended>(eighteen) / 10);
        ++d.exponent;
    }
    const auto all = static_cast<std::uint64_t>(eighteen);
    std::uint64_t kept = all / 1000 + (all % 1000 >= 500 ? 1 : 0);
    if (kept == kTenTo15) {
        kept = kTenTo14;
        ++d.exponent;
    }
    writeDigits(kept, d.digits);
    d.count = kDigits;
    while (d.digits[d.count - 1] == u'0')
        --d.count;
    return d;
}

class TextBuffer
{
public:
    void put(char16_t c) { chars_[length_++] = c; }
    void put(const char16_t *from, int count)
    {
        for (int i = 0; i < count; ++i)
            put(from[i]);
    }
    void repeat(char16_t c, int count)
    {
        for (int i = 0; i < count; ++i)
            put(c);
    }
    void putUnsigned(unsigned value)
    {
        char16_t reversed[10];
        int n = 0;
        do {
            reversed[n++] = static_cast<char16_t>(u'0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (n > 0)
            put(reversed[--n]);
    }
    // Not fromUtf16: that one also looks for a byte order mark.
    QString text() const { return QString(reinterpret_cast<const QChar *>(chars_), length_); }

private:
    char16_t chars_[kMaxLength];
    int length_ = 0;
};

void writePlain(const Decimal &d, char16_t separator, TextBuffer &out)
{
    if (d.exponent > 0) {
        const int whole = std::min(d.count, d.exponent);
        out.put(d.digits, whole);
        out.repeat(u'0', d.exponent - whole);
        if (d.count > whole) {
            out.put(separator);
            out.put(d.digits + whole, d.count - whole);
        }
        return;
    }
    out.put(u'0');
    out.put(separator);
    out.repeat(u'0', -d.exponent);
    out.put(d.digits, d.count);
}

void writeScientific(const Decimal &d, char16_t separator, TextBuffer &out)
{
    out.put(d.digits[0]);
    if (d.count > 1) {
        out.put(separator);
        out.put(d.digits + 1, d.count - 1);
    }
    out.put(u'E');
    const int power = d.exponent - 1;
    if (power < 0)
        out.put(u'-');
    out.putUnsigned(static_cast<unsigned>(std::abs(power)));
}

QString normalText(Extended v, const Encoding &l, char16_t separator)
{
    const Decimal d = decimalDigits(v, l.biasedExponent - kExponentBias);
    TextBuffer out;
    if (l.negative)
        out.put(u'-');
    if (d.exponent >= kPlainLowest && d.exponent <= kPlainHighest)
        writePlain(d, separator, out);
    else
        writeScientific(d, separator, out);
    return out.text();
}

} // namespace

QString numberText(Extended value, QChar decimalSeparator)
{
    // Classified by its bits, so that not even an odd operand reaches the FPU.
    const Encoding l = encodingOf(value);
    const bool integerBit = (l.significand >> 63) != 0;
    if (l.biasedExponent == kSpecialExponent) {
        if (l.significand != kInfinitySignificand)
            return QStringLiteral("NAN");
        return l.negative ? QStringLiteral("-INF") : QStringLiteral("INF");
    }
    if (l.biasedExponent == 0)
        return QStringLiteral("0");
    // An unnormal is an invalid operand to the FPU.
    if (!integerBit)
        return QStringLiteral("NAN");
    // No guard for the flags: scaling a normal value towards 10^18 stays in
    // range and divides by no zero, so nothing but inexact can be raised.
    return normalText(value, l, decimalSeparator.unicode());
}

QString numberText(Extended value)
{
    return numberText(value, localesettings::current().decimalSeparator);
}

QString integerText(std::int32_t value)
{
    return QString::number(value);
}
