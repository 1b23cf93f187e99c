/*
 * Parses two tables of lines split at "|": one gives each stock, as market and code, its industry
 * code, the other gives industry codes their names. industryNamed() joins the two. A line out of
 * layout throws and ends the parse, so the caller gets a whole table or none.
 */
#include "industryfiles.h"

#include "platform/ansicodec.h"
#include "platform/failure.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

struct IndustryFiles
{
    Q_DECLARE_TR_FUNCTIONS(IndustryFiles)
};

constexpr qsizetype kStockFields = 3;
constexpr qsizetype kBlockFields = 6;
constexpr int kIndustryType = 2;

// The file's lines without their ends; a blank line is left out but
// counted.
template<typename Take>
void forEachLine(const QString &text, Take take)
{
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // This also removes the carriage return of a CR LF line end, which would otherwise stay in
        // the last field.
        const QString line = lines[i].trimmed();
        if (!line.isEmpty())
            take(i + 1, line.split(u'|'));
    }
}

[[noreturn]] void badLine(qsizetype line)
{
    throw Failure(IndustryFiles::tr("line %1 is not in the file's layout").arg(line));
}

QString marketOf(const QString &digit)
{
    if (digit == u"0")
        return QStringLiteral("sz");
    if (digit == u"1")
        return QStringLiteral("sh");
    if (digit == u"2")
        return QStringLiteral("bj");
    return QString();
}

} // namespace

namespace stocknames {

QHash<QString, QString> parseStockIndustries(const QByteArray &bytes)
{
    static const QRegularExpression code(QStringLiteral("^\\d{6}$"));
    QHash<QString, QString> industries;
    forEachLine(QString::fromLatin1(bytes), [&](qsizetype line, const QStringList &fields) {
        const QString market = marketOf(fields.value(0));
        // The size is tested first, so fields[1] is not read on a short line. "1|600000|X10" gives
        // sh600000 the value X10; a later line for the same stock replaces it.
        if (fields.size() < kStockFields || market.isEmpty() || !code.match(fields[1]).hasMatch())
            badLine(line);
        industries.insert(market + fields[1], fields[2]);
    });
    return industries;
}

QHash<QString, QString> parseIndustryNames(const QByteArray &bytes)
{
    QHash<QString, QString> names;
    forEachLine(ansicodec::decode(bytes), [&](qsizetype line, const QStringList &fields) {
        bool number = false;
        const int type = fields.value(2).toInt(&number);
        if (fields.size() < kBlockFields || !number)
            badLine(line);
        // Lines of another type must still fit the layout but are not kept.
        if (type == kIndustryType)
            names.insert(fields.last(), fields.first());
    });
    return names;
}

QString industryNamed(const QHash<QString, QString> &names, const QString &code)
{
    // The longest known prefix wins: for X1203 the tries are X1203, X120, X12, X1 and X. An empty
    // code, or one with no known prefix, gives an empty name.
    for (QString prefix = code; !prefix.isEmpty(); prefix.chop(1)) {
        const auto found = names.constFind(prefix);
        if (found != names.constEnd())
            return *found;
    }
    return QString();
}

} // namespace stocknames
