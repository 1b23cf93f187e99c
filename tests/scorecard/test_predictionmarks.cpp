// A prediction's valid rows on the chart: after its day (or from it with
// sameDay), no further than the horizon nor the file's last row; the
// points stay as saved until an ex-date among those rows scales them.
#include "rowname.h"

#include "scorecard/predictionmarks.h"

#include <gtest/gtest.h>

namespace {

// Trading days 1, 2, 5, 6, 7, 8 of June 2020 (3 and 4 a weekend).
std::vector<DailyPrices> rows()
{
    std::vector<DailyPrices> rows;
    for (int day : {1, 2, 5, 6, 7, 8})
        rows.push_back({QDate(2020, 6, day), 10, 10, 10, 10});
    return rows;
}

struct MarksRow
{
    const char *name;
    int day;
    int horizon;
    bool sameDay;
    int firstRow;
    int count;
};

const MarksRow kMarksRows[] = {
    {"after the day", 2, 3, false, 2, 3},
    {"the day itself with same day", 2, 3, true, 1, 3},
    {"a weekend day, after it", 3, 2, false, 2, 2},
    {"a weekend day with same day starts on the next row", 3, 2, true, 2, 2},
    {"cut short by the last row", 6, 10, false, 4, 2},
    {"the last row's day has none yet", 8, 10, false, 6, 0},
};

class PredictionMarksRows : public ::testing::TestWithParam<MarksRow>
{
};

TEST_P(PredictionMarksRows, ValidRows)
{
    const MarksRow &row = GetParam();
    Prediction prediction;
    prediction.date = QDate(2020, 6, row.day);
    prediction.buyText = QStringLiteral("9");
    prediction.buyPoint = 9;
    prediction.sellText = QStringLiteral("11");
    prediction.sellPoint = 11;
    const PredictionMarks marks = predictionMarks(rows(), {}, prediction, row.horizon, row.sameDay);
    EXPECT_EQ(marks.firstRow, row.firstRow);
    ASSERT_EQ(int(marks.buy.size()), row.count);
    EXPECT_EQ(marks.sell.size(), marks.buy.size());
    for (std::size_t at = 0; at < marks.buy.size(); ++at) {
        EXPECT_EQ(marks.buy[at], 9);
        EXPECT_EQ(marks.sell[at], 11);
    }
}

INSTANTIATE_TEST_SUITE_P(Scorecard, PredictionMarksRows, ::testing::ValuesIn(kMarksRows), rowName<MarksRow>);

// A 10-for-10 bonus on row 3 halves the points from that row on, not
// before; an ex-date before the valid rows leaves them as saved.
TEST(PredictionMarks, PointsHalveFromAnExDateAmongTheValidRows)
{
    events::PlacedEvents placed;
    for (int row : {1, 3}) {
        events::AppliedEvent event;
        event.row = row;
        event.closeBefore = 1000;
        event.reference = 500;
        placed.applied.push_back(event);
    }
    Prediction prediction;
    prediction.date = QDate(2020, 6, 2);
    prediction.buyText = QStringLiteral("9");
    prediction.buyPoint = 9;
    prediction.sellText = QStringLiteral("11");
    prediction.sellPoint = 11;
    const PredictionMarks marks = predictionMarks(rows(), placed, prediction, 3, false);
    EXPECT_EQ(marks.buy, (std::vector<Extended>{9, 4.5L, 4.5L}));
    EXPECT_EQ(marks.sell, (std::vector<Extended>{11, 5.5L, 5.5L}));
}

} // namespace
