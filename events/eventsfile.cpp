/*
 * Turns the bytes of an events CSV file into a sorted list of events, and decimal figures into
 * whole billionths. The bytes are decoded, split into lines and fields, and the first line that is
 * not blank fixes where each needed column lies; later lines are read through those positions. The
 * parser remembers the current line number so that whichever step fails can name it in the
 * EventsFileError it throws. The figure reader works without floating point and is open to other
 * callers in two text forms.
 */
#include "eventsfile.h"

#include "eventsfileerror.h"

#include "platform/ansicodec.h"

#include <QStringDecoder>
#include <algorithm>
#include <array>

namespace {

constexpr int kMostDigits = 9;
constexpr int kExRightsCategory = 1;

// The order must match kColumnNames, which is indexed by these values; kColumns is their count.
enum Column { Date, Category, Cash, RightsPrice, Bonus, Rights, kColumns };
const std::array<QString, kColumns> kColumnNames = {
    QStringLiteral("Date"),     QStringLiteral("Category"),    QStringLiteral("FenHong"),
    QStringLiteral("PeiGuJia"), QStringLiteral("SongZhuanGu"), QStringLiteral("PeiGu")};

// 20150505 as yyyyMMdd reads it; the parser of formats only for what is
// not eight digits, as reading every row through it costs more than the
// rest of the file.
QDate compactDate(const QString &text)
{
    // Needs a text of eight characters, which date() checks before calling. 20150230 passes the
    // digit test but gives an invalid QDate, and date() then refuses it.
    int digits[8] = {};
    for (int i = 0; i < 8; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return QDate::fromString(text, QStringLiteral("yyyyMMdd"));
        digits[i] = text[i].unicode() - u'0';
    }
    const auto number = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i)
            value = value * 10 + digits[i];
        return value;
    };
    return QDate(number(0, 4), number(4, 2), number(6, 2));
}

QString decoded(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // next call. The conversion happens when the QString is made, so hasError() means something
    // only after that.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? ansicodec::decode(bytes) : text;
}

// Fields split at commas; a field in double quotes may hold commas.
QStringList fieldsOf(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (const QChar c : line) {
        if (c == u'"')
            quoted = !quoted;
        else if (c == u',' && !quoted)
            fields.append(std::exchange(field, QString()));
        else
            field.append(c);
    }
    // The last field has no comma after it. A line ending in a comma therefore yields an empty
    // last field.
    fields.append(field);
    for (QString &each : fields)
        each = each.trimmed();
    return fields;
}

class EventsParser
{
public:
    explicit EventsParser(const QString &fileName) : fileName_(fileName) {}

    std::vector<events::Event> parse(const QString &text)
    {
        std::vector<events::Event> found;
        const QStringList lines = text.split(u'\n');
        bool header = true;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Counted from 1 and set before blank lines are skipped, so the number matches what an
            // editor shows.
            line_ = i + 1;
            const QString line = lines[i].trimmed();
            if (line.isEmpty())
                continue;
            const QStringList fields = fieldsOf(line);
            // Only the first line that is not blank is taken as the header. Of the rows after it,
            // those of other categories are dropped before their date and figures are read, so a
            // malformed figure there does not fail the file.
            if (std::exchange(header, false))
                findColumns(fields);
            else if (category(fields) == kExRightsCategory)
                found.push_back(event(fields));
        }
        if (header)
            fail(EventsFileError::tr("no header line"));
        std::stable_sort(found.begin(), found.end(),
                         [](const events::Event &a, const events::Event &b) { return a.exDate < b.exDate; });
        return found;
    }

