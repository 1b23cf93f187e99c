#include "portfoliowork.h"

#include "benchmarkfile.h"

#include "bars/bar.h"
#include "platform/failure.h"
#include "scan/eveningscache.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <memory>

namespace {

struct PortfolioWork
{
    Q_DECLARE_TR_FUNCTIONS(PortfolioWork)
};

// The outcome may stay while a window shows it: of a whole market's rows it
// keeps those of the stocks traded, which the tables and files name. The
// others keep their place, so that trades still index them.
void keepTradedRowsOnly(PortfolioOutcome &outcome)
{
    std::vector<bool> traded(outcome.stocks.size(), false);
    for (const PortfolioTrade &trade : outcome.result.trades)
        traded[std::size_t(trade.stock)] = true;
    for (std::size_t i = 0; i < outcome.stocks.size(); ++i) {
        if (!traded[i])
            outcome.stocks[i] = PortfolioStock{outcome.stocks[i].market, outcome.stocks[i].code, {}, 0, {}, {},
                                               outcome.stocks[i].info};
    }
}

PortfolioMarket readMarket(const QStringList &traded, const PortfolioRequest &request, const QString &cachePath,
                           const events::Location &where, const PortfolioControl &control, QThreadPool &workers)
{
    // A folder scanned before is only read.
    std::unique_ptr<EveningsCache> cache;
    if (!cachePath.isEmpty())
        cache = std::make_unique<EveningsCache>(cachePath, traded, request.horizons);
    PortfolioMarket market = loadMarket(
        traded, request.horizons, where,
        [&](qsizetype done, qsizetype total) {
            stopIfAsked(control.stopped);
            if (control.progress)
                control.progress(done, total);
        },
        cache.get(), &workers);
    if (cache)
        cache->save();
    stopIfAsked(control.stopped);
    return market;
}

} // namespace

PortfolioOutcome workPortfolio(const QStringList &files, const PortfolioRequest &request, const QString &cachePath,
                               const events::Location &where, const PortfolioControl &control)
{
    PortfolioOutcome outcome;
    outcome.rules = request.rules;
    std::vector<DatedClose> closes;
    if (!request.benchmarkFile.isEmpty()) {
        try {
            closes = closesOfFile(request.benchmarkFile, where);
        } catch (const Failure &failure) {
            outcome.problem = failure.message();
            return outcome;
        }
    }
    // Threads of the run's own: Qt paints large areas with help from its
    // global pool and waits for it, so a run there would hold up a window.
    QThreadPool workers;
    PortfolioMarket market =
        readMarket(tradedFiles(files, request.benchmarkFile, &outcome.passedOver), request, cachePath, where, control,
                   workers);
    outcome.errors = market.errors;
    outcome.warnings = market.warnings;
    const std::vector<QDate> calendar = market.calendar.calendar(request.from, request.to);
    if (calendar.empty()) {
        outcome.problem =
            PortfolioWork::tr("No day to trade: no file has %1 rows within the dates asked.").arg(kRowsNeeded);
        return outcome;
    }
    if (request.firstRun) {
        const std::vector<Money> benchmark =
            closes.empty() ? std::vector<Money>() : benchmarkSeries(closes, calendar, request.rules.account.capital);
        outcome.withBenchmark = !benchmark.empty();
        outcome.result = runPortfolio(market.stocks, market.records[0], calendar, benchmark, request.rules);
        outcome.report = portfolioReport(outcome.result, request.rules, outcome.withBenchmark);
    }
    if (request.sweeps())
        outcome.sweep = sweepPortfolio(market, calendar, request.positions, request.horizons, request.rules,
                                       request.split, control.stopped, &workers);
    outcome.stocks = std::move(market.stocks);
    keepTradedRowsOnly(outcome);
    return outcome;
}
