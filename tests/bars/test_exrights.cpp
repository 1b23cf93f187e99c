/*
 * Checks when the step from one day's close to the next open is too large for the daily price
 * limit and so counts as a gap. The first table fixes that limit by market, code and date; the
 * second sets a close and an open around it. The last test runs several rows at once and wants the
 * positions of the gap rows in rising order.
 */
#include "bars/exrights.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The limit is in per cent; 0 is expected for funds, indexes, B shares and a code without a
// market.
struct Board
{
    const char *name;
    const char *market;
    const char *code;
    QDate date;
    int limit;
};

void PrintTo(const Board &board, std::ostream *os)
{
    *os << board.name;
}

class DailyLimit : public testing::TestWithParam<Board>
{
};

TEST_P(DailyLimit, IsTheBoardsOnThatDay)
{
    const Board &board = GetParam();
    const dayfile::MarketCode stock{QString::fromLatin1(board.market), QString::fromLatin1(board.code)};
    EXPECT_EQ(exrights::limitPercent(stock, board.date), board.limit);
}

const QDate kBefore(2020, 8, 21); // the Friday before ChiNext's wider limits
// A Monday, the first day of the wider limits. One row below uses 2020-08-23, the day before,
// which pins the change to the exact date.
const QDate kFrom(2020, 8, 24);

// The market is needed as well as the code: 000001 is a share with a 10 per cent limit in sz and
// an index with 0 in sh.
INSTANTIATE_TEST_SUITE_P(
    EachBoard, DailyLimit,
    testing::Values(Board{"shanghai_main", "sh", "600000", kFrom, 10}, Board{"shanghai_main_603", "sh", "603288", kBefore, 10},
                    Board{"star_688", "sh", "688001", kBefore, 20}, Board{"star_689", "sh", "689009", kFrom, 20},
                    Board{"shenzhen_main", "sz", "000001", kFrom, 10}, Board{"shenzhen_sme", "sz", "002594", kFrom, 10},
                    Board{"chinext_300_before", "sz", "300750", kBefore, 10},
                    Board{"chinext_300_from", "sz", "300750", kFrom, 20},
                    Board{"chinext_301_from", "sz", "301001", QDate(2021, 6, 1), 20},
                    Board{"chinext_301_before", "sz", "301001", QDate(2020, 8, 23), 10},
                    Board{"beijing", "bj", "830799", kBefore, 30}, Board{"beijing_43", "bj", "430047", kFrom, 30},
                    Board{"shanghai_etf", "sh", "510300", kFrom, 0}, Board{"shanghai_index", "sh", "000001", kFrom, 0},
                    Board{"shanghai_b", "sh", "900901", kFrom, 0}, Board{"shenzhen_b", "sz", "200002", kFrom, 0},
                    Board{"shenzhen_index", "sz", "399001", kFrom, 0}, Board{"shenzhen_etf", "sz", "159919", kFrom, 0},
                    Board{"no_market", "", "600000", kFrom, 0}),
    [](const testing::TestParamInfo<Board> &info) { return std::string(info.param.name); });

struct Move
{
    const char *name;
    const char *market;
    const char *code;
    QDate date;
    qint64 previousClose; // in ticks
    qint64 open;
    bool gap;
};

void PrintTo(const Move &move, std::ostream *os)
{
    *os << move.name;
}

class Gap : public testing::TestWithParam<Move>
{
};

TEST_P(Gap, IsAnOpenMoreThanOneTickBeyondTheLimit)
{
    const Move &move = GetParam();
    const dayfile::MarketCode stock{QString::fromLatin1(move.market), QString::fromLatin1(move.code)};
    // Each row is date, open, close. The earlier row is three days before, so for kFrom it falls
    // on kBefore, when ChiNext still had 10 per cent: 1150 after 1000 passes only if the limit is
    // that of the day of the open.
    const std::vector<exrights::PriceRow> rows = {{move.date.addDays(-3), 1000, move.previousClose},
                                                  {move.date, move.open, move.open}};
    // The extra tick goes on the unrounded limit: 1005 plus 10 per cent is 1105.5, so up to 1106.5
    // is allowed, 1106 passes and 1107 is a gap. Rounding to 1106 first would let 1107 pass too.
    const std::vector<qsizetype> gaps = exrights::gapRows(stock, rows);
    EXPECT_EQ(gaps, move.gap ? std::vector<qsizetype>{1} : std::vector<qsizetype>{});
}

// 10.00 limit up is 11.00; one tick more is allowed for the exchange's rounding.
INSTANTIATE_TEST_SUITE_P(
    AroundEachLimit, Gap,
    testing::Values(Move{"main_at_limit_up", "sh", "600000", kFrom, 1000, 1100, false},
                    Move{"main_one_tick_over", "sh", "600000", kFrom, 1000, 1101, false},
                    Move{"main_two_ticks_over", "sh", "600000", kFrom, 1000, 1102, true},
                    Move{"main_one_tick_under_limit_down", "sz", "000001", kFrom, 1000, 899, false},
                    Move{"main_two_ticks_under", "sz", "000001", kFrom, 1000, 898, true},
                    Move{"main_bonus_halves", "sz", "000001", kFrom, 2000, 1000, true},
                    Move{"main_rounded_limit", "sh", "600000", kFrom, 1005, 1106, false},
                    Move{"main_rounded_limit_over", "sh", "600000", kFrom, 1005, 1107, true},
                    Move{"star_fifteen_percent", "sh", "688001", kFrom, 1000, 1150, false},
                    Move{"star_over_twenty", "sh", "688001", kFrom, 1000, 1202, true},
                    Move{"star_down_twenty", "sh", "689009", kFrom, 1000, 799, false},
                    Move{"chinext_fifteen_before", "sz", "300750", kBefore, 1000, 1150, true},
                    Move{"chinext_fifteen_from", "sz", "300750", kFrom, 1000, 1150, false},
                    Move{"chinext_over_twenty_from", "sz", "301001", kFrom, 1000, 798, true},
                    Move{"beijing_twenty_five", "bj", "830799", kFrom, 1000, 1250, false},
                    Move{"beijing_over_thirty", "bj", "830799", kFrom, 1000, 698, true},
                    Move{"etf_never", "sh", "510300", kFrom, 1000, 500, false},
                    Move{"index_never", "sz", "399001", kFrom, 1000, 2000, false}),
    [](const testing::TestParamInfo<Move> &info) { return std::string(info.param.name); });

TEST(Gaps, EveryGapRowIsGivenInOrder)
{
    const dayfile::MarketCode stock{QStringLiteral("sh"), QStringLiteral("600000")};
    // Row 1 opens at 1000 after a close of 2000 and row 3 at 500 after 1050, both far beyond 10
    // per cent. Row 2 opens at 1050 after 1010, within it. Row 0 has no close before it and cannot
    // be a gap.
    const std::vector<exrights::PriceRow> rows = {
        {QDate(2021, 1, 4), 2000, 2000}, {QDate(2021, 1, 5), 1000, 1010}, {QDate(2021, 1, 6), 1050, 1050},
        {QDate(2021, 1, 7), 500, 520}};
    EXPECT_EQ(exrights::gapRows(stock, rows), (std::vector<qsizetype>{1, 3}));
    EXPECT_TRUE(exrights::gapRows(stock, {}).empty());
}

} // namespace
