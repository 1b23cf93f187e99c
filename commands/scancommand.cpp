/*
 * Scans the named price files into one row each and prints them as a table, if asked also as CSV.
 * The horizon is settled first, because both the cache and the scan are given it. The scan takes
 * each file's backtest figures through a function, either worked out directly or fetched through
 * the cache. Names are filled into the finished rows before the table and the CSV are made from
 * them.
 */
#include "scancommand.h"

#include "commandline.h"
#include "commandsettings.h"
#include "progressline.h"
#include "terminaltext.h"

#include "backtest/backtest.h"
#include "scan/figurescache.h"
#include "scan/scan.h"
#include "scan/scannames.h"
#include "scan/scantable.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>

#include <memory>

namespace {

struct ScanCommand
{
    Q_DECLARE_TR_FUNCTIONS(ScanCommand)
};

QCommandLineOption horizonOption()
{
    return QCommandLineOption(QStringLiteral("horizon"),
                              ScanCommand::tr("Rows after the day of a prediction that its orders stay valid in the backtest "
                                 "(default %1).")
                                  .arg(kDefaultHorizon),
                              QStringLiteral("N"), QString::number(kDefaultHorizon));
}

QCommandLineOption csvOption()
{
    return QCommandLineOption(QStringLiteral("csv"), ScanCommand::tr("Also write the table to this CSV file (UTF-8)."),
                              QStringLiteral("OUT.csv"));
}

QCommandLineOption noCacheOption()
{
    return QCommandLineOption(QStringLiteral("no-cache"),
                              ScanCommand::tr("Work out every backtest again, without the cache in %1.")
                                  .arg(FiguresCache::defaultPath()));
}

void describe(QCommandLineParser &parser)
{
    commandline::describeSubcommand(parser, QStringLiteral("scan"),
        ScanCommand::tr("One row per price file: market, code, name, class, industry, last date and close, the verdict of the Analyse command "
           "on the last day (不值得做, 模式1, 模式2, the fault or the file's error), buy and sell point, 震幅, 差价, "
           "how far the last close lies above the buy point, the latest ex-rights gap among the last 60 rows, and "
           "the file's backtest: closed trades, success rate, its 95% Wilson interval, mean return.\n"
           "A day file's name and industry are today's, read from the name and industry files in T0002/hq_cache "
           "beside its vipdoc folder; the class follows from its market and code.\n"
           "Predictions first, by the interval's lower bound, highest first; then the rest by market and code.\n"
           "The backtests' figures are kept in a cache; only what changed in a file is worked out again.\n"
           "A FOLDER stands for its *.csv, *.txt and *.day files, sorted by name; in the charting software's "
           "layout (its install folder, vipdoc, a market's lday) for its day files by market (sh, sz, bj) and "
           "code.\n"
           "Exit status: 0 every file was read, 1 a file could not be read or written, 2 bad usage."),
        {horizonOption(), csvOption(), noCacheOption()});
}

// The chain stops at the first step that fails, and errorString then tells of that step. Without
// the commit nothing replaces a file already at that path.
bool writeCsv(const QString &fileName, const std::vector<ScanRow> &rows)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(scanCsv(rows)) >= 0 && file.commit())
        return true;
    terminaltext::printError(ScanCommand::tr("Cannot write %1: %2\n").arg(fileName, file.errorString()));
    return false;
}

int scan(const QCommandLineParser &parser, const QStringList &files, const events::Location &where)
{
    int horizon = 0;
    if (!commandsettings::readHorizon(parser, QStringLiteral("horizon"), horizon)) {
        terminaltext::printError(ScanCommand::tr("--horizon needs a whole number of rows from 1 on, not \"%1\".\n")
                                     .arg(parser.value(QStringLiteral("horizon"))));
        return commandline::kUsageError;
    }
    std::unique_ptr<FiguresCache> cache;
    // Without the cache every backtest is worked out directly; both sources have the same
    // signature, so scanFiles need not know which it got.
    FiguresSource figures = backtestFigures;
    if (!parser.isSet(QStringLiteral("no-cache"))) {
        cache = std::make_unique<FiguresCache>(FiguresCache::defaultPath(), horizon);
        // The horizon argument is ignored because the cache was built with the same one. The
        // lambda refers to cache, which must outlive the scan.
        figures = [&cache](const QString &fileName, int, const events::Location &where) {
            return cache->figures(fileName, where);
        };
    }
    ProgressLine progress;
    std::vector<ScanRow> rows = scanFiles(files, horizon, where, figures, [&](qsizetype done, qsizetype total) {
        progress.update(done, total);
    });
    progress.finish();
    StockNames names;
    // Works on the rows in place, so it has to come before the table and the CSV. Its warnings are
    // printed but do not change the exit status.
    nameScanRows(rows, names);
    for (const QString &warning : names.warnings())
        terminaltext::printError(warning + u'\n');
    // Saved before the rows' errors are looked at, so a file that failed does not cost the figures
    // of the others.
    if (cache)
        cache->save();
    int status = commandline::kSuccess;
    // The loop goes on after an error so that each failed file is named. Its row stays in the
    // table, and the status is 1 even if all the others were read.
    for (const ScanRow &row : rows) {
        if (!row.error.isEmpty()) {
            terminaltext::printError(row.error + u'\n');
            status = commandline::kFileError;
        }
    }
    terminaltext::printText(scanTable(rows));
    // The CSV is written even when some files failed; failing to write it also gives status 1.
    if (parser.isSet(QStringLiteral("csv")) && !writeCsv(parser.value(QStringLiteral("csv")), rows))
        status = commandline::kFileError;
    return status;
}

} // namespace

int runScan(int &argc, char **argv)
{
    // The file choice is left at its default, so --a-shares does narrow the files that scan gets.
    return commandline::runSubcommand(argc, argv, describe, scan);
}
