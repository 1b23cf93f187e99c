/*
 * Checks how formatting settings are derived and put in force. A QLocale, or a LocaleValues filled
 * by hand, becomes a FormatSettings, with built-in English defaults replacing values that are
 * missing or unusable. The locale rows compare against the data of real locales, while the
 * hand-filled values reach edge cases. Date patterns are also rewritten for era calendars and for
 * Chinese, Japanese and Korean. The last tests touch the process-wide current settings, so they
 * either restore them or look at them in a child process.
 */
#include "platform/localesettings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>

// Readable failure output for Qt strings and characters.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// The stream goes back to decimal so that later numbers in the same message don't print in hex. A
// comma comes out as U+2c ','.
static void PrintTo(QChar c, std::ostream *os)
{
    *os << "U+" << std::hex << c.unicode() << std::dec << " '" << QString(c).toStdString() << "'";
}

namespace {

// Reports the first field in which two settings differ.
::testing::AssertionResult sameSettings(const FormatSettings &actual, const FormatSettings &expected)
{
    auto differs = [](const char *field, const auto &a, const auto &b) {
        return ::testing::AssertionFailure() << field << ": got " << ::testing::PrintToString(a)
                                             << ", expected " << ::testing::PrintToString(b);
    };
    // A field of FormatSettings that is not compared here can differ without failing the tests
    // that rely on this function, so a new field needs a comparison of its own.
    if (actual.decimalSeparator != expected.decimalSeparator)
        return differs("decimalSeparator", actual.decimalSeparator, expected.decimalSeparator);
    if (actual.dateSeparator != expected.dateSeparator)
        return differs("dateSeparator", actual.dateSeparator, expected.dateSeparator);
    if (actual.shortDatePattern != expected.shortDatePattern)
        return differs("shortDatePattern", actual.shortDatePattern, expected.shortDatePattern);
    if (actual.longDatePattern != expected.longDatePattern)
        return differs("longDatePattern", actual.longDatePattern, expected.longDatePattern);
    if (actual.shortMonthNames != expected.shortMonthNames)
        return differs("shortMonthNames", actual.shortMonthNames, expected.shortMonthNames);
    if (actual.longMonthNames != expected.longMonthNames)
        return differs("longMonthNames", actual.longMonthNames, expected.longMonthNames);
    if (actual.shortDayNames != expected.shortDayNames)
        return differs("shortDayNames", actual.shortDayNames, expected.shortDayNames);
    if (actual.longDayNames != expected.longDayNames)
        return differs("longDayNames", actual.longDayNames, expected.longDayNames);
    if (actual.calendarType != expected.calendarType)
        return differs("calendarType", actual.calendarType, expected.calendarType);
    if (actual.language != expected.language)
        return differs("language", actual.language, expected.language);
    return ::testing::AssertionSuccess();
}

QString q(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// Spells the values out because other tests compare with defaults() itself and would follow a
// changed default without failing.
TEST(FormatSettingsDefaults, AreTheBuiltInEnglishSettings)
{
    const FormatSettings settings = FormatSettings::defaults();
    EXPECT_EQ(settings.decimalSeparator, u'.');
    EXPECT_EQ(settings.dateSeparator, u'/');
    // The month is a lowercase m here, while patterns taken from a locale keep Qt's capital M. The
    // fallback tests use this to tell a default from a given pattern.
    EXPECT_EQ(settings.shortDatePattern, "m/d/yy");
    EXPECT_EQ(settings.longDatePattern, "mmmm d, yyyy");
    EXPECT_EQ(settings.shortMonthNames,
              QStringList({"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}));
    EXPECT_EQ(settings.longMonthNames,
              QStringList({"January", "February", "March", "April", "May", "June", "July", "August",
                           "September", "October", "November", "December"}));
    EXPECT_EQ(settings.shortDayNames, QStringList({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    EXPECT_EQ(settings.longDayNames,
              QStringList({"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}));
    EXPECT_EQ(settings.calendarType, FormatSettings::kGregorianCalendar);
    EXPECT_EQ(settings.language, QLocale::English);
}

TEST(FormatSettingsFromLocale, CAndPosixGiveExactlyTheDefaults)
{
    // Qt's C locale has formats of its own ("d MMM yyyy"); they must not leak.
    EXPECT_TRUE(sameSettings(FormatSettings::fromLocale(QLocale::c()), FormatSettings::defaults()));
    EXPECT_TRUE(sameSettings(FormatSettings::fromLocale(QLocale("C")), FormatSettings::defaults()));
    EXPECT_TRUE(sameSettings(FormatSettings::fromLocale(QLocale("POSIX")), FormatSettings::defaults()));
}

struct LocaleRow
{
    const char *name;
    const char *locale;
    char16_t decimalSeparator;
    char16_t dateSeparator;
    const char16_t *shortPattern;
    const char16_t *longPattern;
    const char16_t *mayShort;
    const char16_t *mayLong;
    const char16_t *sundayLong;
    const char16_t *mondayShort;
    QLocale::Language language;
};

// What Qt 6.4's locale data gives, converted to our pattern codes.
const LocaleRow kLocaleRows[] = {
    {"en_US", "en_US", u'.', u'/', u"M/d/yy", u"dddd, MMMM d, yyyy", u"May", u"May", u"Sunday", u"Mon",
     QLocale::English},
    {"de_DE", "de_DE", u',', u'.', u"dd.MM.yy", u"dddd, d. MMMM yyyy", u"Mai", u"Mai", u"Sonntag", u"Mo.",
     QLocale::German},
    {"zh_CN", "zh_CN", u'.', u'/', u"yyyy/M/d", u"yyyy年M月d日dddd", u"5月", u"五月", u"星期日", u"周一",
     QLocale::Chinese},
    {"ja_JP", "ja_JP", u'.', u'/', u"yyyy/MM/dd", u"yyyy年M月d日dddd", u"5月", u"5月", u"日曜日", u"月",
     QLocale::Japanese},
    {"fr_FR", "fr_FR", u',', u'/', u"dd/MM/yyyy", u"dddd d MMMM yyyy", u"mai", u"mai", u"dimanche", u"lun.",
     QLocale::French},
    {"ko_KR blanks after the separator", "ko_KR", u'.', u'.', u"yy. M. d.", u"yyyy년 M월 d일 dddd", u"5월",
     u"5월", u"일요일", u"월", QLocale::Korean},
    {"sv_SE dash separator", "sv_SE", u',', u'-', u"yyyy-MM-dd", u"dddd d MMMM yyyy", u"maj", u"maj",
     u"söndag", u"mån", QLocale::Swedish},
    {"ar_EG direction marks are not the separator", "ar_EG", u'\u066B', u'/', u"d\u200F/M\u200F/yyyy",
     u"dddd، d MMMM yyyy", u"مايو", u"مايو", u"الأحد", u"الاثنين", QLocale::Arabic},
    {"es_ES quoted words keep their quotes", "es_ES", u',', u'/', u"d/M/yy", u"dddd, d' de 'MMMM' de 'yyyy",
     u"may", u"mayo", u"domingo", u"lun", QLocale::Spanish},
    {"bg_BG a literal that needs no quotes loses them", "bg_BG", u',', u'.', u"d.MM.yy г.",
     u"dddd, d MMMM yyyy г.", u"май", u"май", u"неделя", u"пн", QLocale::Bulgarian},
};

class FormatSettingsFromLocaleRows : public ::testing::TestWithParam<LocaleRow>
{
};

TEST_P(FormatSettingsFromLocaleRows, TakesTheLocalesValues)
{
    const LocaleRow &row = GetParam();
    const FormatSettings settings = FormatSettings::fromLocale(QLocale(row.locale));
    EXPECT_EQ(settings.decimalSeparator, QChar(row.decimalSeparator));
    EXPECT_EQ(settings.dateSeparator, QChar(row.dateSeparator));
    EXPECT_EQ(settings.shortDatePattern, q(row.shortPattern));
    EXPECT_EQ(settings.longDatePattern, q(row.longPattern));
    // Index 4 is May. value() gives an empty string for an index out of range, so a list that is
    // too short fails the comparison instead of stopping the run.
    EXPECT_EQ(settings.shortMonthNames.value(4), q(row.mayShort));
    EXPECT_EQ(settings.longMonthNames.value(4), q(row.mayLong));
    // Index 0 is Sunday, whereas QLocale numbers the days from Monday as 1 to Sunday as 7. Sunday
    // at 0 and Monday at 1 together catch a list left in Qt's order.
    EXPECT_EQ(settings.longDayNames.value(0), q(row.sundayLong));
    EXPECT_EQ(settings.shortDayNames.value(1), q(row.mondayShort));
    EXPECT_EQ(settings.shortMonthNames.size(), 12);
    EXPECT_EQ(settings.longMonthNames.size(), 12);
    EXPECT_EQ(settings.shortDayNames.size(), 7);
    EXPECT_EQ(settings.longDayNames.size(), 7);
    EXPECT_EQ(settings.calendarType, FormatSettings::kGregorianCalendar);
    EXPECT_EQ(settings.language, row.language);
}

INSTANTIATE_TEST_SUITE_P(Locales, FormatSettingsFromLocaleRows, ::testing::ValuesIn(kLocaleRows),
                         [](const auto &info) {
                             // GoogleTest takes letters, digits and underscores here and needs
                             // each name to be unique, also after the replacement: "sv_SE dash
                             // separator" becomes "sv_SE_dash_separator".
                             std::string name = info.param.name;
                             for (char &c : name) {
                                 // isalnum() is undefined for negative values other than EOF,
                                 // which a plain char can hold, hence the cast.
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             }
                             return name;
                         });

// A complete set of values; a test then changes the fields it is about, so the outcome depends on
// those alone. The names are the built-in ones, but both patterns differ from the default
// patterns, so a fallback shows.
LocaleValues englishValues()
{
    const FormatSettings english;
    LocaleValues values;
    values.decimalPoint = QStringLiteral(".");
    values.shortDateFormat = QStringLiteral("M/d/yy");
    values.longDateFormat = QStringLiteral("dddd, MMMM d, yyyy");
    values.shortMonthNames = english.shortMonthNames;
    values.longMonthNames = english.longMonthNames;
    values.shortDayNames = english.shortDayNames;
    values.longDayNames = english.longDayNames;
    values.language = QLocale::English;
    return values;
}

struct CharRow
{
    const char *name;
    const char16_t *value;
    char16_t expected;
};

// The length counts in UTF-16 units, not code points: U+1D7CE takes two units and so gives the
// default '.'. A direction mark is not stripped first, so U+200F with a comma also counts as two.
TEST(FormatSettingsFromLocaleValues, DecimalSeparatorOnlyWhenExactlyOneCharacter)
{
    const CharRow rows[] = {
        {"comma", u",", u','},
        {"arabic decimal mark", u"\u066B", u'\u066B'},
        {"empty gives the default", u"", u'.'},
        {"two characters give the default", u",,", u'.'},
        {"mark with a direction mark gives the default", u"\u200F,", u'.'},
        {"one code point of two units gives the default", u"\U0001D7CE", u'.'},
    };
    for (const CharRow &row : rows) {
        LocaleValues values = englishValues();
        values.decimalPoint = q(row.value);
        EXPECT_EQ(FormatSettings::fromLocaleValues(values).decimalSeparator, QChar(row.expected)) << row.name;
    }
}

// Letters, blanks, quoted text and direction marks don't count as marks. In '#'dd.MM.yy the # is
// quoted, so the dot is taken; in "yyyy -MM-dd" the blank is passed over for the dash. When
// nothing is left, as in "d MMM yyyy", the default '/' stands.
TEST(FormatSettingsFromLocaleValues, DateSeparatorIsTheFirstMarkOfTheShortFormat)
{
    const CharRow rows[] = {
        {"dot", u"dd.MM.yy", u'.'},
        {"dash after blanks", u"yyyy -MM-dd", u'-'},
        {"quoted text is skipped", u"'#'dd.MM.yy", u'.'},
        {"doubled quote is skipped", u"d''M-yy", u'-'},
        {"direction marks are skipped", u"d\u200F/M\u200F/yyyy", u'/'},
        {"no separator gives the default", u"d MMM yyyy", u'/'},
        {"letters are not separators", u"yyyy年M月d日", u'/'},
        {"one code point of two units gives the default", u"d\U0001D7CEM", u'/'},
    };
    for (const CharRow &row : rows) {
        LocaleValues values = englishValues();
        values.shortDateFormat = q(row.value);
        EXPECT_EQ(FormatSettings::fromLocaleValues(values).dateSeparator, QChar(row.expected)) << row.name;
    }
}

// Names fall back one position at a time, so a list can end up mixed. With "j", "", "m" the empty
// second entry becomes Feb and the absent fourth to twelfth become Apr to Dec, while j and m stay.
TEST(FormatSettingsFromLocaleValues, EmptyOrMissingNamesTakeTheDefaults)
{
    LocaleValues values = englishValues();
    values.shortMonthNames = QStringList({"j", "", "m"});
    values.longMonthNames.clear();
    values.shortDayNames[0].clear();
    values.longDayNames = QStringList({"S", "M", "T", "W", "T", "F", ""});
    const FormatSettings settings = FormatSettings::fromLocaleValues(values);
    EXPECT_EQ(settings.shortMonthNames,
              QStringList({"j", "Feb", "m", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"}));
    EXPECT_EQ(settings.longMonthNames, FormatSettings::defaults().longMonthNames);
    EXPECT_EQ(settings.shortDayNames, QStringList({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    EXPECT_EQ(settings.longDayNames, QStringList({"S", "M", "T", "W", "T", "F", "Saturday"}));
}

TEST(FormatSettingsFromLocaleValues, MissingPatternsTakeTheDefaults)
{
    // The patterns start out with a capital M, so the lowercase ones expected below can only come
    // from the defaults.
    LocaleValues values = englishValues();
    values.shortDateFormat.clear();
    values.longDateFormat.clear();
    const FormatSettings settings = FormatSettings::fromLocaleValues(values);
    EXPECT_EQ(settings.shortDatePattern, "m/d/yy");
    EXPECT_EQ(settings.longDatePattern, "mmmm d, yyyy");
}

struct AdjustRow
{
    const char *name;
    const char *pattern;
    int calendarType;
    QLocale::Language language;
    const char *expected;
};

// The calendar decides first. With the Japanese, Taiwan or Korean one, gg becomes ggg and each y
// becomes e, in either case and whatever the language. With another calendar, Chinese, Japanese
// and Korean lose g and G, while the German and English rows stay as they are. Blanks beside a
// dropped code remain: "gGg yyyy/M/d" turns into " yyyy/M/d".
TEST(AdjustDatePattern, RenamesEraCodesOrDropsThemForCjk)
{
    // Longer runs of y split into the longest code first: yyyyy is yyyy and y, giving eeee and e;
    // yyy is yy and y, giving ee and e.
    const AdjustRow rows[] = {
        {"japanese era", "gg yyyy/MM/dd", FormatSettings::kJapaneseCalendar, QLocale::Japanese,
         "ggg eeee/MM/dd"},
        {"taiwan two-digit year", "yy/M/d", FormatSettings::kTaiwanCalendar, QLocale::Chinese, "ee/M/d"},
        {"korean single y", "y. M. d.", FormatSettings::kKoreanCalendar, QLocale::Korean, "e. M. d."},
        {"either case", "GG YYYY Yy gG", FormatSettings::kJapaneseCalendar, QLocale::Japanese,
         "ggg eeee ee ggg"},
        {"three y are yy and y", "yyy", FormatSettings::kJapaneseCalendar, QLocale::Japanese, "eee"},
        {"five y are yyyy and y", "yyyyy", FormatSettings::kTaiwanCalendar, QLocale::Chinese, "eeeee"},
        {"era calendar wins over the language", "gg yy", FormatSettings::kKoreanCalendar, QLocale::English,
         "ggg ee"},
        {"chinese drops g and G", "gGg yyyy/M/d", FormatSettings::kGregorianCalendar, QLocale::Chinese,
         " yyyy/M/d"},
        {"japanese drops g", "ggyyyy", FormatSettings::kGregorianCalendar, QLocale::Japanese, "yyyy"},
        {"korean drops G", "G yy", FormatSettings::kGregorianCalendar, QLocale::Korean, " yy"},
        {"german keeps g", "gg dd.MM.yyyy", FormatSettings::kGregorianCalendar, QLocale::German,
         "gg dd.MM.yyyy"},
        {"english keeps g", "gg yyyy", FormatSettings::kGregorianCalendar, QLocale::English, "gg yyyy"},
        {"calendar 2 is no era calendar", "gg yyyy", 2, QLocale::English, "gg yyyy"},
    };
    for (const AdjustRow &row : rows) {
        EXPECT_EQ(adjustDatePattern(row.pattern, row.calendarType, row.language), row.expected) << row.name;
    }
}

// The current settings are shared by the whole process. Without the restore in TearDown(), a test
// would leave its German settings in force for those that run after it.
class CurrentLocaleSettings : public ::testing::Test
{
protected:
    void TearDown() override { localesettings::setCurrent(m_saved); }

private:
    // Filled while the fixture is constructed, before the test body runs, so it holds what the
    // test found.
    FormatSettings m_saved = localesettings::current();
};

TEST_F(CurrentLocaleSettings, SetCurrentPutsSettingsInForce)
{
    const FormatSettings german = FormatSettings::fromLocale(QLocale("de_DE"));
    localesettings::setCurrent(german);
    EXPECT_TRUE(sameSettings(localesettings::current(), german));
}

TEST_F(CurrentLocaleSettings, ReloadReadsTheSystemLocale)
{
    // Starting from German makes a reload() without effect fail, except on a machine whose own
    // locale gives the same settings.
    localesettings::setCurrent(FormatSettings::fromLocale(QLocale("de_DE")));
    localesettings::reload();
    EXPECT_TRUE(sameSettings(localesettings::current(), FormatSettings::fromLocale(QLocale::system())));
}

TEST(CurrentLocaleSettingsDeathTest, DefaultsUntilTheFirstReload)
{
    // A fresh process, so that no other test has changed the settings yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the test program anew for the child, whereas a plain fork would
    // inherit settings already changed. Only the exit code comes back, 0 for equal and 1 for
    // different, so the field that sameSettings() names is lost.
    EXPECT_EXIT(std::exit(sameSettings(localesettings::current(), FormatSettings::defaults()) ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
}

} // namespace
