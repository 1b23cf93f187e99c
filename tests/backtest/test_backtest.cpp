/*
 * Checks the daily backtest from signals to reports on one small series. BacktestOfOneFile builds
 * eight bars and seven signals, passes them to runBacktest and hands the result to tests of the
 * tallies, the merged summary, the summary text and the trades file, so a change to a bar or
 * signal moves the expected numbers in several tests at once. LabelPoints stands apart and checks
 * how pointsSignal turns label texts into numbers. Both depend on the process-wide format
 * settings, which therefore have to be put in place before labels are read.
 */
#include "backtest/backtest.h"
#include "backtest/barseries.h"
#include "backtest/summarytext.h"
#include "backtest/tradescsv.h"
#include "platform/localesettings.h"
#include "rowname.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace {

// The horizon counts rows from the signal, not from the entry: the trade signalled on row 3 is
// entered on row 4 and expires on row 5, which is 3 + 2.
constexpr int kHorizon = 2;
const QString kDivisionByZero = QStringLiteral("Floating point division by zero");

// Eight rows across a year's end and one signal of every kind:
//   row 0  mode 1, 10 / 11: entry at 10 on row 1, exit at 11 on row 2  reached
//   row 1  not worth
//   row 2  a fault after the labels
//   row 3  mode 2, 10 / 11: entry at 10 on row 4, close 9.6 on row 5   expired
//   row 4  mode 1, 5 / 11: no low down to 5 on rows 5 and 6             unfilled
//   row 5  mode 1, 45 / 35                                             inverted
//   row 6  mode 2, 9 / 10: row 8 is past the end                        open
class BacktestOfOneFile : public ::testing::Test
{
protected:
    // The settings outlive a test, and one test here leaves a decimal comma in force, so the
    // defaults are put back before each test of the fixture.
    void SetUp() override { localesettings::setCurrent(FormatSettings::defaults()); }

    BacktestResult run() const
    {
        // barSeries dates the rows on consecutive calendar days, so row 3 is 2023-12-31 and row 4
        // is 2024-01-01. The yearly counts rest on that split.
        const auto rows = barSeries({{"10.5", "10.6", "10.4", "10.5"},
                                     {"10.5", "10.8", "9.8", "10.2"},
                                     {"10.3", "11.2", "10.1", "11"},
                                     {"10.6", "10.9", "10.5", "10.7"},
                                     {"10.4", "10.6", "9.9", "10.3"},
                                     {"10", "10.5", "9.5", "9.6"},
                                     {"9.7", "9.9", "9.6", "9.8"},
                                     {"9.8", "9.9", "9.7", "9.9"}},
                                    QDate(2023, 12, 28));
        // The first argument is the signal's row. The last bar, row 7, has no signal of its own
        // and serves just as a day on which earlier orders may trade.
        const std::vector<DaySignal> daySignals = {
            pointsSignal(0, 1, "10", "11"), notWorthSignal(1),           errorSignal(2, kDivisionByZero),
            pointsSignal(3, 2, "10", "11"), pointsSignal(4, 1, "5", "11"), pointsSignal(5, 1, "45", "35"),
            pointsSignal(6, 2, "9", "10"),
        };
        BacktestResult result = runBacktest(rows, daySignals, kHorizon);
        // runBacktest is given no code, so it is set afterwards; a test that wants another one
        // assigns the member before it calls run().
        result.code = code;
        return result;
    }

    QString code = QStringLiteral("TEST");
};

// Expected tallies are written as bare brace lists, so the order of these fields is the order of
// the numbers in every expectCounts call. Reordering them would silently change what the lists
// mean.
struct Counts
{
    std::int64_t days, notWorth, errors, inverted, predictions, unfilled, reached, expired, open, rowsHeld;
};

