/*
 * Runs backtestBytes on small generated CSV files to check the edges of a whole-file backtest. The
 * files cover a fault inside the analysis, prices that never move, and one row too few to analyse.
 * A fault is counted as a day of the result, whereas a file that is too short throws.
 */
#include "backtest/filebacktest.h"
#include "bars/barfiles.h"
#include "platform/localesettings.h"

#include <gtest/gtest.h>

namespace {

const QString kFileName = QStringLiteral("SH600006.csv");

// 55 closes of 0.0040, then 0.0055 0.0055 0.0050 0.0050 0.0040: the fields
// of the last day are 5日 0.005, 60日 0.0041, 昨收盘 0.0040, mode 1 with
// interval 1, and both points round to 0: the amplitude is 0 / 0.
QByteArray faultingFile()
{
    QByteArray bytes = barfiles::csvHeader();
    for (int i = 0; i < 55; ++i)
        bytes += barfiles::csvRow(i, "0.0040");
    int i = 55;
    // The index runs on from the 55 rows before, so the dates continue without a break.
    for (const char *close : {"0.0055", "0.0055", "0.0050", "0.0050", "0.0040"})
        bytes += barfiles::csvRow(i++, close);
    return bytes;
}

class FileBacktest : public ::testing::Test
{
protected:
    void SetUp() override { localesettings::setCurrent(FormatSettings::defaults()); }
};

TEST_F(FileBacktest, FaultOfTheCommandIsAnErrorDay)
{
    const BacktestResult result = backtestBytes(faultingFile(), kFileName, kDefaultHorizon, {});
    EXPECT_EQ(result.code, QStringLiteral("600006"));
    // 60 rows give exactly one day with a full window, so the fault is the whole summary. An error
    // day has no mode and makes no trade.
    EXPECT_EQ(result.rows.size(), 60u);
    EXPECT_EQ(result.summary.all.days, 1);
    EXPECT_EQ(result.summary.all.errors, 1);
    EXPECT_TRUE(result.summary.byMode.empty());
    EXPECT_TRUE(result.trades.empty());
}

TEST_F(FileBacktest, FlatPricesAreNeverWorthATrade)
{
    const BacktestResult result = backtestBytes(barfiles::csvFile(100), kFileName, kDefaultHorizon, {});
    // The first full window ends on row 59, so 100 rows give 100 - 59 = 41 days.
    EXPECT_EQ(result.summary.all.days, 41);
    EXPECT_EQ(result.summary.all.notWorth, 41);
    EXPECT_EQ(result.summary.byYear.at(2010).days, 41);
}

TEST_F(FileBacktest, TooFewRowsIsTheReadersError)
{
    // 59 rows are one short of a single window.
    EXPECT_THROW(backtestBytes(barfiles::csvFile(59), kFileName, kDefaultHorizon, {}), Failure);
}

} // namespace
