/*
 * Turns a date into text by following a pattern of letter codes. The pattern is first cut into
 * quoted literals and runs of one repeated character; the writer then copies the literals and
 * replaces each run whose letter is a code, taking names, separator and calendar from the
 * settings. Five or more d's stand for a whole pattern from the settings, which goes through the
 * same writer one level deeper. The dateText functions supply the short date pattern and the
 * settings in force.
 */
#include "datetext.h"

namespace {

// Patterns may name each other (ddddd, dddddd); only one level is followed
// so that a pattern naming itself cannot recurse for ever.
constexpr int kMaxNesting = 1;

struct EraYear
{
    QString name;
    int year;
};

// The first day of an era; that day already belongs to it.
struct EraStart
{
    int year;
    int month;
    int day;
    const char16_t *name;
};

// Newest first.
constexpr EraStart kJapaneseEras[] = {
    {2019, 5, 1, u"令和"},
    {1989, 1, 8, u"平成"},
    {1926, 12, 25, u"昭和"},
    {1912, 7, 30, u"大正"},
    {1868, 9, 8, u"明治"},
};

// Subtracted from the Gregorian year: 2024 becomes 113.
constexpr int kTaiwanEraOffset = 1911;
// Added to the Gregorian year: 2024 becomes 4357.
constexpr int kKoreanEraOffset = 2333;

EraYear gregorianEra(const QDate &date)
{
    return {QStringLiteral("A.D."), date.year()};
}

// The first start that is not after the date wins, which is right only while the table stays
// newest first. The calendar year of the start counts as year 1: 1 May 2019 gives 令和 1, but 30
// April 2019 falls through to 平成 with 2019 - 1989 + 1 = 31. Dates before the oldest entry get the
// Gregorian year.
EraYear japaneseEra(const QDate &date)
{
    for (const EraStart &era : kJapaneseEras) {
        if (date >= QDate(era.year, era.month, era.day))
            return {QString::fromUtf16(era.name), date.year() - era.year + 1};
    }
    return gregorianEra(date);
}

EraYear eraOf(const QDate &date, int calendarType)
{
    switch (calendarType) {
    case FormatSettings::kJapaneseCalendar:
        return japaneseEra(date);
    case FormatSettings::kTaiwanCalendar:
        // 1912 is year 1; for 1911 and earlier the subtraction would give zero or less, so those
        // years stay Gregorian.
        if (date.year() > kTaiwanEraOffset)
            return {QStringLiteral("中華民國"), date.year() - kTaiwanEraOffset};
        return gregorianEra(date);
    case FormatSettings::kKoreanCalendar:
        return {QStringLiteral("단기"), date.year() + kKoreanEraOffset};
    default:
        return gregorianEra(date);
    }
}

// Pads with zeros on the left but cuts nothing off: 7 with two digits gives 07, 2024 with two
// digits stays 2024.
QString number(int value, int minDigits)
{
    return QStringLiteral("%1").arg(value, minDigits, 10, QChar(u'0'));
}

class DateWriter
{
public:
    DateWriter(const QDate &date, const FormatSettings &settings) : m_date(date), m_settings(settings) {}

    QString write(const QString &pattern, int depth) const
    {
        QString text;
        for (const DatePatternPart &part : datePatternParts(pattern))
            text += part.literal ? part.text.toString() : writeRun(part.text, depth);
        return text;
    }

private:
    // The run must not be empty, since its first character picks the code; datePatternParts gives
    // each run at least one. Case is ignored here but not when runs are cut, so "dD" is two runs
    // and writes the day twice.
    QString writeRun(QStringView run, int depth) const
    {
        const int count = int(run.size()); // a run of a date pattern is short
        switch (run[0].toLower().unicode()) {
        case u'd':
            return day(count, depth);
        case u'm':
            return month(count);
        case u'y':
            // On 7 March 2024, y and yy both give 24, while yyy and longer give 2024.
            return count <= 2 ? number(m_date.year() % 100, 2) : number(m_date.year(), 4);
        case u'g':
            return eraOf(m_date, m_settings.calendarType).name;
        case u'e':
            // ee and longer keep a leading zero, as yy does.
            return number(eraOf(m_date, m_settings.calendarType).year, count == 1 ? 1 : 2);
        case u'/':
            return QString(count, m_settings.dateSeparator);
        default:
            return run.toString();
        }
    }

    QString day(int count, int depth) const
    {
        // dayOfWeek() counts Monday = 1 to Sunday = 7; the names start on Sunday.
        const int weekday = m_date.dayOfWeek() % 7;
        switch (count) {
        case 1:
        case 2:
            // The run length doubles as the minimum number of digits: on the 7th, d gives 7 and dd
            // gives 07.
            return number(m_date.day(), count);
        case 3:
            // value() yields an empty string when the list has no such entry, where plain indexing
            // would be out of bounds.
            return m_settings.shortDayNames.value(weekday);
        case 4:
            return m_settings.longDayNames.value(weekday);
        case 5:
            return nested(m_settings.shortDatePattern, depth);
        default:
            return nested(m_settings.longDatePattern, depth);
        }
    }

    QString month(int count) const
    {
        const int index = m_date.month() - 1;
        switch (count) {
        case 1:
        case 2:
            return number(m_date.month(), count);
        case 3:
            return m_settings.shortMonthNames.value(index);
        default:
            return m_settings.longMonthNames.value(index);
        }
    }

    // The caller's pattern is written at depth 0 and a pattern it names at depth 1. A ddddd inside
    // that second pattern writes nothing.
    QString nested(const QString &pattern, int depth) const
    {
        return depth < kMaxNesting ? write(pattern, depth + 1) : QString();
    }

    QDate m_date;
    // Held by reference, so the settings must outlive the writer.
    const FormatSettings &m_settings;
};

} // namespace

// The parts are views into the pattern and copy no text, so the pattern's characters must stay
// alive and unchanged while the list is in use.
QList<DatePatternPart> datePatternParts(QStringView pattern)
{
    QList<DatePatternPart> parts;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        qsizetype end = i + 1;
        if (c == u'"' || c == u'\'') {
            // Without a closing quote the literal takes the rest of the pattern. The step past the
            // quote below then leaves the index one beyond the end, which still stops the loop.
            end = pattern.indexOf(c, i + 1);
            if (end < 0)
                end = pattern.size();
            parts.append({true, pattern.mid(i + 1, end - i - 1)});
            ++end;
        } else {
            // A run is one character repeated exactly, so a change of
            // case starts a new one.
            while (end < pattern.size() && pattern[end] == c)
                ++end;
            parts.append({false, pattern.mid(i, end - i)});
        }
        i = end;
    }
    return parts;
}

QString formatDate(const QString &pattern, const QDate &date, const FormatSettings &settings)
{
    return DateWriter(date, settings).write(pattern, 0);
}

QString dateText(const QDate &date)
{
    const FormatSettings &settings = localesettings::current();
    return formatDate(settings.shortDatePattern, date, settings);
}

QString dateText()
{
    return dateText(QDate::currentDate());
}
