// Number reading on arbitrary text, and number text read back.
//
// Every input, as UTF-8 and as Latin-1, either reads to a finite value or
// fails with ReadingError, and never leaves a fault flag raised. The first
// ten bytes, taken as an extended real, are written with the number text
// and read back: the result must lie within one unit of the 15th digit.
#include "analysis/numberreading.h"
#include "analysis/numbertext.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

constexpr std::size_t kExtendedBytes = 10;

[[noreturn]] void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s: '%s'\n", what, text.toUtf8().constData());
    std::abort();
}

void expectNoFault(const char *where, const QString &text)
{
    if ((extended::flags() & fpflags::kFaults) != 0)
        fail(where, text);
}

void readAnyText(const QString &text, QChar separator)
{
    fpenv::reset();
    try {
        if (!std::isfinite(readNumber(text, separator)))
            fail("reading gave a value that is not finite", text);
    } catch (const ReadingError &) {
    }
    expectNoFault("reading left a fault flag", text);
}

// Normal values only: zero, denormals, infinities, NaNs and the encodings
// the FPU rejects are written as fixed words.
bool isNormalEncoding(const std::uint8_t *bytes)
{
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    const int exponent = (bytes[8] | (bytes[9] << 8)) & 0x7FFF;
    return exponent != 0 && exponent != 0x7FFF && (significand >> 63) != 0;
}

// The decimal exponent E of the text's first digit position (|v| is about
// 0.d1d2... x 10^E): one unit of its 15th digit is 10^(E-15).
int decimalExponent(const QString &text, QChar separator)
{
    const qsizetype mark = text.indexOf(u'E');
    if (mark >= 0)
        return text.mid(mark + 1).toInt() + 1;
    const QString digits = text.startsWith(u'-') ? text.mid(1) : text;
    if (!digits.startsWith(u'0'))
        return int(digits.indexOf(separator) < 0 ? digits.size() : digits.indexOf(separator));
    qsizetype zeros = 0;
    while (digits.at(2 + zeros) == u'0')
        ++zeros;
    return -int(zeros);
}

void readBackText(const std::uint8_t *bytes, QChar separator)
{
    if (!isNormalEncoding(bytes))
        return;
    Extended value = 0;
    std::memcpy(&value, bytes, kExtendedBytes);
    fpenv::reset();
    const QString text = numberText(value, separator);
    expectNoFault("number text left a fault flag", text);

    Extended back = 0;
    try {
        back = readNumber(text, separator);
    } catch (const ReadingError &) {
        // Only a text rounded up beyond the largest extended real may fail.
        if (std::fabs(value) < std::numeric_limits<Extended>::max() * (1 - 1e-14L))
            fail("number text does not read back", text);
        return;
    }
    expectNoFault("reading back left a fault flag", text);
    const Extended unit = std::pow(10.0L, decimalExponent(text, separator) - 15);
    if (!(std::fabs(back - value) <= unit))
        fail("number text read back is off by more than one unit in the 15th digit", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto *chars = reinterpret_cast<const char *>(data);
    const auto length = static_cast<qsizetype>(size);
    const QChar separator = (size > kExtendedBytes && (data[kExtendedBytes] & 1)) ? u',' : u'.';
    readAnyText(QString::fromUtf8(chars, length), separator);
    readAnyText(QString::fromLatin1(chars, length), separator);
    if (size >= kExtendedBytes)
        readBackText(data, separator);
    return 0;
}