void expectCounts(const Tally &t, const Counts &c)
{
    // Copying the tally into the same struct gives both sides of the comparison equal types and
    // lvalues, which std::tie needs.
    const Counts actual{t.days,     t.notWorth, t.errors,  t.inverted, t.predictions,
                        t.unfilled, t.reached,  t.expired, t.open,     t.rowsHeld};
    // Split into two groups of five, so that a failure points to the kinds of day or to the fates
    // of the predictions.
    EXPECT_EQ(std::tie(actual.days, actual.notWorth, actual.errors, actual.inverted, actual.predictions),
              std::tie(c.days, c.notWorth, c.errors, c.inverted, c.predictions));
    EXPECT_EQ(std::tie(actual.unfilled, actual.reached, actual.expired, actual.open, actual.rowsHeld),
              std::tie(c.unfilled, c.reached, c.expired, c.open, c.rowsHeld));
}

TEST_F(BacktestOfOneFile, CountsEveryDayOnceInAllItsModeAndItsYear)
{
    const BacktestSummary summary = run().summary;
    // The kinds add up: 7 days = 1 not worth + 1 error + 1 inverted + 4 predictions, and 4
    // predictions = 1 unfilled + 1 reached + 1 expired + 1 open.
    expectCounts(summary.all, {7, 1, 1, 1, 4, 1, 1, 1, 1, 2});
    ASSERT_EQ(summary.byMode.size(), 2u);
    // Days not worth a trade and days with a fault have no mode, so the two modes hold 3 + 2 = 5
    // of the 7 days. An inverted day does count in its mode.
    expectCounts(summary.byMode.at(1), {3, 0, 0, 1, 2, 1, 1, 0, 0, 1});
    expectCounts(summary.byMode.at(2), {2, 0, 0, 0, 2, 0, 0, 1, 1, 1});
    ASSERT_EQ(summary.byYear.size(), 2u);
    // A trade belongs to the year of its signal: the one signalled on 2023-12-31 is closed in 2024
    // but counts as expired in 2023.
    expectCounts(summary.byYear.at(2023), {4, 1, 1, 0, 2, 0, 1, 1, 0, 2});
    expectCounts(summary.byYear.at(2024), {3, 0, 0, 1, 2, 1, 0, 0, 1, 0});
}

TEST_F(BacktestOfOneFile, MergedSummaryAddsCountsAndReturns)
{
    BacktestSummary both = run().summary;
    both.merge(run().summary);
    expectCounts(both.all, {14, 2, 2, 2, 8, 2, 2, 2, 2, 4});
    expectCounts(both.byYear.at(2024), {6, 0, 0, 2, 4, 2, 0, 0, 2, 0});
    // Only closed trades add a return, one reached and one expired from each of the two runs.
    // Merging joins the lists, since a median can't be had from two medians.
    EXPECT_EQ(both.all.returns.size(), 4u);
}

TEST_F(BacktestOfOneFile, SummaryTextAlignsEveryGroup)
{
    // The interval is the Wilson score interval: 1 success of 2 gives 9.45% to 90.55%, and 1 of 1
    // gives 20.65% to 100%. The mean return of "all" is (10% - 4%) / 2 = 3%. 2024 has no closed
    // trade, so its rates are dashes rather than zeros.
    const QString expected = QStringLiteral(
        "        days  not worth  errors  inverted  predictions  unfilled  reached  expired  open\n"
        "all        7          1       1         1            4         1        1        1     1\n"
        "mode 1     3          0       0         1            2         1        1        0     0\n"
        "mode 2     2          0       0         0            2         0        0        1     1\n"
        "2023       4          1       1         0            2         0        1        1     0\n"
        "2024       3          0       0         1            2         1        0        0     1\n"
        "\n"
        "        success      95% interval  mean return  median return  mean rows held\n"
        "all      50.00%    9.45% - 90.55%        3.00%          3.00%            1.00\n"
        "mode 1  100.00%  20.65% - 100.00%       10.00%         10.00%            1.00\n"
        "mode 2    0.00%    0.00% - 79.35%       -4.00%         -4.00%            1.00\n"
        "2023     50.00%    9.45% - 90.55%        3.00%          3.00%            1.00\n"
        "2024          -                 -            -              -               -\n"
        "success = reached / (reached + expired); open predictions count in no rate.\n"
        "Predictions on consecutive days overlap, and each of them is counted.\n");
    EXPECT_EQ(summaryText(run().summary).toStdString(), expected.toStdString());
}

