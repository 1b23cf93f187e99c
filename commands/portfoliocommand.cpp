/*
 * Trades the named price files as one account and reports either one full run or a sweep over
 * lists of positions and horizons. The arguments become a request, the preferences first and the
 * options over them; then the output files are opened and the benchmark is looked up, so that bad
 * input ends the command before the long work. workPortfolio does that work, and its outcome is
 * turned into text, gathered in a FilesReport, and CSV files. The report is printed last, and its
 * errors decide the exit status.
 */
#include "portfoliocommand.h"

#include "accountoptions.h"
#include "commandline.h"
#include "commandsettings.h"
#include "filesreport.h"
#include "progressline.h"
#include "terminaltext.h"

#include "events/eventslocation.h"
#include "portfolio/benchmarkfile.h"
#include "portfolio/nextdayorderscsv.h"
#include "portfolio/nextdayorderstext.h"
#include "portfolio/portfoliobounds.h"
#include "portfolio/portfoliocsv.h"
#include "portfolio/portfoliowork.h"
#include "scan/figurescache.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>

#include <functional>
#include <map>
#include <memory>
#include <tuple>

namespace {

struct PortfolioCommand
{
    Q_DECLARE_TR_FUNCTIONS(PortfolioCommand)
};

// The option objects are kept as members so that declaring, reading and writing all refer to the
// same names. Their texts pass through tr() when the object is constructed.
struct Options
{
    QCommandLineOption positions{QStringLiteral("positions"),
                                 PortfolioCommand::tr("Stocks held at most, each bought with equity / N (default %1); "
                                                      "a list such as 1,3,5 sweeps.")
                                     .arg(portfoliobounds::kPositions.byDefault),
                                 QStringLiteral("N"), QString::number(portfoliobounds::kPositions.byDefault)};
    QCommandLineOption horizon{QStringLiteral("horizon"),
                               PortfolioCommand::tr("Rows after the day of a prediction that its buy order stays valid "
                                                    "(default %1); a list such as 5,10,20 sweeps.")
                                   .arg(portfoliobounds::kHorizon.byDefault),
                               QStringLiteral("N"), QString::number(portfoliobounds::kHorizon.byDefault)};
    QCommandLineOption minTrades{QStringLiteral("min-trades"),
                                 PortfolioCommand::tr("Closed predictions a stock needs in its track record to be "
                                                      "bought (default %1).")
                                     .arg(portfoliobounds::kMinimumTrades.byDefault),
                                 QStringLiteral("M"), QString::number(portfoliobounds::kMinimumTrades.byDefault)};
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
    QCommandLineOption orders{QStringLiteral("orders"),
                              PortfolioCommand::tr("Write the next trading day's orders, left by the last day, as CSV "
                                                   "to this file; with lists, the first combination's."),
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
    // Built on the first call, not at program start, so the texts take the language loaded at that
    // moment and keep it; later calls return the same object.
    static const Options kOptions;
    return kOptions;
}

// Each member of Options has to be handed over here: the code below asks the parser about them,
// and isSet on an option never added answers false, as if the user had not given it.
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
            + QList<QCommandLineOption>{o.benchmark, o.from, o.to, o.trades, o.equity, o.monthly, o.sweep, o.split, o.orders,
                                         o.noCache});
}

// An option not given counts as success and leaves date as it was. A given one must be a real ISO
// day: 2024-02-30 makes an invalid date and returns false.
bool readDate(const QCommandLineParser &parser, const QCommandLineOption &option, QDate &date)
{
    if (!parser.isSet(option))
        return true;
    date = QDate::fromString(parser.value(option), Qt::ISODate);
    return date.isValid();
}

// Each list of the option given, within its bound.
bool readLists(const QCommandLineParser &parser, PortfolioRequest &request, QString &problem)
{
    const Options &o = options();
    for (const auto &[option, bound, values] :
         {std::tuple{&o.positions, &portfoliobounds::kPositions, &request.positions},
          std::tuple{&o.horizon, &portfoliobounds::kHorizon, &request.horizons}}) {
        // A list not given keeps the one value that readRequest took from the preferences.
        // Positions are checked first, so when both lists are bad the message is about positions.
        if (parser.isSet(*option) && !portfoliobounds::readCountList(parser.value(*option), *bound, *values)) {
            problem = accountoptions::optionError(parser, *option, portfoliobounds::listNeed(*bound));
            return false;
        }
    }
    return true;
}

