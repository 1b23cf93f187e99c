// The command line, decided before any GUI application object exists:
// subcommands run with no display, as do the window's --help and
// --version; everything else starts the window, which may be given one
// price file to fill its fields from.
#pragma once

#include "events/eventslocation.h"

#include <QCommandLineOption>
#include <QString>
#include <QStringList>
#include <functional>

class QCommandLineOption;
class QCommandLineParser;

namespace commandline {

// Exit statuses of the command line.
constexpr int kSuccess = 0;
constexpr int kFileError = 1;
constexpr int kUsageError = 2;

using Command = int (*)(int &argc, char **argv);

// What runs without the window, or nullptr when the window starts.
Command withoutWindow(int argc, char **argv);

// Help or version as the arguments ask, and exit; a bad usage returns.
int showInformation(QCommandLineParser &parser, const QStringList &arguments);

// A subcommand's frame: the application object, the locale and the
// floating-point environment, then its arguments parsed as describe lays
// them out. Help, version, bad usage, a missing FILE and folders without
// price files end it here; otherwise run gets the parser, the price files
// named (each folder replaced by its own) and where their events lie.
using Describe = void (*)(QCommandLineParser &parser);
// What every subcommand's describe lays out: the description, help,
// version, the subcommand's own options, its name and FILE|FOLDER...
void describeSubcommand(QCommandLineParser &parser, const QString &name, const QString &description,
                        const QList<QCommandLineOption> &options);
using Run =
    std::function<int(const QCommandLineParser &parser, const QStringList &files, const events::Location &where)>;
// Whether --a-shares keeps only A shares among the files run gets: the
// portfolio gets every class, to find its benchmark among them, and trades
// only A shares itself.
enum class FileChoice { AsAsked, EveryClass };
int runSubcommand(int &argc, char **argv, Describe describe, const Run &run, FileChoice choice = FileChoice::AsAsked);

// The option as described in the language the program speaks: options
// are declared before the translations are loaded.
QCommandLineOption described(QCommandLineOption option, const QString &description);

// The window's arguments after the application took its own: false with
// a message on standard error when they make no sense; file is the price
// file to fill the fields from, or empty.
bool windowArguments(const QStringList &arguments, QString &file);
// The same, and whether --scan asks for the scan window.
bool windowArguments(const QStringList &arguments, QString &file, bool &scan);

} // namespace commandline
