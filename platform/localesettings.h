// The user's locale settings that number and date text depend on, with the
// built-in defaults where the locale has no usable value. Read once at start
// and again whenever the desktop announces a locale change; every reading
// and every text uses the values current at that moment.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

// What a locale reports, in Qt's terms, before defaults and conversion.
struct LocaleValues
{
    QString decimalPoint;
    QString shortDateFormat; // Qt date format syntax
    QString longDateFormat;
    QStringList shortMonthNames; // January first
    QStringList longMonthNames;
    QStringList shortDayNames; // Sunday first
    QStringList longDayNames;
    QLocale::Language language = QLocale::AnyLanguage;
};

struct FormatSettings
{
    static constexpr int kGregorianCalendar = 1;
    // Era calendars: years counted within named eras.
    static constexpr int kJapaneseCalendar = 3;
    static constexpr int kTaiwanCalendar = 4;
    static constexpr int kKoreanCalendar = 5;

    QChar decimalSeparator = u'.';
    QChar dateSeparator = u'/';
    QString shortDatePattern = QStringLiteral("m/d/yy");
    QString longDatePattern = QStringLiteral("mmmm d, yyyy");
    // Twelve entries, January first.
    QStringList shortMonthNames =
        QStringLiteral("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec").split(u' ');
    QStringList longMonthNames =
        QStringLiteral("January February March April May June July August September "
                       "October November December")
            .split(u' ');
    // Seven entries, Sunday first.
    QStringList shortDayNames = QStringLiteral("Sun Mon Tue Wed Thu Fri Sat").split(u' ');
    QStringList longDayNames =
        QStringLiteral("Sunday Monday Tuesday Wednesday Thursday Friday Saturday").split(u' ');
    int calendarType = kGregorianCalendar;
    QLocale::Language language = QLocale::English;

    // The table's defaults, as the C/POSIX locale gives them.
    static FormatSettings defaults();
    // Values taken from a locale, defaults where it has none, patterns
    // adjusted for era calendars and CJK languages.
    static FormatSettings fromLocale(const QLocale &locale);
    // The same from values already read; Qt date formats are converted to
    // patterns that write the same text.
    static FormatSettings fromLocaleValues(const LocaleValues &values);
};

// Era calendars rename year codes; CJK languages drop g/G.
QString adjustDatePattern(const QString &pattern, int calendarType, QLocale::Language language);

namespace localesettings {

// The settings in force; defaults until the first reload().
const FormatSettings &current();
// Re-reads the system locale.
void reload();
// For tests: put given settings in force.
void setCurrent(const FormatSettings &settings);

} // namespace localesettings
