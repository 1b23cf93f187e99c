/*
 * Expands the given names into one flat list of files, then filters it. A folder is tried against
 * the known layouts from the outermost inward, and the first that fits decides. The filter runs
 * last, over the whole list, so it also drops day files that were named directly.
 */
#include "marketfolders.h"

#include "dayfile.h"
#include "exrights.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kVipdoc = QStringLiteral("vipdoc");
const QString kLday = QStringLiteral("lday");
const QStringList kMarketOrder = {QStringLiteral("sh"), QStringLiteral("sz"), QStringLiteral("bj")};
const QStringList kDayFilePattern = {QStringLiteral("*.day")};
const QStringList kPriceFilePatterns = {QStringLiteral("*.csv"), QStringLiteral("*.txt"), QStringLiteral("*.day")};

QStringList filesIn(const QDir &folder, const QStringList &patterns)
{
    QStringList files;
    for (const QString &entry : folder.entryList(patterns, QDir::Files, QDir::Name))
        files << folder.filePath(entry);
    return files;
}

bool hasLday(const QDir &folder)
{
    return QFileInfo(folder.filePath(kLday)).isDir();
}

// sh, sz and bj first, then the others alphabetically.
QStringList marketsIn(const QDir &vipdoc)
{
    QStringList markets = vipdoc.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    markets.removeIf([&](const QString &market) { return !hasLday(QDir(vipdoc.filePath(market))); });
    // The sort is stable, so folders of equal rank keep their name order: bj, ds, sh, sz becomes
    // sh, sz, bj, ds. Ranking ignores case, so SH counts as sh.
    std::stable_sort(markets.begin(), markets.end(), [](const QString &a, const QString &b) {
        const auto rank = [](const QString &market) {
            const qsizetype at = kMarketOrder.indexOf(market.toLower());
            return at < 0 ? kMarketOrder.size() : at;
        };
        return rank(a) < rank(b);
    });
    return markets;
}

QStringList vipdocFiles(const QDir &vipdoc)
{
    QStringList files;
    for (const QString &market : marketsIn(vipdoc))
        files << filesIn(QDir(vipdoc.filePath(market + u'/' + kLday)), kDayFilePattern);
    return files;
}

QStringList folderFiles(const QString &name)
{
    const QDir folder(name);
    // Once a layout matches there is no falling back: a vipdoc folder without day files gives an
    // empty list, even if price files lie beside it.
    if (QFileInfo(folder.filePath(kVipdoc)).isDir())
        return vipdocFiles(QDir(folder.filePath(kVipdoc)));
    if (!marketsIn(folder).isEmpty())
        return vipdocFiles(folder);
    if (hasLday(folder))
        return filesIn(QDir(folder.filePath(kLday)), kDayFilePattern);
    if (QFileInfo(name).fileName().compare(kLday, Qt::CaseInsensitive) == 0)
        return filesIn(folder, kDayFilePattern);
    return filesIn(folder, kPriceFilePatterns);
}

} // namespace

bool MarketFilter::keeps(const QString &fileName) const
{
    if (!dayfile::isDayFile(fileName))
        return true;
    const dayfile::MarketCode stock = dayfile::marketCodeOf(fileName);
    // An exact match, so the filter's markets must be spelled as marketCodeOf gives them.
    if (!markets.isEmpty() && !markets.contains(stock.market))
        return false;
    return !aSharesOnly || exrights::isAShare(stock);
}

QStringList priceFilesOf(const QStringList &names, const MarketFilter &filter)
{
    QStringList files;
    // A name that is no existing folder goes in unchecked, even when there is no such file; a name
    // given twice is listed twice.
    for (const QString &name : names)
        files << (QFileInfo(name).isDir() ? folderFiles(name) : QStringList{name});
    files.removeIf([&](const QString &file) { return !filter.keeps(file); });
    return files;
}
