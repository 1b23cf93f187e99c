#include "pricetext.h"

#include "analysis/numberreading.h"
#include "analysis/pow10.h"

#include <QString>
#include <cstdint>

namespace {

// Up to 18 digits the number reading's running value stays below 2^63 and
// every step of it is exact, so the whole digit string as a signed 64-bit
// integer (which every extended type converts exactly) gives the same
// mantissa. Longer texts take the number reading itself.
constexpr int kExactDigits = 18;
constexpr char kPoint = '.';

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits with at most one point and at least one digit; nothing else.
bool readPlain(QByteArrayView text, Extended &value)
{
    std::int64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = -1;
    for (const char c : text) {
        if (isDigit(c)) {
            if (++digits > kExactDigits)
                return false;
            mantissa = mantissa * 10 + (c - '0');
            if (fractionDigits >= 0)
                ++fractionDigits;
        } else if (c == kPoint && fractionDigits < 0) {
            fractionDigits = 0;
        } else {
            return false;
        }
    }
    if (digits == 0)
        return false;
    value = tens::scale(static_cast<Extended>(mantissa), fractionDigits > 0 ? -fractionDigits : 0);
    return true;
}

} // namespace

namespace pricetext {

bool read(QByteArrayView text, Extended &value)
{
    if (readPlain(text, value))
        return true;
    try {
        value = readNumber(QString::fromLatin1(text), QChar(u'.'));
        return true;
    } catch (const ReadingError &) {
        return false;
    }
}

} // namespace pricetext
