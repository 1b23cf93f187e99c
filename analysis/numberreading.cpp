#include "numberreading.h"

#include "platform/localesettings.h"
#include "pow10.h"

#include <algorithm>
#include <cstdint>

namespace {

// The exponent stops taking digits once it reaches this; a further digit is
// then left over and the text does not read.
constexpr int kExponentStop = 500;
// Below 10^-5120 scaling gives zero, so a longer fraction changes nothing.
constexpr std::int64_t kPowerFloor = -5120;
// Up to 19 digits the mantissa stays below 10^19; times at most 10^4912 it
// stays below the largest extended real, so nothing can overflow.
constexpr std::int64_t kSafeDigits = 19;
constexpr std::int64_t kSafePower = 4912;

// What the text spells, found before any arithmetic is done.
struct Form
{
    bool negative = false;
    QString::const_iterator whole;
    std::int64_t wholeDigits = 0;
    QString::const_iterator fraction;
    std::int64_t fractionDigits = 0;
    int exponent = 0;

    std::int64_t power() const { return std::max(exponent - fractionDigits, kPowerFloor); }
    bool mayOverflow() const
    {
        return wholeDigits + fractionDigits > kSafeDigits || power() > kSafePower;
    }
};

// A cursor over the text that knows the one-character classes of the form.
class Cursor
{
public:
    explicit Cursor(const QString &text) : it_(text.cbegin()), end_(text.cend()) {}

    QString::const_iterator position() const { return it_; }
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
    std::int64_t skipDigits()
    {
        const auto start = it_;
        while (digit() >= 0)
            ++it_;
        return it_ - start;
    }
    void skipBlanks()
    {
        while (take(u' ')) {
        }
    }

private:
    QString::const_iterator it_;
    QString::const_iterator end_;
};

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

// The whole text must be blanks, sign, mantissa, exponent, blanks.
bool readForm(const QString &text, char16_t separator, Form &form)
{
    Cursor cursor(text);
    cursor.skipBlanks();
    form.negative = cursor.take(u'-');
    if (!form.negative)
        cursor.take(u'+');
    form.whole = cursor.position();
    form.wholeDigits = cursor.skipDigits();
    const bool hasSeparator = cursor.take(separator);
    if (!hasSeparator && form.wholeDigits == 0)
        return false;
    form.fraction = cursor.position();
    form.fractionDigits = cursor.skipDigits();
    form.exponent = readExponent(cursor);
    cursor.skipBlanks();
    return cursor.atEnd();
}

// N := N * 10 + digit, each step rounded to an extended real.
void accumulate(QString::const_iterator digit, std::int64_t count, Extended &n)
{
    for (; count > 0; --count, ++digit)
        n = n * 10 + (digit->unicode() - u'0');
}

// False when the mantissa or the scaled value leaves the range.
bool evaluate(const Form &form, Extended &value)
{
    Extended n = 0;
    accumulate(form.whole, form.wholeDigits, n);
    accumulate(form.fraction, form.fractionDigits, n);
    const Extended scaled = tens::scale(n, static_cast<int>(form.power()));
    value = form.negative ? -scaled : scaled;
    return !extended::isInfinite(n) && !extended::isInfinite(scaled);
}

bool readInto(const QString &text, char16_t separator, Extended &value)
{
    Form form;
    if (!readForm(text, separator, form))
        return false;
    // Restoring the flags costs as much as a whole reading, so only texts
    // that can overflow pay for it; the others raise no fault at all.
    if (form.mayOverflow()) {
        fpenv::QuietScope quiet;
        return evaluate(form, value);
    }
    return evaluate(form, value);
}

} // namespace

ReadingError::ReadingError(const QString &text)
    : Failure(QStringLiteral("'%1' is not a valid floating point value").arg(text))
{
}

Extended readNumber(const QString &text, QChar decimalSeparator)
{
    Extended value = 0;
    if (!readInto(text, decimalSeparator.unicode(), value))
        throw ReadingError(text);
    return value;
}

Extended readNumber(const QString &text)
{
    return readNumber(text, localesettings::current().decimalSeparator);
}
