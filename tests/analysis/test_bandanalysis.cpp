/*
 * Runs the two steps of the Analyse command, decide and then predict, on fixed inputs and checks
 * the mode, the labels, the numeric fields and the exact lines on the display log. AnalysisRun
 * bundles one log, one analysis and its labels, so predict works on what decide left there. One
 * table holds inputs that end in a prediction, another those that do not, and single tests cover a
 * fault in predict, tracing off, the date field and a comma locale. Inputs are text, so the format
 * settings must be in force before decide.
 */
#include "analysis/bandanalysis.h"
#include "analysis/datetext.h"
#include "log/displaylog.h"
#include "log/textsurface.h"
#include "platform/localesettings.h"
#include "rowname.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

const QString kStockCode = QStringLiteral("600006");

// One run of the command on a fresh display log with tracing on.
struct AnalysisRun
{
    StringSurface surface;
    int traceflag = 1;
    // Built from surface and traceflag, so both stay declared above it: members are initialised in
    // declaration order. A flag changed after construction still takes effect, which the test with
    // tracing off relies on.
    DisplayLog log{surface, traceflag};
    BandAnalysis analysis;
    AnalysisLabels labels;

    Verdict decide(const QString &ma5, const QString &ma60, const QString &close)
    {
        // Replaces the whole input, including a lineDate set earlier, so a test sets the date
        // after decide and before predict.
        input = {ma5, ma60, close, kStockCode};
        return analysis.decide(input, log, labels);
    }
    void predict() { analysis.predict(input, labels, log); }
    QStringList lines() const
    {
        // An untouched surface splits into one empty string, which removeLast drops, so an empty
        // log gives an empty list.
        QStringList all = surface.plainText().split(u'\n');
        all.removeLast(); // every appended line ends with a break
        return all;
    }

    AnalysisInput input;
};

class BandAnalysisTest : public ::testing::Test
{
protected:
    // Runs before each test of the fixture, so a comma locale left by an earlier one, even after a
    // failed assertion, does not change how numbers are read.
    void SetUp() override { localesettings::setCurrent(FormatSettings::defaults()); }
};

struct PredictedCase
{
    const char *name;
    const char *ma5;
    const char *ma60;
    const char *close;
    int mode;
    QStringList traceLines; // grid, interval, sell level, buy level
    const char *buyPoint;
    const char *sellPoint;
    const char *amplitude;
    const char *priceDiff;
};

// Lists the trace in the order the log receives it. The interval is the index of the grid level
// that bounds the close from above: 20.9 lies between level 3 (20) and level 4 (21), so it is 4. A
// close equal to a level belongs to the interval below it.
QStringList gridTrace(const QStringList &levels, int interval, const QString &sell, const QString &buy)
{
    QStringList lines;
    for (int i = 0; i < levels.size(); ++i)
        lines << QStringLiteral("mmsss%1:%2").arg(i).arg(levels[i]);
    lines << QStringLiteral("区间:%1").arg(interval) << QStringLiteral("抛:") + sell << QStringLiteral("买:") + buy;
    return lines;
}

// The mode follows from the distance of the averages divided by the close: 2 / 50 = 0.04 is
// already mode 1, 1 / 31 = 0.032 is mode 2. The buy point is the higher of the buy level and the
// lower grid level, the sell point the lower of the sell level and the upper grid level: max(20.4,
// 20) and min(21.9, 21) for 20.9. The amplitude is the price difference in percent of the buy
// point, 0.6 / 20.4 = 2.94.
const PredictedCase kPredictedCases[] = {
    {"window defaults, wide gap", "20", "18", "20.9", 1,
     gridTrace({"17", "18", "19", "20", "21", "22", "23"}, 4, "21.9", "20.4"), "20.4", "21", "2.94", "0.6"},
    {"ratio exactly at the upper bound is the wide mode", "52", "50", "50", 1,
     gridTrace({"49", "50", "51", "52", "53", "54", "55"}, 1, "51", "49.5"), "49.5", "50", "1.01", "0.5"},
    {"narrow gap", "31", "30", "31", 2,
     gridTrace({"29", "29.5", "30", "30.5", "31", "31.5", "32"}, 4, "32", "30.5"), "30.5", "31", "1.64", "0.5"},
    {"buy point on a tie rounds to the even hundredth", "10", "9.75", "9.75", 2,
     gridTrace({"9.5", "9.625", "9.75", "9.875", "10", "10.125", "10.25"}, 2, "10", "9.625"), "9.62", "9.75",
     "1.35", "0.13"},
    {"close below the grid puts the buy point above the sell point", "60", "50", "30", 1,
     gridTrace({"45", "50", "55", "60", "65", "70", "75"}, 1, "35", "27.5"), "45", "35", "-22.22", "-10"},
    {"blanks around the numbers are accepted", "  20  ", " 18", "20.9 ", 1,
     gridTrace({"17", "18", "19", "20", "21", "22", "23"}, 4, "21.9", "20.4"), "20.4", "21", "2.94", "0.6"},
};

