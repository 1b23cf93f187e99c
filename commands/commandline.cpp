/*
 * Decides from the arguments whether the program runs without a window, and sets up each such run.
 * withoutWindow picks a command function, or null when none applies; windowArguments reads the
 * window's own options. The subcommands pass their describe and run functions to runSubcommand,
 * which creates the application, parses, finds the price files and only then calls run. Bad usage
 * and missing price files end with different exit statuses.
 */
#include "commandline.h"

#include "analysecommand.h"
#include "backtestcommand.h"
#include "commandsettings.h"
#include "simulatecommand.h"
#include "portfoliocommand.h"
#include "marketoptions.h"
#include "scancommand.h"
#include "scorecardcommand.h"
#include "terminaltext.h"
#include "startup/uilanguage.h"

#include "bars/marketfolders.h"
#include "bars/readnotes.h"

#include "platform/fpenv.h"
#include "platform/localesettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSet>

#include <cstring>

namespace commandline {

namespace {

struct CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

struct Subcommand
{
    const char *name;
    Command run;
};

// Each runs under a QCoreApplication of its own.
const Subcommand kSubcommands[] = {
    {"analyse", runAnalyse},
    {"backtest", runBacktest},
    {"simulate", runSimulate},
    {"scan", runScan},
    {"portfolio", runPortfolio},
    {"scorecard", runScorecard},
};

// Compared as whole arguments without a parser, so each spelling that should work without a window
// has to be listed here.
const QStringList kInformationOptions = {QStringLiteral("-h"), QStringLiteral("--help"), QStringLiteral("-?"),
                                         QStringLiteral("--help-all"), QStringLiteral("-v"),
                                         QStringLiteral("--version")};

// Shared by the help and by the real parsing of the window's arguments, so both know the same
// options.
void describeWindow(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        CommandLine::tr("Swing trade buy and sell points from the 5-day and 60-day averages.\n"
                        "With FILE, the input fields are filled from that price file; with FOLDER, the scan window "
                        "opens on its price files.\n\n"
                        "Without a window: %1 analyse [--trace] [--save] FILE|FOLDER...\n"
                        "                  %1 backtest [--horizon N] [--trades OUT.csv] FILE|FOLDER...\n"
                        "                  %1 simulate [--capital YUAN] [--horizon N] [--trades OUT.csv]\n"
                        "                           [--equity OUT.csv] [fee options] FILE|FOLDER...\n"
                        "                  %1 scan [--horizon N] [--csv OUT.csv] FILE|FOLDER...\n"
                        "                  %1 portfolio [--positions N] [--horizon N] [--benchmark FILE|CODE]\n"
                        "                           [--capital YUAN] [fee options] FILE|FOLDER...\n"
                        "                  %1 scorecard [--log FILE] [--horizon N] [--same-day] [--csv OUT.csv]\n"
                        "                           FOLDER|FILE...")
            .arg(QCoreApplication::applicationName()));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(QStringLiteral("scan"),
                                        CommandLine::tr("Open the scan window; without FOLDER, ask for one.")));
    parser.addPositionalArgument(QStringLiteral("FILE"), CommandLine::tr("A price file (CSV or text export), or a folder to scan."),
                                 QStringLiteral("[FILE|FOLDER]"));
}

// Each note once: a file read twice (its last rows, then all of it) says
// the same thing twice.
void printReadNotes()
{
    // The set of printed notes lives inside the sink itself, which is why the lambda is mutable;
    // it lasts as long as the sink does.
    readnotes::setSink([printed = QSet<QString>()](const QString &note) mutable {
        if (!printed.contains(note)) {
            printed.insert(note);
            terminaltext::printError(note + u'\n');
        }
    });
}

int windowInformation(int &argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT1_VERSION));
    uilanguage::install(app);
    QCommandLineParser parser;
    describeWindow(parser);
    return showInformation(parser, app.arguments());
}

} // namespace

int showInformation(QCommandLineParser &parser, const QStringList &arguments)
{
    // Parses even when the caller has already done so, as windowInformation comes here with a
    // parser that has seen no arguments.
    if (!parser.parse(arguments)) {
        terminaltext::printError(parser.errorText() + u'\n');
        return kUsageError;
    }
    // showVersion and showHelp end the process, so only a parse error returns from here. With both
    // options given, the version wins.
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    parser.showHelp(kSuccess);
}

