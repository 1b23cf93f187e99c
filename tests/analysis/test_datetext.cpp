/*
 * Checks how a date is written from a pattern of day, month, year and era codes, and how a
 * locale's own formats are turned into such patterns. Most tests fill a FormatSettings by hand or
 * from a locale, pass it to formatDate and compare the text, often row by row from a table.
 * Conversions are checked against Qt's own output for the same format and date. The last test goes
 * through dateText, which takes the current date and the process-wide settings, so its fixture
 * puts those settings back afterwards.
 */
#include "analysis/datetext.h"

#include <gtest/gtest.h>

#include <QDate>

#include <ostream>

// Readable failure output for Qt strings.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Reads up to the terminating zero. Tables hold char16_t literals where the text goes beyond
// ASCII, such as CJK characters or surrogate pairs.
QString q(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// Day and month are both single digits and differ, so missing padding (6 for 06) and a swap of day
// and month both show in the result.
const QDate kMonday6May2024(2024, 5, 6);

struct ExampleRow
{
    const char *name;
    const char *pattern;
    char16_t dateSeparator;
    const char *expected;
};

TEST(FormatDate, WritesTheExamplePatterns)
{
    const ExampleRow rows[] = {
        {"year first with slash", "yyyy/M/d", u'/', "2024/5/6"},
        {"dashes are plain characters", "yyyy-M-d", u'/', "2024-5-6"},
        {"default pattern", "m/d/yy", u'/', "5/6/24"},
        {"dotted with leading zeros", "dd.MM.yyyy", u'/', "06.05.2024"},
        {"slash writes the date separator", "yyyy/M/d", u'-', "2024-5-6"},
        {"dash ignores the date separator", "yyyy-M-d", u'.', "2024-5-6"},
        {"every slash of a run", "d//M", u'.', "6..5"},
    };
    // Each row starts from fresh default settings and changes only the separator. A slash in the
    // pattern is replaced by it, while a dash or a dot is copied as it stands.
    for (const ExampleRow &row : rows) {
        FormatSettings settings;
        settings.dateSeparator = row.dateSeparator;
        EXPECT_EQ(formatDate(row.pattern, kMonday6May2024, settings), row.expected) << row.name;
    }
}

struct CodeRow
{
    const char *name;
    const char16_t *pattern;
    QDate date;
    const char16_t *expected;
};

// A code is a run of one letter in one case, and its length picks the form: d gives 6, dd 06, ddd
// Mon, dddd Monday. A change of case ends the run, so dD is two codes and writes 66. Five d stand
// for the short pattern, six or more for the long one. Quoted text is copied without its quotes,
// and a quote that is never closed runs to the end.
TEST(FormatDate, WritesEachCode)
{
    const CodeRow rows[] = {
        {"d", u"d", kMonday6May2024, u"6"},
        {"dd pads", u"dd", kMonday6May2024, u"06"},
        {"dd two digits", u"dd", QDate(2024, 5, 16), u"16"},
        {"ddd dddd monday", u"ddd dddd", kMonday6May2024, u"Mon Monday"},
        {"ddd dddd sunday", u"ddd dddd", QDate(2024, 5, 5), u"Sun Sunday"},
        {"ddd dddd saturday", u"ddd dddd", QDate(2024, 5, 11), u"Sat Saturday"},
        {"ddddd short pattern", u"ddddd", kMonday6May2024, u"5/6/24"},
        {"dddddd long pattern", u"dddddd", kMonday6May2024, u"May 6, 2024"},
        {"longer d run long pattern", u"dddddddd", kMonday6May2024, u"May 6, 2024"},
        {"m", u"m", QDate(2024, 9, 3), u"9"},
        {"mm pads", u"mm", QDate(2024, 9, 3), u"09"},
        {"mm two digits", u"mm", QDate(2024, 11, 3), u"11"},
        {"mmm", u"mmm", QDate(2024, 9, 3), u"Sep"},
        {"mmmm", u"mmmm", QDate(2024, 9, 3), u"September"},
        {"longer m run full name", u"mmmmmm", QDate(2024, 9, 3), u"September"},
        {"upper case M", u"MMM", QDate(2024, 9, 3), u"Sep"},
        {"y two digits", u"y", kMonday6May2024, u"24"},
        {"yy two digits", u"yy", kMonday6May2024, u"24"},
        {"yy keeps the zero", u"y|yy", QDate(2005, 1, 1), u"05|05"},
        {"yy of a three-digit year", u"yy", QDate(987, 1, 1), u"87"},
        {"yyy whole year", u"yyy", kMonday6May2024, u"2024"},
        {"yyyy pads to four", u"yyyy", QDate(987, 1, 1), u"0987"},
        {"longer y run whole year", u"yyyyyy", kMonday6May2024, u"2024"},
        {"gregorian era", u"g e|gg ee", kMonday6May2024, u"A.D. 2024|A.D. 2024"},
        {"case change splits d", u"dD", kMonday6May2024, u"66"},
        {"case change splits m", u"Mm", kMonday6May2024, u"55"},
        {"case change splits dd", u"ddDD", kMonday6May2024, u"0606"},
        {"case change splits y", u"yyYY", kMonday6May2024, u"2424"},
        {"single quotes", u"'d' d", kMonday6May2024, u"d 6"},
        {"double quotes", u"\"mm\" mm", kMonday6May2024, u"mm 05"},
        {"single quote inside double quotes", u"\"it's\" d", kMonday6May2024, u"it's 6"},
        {"double quotes inside single quotes", u"'say \"yy\"'", kMonday6May2024, u"say \"yy\""},
        {"empty quotes", u"d''d", kMonday6May2024, u"66"},
        {"unterminated quote runs to the end", u"d 'mm yy", kMonday6May2024, u"6 mm yy"},
        {"other characters", u"d.m x#", kMonday6May2024, u"6.5 x#"},
        {"cjk characters", u"yyyy年m月d日", kMonday6May2024, u"2024年5月6日"},
        {"surrogate pairs whole", u"d😀😀m", kMonday6May2024, u"6😀😀5"},
    };
    // One default object serves all rows: the rows for ddddd and dddddd expect its short and long
    // patterns, and the names are English.
    const FormatSettings settings;
    for (const CodeRow &row : rows) {
        // EXPECT lets the remaining rows run after a mismatch; the row name tells which one
        // failed.
        EXPECT_EQ(formatDate(q(row.pattern), row.date, settings), q(row.expected)) << row.name;
    }
}

struct LocaleRow
{
    const char *locale;
    const char *pattern;
    const char16_t *expected;
};

// Names and patterns both come from the locale here. Literal text around the fields has to survive
// the conversion, such as the dot that ends the Korean short date and the characters between the
// Chinese fields.
TEST(FormatDate, UsesTheLocalesNamesAndPatterns)
{
    const LocaleRow rows[] = {
        {"de_DE", "dddddd", u"Montag, 6. Mai 2024"},
        {"de_DE", "ddd mmm", u"Mo. Mai"},
        {"fr_FR", "ddddd", u"06/05/2024"},
        {"zh_CN", "dddddd", u"2024年5月6日星期一"},
        {"ja_JP", "ddddd", u"2024/05/06"},
        {"ko_KR", "ddddd", u"24. 5. 6."},
    };
    for (const LocaleRow &row : rows) {
        // The settings are built from the locale directly and handed to formatDate, so the
        // process-wide settings play no part.
        const FormatSettings settings = FormatSettings::fromLocale(QLocale(row.locale));
        EXPECT_EQ(formatDate(row.pattern, kMonday6May2024, settings), q(row.expected))
            << row.locale << " " << row.pattern;
    }
}

// Values as a locale would report them, with English names.
LocaleValues englishValues(const QString &shortFormat, const QString &longFormat, QLocale::Language language)
{
    // A default FormatSettings supplies the English names, so a test varies only the two formats
    // and the language.
    const FormatSettings english;
    LocaleValues values;
    values.decimalPoint = QStringLiteral(".");
    values.shortDateFormat = shortFormat;
    values.longDateFormat = longFormat;
    values.shortMonthNames = english.shortMonthNames;
    values.longMonthNames = english.longMonthNames;
    values.shortDayNames = english.shortDayNames;
    values.longDayNames = english.longDayNames;
    values.language = language;
    return values;
}

TEST(FormatDateFromLocaleSettings, WritesWhatQtWritesForEveryLocale)
{
    // One date with single digits for day and month, one with two digits for both, and one whose
    // two-digit year is 00, so padded and unpadded fields differ in the output.
    const QDate dates[] = {kMonday6May2024, QDate(2009, 11, 23), QDate(2000, 1, 2)};
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        // Our date text writes ASCII digits only.
        if (locale.language() == QLocale::C || locale.zeroDigit() != QStringLiteral("0"))
            continue;
        // The Qt formats of the locale become our patterns here. Both sides below then write the
        // same date, once from the converted pattern and once by Qt from the original format.
        const FormatSettings settings = FormatSettings::fromLocale(locale);
        for (const QDate &date : dates) {
            EXPECT_EQ(formatDate(settings.shortDatePattern, date, settings),
                      locale.toString(date, locale.dateFormat(QLocale::ShortFormat)))
                << locale.bcp47Name().toStdString() << " short " << date.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(formatDate(settings.longDatePattern, date, settings),
                      locale.toString(date, locale.dateFormat(QLocale::LongFormat)))
                << locale.bcp47Name().toStdString() << " long " << date.toString(Qt::ISODate).toStdString();
        }
    }
}

