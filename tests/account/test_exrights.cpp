// Ex-rights events in the account, worked out by hand: prices carried
// across an ex-date are scaled by P / C, a holder (the account and
// buy-and-hold alike) receives the bonus shares and the cash dividend less
// its tax, and a price gap no event explains stops buy-and-hold and the
// orders of the days the backtest leaves out.
#include "account/accountcsv.h"
#include "account/reporttext.h"
#include "accountseries.h"
#include "rowname.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

std::int64_t nanos(const char *text)
{
    return readDecimal(QString::fromLatin1(text), u'.', 9, ExtraDecimals::Reject).value();
}

// 10 bonus shares and 2.50 yuan per 10 shares after a close of 10.00:
// P = (100 − 2.5) / 20 = 4.875, 4.88 half up.
ExRights bonusAndCash(int row, const QDate &exDate, Price step = kUnitsPerFen)
{
    return {row, exDate, price("10.00"), price("4.88"), step, nanos("2.5"), nanos("10")};
}

// --- The entitlement of a number of shares ---------------------------------

struct EntitlementCase
{
    const char *name;
    std::int64_t shares;
    const char *cashPer10;
    const char *bonusPer10;
    QDate bought;
    std::int64_t bonusShares;
    const char *dividend;
    const char *tax;
};

const QDate kExDate{2024, 6, 3};
const QDate kWeekBefore{2024, 5, 27};
const QDate kHalfYearBefore{2023, 12, 1};

const EntitlementCase kEntitlements[] = {
    {"a fraction of a bonus share is dropped", 1155, "0", "3", kWeekBefore, 346, "0.00", "0.00"},
    {"whole bonus shares", 1150, "0", "3", kWeekBefore, 345, "0.00", "0.00"},
    // 1100 × 0.0345 / 10 = 3.795; 20 % of 3.80 = 0.76.
    {"the dividend rounds half up to the fen", 1100, "0.0345", "0", kWeekBefore, 0, "3.80", "0.76"},
    // 100 × 0.025 / 10 = 0.25; 10 % = 0.025.
    {"the tax rounds half up to the fen", 100, "0.025", "0", kHalfYearBefore, 0, "0.25", "0.03"},
    {"bonus and cash together", 1000, "2.5", "10", kWeekBefore, 1000, "250.00", "50.00"},
};

class EntitlementTable : public ::testing::TestWithParam<EntitlementCase>
{
};

TEST_P(EntitlementTable, AsWorkedOutByHand)
{
    const EntitlementCase &c = GetParam();
    ExRights event;
    event.exDate = kExDate;
    event.cashPer10 = nanos(c.cashPer10);
    event.bonusPer10 = nanos(c.bonusPer10);
    const Entitlement entitlement = entitlementOf(c.shares, c.bought, event);
    EXPECT_EQ(entitlement.bonusShares, c.bonusShares);
    EXPECT_EQ(moneyText(entitlement.dividend), QString::fromLatin1(c.dividend));
    EXPECT_EQ(moneyText(entitlement.tax), QString::fromLatin1(c.tax));
}

INSTANTIATE_TEST_SUITE_P(ExRights, EntitlementTable, ::testing::ValuesIn(kEntitlements), rowName<EntitlementCase>);

// --- The dividend tax across its boundaries, in the account ----------------

// Bought 1000 shares at 10.00 on the buy date from 10000 yuan; buy-and-hold
// bought 1000 at the close of the day before. On the ex-date both receive
// 1000 bonus shares and 250.00 yuan less the tax of their holding period.
struct TaxCase
{
    const char *name;
    QDate bought;
    QDate exDate;
    const char *tax;     // the account's
    const char *holdTax; // buy-and-hold's, held a day longer
};

