/*
 * Backtests each price file over its own history and prints a summary per file. backtestNamed
 * checks the horizon and sets up the optional trades file; backtest then receives the results file
 * by file through a callback, which adds to the report, the running total and the CSV together.
 * The trades file is opened before the work starts and put in place after the last result, so it
 * must outlive the whole run.
 */
#include "backtestcommand.h"

#include "accountoptions.h"
#include "commandline.h"
#include "commandsettings.h"
#include "filesreport.h"
#include "progressline.h"
#include "terminaltext.h"

#include "backtest/batch.h"
#include "backtest/summarytext.h"
#include "backtest/tradescsv.h"
#include "bars/watchlist.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>
#include <memory>

namespace {

struct BacktestCommand
{
    Q_DECLARE_TR_FUNCTIONS(BacktestCommand)
};

// The description is empty because no translator is installed yet at program start; describe adds
// it. With the default given here, parser.value yields kDefaultHorizon when --horizon is absent.
const QCommandLineOption kHorizon(QStringLiteral("horizon"), QString(), QStringLiteral("N"),
                                  QString::number(kDefaultHorizon));
const QCommandLineOption kTrades(QStringLiteral("trades"), QString(), QStringLiteral("OUT.csv"));

void describe(QCommandLineParser &parser)
{
    commandline::describeSubcommand(parser, QStringLiteral("backtest"), BacktestCommand::tr(
        "Backtest of the buy and sell points on each price file's own history. Every day with 59 days before it\n"
        "is analysed as the window would that evening; the orders of a prediction are valid on the next N rows.\n"
        "Bought on the first row whose low reaches the buy point: at the open if it opens there, else at the\n"
        "point. Sold on the first row whose high reaches the sell point, at the open if a later row opens there,\n"
        "else at the point; the buying row counts only after a buy at the open, as the order of a day's low and\n"
        "high is unknown: reached. Else sold at the close of row N: expired. Never bought: unfilled. Fewer than\n"
        "N rows left: open, in no rate. Success rate = reached / (reached + expired), 95% Wilson interval.\n"
        "One share, no fees, no taxes, no slippage beyond an opening gap; overlapping predictions each count.\n"
        "A FOLDER stands for its *.csv, *.txt and *.day files, sorted by name; in the charting software's layout\n"
        "(its install folder, vipdoc, a market's lday) for its day files by market (sh, sz, bj) and code.\n"
        "Exit status: 0 every file was read, 1 a file could not be read or written, 2 bad usage."),
        {commandline::described(
             kHorizon, BacktestCommand::tr("Rows after the day of a prediction that its orders stay valid (default %1).")
                           .arg(kDefaultHorizon)),
         commandline::described(kTrades, BacktestCommand::tr("Write every prediction as a CSV row to this file."))});
}

// The trades file, written as results come in and put in place at the end.
class TradesFile
{
public:
    explicit TradesFile(const QString &fileName) : file_(fileName) {}

    bool open()
    {
        if (!file_.open(QIODevice::WriteOnly))
            return false;
        // The writer needs an open device, so it is made only after a successful open; write must
        // not be called before that.
        csv_ = std::make_unique<TradesCsv>(file_);
        return true;
    }
    void write(const BacktestResult &result) { csv_->write(result); }
    // QSaveFile writes to a temporary file and renames it here. Without a commit, a file already
    // at that path stays as it was.
    bool commit() { return file_.commit(); }
    QString error() const { return BacktestCommand::tr("Cannot write %1: %2").arg(file_.fileName(), file_.errorString()); }

private:
    QSaveFile file_;
    // Declared after file_, so the writer is destroyed before the file it writes to.
    std::unique_ptr<TradesCsv> csv_;
};

// The files read, summed up for the closing summary.
struct Total
{
    BacktestSummary summary;
    qint64 rows = 0;
    qsizetype files = 0;
};

int backtest(const QStringList &files, int horizon, const events::Location &where, TradesFile *trades)
{
    // Opened first, so that a path that cannot be written is reported before time goes into the
    // backtests.
    if (trades && !trades->open()) {
        terminaltext::printError(trades->error() + u'\n');
        return commandline::kFileError;
    }
    FilesReport report;
    Total total;
    ProgressLine progress;
    qsizetype done = 0;
    backtestFiles(files, horizon, where, [&](const FileBacktest &file) {
        // Counts files with errors too, so the progress can reach the full number.
        progress.update(++done, files.size());
        // A failed file adds nothing to the total or the trades file, and the others still run.
        if (!file.error.isEmpty()) {
            report.addError(file.error);
            return;
        }
        report.addText(fileHeadline(file.fileName, file.result, horizon) + u'\n' + summaryText(file.result.summary)
                       + u'\n');
        total.summary.merge(file.result.summary);
        total.rows += qint64(file.result.rows.size());
        ++total.files;
        if (trades)
            trades->write(file.result);
    });
    progress.finish();
    // Counts only files that were read: of three files with two errors one is left, and a total
    // would just repeat its summary.
    if (total.files > 1)
        report.addText(totalHeadline(total.files, total.rows, horizon) + u'\n' + summaryText(total.summary) + u'\n');
    // Comes before print, so that a failed commit still gets into the report.
    if (trades && !trades->commit())
        report.addError(trades->error());
    return report.print();
}

int backtestNamed(const QCommandLineParser &parser, const QStringList &files, const events::Location &where)
{
    int horizon = 0;
    if (!commandsettings::readHorizon(parser, kHorizon.names().constFirst(), horizon)) {
        terminaltext::printError(BacktestCommand::tr("--horizon needs a whole number of rows from 1 on, not \"%1\".\n")
                                     .arg(parser.value(kHorizon)));
        return commandline::kUsageError;
    }
    // Owned here until backtest returns; a null pointer tells backtest that no CSV is wanted.
    std::unique_ptr<TradesFile> trades;
    if (parser.isSet(kTrades))
        trades = std::make_unique<TradesFile>(parser.value(kTrades));
    accountoptions::warnOfNotAShares(files);
    return backtest(files, horizon, where, trades.get());
}

} // namespace

int runBacktest(int &argc, char **argv)
{
    return commandline::runSubcommand(argc, argv, describe, backtestNamed);
}