// Qt formats whose literals or field runs mean something else in our codes.
TEST(FormatDateFromLocaleSettings, ConvertedFormatsWriteWhatQtWrites)
{
    // The two notations disagree in places: e and g are plain letters to Qt but era codes here, m
    // is no date field to Qt but the month here, and Qt writes a quote as two single quotes. The
    // conversion has to quote or split such parts so that the output stays the same.
    const struct
    {
        const char *name;
        const char16_t *qtFormat;
    } rows[] = {
        {"quoted code letters", u"d 'de' MMMM 'de' yyyy"},
        {"doubled quote inside quotes", u"dd 'it''s' MM"},
        {"doubled quote outside quotes", u"d''M"},
        {"only doubled quotes", u"''''"},
        {"unterminated quote", u"d 'abc"},
        {"quote ending in a doubled quote", u"'d''"},
        {"double quotes are literal", u"d \"M\" yy"},
        {"unquoted letters that are no Qt field", u"d e g E G m D"},
        {"runs longer than Qt's fields", u"ddddd MMMMM yyyyy"},
        {"three and one y", u"yyy y"},
        {"slash beside another separator", u"dd.MM/yyyy"},
    };
    const QDate dates[] = {kMonday6May2024, QDate(2009, 11, 23)};
    for (const auto &row : rows) {
        // Both patterns get the same format, though only the short one is compared. English is
        // passed because Chinese, Japanese and Korean would lose their era codes.
        const FormatSettings settings =
            FormatSettings::fromLocaleValues(englishValues(q(row.qtFormat), q(row.qtFormat), QLocale::English));
        for (const QDate &date : dates) {
            // The C locale writes English month and day names, which match those from
            // englishValues. The converted pattern is part of the message because it is what a
            // failure has to be traced to.
            EXPECT_EQ(formatDate(settings.shortDatePattern, date, settings),
                      QLocale::c().toString(date, q(row.qtFormat)))
                << row.name << ": " << settings.shortDatePattern.toStdString();
        }
    }
}

