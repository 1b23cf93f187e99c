// The user's locale settings that number and date text depend on, with the
// classic defaults where the locale has no usable value. Read once at start
// and again whenever the desktop announces a locale change; every reading
// and every text uses the values current at that moment.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

struct FormatSettings
{
    static constexpr int kGregorianCalendar = 1;

    QChar decimalSeparator = u'.';
    QChar dateSeparator = u'/';
    QString shortDatePattern = QStringLiteral("m/d/yy");
    QString longDatePattern = QStringLiteral("mmmm d, yyyy");
    QStringList shortMonthNames; // 12 entries, January first
    QStringList longMonthNames;
    QStringList shortDayNames; // 7 entries, Sunday first
    QStringList longDayNames;
    int calendarType = kGregorianCalendar;
    QLocale::Language language = QLocale::English;

    // The table's defaults, as the C/POSIX locale gives them.
    static FormatSettings defaults();
    // Values taken from a locale, defaults where it has none, patterns
    // adjusted for era calendars and CJK languages.
    static FormatSettings fromLocale(const QLocale &locale);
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
