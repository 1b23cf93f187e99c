// The day loop on small markets worked by hand (no fees, 10,000 yuan,
// horizon 3), and one stock against the account of that stock.
#include "portfoliomarkets.h"

#include "account/fileaccount.h"
#include "portfolio/portfolioinput.h"

#include <gtest/gtest.h>

namespace {

PortfolioRules rules(int positions, std::int64_t minTrades)
{
    PortfolioRules r;
    r.positions = positions;
    r.minTrades = minTrades;
    r.account.capital = yuan(10000);
    r.account.horizon = 3;
    r.account.fees = kNoFees;
    return r;
}

// Day 1 all four predict 10 / 11. Records: sh600001 3 of 4, sh600002 and
// sz000001 4 of 5 (tied: market decides), sh600003 2 of 2, too few for 3.
// Two slots: sh600002 and sz000001 get orders of 10,000 / 2 = 5,000.
// Day 2: sh600002 fills at 10 (500 shares); sz000001's prediction of
// 10.20 replaces its order's points but not its budget: 490 → 400 shares
// on day 3, where the old point 10 would not have filled. sh600001's
// prediction finds no free slot. Day 3: sh600002 reaches 11; sh600001
// takes the freed slot with 10,620 / 2 = 5,310: 500 shares on day 4.
// Day 5: sz000001 expires (L = max(1 + 3, 2 + 1) = 4) at the close.
TEST(PortfolioRun, RankingSlotsAndAReplacedOrder)
{
    const std::vector<PortfolioStock> stocks = {
        stock("sh", "600001",
              {predicting(kIdle, "10", "11"), predicting(kIdle, "10", "11"), predicting(kIdle, "10", "11"), kFills,
               kIdle}),
        stock("sh", "600002", {predicting(kIdle, "10", "11"), kFills, {"10.5", "11.2", "10.4", "10.5"}, kIdle, kIdle}),
        stock("sh", "600003", {predicting(kIdle, "10", "11"), kFills, predicting(kIdle, "10", "11"), kFills, kIdle}),
        stock("sz", "000001",
              {predicting(kIdle, "10", "11"), predicting(kIdle, "10.2", "11"), {"10.5", "10.6", "10.1", "10.5"},
               kIdle, kIdle}),
    };
    const std::vector<TrackRecord> records = {recordOf(3, 4), recordOf(4, 5), recordOf(2, 2), recordOf(4, 5)};
    const PortfolioResult result = runPortfolio(stocks, records, calendarOf(5), {}, rules(2, 3));
    EXPECT_EQ(tradesText(stocks, result), QStringList({"sh600002 bought 2 at 10.00 x 500, sold 3 at 11.00",
                                                       "sz000001 bought 3 at 10.20 x 400, sold 5 at 10.50",
                                                       "sh600001 bought 4 at 10.00 x 500"}));
    EXPECT_EQ(daysText(result), QStringList({"1: cash 10000.00, 0 held, equity 10000.00",
                                             "2: cash 5000.00, 1 held, equity 10250.00",
                                             "3: cash 6420.00, 1 held, equity 10620.00",
                                             "4: cash 1420.00, 2 held, equity 10870.00",
                                             "5: cash 5620.00, 1 held, equity 10870.00"}));
    EXPECT_EQ(result.traded, yuan(5000 + 5500 + 4080 + 4200 + 5000));
}

// sh600010 buys 500 at 10 on day 2 and closes at 12: equity 11,000, so
// sh600011's order that evening has a budget of 5,500, more than the
// 5,000 in cash. Day 3: the sell at 12.20 comes first and pays the buy of
// 1,100 shares at 5. sh600011 has no row on day 4: it keeps its close of
// 5.20. sh600012's order (budget 11,320 / 2 = 5,660) reaches 100 on day
// 4: not one lot, dropped for too little cash.
TEST(PortfolioRun, SellsPayBuysBudgetsAndSuspension)
{
    const Day high = {"12.3", "12.4", "12.2", "12.3"};
    const Day low = {"5.5", "5.6", "5.4", "5.5"};
    const Day hundred = {"100", "101", "99.5", "100"};
    std::vector<PortfolioStock> stocks = {
        stock("sh", "600010", {predicting(kIdle, "10", "12"), {"10.5", "10.6", "9.9", "12"},
                               {"12.2", "12.5", "12.1", "12.3"}, high, high}),
        stock("sh", "600011", {low, predicting(low, "5", "6"), {"5.5", "5.6", "4.9", "5.2"}, {"5.3", "5.4", "5.1", "5.3"}}),
        stock("sh", "600012", {hundred, hundred, predicting(hundred, "100", "110"), {"100", "101", "99", "100"}, hundred}),
    };
    stocks[1].rows[3].date = QDate(2024, 1, 5);
    const std::vector<TrackRecord> records(3);
    const PortfolioResult result = runPortfolio(stocks, records, calendarOf(5), {}, rules(2, 0));
    EXPECT_EQ(tradesText(stocks, result), QStringList({"sh600010 bought 2 at 10.00 x 500, sold 3 at 12.20",
                                                       "sh600011 bought 3 at 5.00 x 1100"}));
    EXPECT_EQ(daysText(result), QStringList({"1: cash 10000.00, 0 held, equity 10000.00",
                                             "2: cash 5000.00, 1 held, equity 11000.00",
                                             "3: cash 5600.00, 1 held, equity 11320.00",
                                             "4: cash 5600.00, 1 held, equity 11320.00",
                                             "5: cash 5600.00, 1 held, equity 11430.00"}));
    EXPECT_EQ(result.tooLittleCash, 1);
}

// A held stock whose file ends keeps its slot at its last close, open at
// the end; an order of a file that ends lapses with it and frees its slot.
TEST(PortfolioRun, FileEndingEarly)
{
    std::vector<PortfolioStock> stocks = {
        stock("sh", "600020", {predicting(kIdle, "10", "11"), kFills}),
        stock("sh", "600021", {predicting(kIdle, "9", "11"), kIdle}),
        stock("sh", "600022", {kIdle, kIdle, predicting(kIdle, "10", "11"), kFills, kIdle}),
    };
    const std::vector<TrackRecord> records(3);
    const PortfolioResult result = runPortfolio(stocks, records, calendarOf(5), {}, rules(2, 0));
    EXPECT_EQ(tradesText(stocks, result),
              QStringList({"sh600020 bought 2 at 10.00 x 500", "sh600022 bought 4 at 10.00 x 500"}));
    EXPECT_EQ(daysText(result).constLast(), "5: cash 0.00, 2 held, equity 10500.00");
}

ExRights event(const char *closeBefore, const char *reference, std::int64_t cashPer10, std::int64_t bonusPer10)
{
    return {2, QDate(2024, 1, 3), price(closeBefore), price(reference), kUnitsPerFen, cashPer10 * events::kNanosPerUnit,
            bonusPer10 * events::kNanosPerUnit};
}

// Day 3 is an ex-date of both stocks (capital 20,000, two slots of
// 10,000). sh600030 holds 1,000 shares bought at 10 the day before: 10
// bonus shares and 1 yuan per 10 (P = (105 − 1) / 20 = 5.20) bring 1,000
// shares and 100 yuan less 20 % tax, and its sell point 11 becomes 5.45,
// reached on day 4. sz000030's unfilled order (P = 105 / 20 = 5.25) is
// scaled from 10 / 11 to 5.00 / 5.50 and fills at 5.00, not at the open
// of 5.10, with the cash the dividend brought; it expires on day 4 (its
// row 3 = 0 + 3) at the close.
TEST(PortfolioRun, ExRightsScaleOrdersAndPayHolders)
{
    const Day after = {"5.4", "5.5", "5.3", "5.4"};
    const Day flat = {"5.2", "5.3", "5.1", "5.2"};
    std::vector<PortfolioStock> stocks = {
        stock("sh", "600030", {predicting(kIdle, "10", "11"), {"10.5", "10.6", "9.9", "10.5"},
                               {"5.3", "5.4", "5.2", "5.3"}, after, after}),
        stock("sz", "000030", {predicting(kIdle, "10", "11"), kIdle, {"5.1", "5.2", "4.9", "5.0"}, flat, flat}),
    };
    stocks[0].exRights = {event("10.5", "5.2", 1, 10)};
    stocks[1].exRights = {event("10.5", "5.25", 0, 10)};
    PortfolioRules r = rules(2, 0);
    r.account.capital = yuan(20000);
    const PortfolioResult result = runPortfolio(stocks, std::vector<TrackRecord>(2), calendarOf(5), {}, r);
    EXPECT_EQ(tradesText(stocks, result), QStringList({"sh600030 bought 2 at 10.00 x 1000, sold 4 at 5.45",
                                                       "sz000030 bought 3 at 5.00 x 2000, sold 4 at 5.20"}));
    ASSERT_EQ(result.trades.size(), 2u);
    EXPECT_EQ(result.trades[0].position.bonusShares, 1000);
    EXPECT_EQ(result.trades[0].position.dividends, yuan(80));
    EXPECT_EQ(result.trades[0].position.dividendTax, yuan(20));
    EXPECT_EQ(daysText(result), QStringList({"1: cash 20000.00, 0 held, equity 20000.00",
                                             "2: cash 10000.00, 1 held, equity 20500.00",
                                             "3: cash 80.00, 2 held, equity 20680.00",
                                             "4: cash 21380.00, 0 held, equity 21380.00",
                                             "5: cash 21380.00, 0 held, equity 21380.00"}));
}

// A prediction on day 1 to buy at 10, which day 2's low of 9.90 reaches.
std::vector<PortfolioStock> predictionThatFills()
{
    return {stock("sh", "600040", {predicting(kIdle, "10", "11"), {"10.5", "10.6", "9.9", "10.5"}, kIdle})};
}

// A prediction on a day whose rows span a price gap no event explains
// places no order, as the account's would not.
TEST(PortfolioRun, NoOrderFromADayLeftOutForAGap)
{
    std::vector<PortfolioStock> stocks = predictionThatFills();
    stocks[0].gapRows = {1};
    const PortfolioResult result = runPortfolio(stocks, std::vector<TrackRecord>(1), calendarOf(3), {}, rules(1, 0));
    EXPECT_TRUE(result.trades.empty());
}

// Its twin without the gap: the order is placed and fills, so the test
// above fails should orders never be placed at all.
TEST(PortfolioRun, AnOrderFromTheSameDayWithoutAGap)
{
    const std::vector<PortfolioStock> stocks = predictionThatFills();
    const PortfolioResult result = runPortfolio(stocks, std::vector<TrackRecord>(1), calendarOf(3), {}, rules(1, 0));
    EXPECT_EQ(tradesText(stocks, result), QStringList({"sh600040 bought 2 at 10.00 x 1000"}));
}

TEST(PortfolioRun, OneStockWithOneSlotIsTheStocksAccount)
{
    const QString file = QStringLiteral(BACKTEST_TEST_DATA "/ttrc.csv");
    PortfolioRules rules;
    rules.positions = 1;
    rules.minTrades = 0;
    const PortfolioMarket market = loadMarket({file}, {rules.account.horizon}, events::Location());
    ASSERT_TRUE(market.errors.isEmpty());
    const PortfolioResult portfolio =
        runPortfolio(market.stocks, market.records[0], market.calendar.calendar(), {}, rules);
    const AccountResult account = simulateFile(file, rules.account, {});
    ASSERT_GT(account.positions.size(), 10u);
    ASSERT_EQ(portfolio.trades.size(), account.positions.size());
    for (std::size_t i = 0; i < account.positions.size(); ++i) {
        const Position &a = account.positions[i];
        const Position &p = portfolio.trades[i].position;
        EXPECT_EQ(std::tie(p.signalRow, p.buyRow, p.buyPrice, p.shares, p.sellRow, p.sellPrice, p.outcome, p.cashAfter),
                  std::tie(a.signalRow, a.buyRow, a.buyPrice, a.shares, a.sellRow, a.sellPrice, a.outcome, a.cashAfter))
            << "position " << i;
        EXPECT_EQ(p.netGain(), a.netGain());
    }
    ASSERT_EQ(portfolio.days.size(), account.equity.size());
    for (std::size_t i = 0; i < account.equity.size(); ++i) {
        EXPECT_EQ(portfolio.days[i].date, account.dateOfSeries(i));
        EXPECT_EQ(portfolio.days[i].cash, account.equity[i].cash) << i;
        EXPECT_EQ(portfolio.days[i].equity, account.equity[i].equity) << i;
    }
    EXPECT_EQ(portfolio.tooLittleCash, account.tooLittleCash);
    EXPECT_EQ(portfolio.fees.total(), account.fees.total());
}

} // namespace
