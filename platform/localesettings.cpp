/*
 * Builds the settings for number and date text from a locale and holds the one set in force. A
 * locale is first read into plain LocaleValues, then each value is checked, converted or replaced
 * by its default, and last the date patterns are adjusted for calendar and language. Because the
 * middle step takes plain values, it can run without a real locale. The result lives in a single
 * static object that current() exposes and that reload() and setCurrent() overwrite.
 */
#include "localesettings.h"

#include "qtdateformat.h"

#include <QLatin1String>
#include <QStringView>

#include <algorithm>
#include <iterator>

namespace {

constexpr QChar kQuote = u'\'';

// Qt has no date separator setting: take the first character of the short
// format that is neither a letter, quoted text, a blank nor an invisible
// format mark (Arabic formats put a direction mark before each slash).
QChar dateSeparatorOf(const QString &shortFormat, QChar fallback)
{
    // A doubled quote flips this twice and so leaves it unchanged. In d 'de' MMMM/yy the letters,
    // blanks and quoted word are passed over and the slash is returned.
    bool quoted = false;
    for (const QChar c : shortFormat) {
        if (c == kQuote) {
            quoted = !quoted;
            continue;
        }
        if (quoted || c.isLetter() || c.isSpace() || c.category() == QChar::Other_Format)
            continue;
        // A QChar holds one UTF-16 unit, so half of a surrogate pair cannot serve as a separator.
        return c.isSurrogate() ? fallback : c;
    }
    return fallback;
}

QChar singleCharOr(const QString &value, QChar fallback)
{
    // The locale gives a string, but the setting holds one UTF-16 unit; an empty or longer string
    // yields the fallback.
    return value.size() == 1 && !value[0].isSurrogate() ? value[0] : fallback;
}

QStringList namesOr(const QStringList &names, const QStringList &fallback)
{
    // Starting from the fallback fixes the length, so twelve months or seven days are there
    // however many names the locale gave. Missing or empty names keep their default one by one,
    // and surplus names are ignored.
    QStringList result = fallback;
    for (int i = 0; i < result.size(); ++i) {
        // value() returns an empty string beyond the end of the list, where operator[] must not be
        // used.
        if (!names.value(i).isEmpty())
            result[i] = names[i];
    }
    return result;
}

QString patternOr(const QString &qtFormat, QChar dateSeparator, const QString &fallback)
{
    return qtFormat.isEmpty() ? fallback : fromQtDateFormat(qtFormat, dateSeparator);
}

LocaleValues readLocale(const QLocale &locale)
{
    LocaleValues values;
    values.decimalPoint = locale.decimalPoint();
    values.shortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    values.longDateFormat = locale.dateFormat(QLocale::LongFormat);
    for (int month = 1; month <= 12; ++month) {
        values.shortMonthNames << locale.monthName(month, QLocale::ShortFormat);
        values.longMonthNames << locale.monthName(month, QLocale::LongFormat);
    }
    // Qt counts days from Monday = 1 to Sunday = 7.
    for (int day = 0; day < 7; ++day) {
        // The lists start with Sunday, so index 0 asks Qt for day 7, while 1 to 6 already match.
        const int qtDay = day == 0 ? 7 : day;
        values.shortDayNames << locale.dayName(qtDay, QLocale::ShortFormat);
        values.longDayNames << locale.dayName(qtDay, QLocale::LongFormat);
    }
    values.language = locale.language();
    return values;
}

bool isEraCalendar(int calendarType)
{
    return calendarType == FormatSettings::kJapaneseCalendar
        || calendarType == FormatSettings::kTaiwanCalendar
        || calendarType == FormatSettings::kKoreanCalendar;
}

bool isCjk(QLocale::Language language)
{
    return language == QLocale::Chinese || language == QLocale::Japanese
        || language == QLocale::Korean;
}

// Year codes become era-year codes; longest match first.
QString renameEraCodes(const QString &pattern)
{
    struct Rename
    {
        QLatin1String from;
        QLatin1String to;
    };
    static const Rename renames[] = {
        {QLatin1String("gg"), QLatin1String("ggg")},
        {QLatin1String("yyyy"), QLatin1String("eeee")},
        {QLatin1String("yy"), QLatin1String("ee")},
        {QLatin1String("y"), QLatin1String("e")},
    };
    // Output is never scanned again, as i moves past the matched source text. For example yyy
    // becomes eee, by way of yy and then y, and gg yy/m/d becomes ggg ee/m/d; a single g matches
    // nothing and is copied.
    QString result;
    for (qsizetype i = 0; i < pattern.size();) {
        const QStringView rest = QStringView(pattern).mid(i);
        const auto match = std::find_if(std::begin(renames), std::end(renames), [rest](const Rename &r) {
            return rest.startsWith(r.from, Qt::CaseInsensitive);
        });
        if (match == std::end(renames)) {
            result += pattern[i++];
        } else {
            result += match->to;
            i += match->from.size();
        }
    }
    return result;
}

FormatSettings &currentSettings()
{
    // Constructed on first use with the member defaults, which is why current() works before any
    // reload().
    static FormatSettings settings;
    return settings;
}

} // namespace

