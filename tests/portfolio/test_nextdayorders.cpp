// The next trading day's orders read off a run's last evening: a small
// market (30,000 yuan, three slots, horizon 5, the default fees) whose
// last evening holds a stock bought and two live orders, the shares a
// budget buys across the fees' boundaries, the CSV and the report's
// section, and a sweep's orders as its first combination's.
#include "portfoliomarkets.h"
#include "rowname.h"

#include "portfolio/nextdayorderscsv.h"
#include "portfolio/nextdayorderstext.h"
#include "portfolio/portfoliosweep.h"

#include <gtest/gtest.h>

namespace {

PortfolioRules marketRules()
{
    PortfolioRules rules;
    rules.positions = 3;
    rules.minTrades = 0;
    rules.account.capital = yuan(30000);
    rules.account.horizon = 5;
    return rules;
}

// Six days traded; each file has a seventh row after them, as with --to.
// sh600001 predicts 10 / 11 on day 3 and fills at 10 on day 4: the budget
// of 30,000 / 3 buys 900 shares (1,000 would cost 10,005.10), sold at the
// close of row L = max(2 + 5, 3 + 1) = 7, two rows after the last day's 5.
// sz000001 predicts on day 5, sh600003 on day 6: each order's budget is
// the evening's equity 20,994.91 + 900 × 10.50 = 30,444.91 / 3 = 10,148.30.
// sz000001's order, placed first, is worked first though its code comes
// after sh600003's; it has rows 5 … 9 left, sh600003's rows 6 … 10.
std::vector<PortfolioStock> threeStocks()
{
    return {
        stock("sh", "600001", {kIdle, kIdle, predicting(kIdle, "10", "11"), kFills, kIdle, kIdle, kIdle}),
        stock("sh", "600003", {kIdle, kIdle, kIdle, kIdle, kIdle, predicting(kIdle, "10", "11"), kIdle}),
        stock("sz", "000001", {kIdle, kIdle, kIdle, kIdle, predicting(kIdle, "9.8", "10.8"), kIdle, kIdle}),
    };
}

PortfolioResult runOf(const std::vector<PortfolioStock> &stocks, const PortfolioRules &rules)
{
    return runPortfolio(stocks, std::vector<TrackRecord>(stocks.size()), calendarOf(6), {}, rules);
}

const QByteArray kMarketCsv = "action,market,code,name,price,sell_point,shares,budget,rows_left,signal_date\r\n"
                              "sell,sh,600001,,11.00,,900,,2,\r\n"
                              "buy,sz,000001,,9.80,10.80,1000,10148.30,4,2024-01-05\r\n"
                              "buy,sh,600003,,10.00,11.00,1000,10148.30,5,2024-01-06\r\n";

TEST(NextDayOrders, ASellForEachHeldStockThenTheBuysInTheOrderPlaced)
{
    const std::vector<PortfolioStock> stocks = threeStocks();
    const PortfolioRules rules = marketRules();
    const PortfolioResult result = runOf(stocks, rules);
    ASSERT_EQ(tradesText(stocks, result), QStringList({"sh600001 bought 4 at 10.00 x 900"}));
    const std::vector<NextDayOrder> orders = nextDayOrders(stocks, result.evening, rules.account);
    EXPECT_EQ(nextDayOrdersCsv(orders).toStdString(), kMarketCsv.toStdString());
}

TEST(NextDayOrders, ANameFoundFillsItsColumnQuotedWhereItNeedsTo)
{
    std::vector<PortfolioStock> stocks = threeStocks();
    const PortfolioRules rules = marketRules();
    for (PortfolioStock &stock : stocks) {
        if (stock.market == QLatin1String("sh") && stock.code == QLatin1String("600001"))
            stock.info.name = QStringLiteral("浦发银行");
        else if (stock.code == QLatin1String("000001"))
            stock.info.name = QStringLiteral("Ping, \"An\"");
    }
    const QList<QByteArray> rows =
        nextDayOrdersCsv(nextDayOrders(stocks, runOf(stocks, rules).evening, rules.account)).split('\n');
    EXPECT_EQ(rows.value(1), QByteArray("sell,sh,600001,浦发银行,11.00,,900,,2,\r"));
    EXPECT_EQ(rows.value(2), QByteArray("buy,sz,000001,\"Ping, \"\"An\"\"\",9.80,10.80,1000,10148.30,4,2024-01-05\r"));
    EXPECT_EQ(rows.value(3), QByteArray("buy,sh,600003,,10.00,11.00,1000,10148.30,5,2024-01-06\r"));
}

// A position held past its last row (locked at its lower limit) is sold
// at the next row's close: one row left, never none.
TEST(NextDayOrders, APositionPastItsLastRowHasOneRowLeft)
{
    LastEvening evening;
    evening.date = QDate(2024, 1, 6);
    Holding holding;
    holding.position.shares = 500;
    holding.position.bonusShares = 50;
    holding.sellPoint = price("11");
    holding.lastRow = 4;
    evening.held.push_back({0, holding, 5});
    const std::vector<NextDayOrder> orders = nextDayOrders(threeStocks(), evening, marketRules().account);
    ASSERT_EQ(orders.size(), 1U);
    EXPECT_EQ(orders[0].rowsLeft, 1);
    EXPECT_EQ(orders[0].shares, 550) << "the bonus shares are sold with the rest";
}

struct SharesCase
{
    const char *name;
    const char *code;
    const char *budget;
    const char *price;
    QDate lastDay;
    std::int64_t shares;
};

const QDate kAfterCuts{2024, 1, 6};

// Value + commission max(5, 0.025 %) + transfer fee 0.001 % (0.002 %
// before 2022-04-29), each rounded to the fen, within the budget.
const SharesCase kShares[] = {
    {"ten lots with the minimum commission", "600001", "10005.10", "10", kAfterCuts, 1000},
    {"a fen short of ten lots", "600001", "10005.09", "10", kAfterCuts, 900},
    {"the commission above its minimum", "600001", "300078.00", "100", kAfterCuts, 3000},
    {"a fen short with the commission above its minimum", "600001", "300077.99", "100", kAfterCuts, 2900},
    {"the transfer fee before its cut", "600001", "10005.10", "10", QDate(2022, 4, 28), 900},
    {"the transfer fee on the day of its cut", "600001", "10005.10", "10", QDate(2022, 4, 29), 1000},
    {"STAR shares one by one", "688001", "2505.03", "10", kAfterCuts, 250},
    {"STAR below its minimum of 200", "688001", "2004.99", "10", kAfterCuts, 0},
    {"a budget that pays no lot", "600001", "1000", "10.01", kAfterCuts, 0},
};

class NextDayShares : public ::testing::TestWithParam<SharesCase>
{
};

TEST_P(NextDayShares, AreTheMostLotsTheBudgetPaysWithTheLastDaysFees)
{
    const SharesCase &c = GetParam();
    const std::vector<PortfolioStock> stocks = {stock("sh", c.code, {kIdle})};
    LastEvening evening;
    evening.date = c.lastDay;
    evening.orders.push_back({0, {0, {price(c.price), price(c.price) * 2}}, money(c.budget), 0, c.lastDay});
    const std::vector<NextDayOrder> orders = nextDayOrders(stocks, evening, marketRules().account);
    ASSERT_EQ(orders.size(), 1U);
    EXPECT_EQ(orders[0].shares, c.shares);
    EXPECT_EQ(orders[0].budget, money(c.budget));
}

INSTANTIATE_TEST_SUITE_P(NextDayOrders, NextDayShares, ::testing::ValuesIn(kShares), rowName<SharesCase>);

TEST(NextDayOrders, TheReportsSectionListsTheSameRows)
{
    const std::vector<PortfolioStock> stocks = threeStocks();
    const PortfolioRules rules = marketRules();
    const QString text = nextDayOrdersText(nextDayOrders(stocks, runOf(stocks, rules).evening, rules.account));
    EXPECT_EQ(text.toStdString(),
              "Orders for the next trading day\n"
              "Action  Market  Code    Name  Price  Sell point  Shares    Budget  Rows left  Signal date\n"
              "sell    sh      600001        11.00                 900                    2\n"
              "buy     sz      000001         9.80       10.80    1000  10148.30          4  2024-01-05\n"
              "buy     sh      600003        10.00       11.00    1000  10148.30          5  2024-01-06\n");
    EXPECT_EQ(nextDayOrdersText({}).toStdString(), "Orders for the next trading day\nNone.\n");
}

// The sweep runs every combination; its orders are those its first one
// leaves, the run the report is of.
TEST(NextDayOrders, OfASweepAreItsFirstCombinations)
{
    PortfolioMarket swept;
    swept.stocks = threeStocks();
    swept.records = {std::vector<TrackRecord>(3), std::vector<TrackRecord>(3)};
    PortfolioRules rules = marketRules();
    const std::vector<SweepLine> lines = sweepPortfolio(swept, calendarOf(6), {3, 1}, {5, 2}, rules, QDate(), {});
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(nextDayOrdersCsv(nextDayOrders(swept.stocks, lines.front().evening, rules.account)).toStdString(),
              kMarketCsv.toStdString());
    rules.positions = 1;
    rules.account.horizon = 2;
    const QByteArray last = nextDayOrdersCsv(nextDayOrders(swept.stocks, lines.back().evening, rules.account));
    EXPECT_EQ(last, nextDayOrdersCsv(nextDayOrders(swept.stocks, runOf(swept.stocks, rules).evening, rules.account)));
    EXPECT_NE(last, kMarketCsv);
}

} // namespace
