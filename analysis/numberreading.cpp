#include "numberreading.h"

#include "platform/localesettings.h"
#include "pow10.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The exponent stops taking digits once it reaches this; a further digit is
// then left over and the text does not read.
constexpr int kExponentStop = 500;
// Below 10^-5120 scaling gives zero, so a longer fraction changes nothing.
constexpr std::int64_t kPowerFloor = -5120;

// A cursor over the text that knows the one-character classes the form uses.
class Cursor
{
public:
    explicit Cursor(const QString &text) : it_(text.cbegin()), end_(text.cend()) {}

    bool atEnd() const { return it_ == end_; }
    bool take(char16_t c)
    {
        if (atEnd() || it_->unicode() != c)
            return false;
        ++it_;
        return true;
    }
    // The digit value of the next character, or -1 when it is no ASCII digit.
    int digit() const
    {
        if (atEnd())
            return -1;
        const unsigned d = it_->unicode() - u'0';
        return d <= 9 ? static_cast<int>(d) : -1;
    }
    void next() { ++it_; }
    void skipBlanks()
    {
        while (take(u' ')) {
        }
    }

private:
    QString::const_iterator it_;
    QString::const_iterator end_;
};

struct Mantissa
{
    Extended value = 0;
    std::int64_t fractionDigits = 0;
};

// Reads the digits of one run into the running value; returns their count.
std::int64_t takeDigits(Cursor &cursor, Extended &value)
{
    std::int64_t count = 0;
    for (int d = cursor.digit(); d >= 0; d = cursor.digit()) {
        value = value * 10 + d;
        cursor.next();
        ++count;
    }
    return count;
}

bool readMantissa(Cursor &cursor, char16_t separator, Mantissa &mantissa)
{
    const std::int64_t whole = takeDigits(cursor, mantissa.value);
    if (!cursor.take(separator))
        return whole > 0;
    mantissa.fractionDigits = takeDigits(cursor, mantissa.value);
    return true;
}

// Without an exponent mark, or without digits after it, the exponent is 0.
int readExponent(Cursor &cursor)
{
    if (!cursor.take(u'E') && !cursor.take(u'e'))
        return 0;
    const bool negative = cursor.take(u'-');
    if (!negative)
        cursor.take(u'+');
    int exponent = 0;
    for (int d = cursor.digit(); d >= 0 && exponent < kExponentStop; d = cursor.digit()) {
        exponent = exponent * 10 + d;
        cursor.next();
    }
    return negative ? -exponent : exponent;
}

// The whole reading; false when the text does not read or overflows.
bool readInto(const QString &text, char16_t separator, Extended &result)
{
    Cursor cursor(text);
    cursor.skipBlanks();
    const bool negative = cursor.take(u'-');
    if (!negative)
        cursor.take(u'+');
    Mantissa mantissa;
    if (!readMantissa(cursor, separator, mantissa))
        return false;
    const int exponent = readExponent(cursor);
    cursor.skipBlanks();
    if (!cursor.atEnd() || std::isinf(mantissa.value))
        return false;

    const std::int64_t power = std::max(exponent - mantissa.fractionDigits, kPowerFloor);
    const Extended scaled = tens::scale(mantissa.value, static_cast<int>(power));
    if (std::isinf(scaled))
        return false;
    result = negative ? -scaled : scaled;
    return true;
}

} // namespace

ReadingError::ReadingError(const QString &text)
    : Failure(QStringLiteral("'%1' is not a valid floating point value").arg(text))
{
}

Extended readNumber(const QString &text, QChar decimalSeparator)
{
    Extended result = 0;
    bool read = false;
    {
        // Overflow is judged here, by the result; no flag may survive.
        fpenv::QuietScope quiet;
        read = readInto(text, decimalSeparator.unicode(), result);
    }
    if (!read)
        throw ReadingError(text);
    return result;
}

Extended readNumber(const QString &text)
{
    return readNumber(text, localesettings::current().decimalSeparator);
}
