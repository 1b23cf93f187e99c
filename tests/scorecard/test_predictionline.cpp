// Which lines of the history are prediction lines, and what a prediction
// line that cannot be worked on is told by.
#include "rowname.h"
#include "scorecardfiles.h"

#include "scorecard/predictionline.h"

#include <gtest/gtest.h>

namespace {

using scorecardfiles::predictionLine;

// Lines of text go through readPredictionLine, which has two ways to turn one down. A line without
// the shape of a prediction gives no value at all, while one with the shape but a bad date, code
// or point gives a Prediction whose problem says what is wrong. The first table checks that split,
// the second how market and bare code come out of the code field, and the last test the points
// under a decimal comma.
struct LineRow
{
    const char *name;
    QString text;
    bool isPrediction;
    const char *problem; // part of the problem; empty when readable
};

class PredictionLineTest : public ::testing::TestWithParam<LineRow>
{
};

TEST_P(PredictionLineTest, TellsPredictionsAndTheirProblems)
{
    const LineRow &row = GetParam();
    const std::optional<Prediction> prediction = readPredictionLine(row.text, 7, FormatSettings());
    // This must be an ASSERT: the code below it reads through the optional.
    ASSERT_EQ(prediction.has_value(), row.isPrediction);
    if (!prediction)
        return;
    // The caller's line number comes back unchanged; 7 is just a number that no default would give
    // by chance.
    EXPECT_EQ(prediction->line, 7);
    // An empty expectation asks for no problem at all, since contains("") would be true of any
    // text.
    if (*row.problem == '\0') {
        EXPECT_TRUE(prediction->problem.isEmpty()) << prediction->problem.toStdString();
    } else {
        EXPECT_TRUE(prediction->problem.contains(QString::fromUtf8(row.problem))) << prediction->problem.toStdString();
    }
}

// A full line has twelve tab-separated fields. section(0, 10) keeps eleven of them, and that or
// one changed label makes the line no prediction. From "bad date" on the fields and labels are in
// place and one value is wrong, so the line still counts as a prediction and carries a problem.
// The buy point has to lie below the sell point: 21 and 20.4 are refused.
INSTANTIATE_TEST_SUITE_P(
    Lines, PredictionLineTest,
    ::testing::Values(
        LineRow{"prediction", predictionLine("12/18/26", "600006", "20.4", "21"), true, ""},
        LineRow{"trace line", QStringLiteral("mmsss0:17"), false, ""},
        LineRow{"separator", QStringLiteral("------------------"), false, ""},
        LineRow{"trader's note with tabs", QStringLiteral("bought\tat\t9.5"), false, ""},
        LineRow{"eleven fields", predictionLine("12/18/26", "600006", "20.4", "21").section(u'\t', 0, 10), false,
                ""},
        LineRow{"labels changed", predictionLine("12/18/26", "600006", "20.4", "21").replace(QStringLiteral("买点"), QStringLiteral("buy")),
                false, ""},
        LineRow{"bad date", predictionLine("12/40/26", "600006", "20.4", "21"), true, "the date"},
        LineRow{"empty code", predictionLine("12/18/26", "", "20.4", "21"), true, "stock code"},
        LineRow{"five digit code", predictionLine("12/18/26", "60000", "20.4", "21"), true, "stock code"},
        LineRow{"unknown market", predictionLine("12/18/26", "hk600006", "20.4", "21"), true, "stock code"},
        LineRow{"points not numbers", predictionLine("12/18/26", "600006", "abc", "21"), true, "points"},
        LineRow{"buy not below sell", predictionLine("12/18/26", "600006", "21", "20.4"), true, "not below"}),
    rowName<LineRow>);

struct MarketRow
{
    const char *name;
    const char *code;
    const char *market;
    const char *bareCode;
};

class PredictionMarketTest : public ::testing::TestWithParam<MarketRow>
{
};

TEST_P(PredictionMarketTest, MarketFromTheFirstDigitUnlessWritten)
{
    const MarketRow &row = GetParam();
    const std::optional<Prediction> prediction =
        readPredictionLine(predictionLine("12/18/26", QString::fromLatin1(row.code), "20.4", "21"), 1, FormatSettings());
    ASSERT_TRUE(prediction);
    EXPECT_EQ(prediction->market, QString::fromLatin1(row.market));
    EXPECT_EQ(prediction->code, QString::fromLatin1(row.bareCode));
}

// Without a prefix the first digit picks the market: 6 and 9 give sh, 0, 2 and 3 give sz, 4 and 8
// give bj. 510050 still reads as a prediction, with an empty market. A written prefix beats the
// digit, is taken in capitals and comes back in small letters, cut off the code: SZ600000 gives sz
// and 600000.
INSTANTIATE_TEST_SUITE_P(Codes, PredictionMarketTest,
                         ::testing::Values(MarketRow{"shanghai 6", "600000", "sh", "600000"},
                                           MarketRow{"shanghai 9", "900901", "sh", "900901"},
                                           MarketRow{"shenzhen 0", "000001", "sz", "000001"},
                                           MarketRow{"shenzhen 2", "200002", "sz", "200002"},
                                           MarketRow{"shenzhen 3", "300750", "sz", "300750"},
                                           MarketRow{"beijing 4", "430047", "bj", "430047"},
                                           MarketRow{"beijing 8", "830799", "bj", "830799"},
                                           MarketRow{"no market for 5", "510050", "", "510050"},
                                           MarketRow{"written market wins", "SZ600000", "sz", "600000"}),
                         rowName<MarketRow>);

// A line written under a locale with a decimal comma reads there, and its
// points are kept with "." for the CSV.
TEST(PredictionLineComma, PointsWithTheSeparatorInForce)
{
    FormatSettings settings;
    // Only the decimal separator differs from the defaults, so the date still reads as 12/18/26.
    settings.decimalSeparator = u',';
    const std::optional<Prediction> prediction =
        readPredictionLine(predictionLine("12/18/26", "600006", "20,4", "21,05"), 1, settings);
    ASSERT_TRUE(prediction);
    EXPECT_TRUE(prediction->problem.isEmpty());
    // The comma is read as the decimal sign and then replaced, so "20,4" is kept as "20.4".
    EXPECT_EQ(prediction->buyText, QStringLiteral("20.4"));
    EXPECT_EQ(prediction->sellText, QStringLiteral("21.05"));
}

} // namespace
