/*
 * Rounds fees to whole fen, reads decimal text into scaled integers and writes amounts back as
 * text, all in integer arithmetic. The reader scans its text once, collects whole and fraction
 * digits apart and joins them at the end. The two writers bring their amount to the decimals
 * wanted and share one routine for sign, point and padding.
 */
#include "money.h"

#include <algorithm>

namespace {

constexpr int kMaxIntegerDigits = 14; // keeps every result inside 64 bits

std::int64_t powerOfTen(int exponent)
{
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Whole units written with the given number of decimals.
QString unitsText(std::int64_t units, int decimals)
{
    // The sign is kept apart because the whole part may be 0: -5 with two decimals gives "-0.05".
    const QString sign = units < 0 ? QStringLiteral("-") : QString();
    const std::int64_t magnitude = units < 0 ? -units : units;
    const std::int64_t scale = powerOfTen(decimals);
    QString text = sign + QString::number(magnitude / scale);
    if (decimals > 0)
        text += u'.' + QString::number(magnitude % scale).rightJustified(decimals, u'0');
    return text;
}

} // namespace

Money feeOf(Money value, Rate rate)
{
    // The product of a large value and a rate leaves 64 bits behind.
    const __int128 scaled = static_cast<__int128>(value) * rate; // units × 10^-8
    // Adding half of this divisor before dividing rounds half up: 1234500 units at rate 25000 give
    // 30862500000, plus 5000000000, over 10000000000 is 3 fen, so 300 units.
    const __int128 perFen = static_cast<__int128>(kWholeRate) * kUnitsPerFen;
    return static_cast<Money>((scaled + perFen / 2) / perFen) * kUnitsPerFen;
}

std::optional<std::int64_t> readDecimal(QStringView text, QChar point, int decimals, ExtraDecimals extra)
{
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int integerDigits = 0;
    // -1 means no point seen yet; a second point then fails the digit test and makes the text
    // unreadable.
    int fractionDigits = -1;
    bool roundUp = false;
    for (const QChar c : text) {
        if (c == point && fractionDigits < 0) {
            fractionDigits = 0;
        } else if (!isDigit(c)) {
            return std::nullopt;
        } else if (fractionDigits < 0) {
            if (++integerDigits > kMaxIntegerDigits)
                return std::nullopt;
            whole = whole * 10 + (c.unicode() - u'0');
        } else if (fractionDigits < decimals) {
            fraction = fraction * 10 + (c.unicode() - u'0');
            ++fractionDigits;
        } else {
            if (extra == ExtraDecimals::Reject && c != u'0')
                return std::nullopt;
            // Only the first extra digit decides: half up.
            if (fractionDigits++ == decimals)
                roundUp = c >= u'5';
        }
    }
    // Refuses "" and ".", while "5." and ".5" pass.
    if (integerDigits + std::max(fractionDigits, 0) == 0)
        return std::nullopt;
    // Missing decimals are filled up: "1.5" read with four has written = 1, so 10000 + 5 × 1000 =
    // 15000.
    const int written = std::min(std::max(fractionDigits, 0), decimals);
    const std::int64_t scale = powerOfTen(decimals);
    return whole * scale + fraction * powerOfTen(decimals - written) + (roundUp ? 1 : 0);
}

QString moneyText(Money amount)
{
    const Money half = kUnitsPerFen / 2;
    // Integer division truncates towards zero, so a negative amount is rounded as its magnitude:
    // -150 becomes -2 fen.
    const Money fen = amount < 0 ? -((-amount + half) / kUnitsPerFen) : (amount + half) / kUnitsPerFen;
    return unitsText(fen, 2);
}

QString priceText(Price price)
{
    int decimals = kUnitDecimals;
    // Drops a decimal while the last digit is 0, but keeps two: 12340 loses one and reads "1.234".
    while (decimals > 2 && price % powerOfTen(kUnitDecimals - decimals + 1) == 0)
        --decimals;
    return unitsText(price / powerOfTen(kUnitDecimals - decimals), decimals);
}