class PredictedRuns : public BandAnalysisTest, public ::testing::WithParamInterface<PredictedCase>
{
};

TEST_P(PredictedRuns, WriteTracePointsAndPredictionLine)
{
    const PredictedCase &c = GetParam();
    AnalysisRun run;
    ASSERT_EQ(run.decide(c.ma5, c.ma60, c.close), Verdict::Predicted);
    EXPECT_EQ(run.analysis.mode, c.mode);
    EXPECT_EQ(run.labels.buyPoint, c.buyPoint);
    EXPECT_EQ(run.labels.sellPoint, c.sellPoint);
    run.predict();

    const QStringList expectedLine = {QStringLiteral("预测"), dateText(), QStringLiteral("模式:%1").arg(c.mode),
                                      kStockCode, QStringLiteral("买点"), c.buyPoint, QStringLiteral("卖点"),
                                      c.sellPoint, QStringLiteral("震幅"), c.amplitude, QStringLiteral("差价"),
                                      c.priceDiff};
    QStringList expected = c.traceLines;
    expected << expectedLine.join(u'\t');
    EXPECT_EQ(run.lines(), expected);
}

INSTANTIATE_TEST_SUITE_P(BandAnalysis, PredictedRuns, ::testing::ValuesIn(kPredictedCases),
                         rowName<PredictedCase>);

TEST_F(BandAnalysisTest, WorkedExampleFieldsHoldExactValues)
{
    AnalysisRun run;
    ASSERT_EQ(run.decide("20", "18", "20.9"), Verdict::Predicted);
    EXPECT_EQ(run.analysis.ma5, 20.0L);
    EXPECT_EQ(run.analysis.ma60, 18.0L);
    EXPECT_EQ(run.analysis.gap, 1.0L);
    EXPECT_EQ(run.analysis.subgap, 0.5L);
    EXPECT_EQ(run.analysis.lastclose, 20.9L);
    // The right-hand sides are long double sums of the same operands, so equality to the last bit
    // is expected; 20.9 has no exact binary form, and a detour through double would show.
    EXPECT_EQ(run.analysis.selllevel, 20.9L + 1.0L);
    EXPECT_EQ(run.analysis.buylevel, 20.9L - 0.5L);
}

struct NotWorthCase
{
    const char *name;
    const char *ma5;
    const char *ma60;
    const char *close;
    int gridTraceLines; // written before the verdict
};

// Here 1 / 50 = 0.02 is the lower bound and still not worth a prediction. The difference 2E4932
// exceeds the largest extended value, about 1.19E4932. For 21, 20 and 30 the grid ends at 22,
// which shows only after its seven lines are written.
const NotWorthCase kNotWorthCases[] = {
    {"ratio exactly at the lower bound", "51", "50", "50", 0},
    {"5-day below 60-day", "18", "20", "20.9", 0},
    {"close of zero divides by zero", "20", "18", "0", 0},
    {"all zero is an invalid operation", "0", "0", "0", 0},
    {"empty 5-day field", "", "18", "20.9", 0},
    {"empty close field", "20", "18", "", 0},
    {"text that is no number", "20", "abc", "20.9", 0},
    {"other decimal mark", "20", "18", "20,9", 0},
    {"overflowing average", "1E4932", "-1E4932", "1", 0},
    {"close above the grid after tracing it", "21", "20", "30", 7},
    {"buy point too large for a 64-bit integer", "4E17", "1E17", "1E17", 7},
};

class NotWorthRuns : public BandAnalysisTest, public ::testing::WithParamInterface<NotWorthCase>
{
};