TEST_F(BacktestOfOneFile, TradesFileHasOneRowPerPrediction)
{
    // Of the seven signals just the four predictions get a row. Unfilled and open ones leave the
    // last five fields empty, which keeps the number of columns constant.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TradesCsv csv(buffer);
    csv.write(run());
    EXPECT_EQ(buffer.data(),
              "signal_date,code,mode,buy_point,sell_point,outcome,entry_date,entry_price,exit_date,exit_price,return\r\n"
              "2023-12-28,TEST,1,10,11,reached,2023-12-29,10,2023-12-30,11,0.100000\r\n"
              "2023-12-31,TEST,2,10,11,expired,2024-01-01,10,2024-01-02,9.6,-0.040000\r\n"
              "2024-01-01,TEST,1,5,11,unfilled,,,,,\r\n"
              "2024-01-03,TEST,2,9,10,open,,,,,\r\n");
}

TEST_F(BacktestOfOneFile, TradesFileKeepsItsPointAndQuotesTheCode)
{
    // With a decimal comma in force the file must still write 9.6 and -0.040000, or the numbers
    // would split into extra columns. The labels "10" and "11" have no decimals and read alike
    // under either separator.
    FormatSettings comma = FormatSettings::defaults();
    comma.decimalSeparator = u',';
    localesettings::setCurrent(comma);
    // A code holding both a comma and quotes has to be quoted, with the inner quotes doubled.
    code = QStringLiteral("A,\"B\"");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TradesCsv csv(buffer);
    csv.write(run());
    const QList<QByteArray> lines = buffer.data().split('\n');
    EXPECT_EQ(lines[2], "2023-12-31,\"A,\"\"B\"\"\",2,10,11,expired,2024-01-01,10,2024-01-02,9.6,-0.040000\r");
}

struct PointsCase
{
    const char *name;
    QChar separator;
    const char *buy;
    const char *sell;
    DayKind kind;
    const char *buyValue; // read with "."
    const char *sellValue;
};

// A prediction needs the buy point strictly below the sell point; equal points, as in 10 / 10,
// already count as inverted.
const PointsCase kPointsCases[] = {
    {"buy below sell is a prediction", u'.', "9.62", "9.75", DayKind::Prediction, "9.62", "9.75"},
    {"labels read with the separator in force", u',', "9,62", "9,75", DayKind::Prediction, "9.62", "9.75"},
    {"buy above sell is inverted", u'.', "45", "35", DayKind::Inverted, "45", "35"},
    {"buy equal to sell is inverted", u'.', "10", "10", DayKind::Inverted, "10", "10"},
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PointsCase. Without it a failure would print the raw bytes of the row.
void PrintTo(const PointsCase &c, std::ostream *os)
{
    *os << c.name;
}

class LabelPoints : public ::testing::TestWithParam<PointsCase>
{
};

TEST_P(LabelPoints, ReadBackAsNumbers)
{
    const PointsCase &c = GetParam();
    FormatSettings settings = FormatSettings::defaults();
    settings.decimalSeparator = c.separator;
    // pointsSignal reads the labels with the separator in force when it is called, so this must
    // come before it. The defaults return right after, ahead of any check.
    localesettings::setCurrent(settings);
    const DaySignal signal = pointsSignal(5, 2, c.buy, c.sell);
    localesettings::setCurrent(FormatSettings::defaults());
    EXPECT_EQ(signal.kind, c.kind);
    EXPECT_EQ(signal.row, 5);
    EXPECT_EQ(signal.mode, 2);
    EXPECT_EQ(signal.buyPoint, price(c.buyValue));
    EXPECT_EQ(signal.sellPoint, price(c.sellValue));
}

INSTANTIATE_TEST_SUITE_P(Backtest, LabelPoints, ::testing::ValuesIn(kPointsCases), rowName<PointsCase>);

} // namespace
