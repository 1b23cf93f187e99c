// The portfolio's CSV files and the sweep on a small hand-made market.
#include "portfoliomarkets.h"

#include "portfolio/portfoliocsv.h"
#include "portfolio/portfolioreport.h"
#include "portfolio/portfoliosweep.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>

namespace {

const Day kReaches = {"10.5", "11.2", "10.4", "11"};

// sz000001 buys 500 at 10 on day 2 and sells at 11 on day 3; sh600001,
// with the second slot, buys on day 4 and is open at the end.
std::vector<PortfolioStock> twoStocks()
{
    return {stock("sh", "600001", {kIdle, kIdle, predicting(kIdle, "10", "11"), kFills, kIdle}),
            stock("sz", "000001", {predicting(kIdle, "10", "11"), kFills, kReaches, kIdle, kIdle})};
}

PortfolioRules rules(int positions)
{
    PortfolioRules r;
    r.positions = positions;
    r.minTrades = 0;
    r.account.capital = yuan(10000);
    r.account.horizon = 3;
    r.account.fees = kNoFees;
    return r;
}

TEST(PortfolioFiles, TradesEquityAndMonthlyCsv)
{
    const std::vector<PortfolioStock> stocks = twoStocks();
    const std::vector<Money> benchmark = {yuan(10000), yuan(10100), yuan(10100), yuan(9999), yuan(10000)};
    const PortfolioResult result = runPortfolio(stocks, std::vector<TrackRecord>(2), calendarOf(5), benchmark, rules(2));
    EXPECT_EQ(portfolioTradesCsv(stocks, result),
              "code,name,signal_date,buy_date,buy_price,shares,bonus_shares,dividends,buy_fees,sell_date,sell_price,"
              "sell_fees,outcome,net_gain,cash_after,industry\r\n"
              "sz000001,,2024-01-01,2024-01-02,10.00,500,0,0.00,0.00,2024-01-03,11.00,0.00,reached,500.00,10500.00,\r\n"
              "sh600001,,2024-01-03,2024-01-04,10.00,500,0,0.00,0.00,,,,open,,5500.00,\r\n");
    EXPECT_EQ(portfolioEquityCsv(result, true),
              "date,cash,positions,invested,equity,benchmark\r\n"
              "2024-01-01,10000.00,0,0.00,10000.00,10000.00\r\n"
              "2024-01-02,5000.00,1,5250.00,10250.00,10100.00\r\n"
              "2024-01-03,10500.00,0,0.00,10500.00,10100.00\r\n"
              "2024-01-04,5500.00,1,5250.00,10750.00,9999.00\r\n"
              "2024-01-05,5500.00,1,5250.00,10750.00,10000.00\r\n");
    EXPECT_EQ(portfolioEquityCsv(result, false).split('\n').at(1), "2024-01-01,10000.00,0,0.00,10000.00,\r");
    const PortfolioReport report = portfolioReport(result, rules(2), true);
    EXPECT_EQ(report.account.trades, 2);
    EXPECT_EQ(report.account.closedTrades, 1);
    EXPECT_EQ(report.account.wins, 1);
    EXPECT_TRUE(portfolioReportText(result, report).contains(QStringLiteral("Benchmark")));
    const PortfolioFigures &figures = report.figures;
    EXPECT_EQ(monthlyReturnsCsv(figures.monthly),
              "year,jan,feb,mar,apr,may,jun,jul,aug,sep,oct,nov,dec,year_return\r\n"
              "2024,0.075000,,,,,,,,,,,,0.075000\r\n");
}

// A name and an industry as a CSV field holds them, quoted when they have
// a comma.
TEST(PortfolioFiles, TradesNameAndIndustryOfEachStock)
{
    std::vector<PortfolioStock> stocks = twoStocks();
    stocks[0].info = {QStringLiteral("浦发银行"), QStringLiteral("PFYH"), QStringLiteral("银行")};
    stocks[1].info = {QStringLiteral("平安,银行"), QStringLiteral("PAYH"), QStringLiteral("\"银行\"")};
    const PortfolioResult result = runPortfolio(stocks, std::vector<TrackRecord>(2), calendarOf(5), {}, rules(2));
    const QStringList lines = QString::fromUtf8(portfolioTradesCsv(stocks, result)).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("sz000001,\"平安,银行\",2024-01-01,"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(",10500.00,\"\"\"银行\"\"\""))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("sh600001,浦发银行,2024-01-03,"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(",5500.00,银行"))) << lines[2].toStdString();
}

// One line per combination, horizons outer. The split on day 3 cuts the
// run of two positions and horizon 3 in two: sz000001's trade (bought on
// day 2) before it, sh600001's (day 4) after it, and the two halves'
// returns compound to the whole's.
TEST(PortfolioSweep, CombinationsAndSplit)
{
    PortfolioMarket m;
    m.stocks = twoStocks();
    m.records = {std::vector<TrackRecord>(2), std::vector<TrackRecord>(2)};
    const std::vector<SweepLine> lines =
        sweepPortfolio(m, calendarOf(5), {1, 2}, {3, 1}, rules(1), QDate(2024, 1, 3), {});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(std::make_pair(lines[0].positions, lines[0].horizon), std::make_pair(1, 3));
    EXPECT_EQ(std::make_pair(lines[3].positions, lines[3].horizon), std::make_pair(2, 1));
    const SweepLine &line = lines[1];
    EXPECT_EQ(line.whole.trades, 2);
    ASSERT_TRUE(line.before && line.after);
    EXPECT_EQ(line.before->trades, 1);
    EXPECT_EQ(line.after->trades, 1);
    EXPECT_EQ(line.before->series.final, yuan(10250));
    EXPECT_EQ(line.after->series.start, yuan(10250));
    EXPECT_DOUBLE_EQ((1 + line.before->series.totalReturn) * (1 + line.after->series.totalReturn),
                     1 + line.whole.series.totalReturn);
    EXPECT_DOUBLE_EQ(line.whole.series.totalReturn, 0.075);
}

// A stop asked while the sweep runs comes out of it, the combinations not
// yet started left unrun.
TEST(PortfolioSweep, AStopEndsItBeforeTheCombinationsLeft)
{
    PortfolioMarket m;
    m.stocks = twoStocks();
    m.records = {std::vector<TrackRecord>(2), std::vector<TrackRecord>(2)};
    std::vector<int> positions(20);
    std::iota(positions.begin(), positions.end(), 1);
    std::atomic<int> asked{0};
    const StopHook stopAfterThree = [&] { return ++asked > 3; };
    QThreadPool pool; // few threads: the runs under way at the stop are few
    pool.setMaxThreadCount(1);
    EXPECT_THROW(sweepPortfolio(m, calendarOf(5), positions, {3, 1}, rules(1), QDate(), stopAfterThree, &pool),
                 PortfolioStopped);
    EXPECT_LT(asked, 20) << "of 40 combinations";
}

} // namespace