private:
    [[noreturn]] void fail(const QString &problem) const { throw EventsFileError(fileName_, line_, problem); }

    void findColumns(const QStringList &fields)
    {
        for (int column = 0; column < kColumns; ++column) {
            const auto at = std::find_if(fields.begin(), fields.end(), [&](const QString &name) {
                return name.compare(kColumnNames[column], Qt::CaseInsensitive) == 0;
            });
            if (at == fields.end())
                fail(EventsFileError::tr("no column %1").arg(kColumnNames[column]));
            index_[column] = int(at - fields.begin());
        }
    }

    QString cell(const QStringList &fields, int column) const
    {
        // Only the column asked for has to exist, so a row may be shorter than the header. A
        // column at index 5 needs 6 fields, hence the 1 added in the message.
        if (index_[column] >= fields.size())
            fail(EventsFileError::tr("%1 fields, the header's columns need %2").arg(fields.size()).arg(index_[column] + 1));
        return fields[index_[column]];
    }

    int category(const QStringList &fields) const
    {
        bool ok = false;
        const int value = cell(fields, Category).toInt(&ok);
        if (!ok)
            fail(EventsFileError::tr("the category \"%1\" is no whole number").arg(cell(fields, Category)));
        return value;
    }

    events::Event event(const QStringList &fields) const
    {
        events::Event event;
        event.line = line_;
        event.exDate = date(cell(fields, Date));
        event.cashPer10 = nanos(fields, Cash);
        event.rightsPrice = nanos(fields, RightsPrice);
        event.bonusPer10 = nanos(fields, Bonus);
        event.rightsPer10 = nanos(fields, Rights);
        return event;
    }

    QDate date(const QString &text) const
    {
        // Eight bare digits are not a valid ISO date for Qt, so they reach the compact form.
        QDate value = QDate::fromString(text, Qt::ISODate);
        if (!value.isValid() && text.size() == 8)
            value = compactDate(text);
        if (!value.isValid())
            fail(EventsFileError::tr("the date \"%1\" is neither like 2015-05-05 nor like 20150505").arg(text));
        return value;
    }

    events::Nanos nanos(const QStringList &fields, int column) const
    {
        const QString text = cell(fields, column);
        const std::optional<events::Nanos> value = events::readFigure(text);
        if (!value)
            fail(EventsFileError::tr("%1 \"%2\" is no number of at most nine significant digits, nine before the "
                                     "point and nine after it")
                     .arg(kColumnNames[column], text));
        return *value;
    }

    QString fileName_;
    qint64 line_ = 0;
    std::array<int, kColumns> index_{};
};

} // namespace

namespace events {

namespace {

QChar qcharOf(QChar c)
{
    return c;
}

QChar qcharOf(char c)
{
    return QLatin1Char(c);
}

template <typename Text>
std::optional<Nanos> figureOf(const Text &text)
{
    Nanos value = 0;
    int whole = 0;
    int decimals = -1;
    int significant = 0;
    int zerosSinceLast = 0; // zeros after the point since the last other digit
    for (const auto each : text) {
        const QChar c = qcharOf(each);
        if (c == u'.' && decimals < 0) {
            decimals = 0;
            continue;
        }
        // A second point also ends up here, since it is no digit. The limits count written digits:
        // a tenth decimal is refused even if it is 0, and so is a tenth digit before the point
        // even after leading zeros.
        if (!c.isDigit() || decimals == kMostDigits || (decimals < 0 && whole == kMostDigits))
            return std::nullopt;
        const int digit = c.digitValue();
        value = value * 10 + digit;
        (decimals >= 0 ? decimals : whole) += 1;
        // Zeros after the point count only once another digit follows them. In 1.050 the 1 makes
        // one significant digit, the first 0 waits, the 5 adds itself and that 0 for three, and
        // the last 0 is never added. Zeros before the point count at once, so 100 has three.
        if (digit != 0 || (significant > 0 && decimals < 0)) {
            significant += 1 + (digit != 0 ? std::exchange(zerosSinceLast, 0) : 0);
        } else if (significant > 0) {
            ++zerosSinceLast;
        }
        if (significant > kMostDigits)
            return std::nullopt;
    }
    // Fills up to nine decimals: 0.05 has been read as 5 with two decimals and becomes 50000000
    // after seven steps. Without a point decimals is still -1, and max keeps that from adding a
    // tenth step.
    for (int d = std::max(decimals, 0); d < kMostDigits; ++d)
        value *= 10;
    return value;
}

} // namespace

std::optional<Nanos> readFigure(QStringView text)
{
    return figureOf(text);
}

std::optional<Nanos> readFigure(QLatin1String text)
{
    return figureOf(text);
}

std::vector<Event> parseEvents(const QByteArray &bytes, const QString &fileName)
{
    return EventsParser(fileName).parse(decoded(bytes));
}

} // namespace events
