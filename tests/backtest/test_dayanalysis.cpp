// A backtest day skips the prediction line and the fields the analysis does
// not read; its verdict, points and faults must still be the full command's.
#include "analysis/numberreading.h"
#include "backtest/dayanalysis.h"
#include "bars/fileanalysis.h"
#include "platform/localesettings.h"
#include "rowname.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A stretch of days with the same close, which lets a table row spell out 60 closes in a few runs.
struct Run
{
    int count;
    const char *close;
};

struct DayCase
{
    const char *name;
    std::vector<Run> closes; // oldest first, 60 rows in all
    QChar separator;
    DayKind kind;
    int mode;
    const char *errorText;
};

const char *const kNoError = "";
const char *const kInvalid = "Invalid floating point operation";

// The averages decide the case. With 5 closes of 10.30 the 5-day average is 10.30 against 601.5 /
// 60 = 10.025 over 60 days, and mode 2 follows; with 10.60 it is 10.60 against 10.05, and mode 1
// follows. In the last row the 20-day average is 15 * 2e19 / 20 = 1.5e19, above the 64-bit limit
// of about 9.22e18, while the 60-day one, about 5e18, still fits.
const DayCase kDayCases[] = {
    {"flat prices are not worth a trade", {{60, "10.00"}}, u'.', DayKind::NotWorth, 0, kNoError},
    {"narrow gap predicts in mode 2", {{55, "10.00"}, {5, "10.30"}}, u'.', DayKind::Prediction, 2, kNoError},
    {"wide gap predicts in mode 1", {{55, "10.00"}, {5, "10.60"}}, u'.', DayKind::Prediction, 1, kNoError},
    {"comma separator predicts alike", {{55, "10.00"}, {5, "10.60"}}, u',', DayKind::Prediction, 1, kNoError},
    {"points of zero fault the amplitude",
     {{55, "0.0040"}, {2, "0.0055"}, {2, "0.0050"}, {1, "0.0040"}},
     u'.',
     DayKind::Error,
     0,
     kInvalid},
    // ma5 and ma60 read, but the 20-day average is beyond a 64-bit integer.
    {"only the unread 20-day average faults",
     {{40, "1"}, {15, "20000000000000000000"}, {5, "1"}},
     u'.',
     DayKind::Error,
     0,
     kInvalid},
};

void PrintTo(const DayCase &c, std::ostream *os)
{
    *os << c.name;
}

// The closes are read with "." whatever the case's separator is, so the separator can affect the
// labels alone.
FieldWindow windowOf(const std::vector<Run> &runs)
{
    FieldWindow window;
    for (const Run &run : runs) {
        for (int i = 0; i < run.count; ++i) {
            Bar bar;
            bar.close = QString::fromLatin1(run.close);
            bar.closeValue = readNumber(bar.close, u'.');
            bar.volume = QStringLiteral("1000");
            window.add(bar);
        }
    }
    return window;
}

// The day as the whole command sees it: all ten fields, the line written.
DaySignal commandDay(const FieldWindow &window)
{
    TenFields fields;
    try {
        // Computing all ten fields can itself fault, as the oversized 20-day average does, before
        // any analysis starts. That counts as an error day with the fault's message.
        fields = window.fields();
    } catch (const FpError &error) {
        return errorSignal(0, error.message());
    }
    // The empty code and the fixed date are fillers: nothing of them goes into the signal built
    // below.
    const FileAnalysis analysis = analyseFields(fields, QString(), 0, QDate(2024, 1, 2));
    switch (analysis.outcome) {
    case FileAnalysis::Outcome::NotWorth:
        return notWorthSignal(0);
    case FileAnalysis::Outcome::Fault:
        return errorSignal(0, analysis.faultText);
    case FileAnalysis::Outcome::Predicted:
        break;
    }
    // The label texts are read back under the separator in force, just as a user would see them,
    // so this path also tests that writing and reading agree.
    return pointsSignal(0, analysis.mode, analysis.labels.buyPoint, analysis.labels.sellPoint);
}

class DayAnalysis : public ::testing::TestWithParam<DayCase>
{
protected:
    void SetUp() override
    {
        // Set before both paths run, since each of them writes and reads labels with the current
        // separator.
        FormatSettings settings = FormatSettings::defaults();
        settings.decimalSeparator = GetParam().separator;
        localesettings::setCurrent(settings);
    }
    void TearDown() override { localesettings::setCurrent(FormatSettings::defaults()); }
};

TEST_P(DayAnalysis, GivesTheWholeCommandsSignal)
{
    const DayCase &c = GetParam();
    const FieldWindow window = windowOf(c.closes);
    // The runs of a case must add up to the 60 rows the window needs; otherwise there is no day to
    // analyse.
    ASSERT_TRUE(window.ready());
    const DaySignal day = analyseDay(window, 0);
    EXPECT_EQ(day.kind, c.kind);
    EXPECT_EQ(day.mode, c.mode);
    EXPECT_EQ(day.errorText, QString::fromLatin1(c.errorText));
    // The table fixes the expected kind, mode and error; the comparison with the whole command
    // then covers the points too, both as texts and as numbers.
    const DaySignal command = commandDay(window);
    EXPECT_EQ(day.kind, command.kind);
    EXPECT_EQ(day.mode, command.mode);
    EXPECT_EQ(day.errorText, command.errorText);
    EXPECT_EQ(day.buyText, command.buyText);
    EXPECT_EQ(day.sellText, command.sellText);
    EXPECT_EQ(day.buyPoint, command.buyPoint);
    EXPECT_EQ(day.sellPoint, command.sellPoint);
}

INSTANTIATE_TEST_SUITE_P(Backtest, DayAnalysis, ::testing::ValuesIn(kDayCases), rowName<DayCase>);

} // namespace
