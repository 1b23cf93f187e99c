// Exact money: decimal texts read into whole units, fees rounded half up to
// the fen, amounts written with two decimals.
#include "account/fees.h"
#include "account/money.h"
#include "rowname.h"

#include <gtest/gtest.h>

namespace {

// One text with the flag for surplus digits and the units expected from it. An empty optional in
// the last field means that the text must be refused.
struct DecimalCase
{
    const char *name;
    const char *text;
    ExtraDecimals extra;
    std::optional<std::int64_t> units; // of 0.0001
};

// One unit is 0.0001 yuan, so four decimals fit exactly and 12.34 becomes 123400. The flag matters
// just for digits beyond the fourth: 1.23445 is 12344.5 units and rounds to 12345.
const DecimalCase kDecimals[] = {
    {"two decimals", "12.34", ExtraDecimals::Reject, 123400},
    {"a whole number", "100000", ExtraDecimals::Reject, 1000000000},
    {"a point at the end", "5.", ExtraDecimals::Reject, 50000},
    {"a fund's three decimals", "1.234", ExtraDecimals::Reject, 12340},
    {"a rate beyond the unit is refused", "0.00025", ExtraDecimals::Reject, std::nullopt},
    {"extra zeros are no extra digits", "1.230000", ExtraDecimals::Reject, 12300},
    {"extra digits round half up", "1.23445", ExtraDecimals::Round, 12345},
    {"extra digits below the half round down", "1.234449", ExtraDecimals::Round, 12344},
    {"a sign is refused", "-1", ExtraDecimals::Round, std::nullopt},
    {"an exponent is refused", "1e3", ExtraDecimals::Round, std::nullopt},
    {"a lone point is refused", ".", ExtraDecimals::Round, std::nullopt},
    {"an empty text is refused", "", ExtraDecimals::Round, std::nullopt},
    {"two points are refused", "1.2.3", ExtraDecimals::Round, std::nullopt},
};

class DecimalTable : public ::testing::TestWithParam<DecimalCase>
{
};

TEST_P(DecimalTable, ReadsExactly)
{
    const DecimalCase &c = GetParam();
    EXPECT_EQ(readDecimal(QString::fromLatin1(c.text), u'.', kUnitDecimals, c.extra), c.units);
}

INSTANTIATE_TEST_SUITE_P(Money, DecimalTable, ::testing::ValuesIn(kDecimals), rowName<DecimalCase>);

TEST(Money, RatesReadInPartsPerHundredMillion)
{
    // Eight decimals make one part 0.00000001, so 0.00025 is 25000 parts. The next line has a
    // nonzero ninth decimal, which is refused and not rounded to zero.
    EXPECT_EQ(readDecimal(u"0.00025", u'.', kRateDecimals, ExtraDecimals::Reject), 25000);
    EXPECT_EQ(readDecimal(u"0.000000001", u'.', kRateDecimals, ExtraDecimals::Reject), std::nullopt);
}

TEST(Money, FeesRoundHalfUpToTheFen)
{
    // 0.105 up, 0.1049 down, 0.095 up.
    EXPECT_EQ(moneyText(feeOf(yuan(10500), 1000)), QStringLiteral("0.11"));
    // A fee is the value times the rate over a hundred million: 10490 × 1000 / 100000000 = 0.1049
    // yuan.
    EXPECT_EQ(moneyText(feeOf(yuan(10490), 1000)), QStringLiteral("0.10"));
    EXPECT_EQ(moneyText(feeOf(yuan(9500), 1000)), QStringLiteral("0.10"));
    // A value of a billion yuan at 0.025 %: beyond 64 bits in between.
    EXPECT_EQ(moneyText(feeOf(yuan(1000000000), 25000)), QStringLiteral("250000.00"));
}

TEST(Money, CommissionHasItsMinimumOnBothSides)
{
    // The default rate of 0.025 % gives 4.99975, 5.001 and 5.005 yuan for the three values below.
    // The last rounds half up to 5.01, just above the minimum.
    const FeeSchedule fees;
    EXPECT_EQ(moneyText(fees.buying(QDate(2024, 1, 2), yuan(19999)).commission), QStringLiteral("5.00"));
    EXPECT_EQ(moneyText(fees.selling(QDate(2024, 1, 2), yuan(20004)).commission), QStringLiteral("5.00"));
    EXPECT_EQ(moneyText(fees.selling(QDate(2024, 1, 2), yuan(20020)).commission), QStringLiteral("5.01"));
}

TEST(Money, AmountsShowTwoDecimalsHalfAwayFromZero)
{
    // Amounts are in units of 0.0001 yuan: 12345 is 1.2345 and 12350 is 1.235, the half that
    // rounds up. The negative half moves away from zero, so -0.005 shows as -0.01.
    EXPECT_EQ(moneyText(12345), QStringLiteral("1.23"));
    EXPECT_EQ(moneyText(12350), QStringLiteral("1.24"));
    EXPECT_EQ(moneyText(-12350), QStringLiteral("-1.24"));
    EXPECT_EQ(moneyText(-50), QStringLiteral("-0.01"));
    // A price keeps its third decimal when it isn't zero, unlike an amount, and still shows at
    // least two.
    EXPECT_EQ(priceText(123450), QStringLiteral("12.345"));
    EXPECT_EQ(priceText(120000), QStringLiteral("12.00"));
}

} // namespace
