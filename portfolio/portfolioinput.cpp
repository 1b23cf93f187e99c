/*
 * Chooses the files to trade and loads them in parallel into one market. Each file yields its rows
 * and the evenings worked from them, that is its predictions and their resolutions; with a cache
 * the evenings are looked up by a key made from the file's bytes, and worked anew when they are
 * absent or do not fit. The loaded stocks are then sorted, and the calendar, the records and the
 * stocks are filled in that one order, so a stock's index means the same in each.
 */
#include "portfolioinput.h"

#include "indexfiles.h"

#include "dayfilerows.h"
#include "fileevenings.h"

#include "account/fileaccount.h"
#include "bars/barfileerror.h"
#include "bars/dayfile.h"
#include "bars/filesinparallel.h"
#include "bars/instrumentclass.h"
#include "stocknames/stocknames.h"

#include <QFileInfo>
#include <algorithm>
#include <atomic>

namespace {

// Keeps a stock and its records, one for each horizon, together, so that sorting the stocks cannot
// part them.
struct LoadedStock
{
    PortfolioStock stock;
    std::vector<TrackRecord> records;
};

// The account's rows held compactly; a price beyond them fails the file.
CompactRows compactRows(const QString &fileName, const AccountInput &input, std::vector<DatedPrediction> predictions)
{
    // The range error knows nothing of the file, so it is thrown again with the file's name and
    // the stock's code.
    try {
        return CompactRows(input.rows, std::move(predictions));
    } catch (const PriceRangeError &error) {
        throw BarFileError(fileName, error.message(), input.code);
    }
}

// A file's rows for the portfolio, and its evenings.
struct ReadStock
{
    QString code;
    DayFileRows rows;
    int firstRow = 0;
    std::map<int, std::vector<Resolution>> resolutions;
};

// A file read as the account reads it, with its evenings.
ReadStock stockOf(const QString &fileName, const AnalysedFile &file, FileEvenings evenings)
{
    const AccountInput &input = file.input;
    return {input.code,
            {compactRows(fileName, input, std::move(evenings.predictions)), input.exRights, input.gapRows},
            evenings.firstRow,
            std::move(evenings.resolutions)};
}

// Tells whether cached evenings point only at rows the file has. Of the predictions just the last
// is tested, which bounds the others because they are taken to be in ascending order of row; the
// resolutions are tested one by one.
bool fits(const FileEvenings &evenings, std::size_t rows)
{
    const auto within = [rows](int row) { return row >= 0 && std::size_t(row) < rows; };
    if (!evenings.predictions.empty() && !within(evenings.predictions.back().row))
        return false;
    for (const auto &[horizon, resolutions] : evenings.resolutions) {
        if (!std::all_of(resolutions.begin(), resolutions.end(), [&](const Resolution &r) { return within(r.row); }))
            return false;
    }
    return true;
}

// The file's rows only, its evenings from the cache; none when they do
// not fit the rows.
std::optional<ReadStock> readOnly(const QString &fileName, const QByteArray &bytes, FileEvenings evenings,
                                  const events::Location &where)
{
    // A day file's row count follows from its length in bytes, so evenings that do not fit are
    // refused before anything is decoded.
    if (dayfile::isDayFile(fileName) && !fits(evenings, std::size_t(dayfile::wholeRecords(bytes.size()))))
        return std::nullopt;
    const int firstRow = evenings.firstRow;
    if (std::optional<DayFileRows> rows = dayFileRows(fileName, bytes, evenings.predictions, where))
        return ReadStock{dayfile::marketCodeOf(fileName).code, std::move(*rows), firstRow,
                         std::move(evenings.resolutions)};
    // Reached when the quick reader gives no rows. The bytes then go through the general analysis,
    // and the fit can be tested only now that the number of rows is known. The flag is false here
    // and true where the evenings are worked from the analysis.
    const AnalysedFile file = analysedBytes(bytes, fileName, false, where);
    if (!fits(evenings, file.input.rows.size()))
        return std::nullopt;
    return stockOf(fileName, file, std::move(evenings));
}

// Without a cache, or when the bytes could not be read for it, the file goes through the full
// analysis directly. Otherwise the cached evenings are tried first, and the full analysis follows
// if there are none or readOnly turns them down.
ReadStock readStock(const QString &fileName, const std::vector<int> &horizons, const events::Location &where,
                    EveningsCache *cache)
{
    const std::optional<QByteArray> read = cache == nullptr ? std::nullopt : EveningsCache::bytesOf(fileName);
    if (!read) {
        const AnalysedFile file = analysedFile(fileName, true, where);
        return stockOf(fileName, file, eveningsOf(file, horizons));
    }
    const QByteArray &bytes = *read;
    // The key and the analysis use the same bytes, read once, so what is cached belongs to the
    // content it is filed under.
    const EveningsKey key = EveningsCache::keyOf(fileName, bytes, where);
    if (std::optional<FileEvenings> cached = cache->take(key)) {
        if (std::optional<ReadStock> stock = readOnly(fileName, bytes, std::move(*cached), where))
            return std::move(*stock);
    }
    const AnalysedFile file = analysedBytes(bytes, fileName, true, where);
    FileEvenings evenings = eveningsOf(file, horizons);
    // Must come before the next line, which moves the evenings' contents away.
    cache->add(key, evenings);
    return stockOf(fileName, file, std::move(evenings));
}

LoadedStock loadStock(const QString &fileName, const std::vector<int> &horizons, const events::Location &where,
                      EveningsCache *cache, StockNames &names)
{
    ReadStock read = readStock(fileName, horizons, where, cache);
    LoadedStock loaded{{dayfile::marketCodeOf(fileName).market, read.code, std::move(read.rows.rows), read.firstRow,
                        std::move(read.rows.exRights), std::move(read.rows.gapRows), names.of(fileName)},
                       {}};
    // Looking up a horizon without resolutions inserts an empty list, so each horizon gets a
    // record and the records stay in step with the horizons.
    for (const int horizon : horizons)
        loaded.records.emplace_back(read.resolutions[horizon]);
    return loaded;
}

} // namespace