const TaxCase kTaxes[] = {
    {"a month to the day: 20 percent", {2024, 1, 15}, {2024, 2, 15}, "50.00", "25.00"},
    {"a day past a month: 10 percent", {2024, 1, 15}, {2024, 2, 16}, "25.00", "25.00"},
    {"January 31 to February's last day is a month", {2024, 1, 31}, {2024, 2, 29}, "50.00", "50.00"},
    {"January 31 to March 1 is past a month", {2024, 1, 31}, {2024, 3, 1}, "25.00", "25.00"},
    {"a month from January 31 in a common year", {2023, 1, 31}, {2023, 2, 28}, "50.00", "50.00"},
    {"a year to the day: 10 percent", {2023, 3, 10}, {2024, 3, 10}, "25.00", "0.00"},
    {"a day past a year: none", {2023, 3, 10}, {2024, 3, 11}, "0.00", "0.00"},
    {"past a year before 2015-09-08: 5 percent", {2014, 3, 10}, {2015, 9, 7}, "12.50", "12.50"},
    {"past a year from 2015-09-08: none", {2014, 3, 10}, {2015, 9, 8}, "0.00", "0.00"},
    {"before 2013 a flat 10 percent, however short", {2012, 12, 28}, {2012, 12, 31}, "25.00", "25.00"},
    {"before 2013 a flat 10 percent, however long", {2010, 1, 4}, {2012, 6, 1}, "25.00", "25.00"},
    {"from 2013 by the holding period", {2012, 12, 28}, {2013, 1, 2}, "50.00", "50.00"},
};

AccountInput heldAcross(const QDate &bought, const QDate &exDate)
{
    AccountInput input = series("test", bought.addDays(-1),
                                {{"10.00", "10.00", "10.00", "10.00", "10.00", "30.00"},
                                 {"10.00", "10.00", "9.90", "10.00"},
                                 {"4.90", "5.00", "4.80", "4.90"}});
    input.rows[2].date = exDate;
    input.exRights = {bonusAndCash(2, exDate)};
    return input;
}

AccountRules noFees(int horizon = AccountRules::kDefaultHorizon)
{
    AccountRules rules;
    rules.capital = money("10000");
    rules.fees = kNoFees;
    rules.horizon = horizon;
    return rules;
}

class TaxTable : public ::testing::TestWithParam<TaxCase>
{
};

TEST_P(TaxTable, BonusSharesAndTheDividendAfterTax)
{
    const TaxCase &c = GetParam();
    const AccountResult result = runAccount(heldAcross(c.bought, c.exDate), noFees(500));
    ASSERT_EQ(result.positions.size(), 1u);
    const Position &position = result.positions.front();
    EXPECT_EQ(position.shares, 1000);
    EXPECT_EQ(position.bonusShares, 1000);
    EXPECT_EQ(moneyText(position.dividendTax), QString::fromLatin1(c.tax));
    EXPECT_EQ(position.dividends, money("250.00") - money(c.tax));
    const EquityRow &last = result.equity.back();
    EXPECT_EQ(last.shares, 2000);
    EXPECT_EQ(last.cash, position.dividends);
    EXPECT_EQ(last.equity, money("9800.00") + position.dividends);
    EXPECT_EQ(result.holdBonusShares, 1000);
    EXPECT_EQ(moneyText(result.holdDividendTax), QString::fromLatin1(c.holdTax));
    EXPECT_EQ(last.holdEquity, money("9800.00") + money("250.00") - money(c.holdTax));
}

INSTANTIATE_TEST_SUITE_P(ExRights, TaxTable, ::testing::ValuesIn(kTaxes), rowName<TaxCase>);

// --- Prices carried across an ex-date ---------------------------------------

struct ScalingCase
{
    const char *name;
    const char *code;
    Price step;
    const char *expected;
};