// The era letters go, but the text around them stays: the long format starts with gg and a space,
// and the space is still there in the result.
TEST(FormatDateFromLocaleSettings, CjkLanguagesDropEraCodesFromBothPatterns)
{
    const QString shortFormat = QStringLiteral("Gyyyy/M/d");
    const QString longFormat = q(u"gg yyyy年M月d日");
    for (const QLocale::Language language : {QLocale::Chinese, QLocale::Japanese, QLocale::Korean}) {
        const FormatSettings settings =
            FormatSettings::fromLocaleValues(englishValues(shortFormat, longFormat, language));
        EXPECT_EQ(formatDate(settings.shortDatePattern, kMonday6May2024, settings), "2024/5/6") << language;
        EXPECT_EQ(formatDate(settings.longDatePattern, kMonday6May2024, settings), q(u" 2024年5月6日"))
            << language;
    }
    // For a language outside the three the G remains. Qt has no such field, so it is literal text
    // and must be written as a G, not as an era name.
    const FormatSettings german =
        FormatSettings::fromLocaleValues(englishValues(shortFormat, longFormat, QLocale::German));
    EXPECT_EQ(formatDate(german.shortDatePattern, kMonday6May2024, german), "G2024/5/6");
}

struct EraRow
{
    const char *name;
    int calendarType;
    QDate date;
    const char16_t *expected;
};