void describeSubcommand(QCommandLineParser &parser, const QString &name, const QString &description,
                        const QList<QCommandLineOption> &options)
{
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(options);
    // Added first so the help shows the command's name before the files; runSubcommand drops the
    // same word from the arguments.
    parser.addPositionalArgument(name, CommandLine::tr("The command."));
    parser.addPositionalArgument(QStringLiteral("FILE"), CommandLine::tr("Price files or folders of them."),
                                 QStringLiteral("FILE|FOLDER..."));
}

int runSubcommand(int &argc, char **argv, Describe describe, const Run &run, FileChoice choice)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(PROJECT1_VERSION));
    localesettings::reload();
    // Has to come before describe, whose texts are translated as they are fetched.
    uilanguage::install(app);
    fpenv::reset();
    QCommandLineParser parser;
    describe(parser);
    marketoptions::add(parser);
    const QStringList arguments = app.arguments();
    // parse, unlike process, does not exit by itself, so errors and requests for information all
    // go through showInformation.
    if (!parser.parse(arguments) || parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version")))
        return showInformation(parser, arguments);
    // The first positional argument is the command's own name: analyse a.csv b.csv leaves a.csv
    // and b.csv.
    const QStringList names = parser.positionalArguments().mid(1);
    if (names.isEmpty()) {
        terminaltext::printError(CommandLine::tr("No price file named.\n") + parser.helpText());
        return kUsageError;
    }
    MarketFilter filter;
    QString problem;
    events::Location eventsLocation;
    // The second read runs only if the first succeeds, so problem holds the first complaint.
    if (!marketoptions::read(parser, filter, problem) || !marketoptions::read(parser, names, eventsLocation, problem)) {
        terminaltext::printError(problem + u'\n');
        return kUsageError;
    }
    // No --ex-rights: the folder of the settings, if one is set.
    if (eventsLocation.folder.isEmpty())
        eventsLocation.folder = commandsettings::exRightsFolder();
    // Set after the options are read, so it overrides whatever they chose.
    if (choice == FileChoice::EveryClass)
        filter.aSharesOnly = false;
    const QStringList files = priceFilesOf(names, filter);
    if (files.isEmpty()) {
        // Only folders were named, and none holds a price file.
        terminaltext::printError(CommandLine::tr("No price file (*.csv, *.txt, *.day) in %1.\n").arg(names.join(u' ')));
        return kFileError;
    }
    // The sink has to be in place before run starts on the files.
    printReadNotes();
    return run(parser, files, eventsLocation);
}

Command withoutWindow(int argc, char **argv)
{
    // Only the first argument can name a command, and it is compared before the information
    // options are looked for: analyse --help goes to runAnalyse, while --help alone gives the
    // window's help.
    if (argc > 1) {
        for (const Subcommand &subcommand : kSubcommands) {
            if (std::strcmp(argv[1], subcommand.name) == 0)
                return subcommand.run;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (kInformationOptions.contains(QString::fromLocal8Bit(argv[i])))
            return windowInformation;
    }
    return nullptr;
}

// Takes the option by value, so the shared constant passed in stays without a description.
QCommandLineOption described(QCommandLineOption option, const QString &description)
{
    option.setDescription(description);
    return option;
}

bool windowArguments(const QStringList &arguments, QString &file)
{
    // For callers with no use for --scan; the option is still accepted, and its value dropped.
    bool scan = false;
    return windowArguments(arguments, file, scan);
}

bool windowArguments(const QStringList &arguments, QString &file, bool &scan)
{
    QCommandLineParser parser;
    describeWindow(parser);
    if (!parser.parse(arguments) || parser.positionalArguments().size() > 1) {
        // Two or more positional arguments are reported as such even when the parser has an error
        // of its own.
        const QString problem = parser.positionalArguments().size() > 1 ? CommandLine::tr("Only one FILE fills the window.")
                                                                         : parser.errorText();
        terminaltext::printError(problem + u'\n' + parser.helpText());
        return false;
    }
    // Empty when no FILE was given. After a failure above, file and scan keep the values the
    // caller gave them.
    file = parser.positionalArguments().value(0);
    scan = parser.isSet(QStringLiteral("scan"));
    return true;
}

} // namespace commandline
