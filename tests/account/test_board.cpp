// Boards, price limits and lots by code and day, limits worked by hand:
// previous close × (1 ± limit), half up to the fen.
#include "account/board.h"
#include "accountseries.h"
#include "rowname.h"

#include <gtest/gtest.h>

namespace {

// The expected prices are texts of two decimals, compared with what priceText writes.
struct LimitCase
{
    const char *name;
    const char *code;
    // Chooses the limit in force that day: the two 300750 rows have the same code and close, and
    // the day alone makes it 10 or 20 percent.
    QDate date;
    const char *previousClose;
    const char *down; // nullptr: no limit
    const char *up;
};

const LimitCase kLimits[] = {
    // 10.05 × 1.1 = 11.055, × 0.9 = 9.045: both halves go up.
    {"Shanghai main board 10 percent", "600000", QDate(2024, 1, 2), "10.05", "9.05", "11.06"},
    {"Shenzhen main board 10 percent", "000001", QDate(2024, 1, 2), "10.05", "9.05", "11.06"},
    {"a code written with its market", "SH600000", QDate(2024, 1, 2), "10.05", "9.05", "11.06"},
    // 12.35 × 1.1 = 13.585, × 0.9 = 11.115; × 1.2 = 14.82, × 0.8 = 9.88.
    {"ChiNext 10 percent before 2020-08-24", "300750", QDate(2020, 8, 21), "12.35", "11.12", "13.59"},
    {"ChiNext 20 percent from 2020-08-24", "300750", QDate(2020, 8, 24), "12.35", "9.88", "14.82"},
    {"ChiNext 301 codes", "301001", QDate(2024, 1, 2), "12.35", "9.88", "14.82"},
    // 10.03 × 1.2 = 12.036, × 0.8 = 8.024.
    {"STAR 20 percent", "688981", QDate(2019, 7, 22), "10.03", "8.02", "12.04"},
    {"STAR 689 codes", "689009", QDate(2024, 1, 2), "10.03", "8.02", "12.04"},
    // 10.03 × 1.3 = 13.039, × 0.7 = 7.021.
    {"Beijing 30 percent", "830799", QDate(2024, 1, 2), "10.03", "7.02", "13.04"},
    {"Beijing 920 codes", "920001", QDate(2024, 1, 2), "10.03", "7.02", "13.04"},
    {"a name without six digits has no limits", "ttrc", QDate(2024, 1, 2), "10.03", nullptr, nullptr},
    {"a Shanghai B share has no limits here", "900901", QDate(2024, 1, 2), "10.03", nullptr, nullptr},
};

class LimitTable : public ::testing::TestWithParam<LimitCase>
{
};

TEST_P(LimitTable, LimitPricesRoundHalfUpToTheFen)
{
    const LimitCase &c = GetParam();
    // The board comes from the code alone and the limit from board and day, so a mistake in either
    // step shows up below as wrong prices.
    const int percent = limitPercent(boardOfCode(QString::fromLatin1(c.code)), c.date);
    // A row without an upper price expects no limits at all: the percentage must be 0, and
    // limitPrices is not called.
    if (!c.up) {
        EXPECT_EQ(percent, 0);
        return;
    }
    const LimitPrices limits = limitPrices(price(c.previousClose), percent);
    EXPECT_EQ(priceText(limits.down), QString::fromLatin1(c.down));
    EXPECT_EQ(priceText(limits.up), QString::fromLatin1(c.up));
}

INSTANTIATE_TEST_SUITE_P(Board, LimitTable, ::testing::ValuesIn(kLimits), rowName<LimitCase>);

TEST(Board, StarTradesAnyNumberFromTwoHundredOthersWholeLots)
{
    const LotRule star = lotRule(boardOfCode(QStringLiteral("688001")));
    EXPECT_EQ(star.minimum, 200);
    // With a minimum of 200 and a step of 1, 201 shares are a valid buy and 199 are not.
    EXPECT_EQ(star.step, 1);
    // One code each of the main board, ChiNext and Beijing, and a name without digits. All four
    // share the rule by which 100 and 200 shares pass and 150 do not.
    for (const char *code : {"600000", "300001", "830799", "ttrc"}) {
        const LotRule lots = lotRule(boardOfCode(QString::fromLatin1(code)));
        // The code is added to the message because the loop would otherwise not show which one
        // failed.
        EXPECT_EQ(lots.minimum, 100) << code;
        EXPECT_EQ(lots.step, 100) << code;
    }
}

} // namespace
