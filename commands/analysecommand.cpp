/*
 * Analyses the last day of each price file and prints the results. The files and parsed options
 * come from commandline::runSubcommand; analyseWatchList then does the whole list before anything
 * is reported. The same results feed both outputs: FilesReport for the terminal and, with --save,
 * a display log rebuilt in memory whose bytes go to the history file.
 */
#include "analysecommand.h"

#include "commandline.h"
#include "filesreport.h"
#include "progressline.h"

#include "bars/watchlist.h"
#include "log/displaylog.h"
#include "log/historyfile.h"
#include "log/textsurface.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

struct AnalyseCommand
{
    Q_DECLARE_TR_FUNCTIONS(AnalyseCommand)
};

// Made at program start, before a translator is installed, so they carry no text; describe
// registers copies with descriptions. isSet still finds the option, as it looks it up by name.
const QCommandLineOption kTrace(QStringLiteral("trace"));
const QCommandLineOption kSave(QStringLiteral("save"));

void describe(QCommandLineParser &parser)
{
    commandline::describeSubcommand(
        parser, QStringLiteral("analyse"),
        AnalyseCommand::tr("Runs the Analyse command on the ten fields of each price file's last day and prints one "
                           "line per file: the prediction line, or the stock code, a TAB and 不值得做 or the error.\n"
                           "A FOLDER stands for its *.csv, *.txt and *.day files, sorted by name; in the charting software's layout\n"
                           "(its install folder, vipdoc, a market's lday) for its day files by market (sh, sz, bj) and code.\n"
                           "Exit status: 0 every file was read, 1 a file could not be read, 2 bad usage."),
        {commandline::described(kTrace, AnalyseCommand::tr("Also print the trace lines, as the ticked 测试 box does.")),
         commandline::described(
             kSave, AnalyseCommand::tr("Append the printed prediction (and trace) lines to log.txt, as 保存预测 does."))});
}

// The display log's bytes after the results' lines were written to it in
// order, as the window's save would take them.
QByteArray displayText(const std::vector<WatchResult> &results, int traceflag)
{
    StringSurface surface;
    DisplayLog log(surface, traceflag);
    for (const WatchResult &result : results) {
        QStringList lines = result.analysis.lines;
        // Only a predicted result ends in a prediction line, and that line goes through mylog2
        // instead of mylog. takeLast needs a non-empty list, so a Predicted outcome must come with
        // at least one line.
        const bool predicted = result.readError.isEmpty() && result.analysis.outcome == FileAnalysis::Outcome::Predicted;
        const QString prediction = predicted ? lines.takeLast() : QString();
        for (const QString &line : lines)
            log.mylog(line);
        if (predicted)
            log.mylog2(prediction);
    }
    return log.wholeText();
}

int analyse(const QStringList &files, int traceflag, bool save, const events::Location &where)
{
    ProgressLine progress;
    const std::vector<WatchResult> results = analyseWatchList(
        files, traceflag, where, [&](qsizetype done, qsizetype total) { progress.update(done, total); });
    // The progress line is ended before the report prints.
    progress.finish();
    FilesReport report;
    for (const WatchResult &result : results) {
        // A file that could not be read still gets its lines in the report, besides its error.
        report.addLines(resultLines(result));
        if (!result.readError.isEmpty())
            report.addError(result.readError);
    }
    // The exit status is settled here, from the report alone; the save below has no part in it.
    const int status = report.print();
    if (save) {
        QByteArrayList worklist;
        HistoryFile().save(worklist, displayText(results, traceflag));
    }
    return status;
}

} // namespace

int runAnalyse(int &argc, char **argv)
{
    return commandline::runSubcommand(argc, argv, describe, [](const QCommandLineParser &parser, const QStringList &files,
                                                                  const events::Location &where) {
        return analyse(files, parser.isSet(kTrace) ? 1 : 0, parser.isSet(kSave), where);
    });
}
