#include "portfoliocommand.h"

#include "accountoptions.h"
#include "commandline.h"
#include "commandsettings.h"
#include "filesreport.h"
#include "progressline.h"
#include "terminaltext.h"

#include "platform/failure.h"
#include "portfolio/benchmark.h"
#include "portfolio/benchmarkfile.h"
#include "portfolio/portfoliocsv.h"
#include "portfolio/portfolioinput.h"
#include "portfolio/portfolioreport.h"
#include "portfolio/portfoliosweep.h"
#include "scan/eveningscache.h"
#include "scan/figurescache.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>

#include <functional>
#include <map>
#include <memory>

namespace {

struct PortfolioCommand
{
    Q_DECLARE_TR_FUNCTIONS(PortfolioCommand)
};

struct Options
{
    QCommandLineOption positions{QStringLiteral("positions"),
                                 PortfolioCommand::tr("Stocks held at most, each bought with equity / N (default %1); "
                                                      "a list such as 1,3,5 sweeps.")
                                     .arg(PortfolioRules::kDefaultPositions),
                                 QStringLiteral("N"), QString::number(PortfolioRules::kDefaultPositions)};
    QCommandLineOption horizon{QStringLiteral("horizon"),
                               PortfolioCommand::tr("Rows after the day of a prediction that its buy order stays valid "
                                                    "(default %1); a list such as 5,10,20 sweeps.")
                                   .arg(AccountRules::kDefaultHorizon),
                               QStringLiteral("N"), QString::number(AccountRules::kDefaultHorizon)};
    QCommandLineOption minTrades{QStringLiteral("min-trades"),
                                 PortfolioCommand::tr("Closed predictions a stock needs in its track record to be "
                                                      "bought (default %1).")
                                     .arg(PortfolioRules::kDefaultMinTrades),
                                 QStringLiteral("M"), QString::number(PortfolioRules::kDefaultMinTrades)};
    QCommandLineOption benchmark{QStringLiteral("benchmark"),
                                 PortfolioCommand::tr("The benchmark: a price file, or the code of a file named, such "
                                                      "as sh000300."),
                                 QStringLiteral("FILE|CODE")};
    QCommandLineOption from{QStringLiteral("from"), PortfolioCommand::tr("First day traded (yyyy-mm-dd)."),
                            QStringLiteral("DATE")};
    QCommandLineOption to{QStringLiteral("to"), PortfolioCommand::tr("Last day traded (yyyy-mm-dd)."),
                          QStringLiteral("DATE")};
    QCommandLineOption trades{QStringLiteral("trades"),
                              PortfolioCommand::tr("Write every position as a CSV row to this file."),
                              QStringLiteral("OUT.csv")};
    QCommandLineOption equity{QStringLiteral("equity"),
                              PortfolioCommand::tr("Write each day's cash, positions, equity and benchmark as CSV to "
                                                   "this file."),
                              QStringLiteral("OUT.csv")};
    QCommandLineOption monthly{QStringLiteral("monthly"),
                               PortfolioCommand::tr("Write the monthly returns as CSV to this file."),
                               QStringLiteral("OUT.csv")};
    QCommandLineOption sweep{QStringLiteral("sweep"),
                             PortfolioCommand::tr("Write the sweep's line of each combination as CSV to this file."),
                             QStringLiteral("OUT.csv")};
    QCommandLineOption noCache{QStringLiteral("no-cache"),
                               PortfolioCommand::tr("Analyse every file again, without the cache in %1.")
                                   .arg(FiguresCache::defaultPath())};
    QCommandLineOption split{QStringLiteral("split"),
                             PortfolioCommand::tr("Give each combination's figures before this day and from it on "
                                                  "(yyyy-mm-dd)."),
                             QStringLiteral("DATE")};
};

const Options &options()
{
    static const Options kOptions;
    return kOptions;
}

void describe(QCommandLineParser &parser)
{
    const Options &o = options();
    commandline::describeSubcommand(
        parser, QStringLiteral("portfolio"),
        PortfolioCommand::tr(
            "The price files traded as one account against a benchmark, day by day under the A-share rules.\n"
            "Each day held stocks are sold first (reached, else expired), then the orders are bought in the order\n"
            "placed, each with at most equity / N. Each evening the predicting stocks not held, with at least M\n"
            "closed predictions, are ranked by the lower bound of the 95 % Wilson interval of their track record\n"
            "and the best take the free places. Index files (sh000, sh880, sh881, sh999, sz399) are not traded.\n"
            "With lists for --positions and --horizon, one line per combination (the sweep).\n"
            "Each file's analysis is kept in the scan's cache; a file analysed before is only read.\n"
            "Exit status: 0 every file was read, 1 a file could not be read or written, 2 bad usage."),
        QList<QCommandLineOption>{o.positions, o.horizon, o.minTrades, accountoptions::capital()}
            + accountoptions::feeOptions()
            + QList<QCommandLineOption>{o.benchmark, o.from, o.to, o.trades, o.equity, o.monthly, o.sweep, o.split, o.noCache});
}

bool readDate(const QCommandLineParser &parser, const QCommandLineOption &option, QDate &date)
{
    if (!parser.isSet(option))
        return true;
    date = QDate::fromString(parser.value(option), Qt::ISODate);
    return date.isValid();
}

struct Request
{
    PortfolioRules rules;
    std::vector<int> positions;
    std::vector<int> horizons;
    QDate from;
    QDate to;
    QDate split;
};

QString readRequest(const QCommandLineParser &parser, Request &request)
{
    const Options &o = options();
    // The trader's preferences, each option given overriding its own.
    const Preferences preferences = commandsettings::read();
    request.rules.account = preferences.account;
    request.positions = {preferences.positions};
    request.horizons = {preferences.account.horizon};
    request.rules.minTrades = preferences.minimumTrades;
    QString problem = accountoptions::read(parser, request.rules.account);
    if (!problem.isEmpty())
        return problem;
    const QString numbers = PortfolioCommand::tr("whole numbers from 1 on, separated by commas");
    if (parser.isSet(o.positions) && !readCountList(parser.value(o.positions), request.positions))
        return accountoptions::optionError(parser, o.positions, numbers);
    if (parser.isSet(o.horizon) && !readCountList(parser.value(o.horizon), request.horizons))
        return accountoptions::optionError(parser, o.horizon, numbers);
    bool ok = true;
    if (parser.isSet(o.minTrades))
        request.rules.minTrades = parser.value(o.minTrades).toLongLong(&ok);
    if (!ok || request.rules.minTrades < 0)
        return accountoptions::optionError(parser, o.minTrades, PortfolioCommand::tr("a whole number from 0 on"));
    const QString date = PortfolioCommand::tr("a date such as 2024-01-31");
    for (const auto &[option, value] : {std::pair{&o.from, &request.from}, std::pair{&o.to, &request.to},
                                        std::pair{&o.split, &request.split}}) {
        if (!readDate(parser, *option, *value))
            return accountoptions::optionError(parser, *option, date);
    }
    request.rules.positions = request.positions.front();
    request.rules.account.horizon = request.horizons.front();
    return QString();
}

// The files asked for, opened before any work and put in place at the end.
class OutputFiles
{
public:
    bool open(const QCommandLineParser &parser, const QList<QCommandLineOption> &options)
    {
        for (const QCommandLineOption &option : options) {
            if (!parser.isSet(option))
                continue;
            auto file = std::make_unique<QSaveFile>(parser.value(option));
            if (!file->open(QIODevice::WriteOnly)) {
                terminaltext::printError(error(*file) + u'\n');
                return false;
            }
            files_[option.names().constFirst()] = std::move(file);
        }
        return true;
    }

