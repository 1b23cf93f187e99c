// Which files are traded and on which days the portfolio runs.
#include "portfoliomarkets.h"

#include "portfolio/calendar.h"
#include "portfolio/indexfiles.h"

#include <gtest/gtest.h>

namespace {

// Market and code count together: sh000001 is an index, sz000001 a stock. Upper case is accepted,
// but a code that is too short or has a letter appended is not.
TEST(IndexFiles, IndicesByTheirCodesWhateverTheFolderOrFormat)
{
    for (const char *name : {"sh000300.day", "vipdoc/sh/lday/sh000001.day", "SH880001.day", "sh881155.csv",
                             "sh999999.day", "sz399001.day", "sz399006.txt"})
        EXPECT_TRUE(isIndexFile(QString::fromLatin1(name))) << name;
    for (const char *name : {"sh600000.day", "sz000001.day", "sz300750.day", "bj430047.day", "sh688001.day",
                             "sh000300x.day", "ttrc.csv", "sh0003.day", "sz399.day"})
        EXPECT_FALSE(isIndexFile(QString::fromLatin1(name))) << name;
}

std::vector<QDate> days(std::initializer_list<int> numbers)
{
    std::vector<QDate> dates;
    for (const int number : numbers)
        dates.push_back(day(number));
    return dates;
}

struct CalendarCase
{
    const char *name;
    // A null date leaves that end of the range open.
    QDate from;
    QDate to;
    std::vector<QDate> expected;
};

// File A analyses from its third row (day 4), file B from its second (day
// 3), file C never: the calendar starts on day 3, C's days count after it.
class CalendarTable : public ::testing::TestWithParam<CalendarCase>
{
};

TEST_P(CalendarTable, UnionOfTheTradedFilesFromTheFirstAnalysedDay)
{
    CalendarBuilder builder;
    // The second argument is the zero-based index of the first analysed row, so 2 means day 4
    // here. For the third file it equals the number of rows, which means none is analysed; its
    // days 7 and 9 still join the calendar.
    builder.addFile(days({0, 2, 4, 6, 8}), 2);
    builder.addFile(days({1, 3, 4, 5}), 1);
    builder.addFile(days({2, 7, 9}), 3);
    EXPECT_EQ(builder.calendar(GetParam().from, GetParam().to), GetParam().expected);
}

// A start before day 3 does not bring back the earlier days, an end past the last row adds none,
// and a reversed range gives an empty calendar.
const CalendarCase kCalendars[] = {
    {"whole", {}, {}, days({3, 4, 5, 6, 7, 8, 9})},
    {"from_a_day_without_rows", day(5).addDays(0), {}, days({5, 6, 7, 8, 9})},
    {"from_before_the_start", day(0), day(5), days({3, 4, 5})},
    {"to_a_day_without_rows", {}, QDate(2024, 3, 1).addDays(100), days({3, 4, 5, 6, 7, 8, 9})},
    {"from_after_to", day(8), day(6), {}},
};

INSTANTIATE_TEST_SUITE_P(Calendars, CalendarTable, ::testing::ValuesIn(kCalendars),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Calendar, EmptyWhenNoFileHasAnAnalysedRow)
{
    CalendarBuilder builder;
    // Two rows have indexes 0 and 1, so a first analysed row of 2 lies past the end and the
    // calendar has no day to start on.
    builder.addFile(days({0, 1}), 2);
    EXPECT_TRUE(builder.calendar().empty());
}

} // namespace