// The rows sit on both sides of an era's first day. The era year counts from 1 in the starting
// year: 2024 - 2019 + 1 = 6 for Reiwa, 2024 - 1911 = 113 for Taiwan, 2024 + 2333 = 4357 for Korea.
// Dates before the first era of a calendar fall back to A.D. and the plain year.
TEST(FormatDate, WritesEraNamesAndYears)
{
    const EraRow rows[] = {
        {"reiwa padded", FormatSettings::kJapaneseCalendar, kMonday6May2024, u"令和 6 06"},
        {"reiwa first day", FormatSettings::kJapaneseCalendar, QDate(2019, 5, 1), u"令和 1 01"},
        {"heisei last day", FormatSettings::kJapaneseCalendar, QDate(2019, 4, 30), u"平成 31 31"},
        {"heisei first day", FormatSettings::kJapaneseCalendar, QDate(1989, 1, 8), u"平成 1 01"},
        {"showa last day", FormatSettings::kJapaneseCalendar, QDate(1989, 1, 7), u"昭和 64 64"},
        {"before the first japanese era", FormatSettings::kJapaneseCalendar, QDate(1868, 9, 7),
         u"A.D. 1868 1868"},
        {"taiwan", FormatSettings::kTaiwanCalendar, kMonday6May2024, u"中華民國 113 113"},
        {"taiwan first year", FormatSettings::kTaiwanCalendar, QDate(1912, 1, 1), u"中華民國 1 01"},
        {"before the taiwan era", FormatSettings::kTaiwanCalendar, QDate(1911, 12, 31), u"A.D. 1911 1911"},
        {"korean", FormatSettings::kKoreanCalendar, kMonday6May2024, u"단기 4357 4357"},
        {"gregorian", FormatSettings::kGregorianCalendar, kMonday6May2024, u"A.D. 2024 2024"},
        {"calendar 2 writes as gregorian", 2, kMonday6May2024, u"A.D. 2024 2024"},
    };
    for (const EraRow &row : rows) {
        FormatSettings settings;
        settings.calendarType = row.calendarType;
        // ggg writes the era name, e the year of the era as it is, and ee the same year with at
        // least two digits, so 6 becomes 06 while 113 stays.
        EXPECT_EQ(formatDate(QStringLiteral("ggg e ee"), row.date, settings), q(row.expected)) << row.name;
    }
}