// Returns an empty string when the request is good, else the message to print, which the caller
// answers with the usage status. The preferences are filled in first because a missing option
// leaves its field alone; read in the other order they would overwrite the options.
QString readRequest(const QCommandLineParser &parser, PortfolioRequest &request)
{
    const Options &o = options();
    // The trader's preferences, each option given overriding its own.
    const Preferences preferences = commandsettings::read();
    request.rules.account = preferences.account;
    // A preference is a single count, so it becomes a list of one; only an option can bring
    // several.
    request.positions = {preferences.positions};
    request.horizons = {preferences.account.horizon};
    request.rules.minTrades = preferences.minimumTrades;
    QString problem = accountoptions::read(parser, request.rules.account);
    // The lists are read only when the account options were good, and readLists puts its own
    // message into problem, so either failure leaves through the same return.
    if (!problem.isEmpty() || !readLists(parser, request, problem))
        return problem;
    const CountBound &minimum = portfoliobounds::kMinimumTrades;
    if (parser.isSet(o.minTrades) && !portfoliobounds::readCount(parser.value(o.minTrades), minimum, request.rules.minTrades))
        return accountoptions::optionError(parser, o.minTrades, portfoliobounds::need(minimum));
    const QString date = PortfolioCommand::tr("a date such as 2024-01-31");
    for (const auto &[option, value] : {std::pair{&o.from, &request.from}, std::pair{&o.to, &request.to},
                                        std::pair{&o.split, &request.split}}) {
        if (!readDate(parser, *option, *value))
            return accountoptions::optionError(parser, *option, date);
    }
    // The single-run rules take the first of each list: --positions 3,5 with --horizon 10,20 gives
    // 3 positions and a horizon of 10. This has to follow readLists, or the rules would keep the
    // preferences while the lists hold the options.
    request.rules.positions = request.positions.front();
    request.rules.account.horizon = request.horizons.front();
    request.sweepAsked = parser.isSet(o.sweep);
    // Asked only now that both lists and sweepAsked are set. The full run and the sweep exclude
    // each other here: the first combination is reported in full only when nothing is swept.
    request.firstRun = !request.sweeps();
    // The request is judged as a whole last, once every field has its final value. The refusal
    // comes without a line end, which is added here.
    const QString refused = portfolioRefusal(request);
    return refused.isEmpty() ? QString() : refused + u'\n';
}

