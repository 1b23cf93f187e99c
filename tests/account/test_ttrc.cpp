// The account on real daily bars, 1985 to 2006, code "ttrc" (no A-share
// board: no price limits, lots of 100), with the defaults: 100000 yuan,
// horizon 10, 0.025 % commission (5 yuan at least), stamp duty 0.1 % and
// transfer fee 0.002 % (all trades are before the cuts).
#include "account/accountcsv.h"
#include "account/fileaccount.h"
#include "account/report.h"
#include "account/reporttext.h"
#include "analysis/numbertext.h"
#include "backtest/filebacktest.h"
#include "platform/localesettings.h"

#include <gtest/gtest.h>

namespace {

// The build must define BACKTEST_TEST_DATA as a string literal, since it is joined to the file
// name at compile time.
const QString kFile = QStringLiteral(BACKTEST_TEST_DATA "/ttrc.csv");

// Runs the simulation once and shares its result among the tests, which must leave it unchanged so
// that their order doesn't matter.
class TtrcAccount : public ::testing::Test
{
protected:
    // Sets the default formats before the file is simulated, so that the run starts from the same
    // settings on each machine.
    static void SetUpTestSuite()
    {
        localesettings::setCurrent(FormatSettings::defaults());
        result = new AccountResult(simulateFile(kFile, AccountRules(), {}));
    }
    static void TearDownTestSuite()
    {
        delete result;
        result = nullptr;
    }

    // Static because the suite's set-up runs before a fixture object exists.
    static AccountResult *result;
};

AccountResult *TtrcAccount::result = nullptr;

// Walks the rows and the backtest's trades side by side. The number of predictions matched so far
// is the index of the next trade, so a prediction missing on either side shows up as a wrong
// signal row or a wrong count.
TEST_F(TtrcAccount, SeesExactlyTheBacktestsPredictions)
{
    const BacktestResult backtest = backtestFile(kFile, kDefaultHorizon, {});
    std::vector<Trade> predictions;
    for (std::size_t row = 0; row < result->rows.size(); ++row) {
        if (!result->rows[row].prediction)
            continue;
        // Must stop the test here, as the next line indexes the trades with this number.
        ASSERT_LT(predictions.size(), backtest.trades.size());
        const Trade &trade = backtest.trades[predictions.size()];
        EXPECT_EQ(trade.signalRow, int(row));
        // Takes the backtest's extended value through its text into price units. Rejecting extra
        // decimals means that a point finer than 0.0001 gives no value and fails the comparison
        // instead of being rounded into agreement.
        const auto points = [](Extended value) {
            return readDecimal(numberText(value, u'.'), u'.', kUnitDecimals, ExtraDecimals::Reject);
        };
        EXPECT_EQ(points(trade.buyPoint), result->rows[row].prediction->buy);
        EXPECT_EQ(points(trade.sellPoint), result->rows[row].prediction->sell);
        predictions.push_back(trade);
    }
    // Catches trades left over after the last row, which the loop alone would not notice.
    EXPECT_EQ(predictions.size(), backtest.trades.size());
    // Rows count from 0, so this is the file's 60th row.
    EXPECT_EQ(result->firstRow, 59);
    EXPECT_EQ(result->code, QStringLiteral("ttrc"));
}

TEST_F(TtrcAccount, NeverSellsOnTheBuyingRowNorOverdrawsCash)
{
    for (const Position &position : result->positions) {
        // An open position has no sale to compare with its buying row.
        if (position.outcome != PositionOutcome::Open) {
            EXPECT_GT(position.sellRow, position.buyRow);
        }
        EXPECT_GE(position.cashAfter, 0);
        EXPECT_EQ(position.shares % 100, 0);
    }
}

// The first position by hand: 100000 / 3.42 gives 29200 shares, 99864
// yuan; commission 24.966 -> 24.97, transfer fee 1.99728 -> 2.00. Sold at
// 3.46: 101032 yuan; commission 25.26, stamp duty 101.03, transfer fee 2.02.
TEST_F(TtrcAccount, FirstPositionAsWorkedOutByHand)
{
    // Splitting at the line feed leaves the carriage return on the row, hence the one at the end
    // of the expected text. Net gain: 101032 - 128.31 - 99864 - 26.97 = 1012.72.
    EXPECT_EQ(tradesCsvRows(*result).split('\n').value(0),
              QByteArray("1985-05-21,1985-05-22,3.42,29200,0,0.00,26.97,1985-05-31,3.46,128.31,reached,1012.72,"
                         "101012.72\r"));
}

TEST_F(TtrcAccount, FiguresPinned)
{
    constexpr double kClose = 1e-12;
    const AccountReport report = accountReport(*result);
    EXPECT_EQ(result->equity.size(), 5491u);
    EXPECT_EQ(moneyText(report.account.final), QStringLiteral("478807.45"));
    // One position is still open at the end, so the trades exceed the closed ones by one.
    EXPECT_EQ(report.trades, 392);
    EXPECT_EQ(report.closedTrades, 391);
    EXPECT_EQ(report.wins, 278);
    EXPECT_TRUE(report.open);
    EXPECT_EQ(result->tooLittleCash, 0);
    EXPECT_EQ(moneyText(result->fees.commission), QStringLiteral("47872.03"));
    EXPECT_EQ(moneyText(result->fees.stampDuty), QStringLiteral("95767.80"));
    EXPECT_EQ(moneyText(result->fees.transferFee), QStringLiteral("3829.72"));
    // 5491 rows make 5490 steps: 4.7880745 to the power 252 / 5490, less 1, is about 0.0745.
    EXPECT_NEAR(*report.account.annualisedReturn, 0.074534837428341438, kClose);
    EXPECT_NEAR(report.account.drawdown.depth, -0.30640969665309964, kClose);
    // Peak and trough are places in the equity series, which dateOfSeries turns into dates.
    EXPECT_EQ(result->dateOfSeries(report.account.drawdown.peak), QDate(1997, 2, 18));
    EXPECT_EQ(result->dateOfSeries(report.account.drawdown.trough), QDate(1998, 12, 3));
    EXPECT_NEAR(*report.account.sharpe, 0.61516352029864374, kClose);
    EXPECT_NEAR(*report.profitFactor, 1.417432570543782, kClose);

    EXPECT_EQ(result->holdShares, 29800);
    EXPECT_EQ(moneyText(report.hold.final), QStringLiteral("1548253.04"));
    EXPECT_NEAR(*report.hold.annualisedReturn, 0.13400689631926999, kClose);
    EXPECT_NEAR(report.hold.drawdown.depth, -0.57009286001535475, kClose);
    EXPECT_EQ(result->dateOfSeries(report.hold.drawdown.peak), QDate(2001, 5, 21));
    EXPECT_EQ(result->dateOfSeries(report.hold.drawdown.trough), QDate(2003, 3, 11));
    EXPECT_NEAR(*report.hold.sharpe, 0.66937856038125054, kClose);
}

} // namespace
