#include "portfoliojob.h"

#include "portfolio/benchmarkfile.h"
#include "scan/eveningscache.h"
#include "scan/figurescache.h"

#include "platform/failure.h"

#include <QCoreApplication>
#include <QThreadPool>

namespace {

struct PortfolioJob
{
    Q_DECLARE_TR_FUNCTIONS(PortfolioJob)
};

void stopIfAsked(const PortfolioControl &control)
{
    if (control.stopped && control.stopped())
        throw PortfolioStopped();
}

// One number of positions at a time, every horizon with it, so that a stop
// waits for those runs at most; the lines in the sweep's own order.
std::vector<SweepLine> sweepStoppably(const PortfolioMarket &market, const std::vector<QDate> &calendar,
                                      const PortfolioRequest &request, const PortfolioControl &control,
                                      QThreadPool &workers)
{
    std::vector<std::vector<SweepLine>> byPositions;
    for (const int n : request.positions) {
        stopIfAsked(control);
        byPositions.push_back(sweepPortfolio(market, calendar, {n}, request.horizons, request.rules, request.split, &workers));
    }
    std::vector<SweepLine> lines;
    for (std::size_t h = 0; h < request.horizons.size(); ++h) {
        for (const std::vector<SweepLine> &ofPositions : byPositions)
            lines.push_back(ofPositions[h]);
    }
    return lines;
}

// The outcome stays while the window shows it: of a whole market's rows it
// keeps those of the stocks traded, which its tables and files name. The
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

} // namespace

PortfolioOutcome workPortfolio(const QStringList &files, const PortfolioRequest &request,
                               const PortfolioControl &control)
{
    PortfolioOutcome outcome;
    outcome.rules = request.rules;
    std::vector<DatedClose> closes;
    if (!request.benchmarkFile.isEmpty()) {
        try {
            closes = closesOfFile(request.benchmarkFile);
        } catch (const Failure &failure) {
            outcome.problem = failure.message();
            return outcome;
        }
    }
    // The scan's cache, as the command uses it: a folder scanned before is only read.
    const QStringList traded = tradedFiles(files, request.benchmarkFile);
    // Threads of the run's own: Qt paints large areas with help from its
    // global pool and waits for it, so a run there would hold up the window.
    QThreadPool workers;
    EveningsCache cache(FiguresCache::defaultPath(), traded, request.horizons);
    PortfolioMarket market = loadMarket(
        traded, request.horizons,
        [&](qsizetype done, qsizetype total) {
            stopIfAsked(control);
            if (control.progress)
                control.progress(done, total);
        },
        &cache, &workers);
    cache.save();
    stopIfAsked(control);
    outcome.errors = market.errors;
    outcome.warnings = market.warnings;
    const std::vector<QDate> calendar = market.calendar.calendar(request.from, request.to);
    if (calendar.empty()) {
        outcome.problem = PortfolioJob::tr("No day to trade: no file has 60 rows within the dates asked.");
        return outcome;
    }
    const std::vector<Money> benchmark =
        closes.empty() ? std::vector<Money>() : benchmarkSeries(closes, calendar, request.rules.account.capital);
    outcome.withBenchmark = !benchmark.empty();
    outcome.result = runPortfolio(market.stocks, market.records[0], calendar, benchmark, request.rules);
    outcome.report = portfolioReport(outcome.result, request.rules, outcome.withBenchmark);
    if (request.sweeps())
        outcome.sweep = sweepStoppably(market, calendar, request, control, workers);
    outcome.stocks = std::move(market.stocks);
    keepTradedRowsOnly(outcome);
    return outcome;
}
