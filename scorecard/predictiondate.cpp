/*
 * Turns a text into a QDate in two attempts. The short date pattern is first translated, run by
 * run, into a regular expression with one capture group per date field, and the whole text is
 * matched against it. If the pattern holds era codes, or the match gives no real day, two fixed
 * year-first forms are tried. PatternReader needs add() before read(): the first fills the
 * expression and the list of fields, the second walks both in step. An invalid QDate means failure
 * throughout.
 */
#include "predictiondate.h"

#include "analysis/datetext.h"

#include <QRegularExpression>
#include <vector>

namespace {

// Patterns may name each other (ddddd, dddddd); one level, as when written.
constexpr int kMaxNesting = 1;
constexpr int kCentury = 2000;

enum class Field { Day, Month, ShortMonthName, LongMonthName, ShortYear, Year };

// The short date pattern as a regular expression, one capture per date
// field the pattern writes.
class PatternReader
{
public:
    explicit PatternReader(const FormatSettings &settings) : settings_(settings) {}

    // False for a pattern with era codes.
    bool add(const QString &pattern, int depth)
    {
        // Appends to what is already there, so a pattern named inside another lands where its run
        // stood. After false the expression is only half built and must not be matched.
        for (const DatePatternPart &part : datePatternParts(pattern)) {
            if (part.literal)
                expression_ += QRegularExpression::escape(part.text.toString());
            else if (!addRun(part.text[0], int(part.text.size()), depth))
                return false;
        }
        return true;
    }

    QDate read(const QString &text) const
    {
        // anchoredPattern() wraps the expression in a group that does not capture, so the group
        // numbers stay those that capture() handed out.
        const QRegularExpression expression(QRegularExpression::anchoredPattern(expression_),
                                            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = expression.match(text);
        if (!match.hasMatch())
            return {};
        int values[3] = {0, 0, 0}; // day, month, year
        // Group 0 is the whole match, so fields_[0] belongs to group 1.
        for (std::size_t n = 0; n < fields_.size(); ++n) {
            const int value = valueOf(fields_[n], match.captured(int(n) + 1));
            int &into = values[slotOf(fields_[n])];
            // 0 means "not seen yet" in values and "no such name" from nameIndex(), so 0 cannot be
            // a real value. A field written twice must agree with itself: 18 in one place and 19
            // in another gives no date.
            if (value <= 0 || (into != 0 && into != value))
                return {};
            into = value;
        }
        // A field the pattern does not write is still 0 here, which QDate takes as invalid, just
        // as it does 30 February.
        return QDate(values[2], values[1], values[0]);
    }

private:
    // Different spellings of a field share a slot, so read() can compare a month's name with its
    // number.
    static int slotOf(Field field)
    {
        switch (field) {
        case Field::Day:
            return 0;
        case Field::Month:
        case Field::ShortMonthName:
        case Field::LongMonthName:
            return 1;
        default:
            return 2;
        }
    }

    int valueOf(Field field, const QString &text) const
    {
        switch (field) {
        case Field::ShortMonthName:
            return nameIndex(settings_.shortMonthNames, text);
        case Field::LongMonthName:
            return nameIndex(settings_.longMonthNames, text);
        case Field::ShortYear:
            return kCentury + text.toInt();
        default:
            return text.toInt();
        }
    }

    static int nameIndex(const QStringList &names, const QString &text)
    {
        // Counts from 1, so the first month name gives 1; 0 is left for a text that is no name.
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (names[i].compare(text, Qt::CaseInsensitive) == 0)
                return int(i) + 1;
        }
        return 0;
    }

    // Names are escaped because they may hold a dot, as in "Jan.". The callers put the parentheses
    // around the result, without which the alternation would split the whole expression.
    static QString alternatives(const QStringList &names)
    {
        QStringList escaped;
        for (const QString &name : names)
            escaped << QRegularExpression::escape(name);
        return escaped.join(u'|');
    }

    // The field and its group must be added together, or every later group would be read as the
    // wrong field.
    void capture(Field field, const QString &expression)
    {
        fields_.push_back(field);
        expression_ += u'(' + expression + u')';
    }

    bool addRun(QChar c, int count, int depth)
    {
        switch (c.toLower().unicode()) {
        case u'd':
            return addDay(count, depth);
        case u'm':
            if (count <= 2)
                capture(Field::Month, QStringLiteral("\\d{1,2}"));
            else if (count == 3)
                capture(Field::ShortMonthName, alternatives(settings_.shortMonthNames));
            else
                capture(Field::LongMonthName, alternatives(settings_.longMonthNames));
            return true;
        case u'y':
            if (count <= 2)
                capture(Field::ShortYear, QStringLiteral("\\d{2}"));
            else
                capture(Field::Year, QStringLiteral("\\d{4}"));
            return true;
        case u'g':
        case u'e':
            return false;
        case u'/':
            // The pattern's "/" stands for the separator in force: with "-" set, yyyy/m/d matches
            // 2026-1-5.
            expression_ += QRegularExpression::escape(QString(count, settings_.dateSeparator));
            return true;
        default:
            expression_ += QRegularExpression::escape(QString(count, c));
            return true;
        }
    }

    // Weekday names must match but are not captured, so one that disagrees with the date goes
    // unnoticed. Five or more d's pull in a whole pattern at depth 1; a further one found there
    // adds nothing, which keeps a pattern that names itself from recursing without end.
    bool addDay(int count, int depth)
    {
        if (count <= 2)
            capture(Field::Day, QStringLiteral("\\d{1,2}"));
        else if (count == 3)
            expression_ += QStringLiteral("(?:") + alternatives(settings_.shortDayNames) + u')';
        else if (count == 4)
            expression_ += QStringLiteral("(?:") + alternatives(settings_.longDayNames) + u')';
        else if (depth < kMaxNesting)
            return add(count == 5 ? settings_.shortDatePattern : settings_.longDatePattern, depth + 1);
        return true;
    }

    const FormatSettings &settings_;
    QString expression_;
    std::vector<Field> fields_;
};

QDate readFixedForms(const QString &text)
{
    // \2 asks for the same separator twice: 2026-12/18 does not match.
    static const QRegularExpression kSeparated(QStringLiteral("^(\\d{4})([-/])(\\d{1,2})\\2(\\d{1,2})$"));
    static const QRegularExpression kCompact(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    QRegularExpressionMatch match = kSeparated.match(text);
    if (match.hasMatch())
        return QDate(match.captured(1).toInt(), match.captured(3).toInt(), match.captured(4).toInt());
    match = kCompact.match(text);
    if (match.hasMatch())
        return QDate(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    return {};
}

} // namespace

QDate readPredictionDate(const QString &text, const FormatSettings &settings)
{
    PatternReader reader(settings);
    if (reader.add(settings.shortDatePattern, 0)) {
        // A match that is no real day does not end the search; the fixed forms still get the text.
        const QDate date = reader.read(text);
        if (date.isValid())
            return date;
    }
    return readFixedForms(text);
}
