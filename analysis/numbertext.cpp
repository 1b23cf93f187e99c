#include "numbertext.h"

#include "platform/localesettings.h"
#include "pow10.h"

#include <cmath>
#include <cstring>

namespace {

constexpr int kDigits = 15;
constexpr int kPlainLowest = -3;
constexpr int kPlainHighest = 15;
constexpr std::uint64_t kTenTo15 = 1000000000000000u;
constexpr std::uint64_t kTenTo14 = kTenTo15 / 10;
constexpr Extended kTenTo18 = 1e18L;
constexpr int kExponentBias = 16383;
constexpr int kSpecialExponent = 0x7FFF;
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

// The parts of the 80-bit format that decide how a value is written.
struct Layout
{
    std::uint64_t significand = 0;
    int biasedExponent = 0;
};

Layout layoutOf(Extended v)
{
    Layout l;
    std::uint16_t signAndExponent = 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(&v);
    std::memcpy(&l.significand, bytes, sizeof l.significand);
    std::memcpy(&signAndExponent, bytes + sizeof l.significand, sizeof signAndExponent);
    l.biasedExponent = signAndExponent & 0x7FFF;
    return l;
}

// An 18-digit integer scaled out of |v| and cut to 15 digits, the 16th
// rounding half up; the exponent is only an estimate from the binary one.
Decimal decimalDigits(Extended v, int binaryExponent)
{
    Decimal d;
    d.exponent = floorDiv(binaryExponent * 19728, 1 << 16) + 1;
    Extended s = std::rintl(tens::scale(std::fabs(v), 18 - d.exponent));
    if (s >= kTenTo18) {
        s = std::rintl(s / 10);
        ++d.exponent;
    }
    const auto eighteen = static_cast<std::uint64_t>(s);
    std::uint64_t kept = eighteen / 1000 + (eighteen % 1000 >= 500 ? 1 : 0);
    if (kept == kTenTo15) {
        kept = kTenTo14;
        ++d.exponent;
    }
    int last = kDigits;
    while (kept % 10 == 0) {
        kept /= 10;
        --last;
    }
    d.count = last;
    for (int i = last - 1; i >= 0; --i, kept /= 10)
        d.digits[i] = static_cast<char16_t>(u'0' + kept % 10);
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

QString normalText(Extended v, int binaryExponent, char16_t separator)
{
    const Decimal d = decimalDigits(v, binaryExponent);
    TextBuffer out;
    if (std::signbit(v))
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
    const Layout l = layoutOf(value);
    const bool integerBit = (l.significand >> 63) != 0;
    if (l.biasedExponent == kSpecialExponent) {
        if (l.significand != kInfinitySignificand)
            return QStringLiteral("NAN");
        return std::signbit(value) ? QStringLiteral("-INF") : QStringLiteral("INF");
    }
    if (l.biasedExponent == 0)
        return QStringLiteral("0");
    // An unnormal is an invalid operand to the FPU.
    if (!integerBit)
        return QStringLiteral("NAN");
    // Scaling cannot overflow here, but its inexact results must not leak.
    fpenv::QuietScope quiet;
    return normalText(value, l.biasedExponent - kExponentBias, decimalSeparator.unicode());
}

QString numberText(Extended value)
{
    return numberText(value, localesettings::current().decimalSeparator);
}

QString integerText(std::int32_t value)
{
    return QString::number(value);
}
