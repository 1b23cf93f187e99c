// The track record as of an evening, and the order candidates take slots.
#include "portfolio/ranking.h"

#include "backtest/backtest.h"

#include <gtest/gtest.h>

namespace {

// Rows of 10.00 whose low and high are set per row.
std::vector<DailyPrices> flatRows(int count)
{
    // Low 9.8 and high 10.2 decide the trades: a buy point of 9.9 is inside each row and fills,
    // 9.5 is under every low and never does, and no target is reached until a test raises a high.
    std::vector<DailyPrices> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({QDate(2024, 1, 1).addDays(i), 10, 10.2L, 9.8L, 10});
    return rows;
}

// Horizon 3. Signal 0 buys on row 1 and reaches 10.5 on row 2; signal 1
// buys on row 2 (its own buy point at 9.9) and expires on row 4; signal 3
// never fills; signal 6 is still open at the end (rows 7 to 9 needed).
TEST(TrackRecord, CountsPredictionsResolvedByTheRowRowIncluded)
{
    std::vector<DailyPrices> rows = flatRows(9);
    // 10.6 passes the 10.5 of signal 0 but stays under the 10.7 of signal 1, so the one row closes
    // the first trade as reached and leaves the second to expire.
    rows[2].high = 10.6L;
    rows[3].high = 10.1L;
    rows[4].high = 10.1L;
    const std::vector<DaySignal> daySignals = {pointsSignal(0, 1, QStringLiteral("9.9"), QStringLiteral("10.5")),
                                            pointsSignal(1, 1, QStringLiteral("9.9"), QStringLiteral("10.7")),
                                            pointsSignal(3, 1, QStringLiteral("9.5"), QStringLiteral("10.5")),
                                            pointsSignal(6, 1, QStringLiteral("9.9"), QStringLiteral("10.5"))};
    const BacktestResult backtest = runBacktest(rows, daySignals, 3);
    // The counts below rest on these outcomes, so a changed backtest stops the test here and not
    // with a puzzling count.
    ASSERT_EQ(backtest.trades[1].outcome, Outcome::Expired);
    ASSERT_EQ(backtest.trades[2].outcome, Outcome::Unfilled);
    const TrackRecord record(backtest.trades);
    // Each entry is a row, then closed and reached. Row 1 has a purchase but nothing resolved; row
    // 2 counts signal 0 on the very row it reaches; row 4 adds the expiry to closed alone. By row
    // 8 the unfilled and the open trade still count for nothing.
    const std::vector<std::pair<int, RecordCount>> expected = {
        {1, {0, 0}}, {2, {1, 1}}, {3, {1, 1}}, {4, {2, 1}}, {8, {2, 1}}};
    for (const auto &[row, count] : expected) {
        EXPECT_EQ(record.asOf(row).closed, count.closed) << "row " << row;
        EXPECT_EQ(record.asOf(row).reached, count.reached) << "row " << row;
    }
}

// Taken by value because the ranking reorders the list and drops entries in place, while the
// test's parameter is const.
std::vector<QString> order(std::vector<Candidate> candidates, std::int64_t minClosed)
{
    rankCandidates(candidates, minClosed);
    std::vector<QString> codes;
    for (const Candidate &candidate : candidates)
        codes.push_back(candidate.market + candidate.code);
    return codes;
}

// The arguments read as "8 of 10", reached first; the record itself holds closed first, so they
// are swapped here.
Candidate candidate(const char *market, const char *code, std::int64_t reached, std::int64_t closed)
{
    return {0, QString::fromLatin1(market), QString::fromLatin1(code), {closed, reached}};
}

struct RankingCase
{
    const char *name;
    std::vector<Candidate> candidates;
    // The least number of closed trades, itself included: at 20, a perfect 19 of 19 is dropped
    // while 10 of 20 stays.
    std::int64_t minClosed;
    std::vector<QString> expected;
};

class RankingTable : public ::testing::TestWithParam<RankingCase>
{
};

TEST_P(RankingTable, OrderOfTheCandidates)
{
    EXPECT_EQ(order(GetParam().candidates, GetParam().minClosed), GetParam().expected);
}

// Lower Wilson bounds worked apart: 8 of 10 0.4902, 4 of 5 0.3755, 3 of 4
// 0.3006, 1 of 1 0.2065, 5 of 20 0.1119.
const RankingCase kRankings[] = {
    {"by_the_lower_bound_not_the_rate",
     {candidate("sh", "600001", 1, 1), candidate("sh", "600002", 4, 5), candidate("sh", "600003", 8, 10),
      candidate("sh", "600004", 3, 4), candidate("sh", "600005", 5, 20)},
     0,
     {"sh600003", "sh600002", "sh600004", "sh600001", "sh600005"}},
    {"nothing_reached_is_zero_and_ties_go_to_more_closed",
     {candidate("sz", "000001", 0, 3), candidate("sz", "000002", 0, 0), candidate("sz", "000003", 0, 7),
      candidate("sz", "000004", 1, 40)},
     0,
     {"sz000004", "sz000003", "sz000001", "sz000002"}},
    {"equal_records_by_market_then_code",
     {candidate("sz", "000001", 3, 4), candidate("sh", "600009", 3, 4), candidate("sh", "600001", 3, 4),
      candidate("", "ttrc", 3, 4)},
     0,
     {"ttrc", "sh600001", "sh600009", "sz000001"}},
    {"too_few_closed_are_no_candidates",
     {candidate("sh", "600001", 19, 19), candidate("sh", "600002", 10, 20), candidate("sh", "600003", 1, 21)},
     20,
     {"sh600002", "sh600003"}},
};

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rankings, RankingTable, ::testing::ValuesIn(kRankings),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
