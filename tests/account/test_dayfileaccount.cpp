// A real day file (sh600000, 2010-01 to 2014-08, unadjusted) with an events
// file beside its vipdoc folder: 3.5 bonus shares and 0.05 yuan per 10 on
// 2010-06-10, 3 and 1.60 on 2011-06-03. Both open far below the limit;
// without the events they are gaps.
#include "account/fileaccount.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kDayFile = QStringLiteral(EVENTS_MARKET_DATA "/vipdoc/sh/lday/sh600000.day");
constexpr int kFirstEventRow = 95;  // 2010-06-10
constexpr int kSecondEventRow = 329; // 2011-06-03

TEST(DayFileAccount, EventsArePlacedOnTheirRowsInTheAccountsUnits)
{
    const AccountInput input = accountInputOfFile(kDayFile, {});
    ASSERT_EQ(input.exRights.size(), 2u);
    const ExRights &first = input.exRights.front();
    EXPECT_EQ(first.row, kFirstEventRow);
    EXPECT_EQ(first.exDate, QDate(2010, 6, 10));
    EXPECT_EQ(priceText(first.closeBefore), QStringLiteral("18.50"));
    EXPECT_EQ(priceText(first.reference), QStringLiteral("13.70")); // (185 − 0.05) / 13.5
    EXPECT_EQ(first.priceStep, kUnitsPerFen);
    EXPECT_EQ(input.exRights[1].row, kSecondEventRow);
    EXPECT_TRUE(input.gapRows.empty());
}

// Buy-and-hold buys 4800 shares at 20.56 on 2010-04-19 (98714.64 with the
// fees) and receives 1680 + 1944 bonus shares and, after the flat 10 % tax
// before 2013, 24.00 − 2.40 and 1036.80 − 103.68.
TEST(DayFileAccount, BuyAndHoldReceivesEveryEvent)
{
    const AccountResult result = runAccount(accountInputOfFile(kDayFile, {}), AccountRules());
    EXPECT_EQ(result.holdShares, 4800);
    EXPECT_EQ(result.holdBonusShares, 3624);
    EXPECT_EQ(moneyText(result.holdDividends), QStringLiteral("954.72"));
    EXPECT_EQ(moneyText(result.holdDividendTax), QStringLiteral("106.08"));
    EXPECT_EQ(result.holdRows, result.equity.size());
    EXPECT_EQ(result.leftOutDays, 0);
    const Price lastClose = result.rows.back().close;
    EXPECT_EQ(result.equity.back().holdEquity, yuan(100000) - yuan(98714) - 6400 + yuan(954) + 7200 +
                                                   valueOf(8424, lastClose));
}

TEST(DayFileAccount, WithoutEventsTheGapsStopBuyAndHoldAndLeaveDaysOut)
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("sh600000.day"));
    ASSERT_TRUE(QFile::copy(kDayFile, copy));
    const AccountInput input = accountInputOfFile(copy, {});
    EXPECT_TRUE(input.exRights.empty());
    EXPECT_EQ(input.gapRows, (std::vector<qsizetype>{kFirstEventRow, kSecondEventRow}));
    const AccountResult result = runAccount(input, AccountRules());
    EXPECT_EQ(result.holdRows, std::size_t(kFirstEventRow - result.firstRow));
    EXPECT_EQ(result.holdBonusShares, 0);
    // Rows g − 10 … g + 58 of each gap: 85 … 153 and 319 … 387.
    EXPECT_EQ(result.leftOutDays, 2 * 69);
}

} // namespace