// The files asked for, opened before any work and put in place at the end.
class OutputFiles
{
public:
    // QSaveFile writes to a temporary file and replaces the target only on commit. A command that
    // ends early therefore leaves an existing file of that name untouched, although it was opened
    // here.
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
            // The key is the option's first name, the same that write() looks up. The pointer is
            // needed because a QSaveFile can be neither copied nor moved.
            files_[option.names().constFirst()] = std::move(file);
        }
        return true;
    }

    // Does nothing for an option not given, and bytes is called only after that check, so no CSV
    // is built that nobody asked for. Call it once per option, since a commit ends the file.
    void write(const QCommandLineOption &option, const std::function<QByteArray()> &bytes, FilesReport &report)
    {
        const auto found = files_.find(option.names().constFirst());
        if (found == files_.end())
            return;
        QSaveFile &file = *found->second;
        const QByteArray text = bytes();
        // A short write or a failed commit becomes an error line in the report, and so exit status
        // 1; the other outputs are still written.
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

// Adds the text of a single full run and writes the files that belong to it. The orders are worked
// out once, so the printed ones and those in the CSV are the same.
void reportRun(const PortfolioOutcome &outcome, OutputFiles &outputs, FilesReport &report)
{
    const Options &o = options();
    const PortfolioResult &result = outcome.result;
    const std::vector<NextDayOrder> orders = nextDayOrders(outcome.stocks, result.evening, outcome.rules.account);
    report.addText(portfolioHeadline(qsizetype(outcome.stocks.size()), result, outcome.rules) + u'\n'
                   + portfolioReportText(result, outcome.report) + u'\n' + nextDayOrdersText(orders));
    outputs.write(o.trades, [&] { return portfolioTradesCsv(outcome.stocks, result); }, report);
    outputs.write(o.equity, [&] { return portfolioEquityCsv(result, outcome.withBenchmark); }, report);
    outputs.write(o.monthly, [&] { return monthlyReturnsCsv(outcome.report.figures.monthly); }, report);
    outputs.write(o.orders, [&] { return nextDayOrdersCsv(orders); }, report);
}

// The benchmark's file among those named, or why there is none.
bool findBenchmark(const QCommandLineParser &parser, const QStringList &files, PortfolioRequest &request)
{
    const Options &o = options();
    // No benchmark asked for is no error; the request then keeps its benchmarkFile as it was.
    if (!parser.isSet(o.benchmark))
        return true;
    request.benchmarkFile = benchmarkFile(parser.value(o.benchmark), files);
    if (request.benchmarkFile.isEmpty()) {
        terminaltext::printError(PortfolioCommand::tr("No benchmark file %1.\n").arg(parser.value(o.benchmark)));
        return false;
    }
    return true;
}

// Bad options return the usage status, while an output that cannot be opened or a benchmark not
// found returns the file error status. After the work the status comes from the report alone.
int portfolioNamed(const QCommandLineParser &parser, const QStringList &files, const events::Location &where)
{
    const Options &o = options();
    PortfolioRequest request;
    const QString problem = readRequest(parser, request);
    if (!problem.isEmpty()) {
        terminaltext::printError(problem);
        return commandline::kUsageError;
    }
    OutputFiles outputs;
    // An output path that cannot be written shows up here, not after every file has been analysed.
    // When opening fails the benchmark is not looked for, so only one message appears.
    if (!outputs.open(parser, {o.trades, o.equity, o.monthly, o.sweep, o.orders}) || !findBenchmark(parser, files, request))
        return commandline::kFileError;
    PortfolioControl control;
    ProgressLine progress;
    control.progress = [&](qsizetype done, qsizetype total) { progress.update(done, total); };
    // The empty path is how --no-cache is passed on to the work.
    const QString cachePath = parser.isSet(o.noCache) ? QString() : FiguresCache::defaultPath();
    const PortfolioOutcome outcome = workPortfolio(files, request, cachePath, where, control);
    // Clears the progress line before anything else is printed, or the first warning would be
    // written onto it.
    progress.finish();
    FilesReport report;
    if (outcome.passedOver > 0)
        report.addText(passedOverText(outcome.passedOver) + u'\n');
    // Warnings go straight to standard error and leave the exit status alone. The errors below are
    // gathered in the report, where a single one makes the status 1.
    for (const QString &warning : outcome.warnings)
        terminaltext::printError(warning + u'\n');
    for (const QString &error : outcome.errors)
        report.addError(error);
    // A problem of the whole run ends it before any result is used. No output is committed, so the
    // files opened above are dropped and their targets stay as they were.
    if (!outcome.problem.isEmpty()) {
        report.addError(outcome.problem);
        return report.print();
    }
    if (request.firstRun)
        reportRun(outcome, outputs, report);
    if (request.sweeps()) {
        report.addText(sweepText(outcome.sweep));
        outputs.write(o.sweep, [&] { return sweepCsv(outcome.sweep); }, report);
        // A sweep's orders are its first combination's.
        if (!request.firstRun)
            outputs.write(o.orders, [&] {
                // request.rules.account carries the first horizon of the list, which fits the
                // evening of the first combination. write() calls this only when --orders was
                // given, so front() is not touched otherwise.
                return nextDayOrdersCsv(nextDayOrders(outcome.stocks, outcome.sweep.front().evening,
                                                      request.rules.account));
            }, report);
    }
    return report.print();
}

} // namespace

int runPortfolio(int &argc, char **argv)
{
    // With EveryClass, --a-shares does not remove an index such as sh000300 from the files, so
    // findBenchmark can still find it by its code.
    return commandline::runSubcommand(argc, argv, describe, portfolioNamed, commandline::FileChoice::EveryClass);
}