QStringList tradedFiles(const QStringList &files, const QString &benchmarkFile, qsizetype *passedOver)
{
    // Both sides are compared as absolute paths, so a relative and an absolute spelling of the
    // benchmark's file match.
    const QString benchmark = benchmarkFile.isEmpty() ? QString() : QFileInfo(benchmarkFile).absoluteFilePath();
    QStringList traded;
    qsizetype notAShares = 0;
    for (const QString &file : files) {
        if (QFileInfo(file).absoluteFilePath() == benchmark)
            continue;
        // Files of class None pass on together with the A shares. Only the other classes are
        // counted; the benchmark's file and an index file that gets as far as the last test are
        // dropped without being counted.
        const InstrumentClass kind = instrumentClassOf(dayfile::marketCodeOf(file));
        if (kind != InstrumentClass::None && kind != InstrumentClass::AShare)
            ++notAShares;
        else if (!isIndexFile(file))
            traded.append(file);
    }
    if (passedOver)
        *passedOver = notAShares;
    return traded;
}

PortfolioMarket loadMarket(const QStringList &files, const std::vector<int> &horizons, const events::Location &where,
                           const LoadProgress &progress, EveningsCache *cache, QThreadPool *pool)
{
    PortfolioMarket market;
    std::vector<LoadedStock> loaded;
    // Atomic because the workers count at the same time; each call to progress gets its own
    // number, though the calls may arrive out of order.
    std::atomic<qsizetype> done{0};
    StockNames names;
    filesinparallel::reportedInOrder<LoadedStock>(
        files,
        [&](const QString &fileName) {
            LoadedStock stock = loadStock(fileName, horizons, where, cache, names);
            if (progress)
                progress(++done, files.size());
            return stock;
        },
        [&](const filesinparallel::Outcome<LoadedStock> &outcome) {
            if (!outcome.error.isEmpty())
                market.errors.append(outcome.error);
            else
                loaded.push_back(outcome.result);
        },
        pool);
    // The position after this sort is the stock's number from here on: the run uses it to refer to
    // stocks and walks its holdings by it.
    std::sort(loaded.begin(), loaded.end(), [](const LoadedStock &a, const LoadedStock &b) {
        return std::tie(a.stock.market, a.stock.code) < std::tie(b.stock.market, b.stock.code);
    });
    // Read after all files are loaded, since the workers ask for names while loading.
    market.warnings = names.warnings();
    market.records.resize(horizons.size());
    for (LoadedStock &stock : loaded) {
        std::vector<QDate> dates;
        dates.reserve(stock.stock.rows.size());
        for (const CompactRow &row : stock.stock.rows)
            dates.push_back(row.date);
        // The dates and the first row must be taken before the stock is moved into the market
        // below.
        market.calendar.addFile(dates, std::size_t(stock.stock.firstRow));
        // Appending one record to each horizon's list for each stock keeps records[h][s] the
        // record of stocks[s].
        for (std::size_t h = 0; h < horizons.size(); ++h)
            market.records[h].push_back(std::move(stock.records[h]));
        market.stocks.push_back(std::move(stock.stock));
    }
    return market;
}
