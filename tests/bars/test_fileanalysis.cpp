/*
 * Checks the route from field texts to a prediction, and the loading of price bytes into those
 * field texts. The analysis tests build their fields in memory and compare outcome, labels and
 * output lines. The loading tests assemble rows with the barfiles helpers, so no file on disk is
 * needed.
 */
#include "barfiles.h"

#include "analysis/datetext.h"
#include "bars/barfileerror.h"
#include "bars/fileanalysis.h"
#include "bars/pricefile.h"

#include <gtest/gtest.h>

namespace {

// The window's default texts: 5日 20, 60日 18, 昨收盘 20.9 give mode 1,
// grid 17 .. 23, interval 4, buy 20.4, sell 21.
TenFields windowDefaults(const QString &ma5 = QStringLiteral("20"), const QString &ma60 = QStringLiteral("18"),
                         const QString &close = QStringLiteral("20.9"))
{
    // Just three fields are filled; the others keep their defaults, so the expected results rest
    // on these three alone. With a grid of 17 .. 23 in steps of one, the close 20.9 lies between
    // 20 and 21, the fourth interval.
    TenFields fields;
    fields.ma5 = ma5;
    fields.ma60 = ma60;
    fields.close1 = close;
    return fields;
}

TEST(FileAnalysis, WritesThePredictionLineAsTheWindowDoes)
{
    const FileAnalysis result = analyseFields(windowDefaults(), QStringLiteral("600006"), 0);
    ASSERT_EQ(result.outcome, FileAnalysis::Outcome::Predicted);
    EXPECT_EQ(result.labels.buyPoint, QStringLiteral("20.4"));
    EXPECT_EQ(result.labels.sellPoint, QStringLiteral("21"));
    // The last two numbers follow from the points: 21 - 20.4 = 0.6, and 0.6 / 20.4 is 2.94
    // percent. The date is taken from dateText() so that the expectation holds on whatever day the
    // test runs.
    EXPECT_EQ(result.lines, QStringList{QStringLiteral("预测\t") + dateText()
                                        + QStringLiteral("\t模式:1\t600006\t买点\t20.4\t卖点\t21\t震幅\t2.94\t差价\t0.6")});
}

TEST(FileAnalysis, TracesTheGridAndLevelsBeforeThePredictionLine)
{
    const FileAnalysis result = analyseFields(windowDefaults(), QStringLiteral("600006"), 1);
    // Must stop the test when the count is wrong, because the indexes below reach up to 10.
    ASSERT_EQ(result.lines.size(), 11);
    EXPECT_EQ(result.lines[0], QStringLiteral("mmsss0:17"));
    EXPECT_EQ(result.lines[7], QStringLiteral("区间:4"));
    EXPECT_EQ(result.lines[9], QStringLiteral("买:20.4"));
    EXPECT_TRUE(result.lines[10].startsWith(QStringLiteral("预测\t")));
}

TEST(FileAnalysis, TracesOnlyWhileTheFlagIsExactlyOneAsTheDisplayLogDoes)
{
    for (const int traceflag : {0, 2, -1}) {
        const FileAnalysis result = analyseFields(windowDefaults(), QStringLiteral("600006"), traceflag);
        ASSERT_EQ(result.lines.size(), 1) << "traceflag " << traceflag;
        EXPECT_TRUE(result.lines[0].startsWith(QStringLiteral("预测\t"))) << "traceflag " << traceflag;
    }
}

struct Ending
{
    // Becomes the test's name suffix unchanged, so it must be unique and hold just letters, digits
    // and underscores.
    const char *name;
    TenFields fields;
    FileAnalysis::Outcome outcome;
    const char *faultText;
};

void PrintTo(const Ending &ending, std::ostream *os)
{
    *os << ending.name;
}

class Endings : public testing::TestWithParam<Ending>
{
};

TEST_P(Endings, AreTheEndingsTheWindowGives)
{
    const FileAnalysis result = analyseFields(GetParam().fields, QStringLiteral("1"), 0);
    EXPECT_EQ(result.outcome, GetParam().outcome);
    EXPECT_EQ(result.faultText, QString::fromUtf8(GetParam().faultText));
    // A file without a prediction must leave no partial output, whether it was not worth doing or
    // ended in a fault.
    if (result.outcome != FileAnalysis::Outcome::Predicted) {
        EXPECT_TRUE(result.lines.isEmpty());
    }
}

// Each case moves the defaults just far enough for another ending: 18.1 leaves a gap of 0.1 over
// 18, and 40 lies above the grid's top of 23.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, Endings,
    testing::Values(Ending{"predicted", windowDefaults(), FileAnalysis::Outcome::Predicted, ""},
                    Ending{"gap_too_small", windowDefaults(QStringLiteral("18.1")), FileAnalysis::Outcome::NotWorth, ""},
                    Ending{"close_above_grid", windowDefaults(QStringLiteral("20"), QStringLiteral("18"),
                                                              QStringLiteral("40")),
                           FileAnalysis::Outcome::NotWorth, ""},
                    Ending{"zero_buy_point", windowDefaults(QStringLiteral("0.01"), QStringLiteral("0"),
                                                            QStringLiteral("0.001")),
                           FileAnalysis::Outcome::Fault, "Floating point division by zero"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PriceFile, GivesTheCodeAndTheFieldsOfTheLastDay)
{
    QByteArray bytes = barfiles::exportHead();
    // Closes rise by one from 10 and the last is 69, so the five-day mean is (65 + 66 + 67 + 68 +
    // 69) / 5 = 67, which is also the third close from the end.
    for (int i = 0; i < barfiles::kEnoughRows; ++i)
        bytes += barfiles::exportRow(i, QByteArray::number(10 + i));
    const PriceFile file = loadPriceBytes(bytes, QStringLiteral("x.txt"), {});
    EXPECT_EQ(file.stockCode, QStringLiteral("600006"));
    EXPECT_EQ(file.fields.ma5, QStringLiteral("67"));
    EXPECT_EQ(file.fields.close1, QStringLiteral("69"));
    EXPECT_EQ(file.fields.close3, QStringLiteral("67"));
}

TEST(PriceFile, AnAverageThatOverflowsIsAnErrorOfTheLastLine)
{
    QByteArray bytes = barfiles::csvHeader();
    for (int i = 0; i < barfiles::kEnoughRows; ++i)
        bytes += barfiles::csvRow(i, "1e4000");
    try {
        loadPriceBytes(bytes, QStringLiteral("x.csv"), {});
        FAIL() << "no error";
    } catch (const BarFileError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("\"x.csv\", line 61: the averages cannot be computed: Floating point overflow"));
    }
}

} // namespace