// With the Japanese or Korean calendar the adjusted pattern writes the era year where yyyy stood,
// so 2024 becomes 06 or 4357. With the Gregorian calendar the Chinese and Japanese patterns lose
// gg but keep the space after it, and the English one is left alone.
TEST(FormatDate, WritesAdjustedPatterns)
{
    const struct
    {
        const char *name;
        int calendarType;
        QLocale::Language language;
        const char16_t *expected;
    } rows[] = {
        {"japanese era", FormatSettings::kJapaneseCalendar, QLocale::Japanese, u"令和 06/5/6"},
        {"korean era", FormatSettings::kKoreanCalendar, QLocale::Korean, u"단기 4357/5/6"},
        {"chinese without era codes", FormatSettings::kGregorianCalendar, QLocale::Chinese, u" 2024/5/6"},
        {"japanese without era codes", FormatSettings::kGregorianCalendar, QLocale::Japanese, u" 2024/5/6"},
        {"english keeps era codes", FormatSettings::kGregorianCalendar, QLocale::English, u"A.D. 2024/5/6"},
    };
    for (const auto &row : rows) {
        FormatSettings settings;
        settings.calendarType = row.calendarType;
        settings.language = row.language;
        // Adjusting and formatting are separate steps that must get the same calendar: the first
        // chooses the codes, the second looks up the era for them.
        const QString pattern = adjustDatePattern(QStringLiteral("gg yyyy/M/d"), row.calendarType, row.language);
        EXPECT_EQ(formatDate(pattern, kMonday6May2024, settings), q(row.expected)) << row.name;
    }
}

struct NestingRow
{
    const char *name;
    const char *shortPattern;
    const char *longPattern;
    const char *pattern;
    const char *expected;
};

// A pattern reached through ddddd or dddddd may contain such a reference itself, which then writes
// nothing; this is what ends patterns that name themselves or each other. For ddddd|dddddd the
// short pattern gives "s " and the long one "l ", so the text is "s |l ".
TEST(FormatDate, FollowsPatternReferencesOneLevelDeep)
{
    const NestingRow rows[] = {
        {"short pattern", "dd.mm", "yyyy", "[ddddd]", "[06.05]"},
        {"long pattern", "dd.mm", "yyyy", "[dddddd]", "[2024]"},
        {"short names itself", "<ddddd>", "yyyy", "ddddd", "<>"},
        {"long names itself", "dd", "<dddddd>", "dddddd", "<>"},
        {"short and long name each other", "s dddddd", "l ddddd", "ddddd|dddddd", "s |l "},
        {"nothing beyond one level", "d", "dddd ddddd", "dddddd", "Monday "},
    };
    for (const NestingRow &row : rows) {
        FormatSettings settings;
        settings.shortDatePattern = row.shortPattern;
        settings.longDatePattern = row.longPattern;
        EXPECT_EQ(formatDate(row.pattern, kMonday6May2024, settings), row.expected) << row.name;
    }
}

class DateText : public ::testing::Test
{
protected:
    // Runs after a failed assertion too, so changed settings do not leak into later tests.
    void TearDown() override { localesettings::setCurrent(m_saved); }

private:
    // Read while the fixture is constructed, before the test body can change the settings.
    FormatSettings m_saved = localesettings::current();
};

TEST_F(DateText, WritesTodayWithTheSettingsInForce)
{
    FormatSettings settings;
    // With a dash as separator this pattern writes the ISO form, so Qt's ISO text can serve as the
    // expected value.
    settings.shortDatePattern = QStringLiteral("yyyy/mm/dd");
    settings.dateSeparator = u'-';
    localesettings::setCurrent(settings);
    // Taken before and after the call, because the day may change in between; either date is
    // accepted.
    const QDate before = QDate::currentDate();
    const QString text = dateText();
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(text == before.toString(Qt::ISODate) || text == after.toString(Qt::ISODate)) << text.toStdString();

    // A change of settings shows in the very next text.
    settings.dateSeparator = u'.';
    localesettings::setCurrent(settings);
    // The pattern writes only digits and separators, so a dot can come only from the new setting
    // and a dash only from the old one.
    EXPECT_TRUE(dateText().contains(u'.'));
    EXPECT_FALSE(dateText().contains(u'-'));
}

} // namespace
