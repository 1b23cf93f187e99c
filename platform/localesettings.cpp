#include "localesettings.h"

#include <QLatin1String>
#include <QStringView>

#include <algorithm>
#include <iterator>

namespace {

constexpr QChar kQuote = u'\'';

bool isQtDateField(QChar c)
{
    return c == u'd' || c == u'M' || c == u'y';
}

// Characters our date text reads as codes or as the start of quoted text;
// a literal holding one is quoted to come out as itself (single quotes are
// written apart).
bool isCodeChar(QChar c, QChar dateSeparator)
{
    static const QString codes = QStringLiteral("dDmMyYgGeE\"");
    return codes.contains(c) || (c == u'/' && dateSeparator != u'/');
}

// How many letters of a Qt field run form the next field: d and M fields
// stop at four letters, y fields are yyyy or yy, and 0 means a lone y,
// which Qt writes as a literal.
int qtFieldLength(QChar letter, int available)
{
    if (letter != u'y')
        return std::min(available, 4);
    if (available >= 4)
        return 4;
    return available >= 2 ? 2 : 0;
}

// Rewrites a Qt date format so that our date text writes the same text.
class QtFormatConverter
{
public:
    explicit QtFormatConverter(QChar dateSeparator) : m_dateSeparator(dateSeparator) {}

    QString convert(const QString &format)
    {
        for (int i = 0; i < format.size();) {
            const QChar c = format[i];
            if (c == kQuote)
                i = readQuoted(format, i);
            else if (isQtDateField(c))
                i = readField(format, i);
            else
                m_literal += format[i++];
        }
        flushLiteral();
        return m_pattern;
    }

private:
    // '' is a literal quote both inside and outside a quoted section.
    int readQuoted(const QString &format, int i)
    {
        const int size = format.size();
        if (i + 1 < size && format[i + 1] == kQuote) {
            m_literal += kQuote;
            return i + 2;
        }
        for (++i; i < size; ++i) {
            if (format[i] != kQuote) {
                m_literal += format[i];
            } else if (i + 1 < size && format[i + 1] == kQuote) {
                m_literal += kQuote;
                ++i;
            } else {
                return i + 1;
            }
        }
        return i;
    }

    int readField(const QString &format, int i)
    {
        const QChar letter = format[i];
        int end = i;
        while (end < format.size() && format[end] == letter)
            ++end;
        for (int left = end - i; left > 0;) {
            const int length = qtFieldLength(letter, left);
            if (length == 0) {
                m_literal += letter;
                --left;
                continue;
            }
            flushLiteral();
            // An empty quote keeps two fields of one letter from merging.
            if (m_pattern.endsWith(letter))
                m_pattern += QStringLiteral("''");
            m_pattern += QString(length, letter);
            left -= length;
        }
        return end;
    }

    void flushLiteral()
    {
        const QStringList pieces = m_literal.split(kQuote);
        for (int k = 0; k < pieces.size(); ++k) {
            if (k > 0)
                m_pattern += QStringLiteral("\"'\"");
            m_pattern += quotedIfNeeded(pieces[k]);
        }
        m_literal.clear();
    }

    QString quotedIfNeeded(const QString &text) const
    {
        const bool needed = std::any_of(text.cbegin(), text.cend(), [this](QChar c) {
            return isCodeChar(c, m_dateSeparator);
        });
        return needed ? kQuote + text + kQuote : text;
    }

    QChar m_dateSeparator;
    QString m_literal;
    QString m_pattern;
};

// Qt has no date separator setting: take the first character of the short
// format that is neither a letter, quoted text, a blank nor an invisible
// format mark (Arabic formats put a direction mark before each slash).
QChar dateSeparatorOf(const QString &shortFormat, QChar fallback)
{
    bool quoted = false;
    for (const QChar c : shortFormat) {
        if (c == kQuote) {
            quoted = !quoted;
            continue;
        }
        if (quoted || c.isLetter() || c.isSpace() || c.category() == QChar::Other_Format)
            continue;
        return c.isSurrogate() ? fallback : c;
    }
    return fallback;
}

QChar singleCharOr(const QString &value, QChar fallback)
{
    return value.size() == 1 && !value[0].isSurrogate() ? value[0] : fallback;
}

QStringList namesOr(const QStringList &names, const QStringList &fallback)
{
    QStringList result = fallback;
    for (int i = 0; i < result.size(); ++i) {
        if (!names.value(i).isEmpty())
            result[i] = names[i];
    }
    return result;
}

QString patternOr(const QString &qtFormat, QChar dateSeparator, const QString &fallback)
{
    return qtFormat.isEmpty() ? fallback : QtFormatConverter(dateSeparator).convert(qtFormat);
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
    QString result;
    for (int i = 0; i < pattern.size();) {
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
    // classic defaults here.
    if (locale.language() == QLocale::C)
        return defaults();
    return fromLocaleValues(readLocale(locale));
}

FormatSettings FormatSettings::fromLocaleValues(const LocaleValues &values)
{
    const FormatSettings fallback;
    FormatSettings settings;
    settings.decimalSeparator = singleCharOr(values.decimalPoint, fallback.decimalSeparator);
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
    settings.shortDatePattern =
        adjustDatePattern(settings.shortDatePattern, settings.calendarType, settings.language);
    settings.longDatePattern =
        adjustDatePattern(settings.longDatePattern, settings.calendarType, settings.language);
    return settings;
}

QString adjustDatePattern(const QString &pattern, int calendarType, QLocale::Language language)
{
    if (isEraCalendar(calendarType))
        return renameEraCodes(pattern);
    if (isCjk(language))
        return QString(pattern).remove(QChar(u'g'), Qt::CaseInsensitive);
    return pattern;
}

namespace localesettings {

const FormatSettings &current()
{
    return currentSettings();
}

void reload()
{
    currentSettings() = FormatSettings::fromLocale(QLocale::system());
}

void setCurrent(const FormatSettings &settings)
{
    currentSettings() = settings;
}

} // namespace localesettings