// The order of row 0 (buy 10.00, sell 12.00) meets the event on row 1:
// buy 4.88, sell 5.856. Unscaled it would buy at row 1's open.
const ScalingCase kScalings[] = {
    {"a share's points round to the fen", "test", kUnitsPerFen,
     "signal 0, bought 2 at 4.88 x 2000 (fees 0.00), sold 3 at 5.86 (fees 0.00) reached; "
     "too little cash 0, cash 11960.00, equity 11960.00"},
    {"a fund's points round to 0.001 yuan", "510050", 10,
     "signal 0, bought 2 at 4.88 x 2000 (fees 0.00), sold 3 at 5.856 (fees 0.00) reached; "
     "too little cash 0, cash 11952.00, equity 11952.00"},
};

class ScalingTable : public ::testing::TestWithParam<ScalingCase>
{
};

TEST_P(ScalingTable, AnUnfilledOrdersPointsFollowTheFactor)
{
    const ScalingCase &c = GetParam();
    AccountInput input = series(c.code, kExDate,
                                {{"10.00", "10.00", "10.00", "10.00", "10.00", "12.00"},
                                 {"4.95", "5.00", "4.90", "4.95"},
                                 {"4.95", "5.00", "4.85", "4.95"},
                                 {"5.80", "5.90", "5.70", "5.80"}});
    input.exRights = {bonusAndCash(1, kExDate.addDays(1), c.step)};
    const AccountResult result = runAccount(input, noFees());
    EXPECT_EQ(accountText(result), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(ExRights, ScalingTable, ::testing::ValuesIn(kScalings), rowName<ScalingCase>);

// Bought 1000 at 10.00 on row 1 with sell point 12.00; on row 2 the event
// (P = 4.88) makes it 5.86 and 2000 shares, row 3 reaches it.
const std::vector<Day> kSoldAfterTheEvent = {
    {"10.00", "10.00", "10.00", "10.00", "10.00", "12.00"},
    {"10.00", "10.00", "9.90", "10.00"},
    {"4.90", "5.00", "4.80", "4.90"},
    {"5.80", "5.90", "5.70", "5.80"},
};

AccountInput soldAfterTheEvent()
{
    AccountInput input = series("test", kExDate.addDays(-2), kSoldAfterTheEvent);
    input.exRights = {bonusAndCash(2, kExDate)};
    return input;
}

// 2000 × 5.86 = 11720 and 200.00 of dividends after 20 % tax for 10000.
TEST(ExRights, TheSellCoversTheBonusSharesAndTheGainTheDividends)
{
    const AccountResult result = runAccount(soldAfterTheEvent(), noFees());
    EXPECT_EQ(tradesCsvHeader(), QByteArray("signal_date,buy_date,buy_price,shares,bonus_shares,dividends,buy_fees,"
                                            "sell_date,sell_price,sell_fees,outcome,net_gain,cash_after\r\n"));
    EXPECT_EQ(tradesCsvRows(result),
              QByteArray("2024-06-01,2024-06-02,10.00,1000,1000,200.00,0.00,2024-06-04,5.86,0.00,reached,1920.00,"
                         "11920.00\r\n"));
}

TEST(ExRights, TheReportGivesDividendsTaxAndBonusSharesOfBoth)
{
    const AccountResult result = runAccount(soldAfterTheEvent(), noFees());
    const QList<ReportLine> lines = reportLines(result, accountReport(result));
    const auto lineOf = [&](const QString &label) {
        for (const ReportLine &line : lines) {
            if (line.label == label)
                return line.account + u'|' + line.hold;
        }
        return QStringLiteral("missing");
    };
    EXPECT_EQ(lineOf(QStringLiteral("Dividends after tax")), QStringLiteral("200.00|200.00"));
    EXPECT_EQ(lineOf(QStringLiteral("Dividend tax")), QStringLiteral("50.00|50.00"));
    EXPECT_EQ(lineOf(QStringLiteral("Bonus shares")), QStringLiteral("1000|1000"));
    // Buy-and-hold: 2000 × 5.80 + 200.00.
    EXPECT_EQ(lineOf(QStringLiteral("Final equity")), QStringLiteral("11920.00|11800.00"));
}

// Expiring on the ex-date row, which sits all day at 4.39: the lower limit
// of its reference price 4.88 (from the close 10.00 it would be 9.00).
TEST(ExRights, TheExDateRowsLimitsComeFromTheReferencePrice)
{
    AccountInput input = series("600000", kExDate.addDays(-2),
                                {{"10.00", "10.00", "10.00", "10.00", "10.00", "12.00"},
                                 {"10.00", "10.00", "9.90", "10.00"},
                                 {"4.39", "4.39", "4.39", "4.39"},
                                 {"4.50", "4.60", "4.40", "4.50"}});
    input.exRights = {bonusAndCash(2, kExDate)};
    const AccountResult result = runAccount(input, noFees(1));
    ASSERT_EQ(result.positions.size(), 1u);
    EXPECT_EQ(result.positions.front().sellRow, 3);
    EXPECT_EQ(priceText(result.positions.front().sellPrice), QStringLiteral("4.50"));
}

// --- A price gap without an event -------------------------------------------

const QDate kGapFirst{2024, 1, 1};

// Row 3 opens at half the close before. Horizon 2: the days 1 … 4 span it.
// Row 1's prediction would replace row 0's order and buy on row 2, to be
// sold at the gap's prices on row 3.
const std::vector<Day> kAcrossTheGap = {
    {"10.00", "10.00", "10.00", "10.00", "9.00", "12.00"},
    {"10.00", "10.00", "9.50", "10.00", "10.00", "12.00"},
    {"10.00", "10.00", "9.50", "10.00"},
    {"5.00", "5.10", "4.90", "5.00"},
    {"5.00", "5.20", "4.90", "5.10"},
};

struct GapCase
{
    const char *name;
    std::vector<qsizetype> gapRows;
    const char *account;
    std::size_t holdRows;
    std::int64_t leftOutDays;
    const char *lastEquityRow;
};

const GapCase kGaps[] = {
    {"a gap the events explain changes nothing", {},
     "signal 1, bought 2 at 10.00 x 1000 (fees 0.00), sold 3 at 5.00 (fees 0.00) expired; "
     "too little cash 0, cash 5000.00, equity 5000.00",
     5, 0, "2024-01-05,5000.00,0,5.10,5000.00,5100.00\r\n"},
    {"a gap without an event: no order, buy and hold stopped", {3},
     "too little cash 0, cash 10000.00, equity 10000.00", 3, 4, "2024-01-05,10000.00,0,5.10,10000.00,\r\n"},
};

class GapTable : public ::testing::TestWithParam<GapCase>
{
};

TEST_P(GapTable, TheAccountFollowsTheBacktestsDays)
{
    const GapCase &c = GetParam();
    AccountInput input = series("test", kGapFirst, kAcrossTheGap);
    input.gapRows = c.gapRows;
    const AccountResult result = runAccount(input, noFees(2));
    EXPECT_EQ(accountText(result), QString::fromLatin1(c.account));
    EXPECT_EQ(result.holdRows, c.holdRows);
    EXPECT_EQ(result.leftOutDays, c.leftOutDays);
    EXPECT_TRUE(equityCsvRows(result).endsWith(c.lastEquityRow)) << equityCsvRows(result).toStdString();
}

INSTANTIATE_TEST_SUITE_P(ExRights, GapTable, ::testing::ValuesIn(kGaps), rowName<GapCase>);

TEST(ExRights, BuyAndHoldIsReportedUpToTheRowBeforeTheGap)
{
    AccountInput input = series("test", kGapFirst, kAcrossTheGap);
    input.gapRows = {3};
    const AccountResult result = runAccount(input, noFees(2));
    const QString text = reportText(reportLines(result, accountReport(result)));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\nFinal equity +10000.00 +10000.00\n"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\nBuy and hold followed up to +2024-01-03\n"))));
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("\n  then a price gap without an event on +2024-01-04\n"))));
    EXPECT_TRUE(
        text.contains(QRegularExpression(QStringLiteral("\nDays left out, a price gap without an event +4\n"))));
}

} // namespace
