/*
 * Carries the scorecard subcommand from its command line to its exit status. The entry point at
 * the end hands describe and scorecardNamed to the shared subcommand runner; scorecardNamed turns
 * the parsed options into one ScorecardRequest, has it scored and passes the resulting Scorecard
 * to report. There the score is printed, the CSV written when asked for, and the exit status
 * worked out.
 */
#include "scorecardcommand.h"

#include "commandline.h"
#include "commandsettings.h"
#include "filesreport.h"
#include "terminaltext.h"

#include "log/historyfile.h"
#include "scorecard/scorecard.h"
#include "scorecard/scorecardcsv.h"
#include "scorecard/scorecardtext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>

namespace {

struct ScorecardCommand
{
    Q_DECLARE_TR_FUNCTIONS(ScorecardCommand)
};

// These objects are built before main runs, too early for a translator to be installed, so they
// carry no description; describe adds the translated texts.
const QCommandLineOption kLog(QStringLiteral("log"), QString(), QStringLiteral("FILE"));
const QCommandLineOption kHorizon(QStringLiteral("horizon"), QString(), QStringLiteral("N"));
const QCommandLineOption kSameDay(QStringLiteral("same-day"));
const QCommandLineOption kCsv(QStringLiteral("csv"), QString(), QStringLiteral("OUT.csv"));

void describe(QCommandLineParser &parser)
{
    commandline::describeSubcommand(parser, QStringLiteral("scorecard"), ScorecardCommand::tr(
        "Scores the predictions saved in the history file against the price files named. A prediction dated D\n"
        "is valid on the N rows after the stock's last row on or before D, and is worked on as the backtest\n"
        "works on the rule's: bought on the first row whose low reaches the buy point, sold on the first row\n"
        "whose high reaches the sell point. Reached, expired, unfilled or open; no data without a price file\n"
        "for the code or before its first row; unreadable when the date, code or points do not read. The same\n"
        "prediction saved again counts once. Beside the rates, the backtest's on the same stocks and days.\n"
        "The history file is only read.\n"
        "Exit status: 0 the history and the price files were read, 1 one could not be read or written, 2 bad usage."),
        {commandline::described(kLog, ScorecardCommand::tr("The history file (default log.txt in the current folder).")),
         commandline::described(kHorizon, ScorecardCommand::tr("Rows the orders stay valid (default: the preferences', else %1).")
                                              .arg(kDefaultHorizon)),
         commandline::described(kSameDay, ScorecardCommand::tr("The row dated D is the first valid row: predictions made before the open.")),
         commandline::described(kCsv, ScorecardCommand::tr("Write every prediction as a CSV row to this file."))});
}

int writeCsv(const QString &fileName, const Scorecard &card)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so after a
    // failed open or write an existing file of that name keeps its contents.
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(scorecardCsv(card)) >= 0 && file.commit())
        return commandline::kSuccess;
    terminaltext::printError(ScorecardCommand::tr("Cannot write %1: %2\n").arg(fileName, file.errorString()));
    return commandline::kFileError;
}

int report(const QCommandLineParser &parser, const Scorecard &card, int horizon)
{
    if (!card.error.isEmpty()) {
        terminaltext::printError(card.error + u'\n');
        return commandline::kFileError;
    }
    // A history without prediction lines is no failure: the message goes to standard error, the
    // status stays success, and no CSV is written even with --csv.
    if (card.linesRead == 0) {
        terminaltext::printError(ScorecardCommand::tr("The history file holds no prediction line: nothing to score.\n"));
        return commandline::kSuccess;
    }
    FilesReport files;
    for (const QString &error : card.ruleErrors)
        files.addError(error);
    files.addText(scorecardSummary(card, horizon));
    const int status = files.print();
    // The summary is already printed when the CSV is tried, so a failed write takes nothing from
    // the terminal; it only overrides the status that came from print().
    if (parser.isSet(kCsv) && writeCsv(parser.value(kCsv), card) != commandline::kSuccess)
        return commandline::kFileError;
    return status;
}

int scorecardNamed(const QCommandLineParser &parser, const QStringList &files, const events::Location &where)
{
    ScorecardRequest request;
    if (!commandsettings::readHorizon(parser, kHorizon.names().constFirst(), request.horizon)) {
        terminaltext::printError(ScorecardCommand::tr("--horizon needs a whole number of rows from 1 on, not \"%1\".\n")
                                     .arg(parser.value(kHorizon)));
        return commandline::kUsageError;
    }
    request.historyFile = parser.isSet(kLog) ? parser.value(kLog) : QString::fromLatin1(HistoryFile::kFileName);
    request.priceFiles = files;
    request.sameDay = parser.isSet(kSameDay);
    request.eventsLocation = where;
    request.dateSettings = localesettings::current();
    // The argument picks the overload: this call scores a request, whereas the runScorecard
    // defined below takes argc and argv. The horizon goes along separately because the summary is
    // given it beside the card.
    return report(parser, runScorecard(request), request.horizon);
}

} // namespace

int runScorecard(int &argc, char **argv)
{
    return commandline::runSubcommand(argc, argv, describe, scorecardNamed);
}
