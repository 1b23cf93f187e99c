#include "followedpoint.h"

#include "bars/pricetext.h"
#include "platform/localesettings.h"

#include <optional>

namespace {

using events::Wide;

// A label writes at most 15 significant digits.
constexpr int kMostDigits = 18;

// A number's text as digits × 10^exponent, exactly: "12.3456" is 123456 ×
// 10^-4; a label may also write "1.5E-05".
struct Decimal
{
    Wide digits = 0;
    int exponent = 0;
};

std::optional<Decimal> decimalOf(const QString &text)
{
    Decimal decimal;
    bool negative = false;
    bool point = false;
    int count = 0;
    qsizetype i = 0;
    if (i < text.size() && text[i] == u'-') {
        negative = true;
        ++i;
    }
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'.' && !point) {
            point = true;
        } else if (c.isDigit() && count < kMostDigits) {
            decimal.digits = decimal.digits * 10 + c.digitValue();
            decimal.exponent -= point ? 1 : 0;
            ++count;
        } else if ((c == u'E' || c == u'e') && count > 0) {
            bool ok = false;
            const int exponent = text.mid(i + 1).toInt(&ok);
            if (!ok || exponent > kMostDigits || exponent < -kMostDigits)
                return std::nullopt;
            decimal.exponent += exponent;
            break;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0)
        return std::nullopt;
    decimal.digits = negative ? -decimal.digits : decimal.digits;
    return decimal;
}

// units at decimals as a file would write them: 1234 at 2 is "12.34".
QString unitsText(Wide units, int decimals)
{
    const bool negative = units < 0;
    QString digits = QString::number(qint64(negative ? -units : units)).rightJustified(decimals + 1, u'0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, u'.');
    return negative ? u'-' + digits : digits;
}

} // namespace

FollowedPoint::FollowedPoint(const QString &text, Extended value) : text_(text), value_(value) {}

// units = digits × 10^(exponent + decimals) × num / den, rounded once. A
// text beyond exact arithmetic (no price is) keeps the point as it is.
void FollowedPoint::scale(const events::Factor &factor, int decimals)
{
    if (!scaled_) {
        text_.replace(localesettings::current().decimalSeparator, u'.');
        scaled_ = true;
    }
    const std::optional<Decimal> decimal = decimalOf(text_);
    if (!decimal)
        return;
    const int shift = decimal->exponent + decimals;
    const Wide num = decimal->digits * factor.num * (shift > 0 ? events::pow10(shift) : 1);
    const Wide den = Wide(factor.den) * (shift < 0 ? events::pow10(-shift) : 1);
    text_ = unitsText(events::roundHalfUp(num, den), decimals);
    const QByteArray bytes = text_.toLatin1();
    pricetext::read(bytes, value_);
}
