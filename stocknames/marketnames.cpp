#include "marketnames.h"

#include "industryfiles.h"
#include "namefile.h"

#include "platform/failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <functional>

namespace {

// The name files of the markets, by market.
const QList<std::pair<QString, QString>> kNameFiles = {{QStringLiteral("sh"), QStringLiteral("shm.tnf")},
                                                       {QStringLiteral("sz"), QStringLiteral("szm.tnf")},
                                                       {QStringLiteral("bj"), QStringLiteral("bjm.tnf")}};

// A folder's entry by name, in any case: a folder copied from another
// system may have T0002 as t0002.
QString entryOf(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    if (dir.exists(name))
        return dir.filePath(name);
    for (const QString &entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return QString();
}

// Hands the file's bytes to parse, which throws Failure when they are
// damaged; a file that is not there is passed by in silence, one that
// cannot be read or used gives a warning.
void readFile(const QString &folder, const QString &name, QStringList &warnings,
              const std::function<void(const QByteArray &)> &parse)
{
    const QString path = entryOf(folder, name);
    if (path.isEmpty())
        return;
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw Failure(file.errorString());
        parse(file.readAll());
    } catch (const Failure &failure) {
        warnings << MarketNames::tr("The stock names and industries in \"%1\" are left out: %2.")
                        .arg(QDir::toNativeSeparators(path), failure.message());
    }
}

} // namespace

MarketNames::MarketNames(const QString &marketFolder)
{
    const QString t0002 = entryOf(marketFolder, QStringLiteral("T0002"));
    const QString folder = t0002.isEmpty() ? QString() : entryOf(t0002, QStringLiteral("hq_cache"));
    if (folder.isEmpty())
        return;
    readNames(folder);
    readIndustries(folder);
}

StockInfo MarketNames::of(const dayfile::MarketCode &stock) const
{
    return stocks_.value(stock.market + stock.code);
}

void MarketNames::readNames(const QString &folder)
{
    for (const auto &[market, name] : kNameFiles) {
        readFile(folder, name, warnings_, [&, market = market](const QByteArray &bytes) {
            const QHash<QString, StockInfo> stocks = stocknames::parseNameFile(bytes);
            for (auto it = stocks.begin(); it != stocks.end(); ++it)
                stocks_.insert(market + it.key(), it.value());
        });
    }
}

// Both files or no industries: a stock's industry code means nothing
// without the names of the codes.
void MarketNames::readIndustries(const QString &folder)
{
    QHash<QString, QString> codes;
    QHash<QString, QString> names;
    readFile(folder, QStringLiteral("tdxhy.cfg"), warnings_,
             [&](const QByteArray &bytes) { codes = stocknames::parseStockIndustries(bytes); });
    readFile(folder, QStringLiteral("tdxzs.cfg"), warnings_,
             [&](const QByteArray &bytes) { names = stocknames::parseIndustryNames(bytes); });
    for (auto it = codes.begin(); it != codes.end(); ++it)
        stocks_[it.key()].industry = stocknames::industryNamed(names, it.value());
}
