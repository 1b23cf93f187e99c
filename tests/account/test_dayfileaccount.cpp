// A real day file (sh600000, 2010-01 to 2014-08, unadjusted) with an events
// file beside its vipdoc folder, illustrative values: 3 bonus shares and
// 1.00 yuan per 10 on 2010-06-10, 3 and 1.60 on 2011-06-03, 3.00 yuan on
// 2012-06-26, 5.50 yuan on 2013-06-03. The first two open far below the
// limit; without the events they are gaps.
#include "account/fileaccount.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kDayFile = QStringLiteral(ACCOUNT_TEST_DATA "/vipdoc/sh/lday/sh600000.day");
constexpr int kFirstEventRow = 95;  // 2010-06-10
constexpr int kSecondEventRow = 329; // 2011-06-03

TEST(DayFileAccount, EventsArePlacedOnTheirRowsInTheAccountsUnits)
{
    const AccountInput input = accountInputOfFile(kDayFile);
    ASSERT_EQ(input.exRights.size(), 4u);
    const ExRights &first = input.exRights.front();
    EXPECT_EQ(first.row, kFirstEventRow);
    EXPECT_EQ(first.exDate, QDate(2010, 6, 10));
    EXPECT_EQ(priceText(first.closeBefore), QStringLiteral("18.50"));
    EXPECT_EQ(priceText(first.reference), QStringLiteral("14.15")); // (185 − 1) / 13 = 14.1538…
    EXPECT_EQ(first.priceStep, kUnitsPerFen);
    EXPECT_EQ(input.exRights[1].row, kSecondEventRow);
    EXPECT_TRUE(input.gapRows.empty());
}

// Buy-and-hold buys 4800 shares at 20.56 on 2010-04-19 (98714.64 with the
// fees) and receives 1440 + 1872 bonus shares and, after tax (10 % before
// 2013, 5 % for over a year before 2015-09-08):
// 480.00 − 48.00, 998.40 − 99.84, 2433.60 − 243.36, 4461.60 − 223.08.
TEST(DayFileAccount, BuyAndHoldReceivesEveryEvent)
{
    const AccountResult result = runAccount(accountInputOfFile(kDayFile), AccountRules());
    EXPECT_EQ(result.holdShares, 4800);
    EXPECT_EQ(result.holdBonusShares, 3312);
    EXPECT_EQ(moneyText(result.holdDividends), QStringLiteral("7759.32"));
    EXPECT_EQ(moneyText(result.holdDividendTax), QStringLiteral("614.28"));
    EXPECT_EQ(result.holdRows, result.equity.size());
    EXPECT_EQ(result.leftOutDays, 0);
    const Price lastClose = result.rows.back().close;
    EXPECT_EQ(result.equity.back().holdEquity, yuan(100000) - yuan(98714) - 6400 + yuan(7759) + 3200 +
                                                   valueOf(8112, lastClose));
}

TEST(DayFileAccount, WithoutEventsTheGapsStopBuyAndHoldAndLeaveDaysOut)
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("sh600000.day"));
    ASSERT_TRUE(QFile::copy(kDayFile, copy));
    const AccountInput input = accountInputOfFile(copy);
    EXPECT_TRUE(input.exRights.empty());
    EXPECT_EQ(input.gapRows, (std::vector<qsizetype>{kFirstEventRow, kSecondEventRow}));
    const AccountResult result = runAccount(input, AccountRules());
    EXPECT_EQ(result.holdRows, std::size_t(kFirstEventRow - result.firstRow));
    EXPECT_EQ(result.holdBonusShares, 0);
    // Rows g − 10 … g + 58 of each gap: 85 … 153 and 319 … 387.
    EXPECT_EQ(result.leftOutDays, 2 * 69);
}

} // namespace
