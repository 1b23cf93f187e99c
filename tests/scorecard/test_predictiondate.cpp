// Dates of saved prediction lines read back in the forms the date text
// writes them, and the fixed forms a trader may type.
#include "rowname.h"

#include "analysis/datetext.h"
#include "scorecard/predictiondate.h"

#include <gtest/gtest.h>

namespace {

// Date texts go through readPredictionDate under a chosen short date pattern and separator, which
// this helper puts into otherwise default settings. The table checks single texts, among them
// fixed forms that must read under a pattern of another shape, and texts that must give an invalid
// date. The round trip takes the opposite way: formatDate writes a day and readPredictionDate must
// return that same day under the same settings.
FormatSettings settingsWith(const QString &pattern, QChar separator = u'/')
{
    FormatSettings settings;
    settings.shortDatePattern = pattern;
    settings.dateSeparator = separator;
    return settings;
}

struct DateRow
{
    const char *name;
    const char *pattern;
    char16_t separator;
    const char *text;
    QDate expected; // invalid: does not read
};

class PredictionDateTest : public ::testing::TestWithParam<DateRow>
{
};

TEST_P(PredictionDateTest, ReadsTheText)
{
    const DateRow &row = GetParam();
    const FormatSettings settings = settingsWith(QString::fromUtf8(row.pattern), QChar(row.separator));
    // Two invalid dates compare equal, so a row with QDate() passes just when the text is refused.
    EXPECT_EQ(readPredictionDate(QString::fromUtf8(row.text), settings), row.expected);
}

const QDate kDay(2026, 12, 18);

// The pattern decides the order of the fields: under m/d/yy, 3/5/24 is 5 March 2024. A text of the
// right shape is still refused when the calendar has no such day, as with 2/30/26.
INSTANTIATE_TEST_SUITE_P(
    Forms, PredictionDateTest,
    ::testing::Values(
        DateRow{"default pattern two digit year is 20yy", "m/d/yy", u'/', "12/18/26", kDay},
        DateRow{"default pattern single digits", "m/d/yy", u'/', "3/5/24", QDate(2024, 3, 5)},
        DateRow{"chinese pattern", "yyyy/m/d", u'/', "2026/12/18", kDay},
        DateRow{"chinese pattern with dashes as separator", "yyyy/m/d", u'-', "2026-12-18", kDay},
        DateRow{"german pattern with literal dots", "dd.mm.yyyy", u'.', "18.12.2026", kDay},
        DateRow{"month names", "d-mmm-yy", u'/', "18-Dec-26", kDay},
        DateRow{"quoted literals", "yyyy\"年\"m\"月\"d\"日\"", u'/', "2026年12月18日", kDay},
        DateRow{"iso form whatever the pattern", "m/d/yy", u'/', "2026-12-18", kDay},
        DateRow{"slashed year first form", "dd.mm.yyyy", u'.', "2026/12/18", kDay},
        DateRow{"compact form", "m/d/yy", u'/', "20261218", kDay},
        DateRow{"no such day", "m/d/yy", u'/', "2/30/26", QDate()},
        DateRow{"words", "m/d/yy", u'/', "yesterday", QDate()},
        DateRow{"separator of another locale", "m/d/yy", u'/', "12.18.26", QDate()},
        DateRow{"era pattern takes only the fixed forms", "gge/m/d", u'/', "2026-12-18", kDay}),
    rowName<DateRow>);

// Whatever the pattern writes, it reads back: the line of any day of the
// year in the forms the locales of the trader's desktop use.
TEST(PredictionDateRoundTrip, EveryDayOfAYearInEachPattern)
{
    const std::pair<const char *, char16_t> patterns[] = {
        {"m/d/yy", u'/'}, {"yyyy/m/d", u'/'}, {"yyyy-mm-dd", u'-'}, {"dd.mm.yyyy", u'.'},
        {"d mmmm yyyy", u'/'}, {"ddd d/m/yyyy", u'/'}, {"dddddd", u'/'}};
    // One set of settings both writes and reads, so any disagreement between the two shows. The
    // first day that fails ends the test, and the message names its pattern and text.
    for (const auto &[pattern, separator] : patterns) {
        const FormatSettings settings = settingsWith(QString::fromLatin1(pattern), QChar(separator));
        for (QDate day(2025, 1, 1); day.year() == 2025; day = day.addDays(1)) {
            const QString text = formatDate(settings.shortDatePattern, day, settings);
            ASSERT_EQ(readPredictionDate(text, settings), day) << pattern << " " << text.toStdString();
        }
    }
}

} // namespace