    void write(const QCommandLineOption &option, const std::function<QByteArray()> &bytes, FilesReport &report)
    {
        const auto found = files_.find(option.names().constFirst());
        if (found == files_.end())
            return;
        QSaveFile &file = *found->second;
        const QByteArray text = bytes();
        if (file.write(text) != text.size() || !file.commit())
            report.addError(error(file));
    }

private:
    static QString error(const QSaveFile &file)
    {
        return PortfolioCommand::tr("Cannot write %1: %2").arg(file.fileName(), file.errorString());
    }

    std::map<QString, std::unique_ptr<QSaveFile>> files_;
};

void reportRun(const PortfolioMarket &market, const std::vector<QDate> &calendar, const std::vector<Money> &benchmark,
               const PortfolioRules &rules, OutputFiles &outputs, FilesReport &report)
{
    const Options &o = options();
    const PortfolioResult result = runPortfolio(market.stocks, market.records[0], calendar, benchmark, rules);
    const bool withBenchmark = !benchmark.empty();
    const PortfolioReport figures = portfolioReport(result, rules, withBenchmark);
    report.addText(portfolioHeadline(qsizetype(market.stocks.size()), result, rules) + u'\n'
                   + portfolioReportText(result, figures));
    outputs.write(o.trades, [&] { return portfolioTradesCsv(market.stocks, result); }, report);
    outputs.write(o.equity, [&] { return portfolioEquityCsv(result, withBenchmark); }, report);
    outputs.write(o.monthly, [&] { return monthlyReturnsCsv(figures.figures.monthly); }, report);
}

int portfolioNamed(const QCommandLineParser &parser, const QStringList &files)
{
    const Options &o = options();
    Request request;
    const QString problem = readRequest(parser, request);
    if (!problem.isEmpty()) {
        terminaltext::printError(problem);
        return commandline::kUsageError;
    }
    OutputFiles outputs;
    if (!outputs.open(parser, {o.trades, o.equity, o.monthly, o.sweep}))
        return commandline::kFileError;
    FilesReport report;
    std::vector<DatedClose> closes;
    QString benchmark;
    if (parser.isSet(o.benchmark)) {
        benchmark = benchmarkFile(parser.value(o.benchmark), files);
        if (benchmark.isEmpty()) {
            terminaltext::printError(PortfolioCommand::tr("No benchmark file %1.\n").arg(parser.value(o.benchmark)));
            return commandline::kFileError;
        }
        try {
            closes = closesOfFile(benchmark);
        } catch (const Failure &failure) {
            terminaltext::printError(failure.message() + u'\n');
            return commandline::kFileError;
        }
    }
    const QStringList traded = tradedFiles(files, benchmark);
    std::unique_ptr<EveningsCache> cache;
    if (!parser.isSet(o.noCache))
        cache = std::make_unique<EveningsCache>(FiguresCache::defaultPath(), traded, request.horizons);
    ProgressLine progress;
    const PortfolioMarket market = loadMarket(
        traded, request.horizons, [&](qsizetype done, qsizetype total) { progress.update(done, total); }, cache.get());
    progress.finish();
    if (cache)
        cache->save();
    for (const QString &warning : market.warnings)
        terminaltext::printError(warning + u'\n');
    for (const QString &error : market.errors)
        report.addError(error);
    const std::vector<QDate> calendar = market.calendar.calendar(request.from, request.to);
    if (calendar.empty()) {
        report.addError(PortfolioCommand::tr("No day to trade: no file has 60 rows within the dates asked."));
        return report.print();
    }
    const std::vector<Money> benchmarkSeries =
        closes.empty() ? std::vector<Money>() : ::benchmarkSeries(closes, calendar, request.rules.account.capital);
    if (request.positions.size() == 1 && request.horizons.size() == 1 && !parser.isSet(o.split) && !parser.isSet(o.sweep)) {
        reportRun(market, calendar, benchmarkSeries, request.rules, outputs, report);
        return report.print();
    }
    const std::vector<SweepLine> lines =
        sweepPortfolio(market, calendar, request.positions, request.horizons, request.rules, request.split);
    report.addText(sweepText(lines));
    outputs.write(o.sweep, [&] { return sweepCsv(lines); }, report);
    return report.print();
}

} // namespace

int runPortfolio(int &argc, char **argv)
{
    return commandline::runSubcommand(argc, argv, describe, portfolioNamed);
}
