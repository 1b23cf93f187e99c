// Money and prices as whole ten-thousandths of a yuan in 64-bit integers:
// exact for the fen of A shares and the tenths of a fen of funds, never a
// binary fraction. Rates are whole parts per 10^8 (0.025 % is 25000).
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

using Money = std::int64_t;
using Price = std::int64_t;
using Rate = std::int64_t;

constexpr int kUnitDecimals = 4;
constexpr Money kUnitsPerYuan = 10000;
constexpr Money kUnitsPerFen = 100;
constexpr int kRateDecimals = 8;
constexpr Rate kWholeRate = 100000000;

constexpr Money yuan(std::int64_t amount)
{
    return amount * kUnitsPerYuan;
}

// shares × price, exact.
inline Money valueOf(std::int64_t shares, Price price)
{
    return shares * price;
}

// value × rate rounded half up to the fen; value >= 0, rate >= 0.
Money feeOf(Money value, Rate rate);

enum class ExtraDecimals { Reject, Round };

// A plain decimal text, digits with at most one point, as whole units of
// 10^-decimals. Decimals beyond those are rounded half up or make the
// text unreadable; so do signs, blanks and exponents.
std::optional<std::int64_t> readDecimal(QStringView text, QChar point, int decimals, ExtraDecimals extra);

// Money with two decimals, "." as the point, half away from zero.
QString moneyText(Money amount);
// A price with two decimals, more where it has them.
QString priceText(Price price);
