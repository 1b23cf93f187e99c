/*
 * Simulates an account for each price file named and reports the results as text, with positions
 * and equity as CSV on request. Control passes from the runner to simulateNamed, which lays the
 * command line's options over the preferences, prepares a CsvFile for each output asked for and
 * calls simulate. That function opens the outputs, takes the results one by one in a callback, and
 * commits the outputs at the end. The exit status comes from the collected report, unless a bad
 * option or an output that does not open ends the run early.
 */
#include "simulatecommand.h"

#include "accountoptions.h"
#include "commandline.h"
#include "commandsettings.h"
#include "filesreport.h"
#include "progressline.h"
#include "terminaltext.h"

#include "account/accountcsv.h"
#include "account/batch.h"
#include "account/reporttext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace {

struct SimulateCommand
{
    Q_DECLARE_TR_FUNCTIONS(SimulateCommand)
};

struct Options
{
    QCommandLineOption horizon{QStringLiteral("horizon"),
                               SimulateCommand::tr("Rows after the day of a prediction that its buy order stays valid (default %1).")
                                   .arg(AccountRules::kDefaultHorizon),
                               QStringLiteral("N"), QString::number(AccountRules::kDefaultHorizon)};
    QCommandLineOption trades{QStringLiteral("trades"), SimulateCommand::tr("Write every position as a CSV row to this file."),
                              QStringLiteral("OUT.csv")};
    QCommandLineOption equity{QStringLiteral("equity"),
                              SimulateCommand::tr("Write the equity of every row, beside buy-and-hold's, as CSV to this file."),
                              QStringLiteral("OUT.csv")};
};

// Built on the first call rather than at program start, because the descriptions go through tr().
// They keep the language of that moment, and describing and reading the options share the same
// objects.
const Options &options()
{
    static const Options kOptions;
    return kOptions;
}

void describe(QCommandLineParser &parser)
{
    const Options &o = options();
    commandline::describeSubcommand(parser, QStringLiteral("simulate"), SimulateCommand::tr(
        "An account that follows every prediction of each price file under the A-share rules, beside buy-and-hold.\n"
        "A prediction places a buy order at the buy point, valid on the next N rows, while no shares are held.\n"
        "Bought at the open when it opens at or below the point, else at the point; as many shares as the cash\n"
        "pays in lots of 100 (STAR: any number from 200). Sold from the next row on (T+1) when the high reaches\n"
        "the sell point, else at the close of the last valid row. No trade on a row locked at its price limit.\n"
        "Fees: commission, stamp duty on sells, transfer fee, each rounded half up to the fen.\n"
        "A day file's ex-rights events scale the points of orders and positions and pay bonus shares and dividends\n"
        "after tax; a day the backtest leaves out for a price gap without an event places no order.\n"
        "A FOLDER stands for its *.csv, *.txt and *.day files, sorted by name; in the charting software's layout\n"
        "(its install folder, vipdoc, a market's lday) for its day files by market (sh, sz, bj) and code.\n"
        "Exit status: 0 every file was read, 1 a file could not be read or written, 2 bad usage."),
        QList<QCommandLineOption>{accountoptions::capital(), o.horizon} + accountoptions::feeOptions()
            + QList<QCommandLineOption>{o.trades, o.equity});
}

// A CSV file written as results come in and put in place at the end.
class CsvFile
{
public:
    // The row function is what tells a trades file from an equity file; the rest is common to
    // both. The header is only stored here and goes out in open().
    CsvFile(const QString &fileName, QByteArray (*rows)(const AccountResult &), const QByteArray &header)
        : file_(fileName), rows_(rows), header_(header)
    {
    }

    bool open() { return file_.open(QIODevice::WriteOnly) && file_.write(header_) == header_.size(); }
    // The outcome is not checked for each result: QSaveFile remembers a failed write, and commit()
    // then returns false and leaves the target as it was.
    void write(const AccountResult &result) { file_.write(rows_(result)); }
    bool commit() { return file_.commit(); }
    QString error() const { return SimulateCommand::tr("Cannot write %1: %2\n").arg(file_.fileName(), file_.errorString()); }

private:
    QSaveFile file_;
    QByteArray (*rows_)(const AccountResult &);
    QByteArray header_;
};

using CsvFiles = std::vector<std::unique_ptr<CsvFile>>;

int simulate(const QStringList &files, const AccountRules &rules, const events::Location &where, CsvFiles &csvFiles)
{
    // Outputs are opened before the first account is simulated, so a target that cannot be written
    // ends the run at once instead of after a long batch. Files opened earlier in this loop are
    // dropped uncommitted.
    for (const auto &csv : csvFiles) {
        if (!csv->open()) {
            terminaltext::printError(csv->error());
            return commandline::kFileError;
        }
    }
    FilesReport report;
    ProgressLine progress;
    qsizetype done = 0;
    // The callback changes the counter, the report and the CSV files without a lock, so it must
    // not run on two threads at once. A file with an error still advances the progress, but adds
    // no text and no CSV rows.
    simulateFiles(files, rules, where, [&](const FileAccount &file) {
        progress.update(++done, files.size());
        if (!file.error.isEmpty()) {
            report.addError(file.error);
            return;
        }
        report.addText(reportHeadline(QFileInfo(file.fileName).fileName(), file.result) + u'\n'
                       + reportText(reportLines(file.result, accountReport(file.result))) + u'\n');
        for (const auto &csv : csvFiles)
            csv->write(file.result);
    });
    progress.finish();
    // Reached even when some price files failed, so the CSV files then hold the rows of the
    // others. error() ends in a newline meant for printError, which is cut off before the message
    // joins the report.
    for (const auto &csv : csvFiles) {
        if (!csv->commit())
            report.addError(csv->error().chopped(1));
    }
    return report.print();
}

// The rules of the preferences with the options given over them, or the
// complaint about the first bad option.
QString readRules(const QCommandLineParser &parser, AccountRules &rules)
{
    bool ok = true;
    // The option has a default value, so value() would return one even when the option is absent
    // and would replace the preferences' horizon; isSet keeps the two apart. The check below
    // covers both sources: "ten" fails through ok, 0 through the range.
    if (parser.isSet(options().horizon))
        rules.horizon = parser.value(options().horizon).toInt(&ok);
    if (!ok || rules.horizon < 1)
        return accountoptions::optionError(parser, options().horizon,
                                           SimulateCommand::tr("a whole number of rows from 1 on"));
    return accountoptions::read(parser, rules);
}

int simulateNamed(const QCommandLineParser &parser, const QStringList &files, const events::Location &where)
{
    AccountRules rules = commandsettings::read().account;
    const QString problem = readRules(parser, rules);
    if (!problem.isEmpty()) {
        terminaltext::printError(problem);
        return commandline::kUsageError;
    }
    // Held by pointer because a QSaveFile can be neither copied nor moved, which a growing vector
    // of plain CsvFile objects would need.
    CsvFiles csvFiles;
    if (parser.isSet(options().trades))
        csvFiles.push_back(std::make_unique<CsvFile>(parser.value(options().trades), tradesCsvRows, tradesCsvHeader()));
    if (parser.isSet(options().equity))
        csvFiles.push_back(std::make_unique<CsvFile>(parser.value(options().equity), equityCsvRows, equityCsvHeader()));
    accountoptions::warnOfNotAShares(files);
    return simulate(files, rules, where, csvFiles);
}

} // namespace

int runSimulate(int &argc, char **argv)
{
    return commandline::runSubcommand(argc, argv, describe, simulateNamed);
}
