#include "portfolioinput.h"

#include "indexfiles.h"

#include "account/fileaccount.h"
#include "backtest/filebacktest.h"
#include "bars/dayfile.h"
#include "bars/filesinparallel.h"

#include <QFileInfo>
#include <algorithm>
#include <atomic>

namespace {

struct LoadedStock
{
    PortfolioStock stock;
    std::vector<TrackRecord> records;
};

LoadedStock loadStock(const QString &fileName, const std::vector<int> &horizons)
{
    AccountInput input = accountInputOfFile(fileName);
    LoadedStock loaded{{dayfile::marketCodeOf(fileName).market, input.code, std::move(input.rows), input.firstRow,
                        std::move(input.exRights), std::move(input.gapRows)},
                       {}};
    for (const int horizon : horizons)
        loaded.records.emplace_back(backtestFile(fileName, horizon).trades);
    return loaded;
}

} // namespace

QStringList tradedFiles(const QStringList &files, const QString &benchmarkFile)
{
    const QString benchmark = benchmarkFile.isEmpty() ? QString() : QFileInfo(benchmarkFile).absoluteFilePath();
    QStringList traded;
    for (const QString &file : files) {
        if (!isIndexFile(file) && QFileInfo(file).absoluteFilePath() != benchmark)
            traded.append(file);
    }
    return traded;
}

PortfolioMarket loadMarket(const QStringList &files, const std::vector<int> &horizons, const LoadProgress &progress)
{
    PortfolioMarket market;
    std::vector<LoadedStock> loaded;
    std::atomic<qsizetype> done{0};
    filesinparallel::reportedInOrder<LoadedStock>(
        files,
        [&](const QString &fileName) {
            LoadedStock stock = loadStock(fileName, horizons);
            if (progress)
                progress(++done, files.size());
            return stock;
        },
        [&](const filesinparallel::Outcome<LoadedStock> &outcome) {
            if (!outcome.error.isEmpty())
                market.errors.append(outcome.error);
            else
                loaded.push_back(outcome.result);
        });
    std::sort(loaded.begin(), loaded.end(), [](const LoadedStock &a, const LoadedStock &b) {
        return std::tie(a.stock.market, a.stock.code) < std::tie(b.stock.market, b.stock.code);
    });
    market.records.resize(horizons.size());
    for (LoadedStock &stock : loaded) {
        std::vector<QDate> dates;
        dates.reserve(stock.stock.rows.size());
        for (const AccountRow &row : stock.stock.rows)
            dates.push_back(row.date);
        market.calendar.addFile(dates, std::size_t(stock.stock.firstRow));
        for (std::size_t h = 0; h < horizons.size(); ++h)
            market.records[h].push_back(std::move(stock.records[h]));
        market.stocks.push_back(std::move(stock.stock));
    }
    return market;
}
