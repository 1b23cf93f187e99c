/*
 * Runs the analysis over a list of price files from the command line. The shared subcommand runner
 * gets a function that declares the options and a callback that receives the parsed ones; the
 * callback passes them on as plain values. The whole list is analysed first, then the results are
 * printed in order, and the same results are formatted again for the history file if saving was
 * asked for.
 */
#include "analysecommand.h"

#include "commandline.h"
#include "progressline.h"
#include "terminaltext.h"

#include "bars/watchlist.h"
#include "log/historyfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

// Gives tr() a translation context, since the functions here belong to no class.
struct AnalyseCommand
{
    Q_DECLARE_TR_FUNCTIONS(AnalyseCommand)
};

// The same option objects are used to declare the options and to look them up after parsing, so
// each name is spelled once.
const QCommandLineOption kTrace(QStringLiteral("trace"));
const QCommandLineOption kSave(QStringLiteral("save"));

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        AnalyseCommand::tr("Runs the Analyse command on the ten fields of each price file's last day and prints one "
                       "line per file: the prediction line, or the stock code, a TAB and 不值得做 or the error.\n"
                       "A FOLDER stands for its *.csv and *.txt files, sorted by name.\n"
                       "Exit status: 0 every file was read, 1 a file could not be read, 2 bad usage."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        commandline::described(kTrace, AnalyseCommand::tr("Also print the trace lines, as the ticked 测试 box does.")));
    parser.addOption(commandline::described(
        kSave, AnalyseCommand::tr("Append the printed prediction (and trace) lines to log.txt, as 保存预测 does.")));
    parser.addPositionalArgument(QStringLiteral("analyse"), AnalyseCommand::tr("The command."));
    parser.addPositionalArgument(QStringLiteral("FILE"), AnalyseCommand::tr("Price files or folders of them."),
                                 QStringLiteral("FILE|FOLDER..."));
}

int analyse(const QStringList &files, int traceflag, bool save)
{
    ProgressLine progress;
    const std::vector<WatchResult> results = analyseWatchList(
        files, traceflag, [&](qsizetype done, qsizetype total) { progress.update(done, total); });
    // Progress is ended before the first result line is printed, so the two do not mix.
    progress.finish();
    int status = commandline::kSuccess;
    for (const WatchResult &result : results) {
        for (const QString &line : resultLines(result))
            terminaltext::printLine(line);
        // A file that could not be read sets the exit status but does not stop the loop, so the
        // results after it are still printed.
        if (!result.readError.isEmpty()) {
            terminaltext::printError(result.readError + u'\n');
            status = commandline::kFileError;
        }
    }
    if (save) {
        // Starts empty and is dropped after the call; nothing here reads it.
        QByteArrayList worklist;
        HistoryFile().save(worklist, displayText(results, traceflag));
    }
    return status;
}

} // namespace

int runAnalyse(int &argc, char **argv)
{
    return commandline::runSubcommand(argc, argv, describe, [](const QCommandLineParser &parser, const QStringList &files) {
        return analyse(files, parser.isSet(kTrace) ? 1 : 0, parser.isSet(kSave));
    });
}