TEST_P(NotWorthRuns, EndWithModeZeroAndNoPredictionLine)
{
    const NotWorthCase &c = GetParam();
    AnalysisRun run;
    // Marker texts set beforehand show that a NotWorth verdict leaves the earlier labels in place.
    run.labels = {QStringLiteral("1.5"), QStringLiteral("2.5")};
    EXPECT_EQ(run.decide(c.ma5, c.ma60, c.close), Verdict::NotWorth);
    EXPECT_EQ(run.analysis.mode, 0);
    EXPECT_EQ(run.labels.buyPoint, "1.5");
    EXPECT_EQ(run.labels.sellPoint, "2.5");
    const QStringList lines = run.lines();
    // A lower limit only, since more lines may follow the grid; a count of 0 demands an empty log
    // below.
    EXPECT_GE(lines.size(), c.gridTraceLines);
    for (const QString &line : lines) {
        EXPECT_FALSE(line.startsWith(QStringLiteral("预测"))) << line.toStdString();
    }
    if (c.gridTraceLines == 0) {
        EXPECT_TRUE(lines.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(BandAnalysis, NotWorthRuns, ::testing::ValuesIn(kNotWorthCases), rowName<NotWorthCase>);

TEST_F(BandAnalysisTest, BuyPointOfZeroFailsAfterTheLabelsWithDivisionByZero)
{
    AnalysisRun run;
    // The distance 0.01 over the close 0.001 is 10, so the mode is 1, and the buy point comes out
    // as 0. decide sets the labels without dividing by it; predict needs it as the divisor of the
    // amplitude.
    ASSERT_EQ(run.decide("0.01", "0", "0.001"), Verdict::Predicted);
    EXPECT_EQ(run.analysis.mode, 1);
    EXPECT_EQ(run.labels.buyPoint, "0");
    EXPECT_EQ(run.labels.sellPoint, "0.01");
    const int linesBefore = run.lines().size();
    try {
        run.predict();
        FAIL() << "expected a division by zero";
    } catch (const FpError &error) {
        EXPECT_EQ(error.fault(), FpFault::DivisionByZero);
        EXPECT_EQ(error.message(), "Floating point division by zero");
    }
    EXPECT_EQ(run.lines().size(), linesBefore);
    EXPECT_EQ(run.analysis.mode, 1);
    EXPECT_EQ(extended::flags(), 0u) << "a fault must leave no flag behind";
}

TEST_F(BandAnalysisTest, TracingOffWritesOnlyThePredictionLineOfTheTracedRun)
{
    AnalysisRun traced;
    AnalysisRun run;
    run.traceflag = 0;
    const QDate day(2026, 3, 2); // the same date for both lines
    for (AnalysisRun *each : {&traced, &run}) {
        ASSERT_EQ(each->decide("20", "18", "20.9"), Verdict::Predicted);
        each->input.lineDate = day;
        each->predict();
    }
    ASSERT_EQ(run.lines().size(), 1);
    EXPECT_TRUE(run.lines().first().startsWith(QStringLiteral("预测\t")));
    EXPECT_EQ(run.lines().first().count(u'\t'), 11);
    EXPECT_EQ(run.lines().first(), traced.lines().last());
    EXPECT_EQ(run.analysis.mode, traced.analysis.mode);
    EXPECT_EQ(run.analysis.grid, traced.analysis.grid);
}

TEST_F(BandAnalysisTest, PredictionLineCarriesTheGivenDateOrToday)
{
    const auto dateField = [](const QDate &lineDate) {
        AnalysisRun run;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda
        // returns a string.
        EXPECT_EQ(run.decide("20", "18", "20.9"), Verdict::Predicted);
        run.input.lineDate = lineDate;
        run.predict();
        return run.lines().last().section(u'\t', 1, 1);
    };
    EXPECT_EQ(dateField(QDate(1999, 12, 31)), "12/31/99"); // the default short pattern
    const QString before = dateText();
    const QString today = dateField(QDate());
    EXPECT_TRUE(today == before || today == dateText()) << "the day may turn during the run";
}

TEST_F(BandAnalysisTest, CommaLocaleReadsAndWritesWithComma)
{
    FormatSettings settings = FormatSettings::defaults();
    settings.decimalSeparator = u',';
    localesettings::setCurrent(settings);
    AnalysisRun run;
    // The comma has to be in force before this call, which both reads the close and writes the
    // labels with it.
    ASSERT_EQ(run.decide("20", "18", "20,9"), Verdict::Predicted);
    EXPECT_EQ(run.labels.buyPoint, "20,4");
    EXPECT_EQ(run.labels.sellPoint, "21");
    localesettings::setCurrent(FormatSettings::defaults());
}

} // namespace
