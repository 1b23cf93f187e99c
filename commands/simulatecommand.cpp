#include "simulatecommand.h"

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
    QCommandLineOption capital{QStringLiteral("capital"),
                               SimulateCommand::tr("Cash at the start, in yuan (default %1).").arg(moneyText(AccountRules().capital)),
                               QStringLiteral("YUAN"), QStringLiteral("100000")};
    QCommandLineOption horizon{QStringLiteral("horizon"),
                               SimulateCommand::tr("Rows after the day of a prediction that its buy order stays valid (default %1).")
                                   .arg(AccountRules::kDefaultHorizon),
                               QStringLiteral("N"), QString::number(AccountRules::kDefaultHorizon)};
    QCommandLineOption commission{QStringLiteral("commission"),
                                  SimulateCommand::tr("Commission rate on both sides (default 0.00025)."), QStringLiteral("RATE"),
                                  QStringLiteral("0.00025")};
    QCommandLineOption minCommission{QStringLiteral("min-commission"),
                                     SimulateCommand::tr("Smallest commission of a trade, in yuan (default 5)."),
                                     QStringLiteral("YUAN"), QStringLiteral("5")};
    QCommandLineOption noStampDuty{QStringLiteral("no-stamp-duty"), SimulateCommand::tr("Pay no stamp duty on sells.")};
    QCommandLineOption noTransferFee{QStringLiteral("no-transfer-fee"), SimulateCommand::tr("Pay no transfer fee.")};
    QCommandLineOption trades{QStringLiteral("trades"), SimulateCommand::tr("Write every position as a CSV row to this file."),
                              QStringLiteral("OUT.csv")};
    QCommandLineOption equity{QStringLiteral("equity"),
                              SimulateCommand::tr("Write the equity of every row, beside buy-and-hold's, as CSV to this file."),
                              QStringLiteral("OUT.csv")};
};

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
        "A FOLDER stands for its *.csv, *.txt and *.day files, sorted by name; in the charting software's layout\n"
        "(its install folder, vipdoc, a market's lday) for its day files by market (sh, sz, bj) and code.\n"
        "Exit status: 0 every file was read, 1 a file could not be read or written, 2 bad usage."),
        {o.capital, o.horizon, o.commission, o.minCommission, o.noStampDuty, o.noTransferFee, o.trades, o.equity});
}

// A CSV file written as results come in and put in place at the end.
class CsvFile
{
public:
    CsvFile(const QString &fileName, QByteArray (*rows)(const AccountResult &), const QByteArray &header)
        : file_(fileName), rows_(rows), header_(header)
    {
    }

    bool open() { return file_.open(QIODevice::WriteOnly) && file_.write(header_) == header_.size(); }
    void write(const AccountResult &result) { file_.write(rows_(result)); }
    bool commit() { return file_.commit(); }
    QString error() const { return SimulateCommand::tr("Cannot write %1: %2\n").arg(file_.fileName(), file_.errorString()); }

private:
    QSaveFile file_;
    QByteArray (*rows_)(const AccountResult &);
    QByteArray header_;
};

using CsvFiles = std::vector<std::unique_ptr<CsvFile>>;

int simulate(const QStringList &files, const AccountRules &rules, CsvFiles &csvFiles)
{
    for (const auto &csv : csvFiles) {
        if (!csv->open()) {
            terminaltext::printError(csv->error());
            return commandline::kFileError;
        }
    }
    FilesReport report;
    ProgressLine progress;
    qsizetype done = 0;
    simulateFiles(files, rules, [&](const FileAccount &file) {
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
    for (const auto &csv : csvFiles) {
        if (!csv->commit())
            report.addError(csv->error().chopped(1));
    }
    return report.print();
}

// Whole units of 10^-decimals from a decimal text; "." is the point.
bool readOption(const QCommandLineParser &parser, const QCommandLineOption &option, int decimals, std::int64_t &units)
{
    const std::optional<std::int64_t> value =
        readDecimal(parser.value(option), u'.', decimals, ExtraDecimals::Reject);
    if (value)
        units = *value;
    return value.has_value();
}

QString optionError(const QCommandLineParser &parser, const QCommandLineOption &option, const QString &need)
{
    return SimulateCommand::tr("--%1 needs %2, not \"%3\".\n").arg(option.names().constFirst(), need, parser.value(option));
}

// The rules of the preferences with the options given over them, or the
// complaint about the first bad option.
QString readRules(const QCommandLineParser &parser, AccountRules &rules)
{
    const Options &o = options();
    const QString yuanNeeded = SimulateCommand::tr("an amount of yuan with at most two decimals");
    const auto fen = [](std::int64_t units) { return units % kUnitsPerFen == 0; };
    if (parser.isSet(o.capital)
        && (!readOption(parser, o.capital, kUnitDecimals, rules.capital) || !fen(rules.capital) || rules.capital <= 0))
        return optionError(parser, o.capital, yuanNeeded);
    bool ok = true;
    if (parser.isSet(o.horizon))
        rules.horizon = parser.value(o.horizon).toInt(&ok);
    if (!ok || rules.horizon < 1)
        return optionError(parser, o.horizon, SimulateCommand::tr("a whole number of rows from 1 on"));
    if (parser.isSet(o.commission)
        && (!readOption(parser, o.commission, kRateDecimals, rules.fees.commissionRate)
            || rules.fees.commissionRate >= kWholeRate))
        return optionError(parser, o.commission, SimulateCommand::tr("a rate below 1 with at most eight decimals"));
    if (parser.isSet(o.minCommission)
        && (!readOption(parser, o.minCommission, kUnitDecimals, rules.fees.minimumCommission)
            || !fen(rules.fees.minimumCommission)))
        return optionError(parser, o.minCommission, yuanNeeded);
    if (parser.isSet(o.noStampDuty))
        rules.fees.stampDuty = false;
    if (parser.isSet(o.noTransferFee))
        rules.fees.transferFee = false;
    return QString();
}

int simulateNamed(const QCommandLineParser &parser, const QStringList &files)
{
    AccountRules rules = commandsettings::read().account;
    const QString problem = readRules(parser, rules);
    if (!problem.isEmpty()) {
        terminaltext::printError(problem);
        return commandline::kUsageError;
    }
    CsvFiles csvFiles;
    if (parser.isSet(options().trades))
        csvFiles.push_back(std::make_unique<CsvFile>(parser.value(options().trades), tradesCsvRows, tradesCsvHeader()));
    if (parser.isSet(options().equity))
        csvFiles.push_back(std::make_unique<CsvFile>(parser.value(options().equity), equityCsvRows, equityCsvHeader()));
    return simulate(files, rules, csvFiles);
}

} // namespace

int runSimulate(int &argc, char **argv)
{
    return commandline::runSubcommand(argc, argv, describe, simulateNamed);
}