FormatSettings FormatSettings::defaults()
{
    return FormatSettings{};
}

FormatSettings FormatSettings::fromLocale(const QLocale &locale)
{
    // Qt's C locale carries its own English formats; C stands for the
    // built-in defaults here.
    if (locale.language() == QLocale::C)
        return defaults();
    return fromLocaleValues(readLocale(locale));
}

FormatSettings FormatSettings::fromLocaleValues(const LocaleValues &values)
{
    const FormatSettings fallback;
    FormatSettings settings;
    settings.decimalSeparator = singleCharOr(values.decimalPoint, fallback.decimalSeparator);
    // Must be set before the two patterns, because both conversions take it; the long pattern thus
    // uses the separator found in the short format.
    settings.dateSeparator = dateSeparatorOf(values.shortDateFormat, fallback.dateSeparator);
    settings.shortDatePattern =
        patternOr(values.shortDateFormat, settings.dateSeparator, fallback.shortDatePattern);
    settings.longDatePattern =
        patternOr(values.longDateFormat, settings.dateSeparator, fallback.longDatePattern);
    settings.shortMonthNames = namesOr(values.shortMonthNames, fallback.shortMonthNames);
    settings.longMonthNames = namesOr(values.longMonthNames, fallback.longMonthNames);
    settings.shortDayNames = namesOr(values.shortDayNames, fallback.shortDayNames);
    settings.longDayNames = namesOr(values.longDayNames, fallback.longDayNames);
    // Linux has no era-calendar setting.
    settings.calendarType = kGregorianCalendar;
    settings.language = values.language;
    // With the Gregorian type set above, only the CJK branch can change a pattern here.
    settings.shortDatePattern =
        adjustDatePattern(settings.shortDatePattern, settings.calendarType, settings.language);
    settings.longDatePattern =
        adjustDatePattern(settings.longDatePattern, settings.calendarType, settings.language);
    return settings;
}

QString adjustDatePattern(const QString &pattern, int calendarType, QLocale::Language language)
{
    // The era test comes first, so Japanese with its era calendar keeps its g codes, while
    // Japanese with the Gregorian calendar loses them.
    if (isEraCalendar(calendarType))
        return renameEraCodes(pattern);
    if (isCjk(language))
        return QString(pattern).remove(QChar(u'g'), Qt::CaseInsensitive);
    return pattern;
}

namespace localesettings {

const FormatSettings &current()
{
    // This refers to the live object, so a reference kept by a caller shows the new values after a
    // reload.
    return currentSettings();
}

void reload()
{
    // The new settings are complete before the assignment replaces the old ones, including any put
    // in place by setCurrent().
    currentSettings() = FormatSettings::fromLocale(QLocale::system());
}

void setCurrent(const FormatSettings &settings)
{
    // Stored as given, without adjustDatePattern(), so the patterns must already be in final form.
    currentSettings() = settings;
}

} // namespace localesettings
