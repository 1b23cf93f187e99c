// Project1: start-up of the stock decision tool.
#include "widgets/application.h"
#include "commands/commandline.h"
#include "programwindows.h"
#include "startup/uilanguage.h"

#include "platform/fpenv.h"
#include "platform/localesettings.h"
#include "platform/memoryreuse.h"

#include <QFileInfo>

// Runs a command that needs no window and returns its exit code before an Application exists.
// Otherwise the window arguments are parsed, the windows created and shown, and the event loop
// entered.
int main(int argc, char *argv[])
{
    memoryreuse::keepFreedBlocks();
    fpenv::reset();
    if (const commandline::Command command = commandline::withoutWindow(argc, argv))
        return command(argc, argv);
    Application app(argc, argv);
    uilanguage::install(app);
    QString file;
    bool scan = false;
    if (!commandline::windowArguments(QCoreApplication::arguments(), file, scan))
        return commandline::kUsageError;
    localesettings::reload();
    ProgramWindows windows;
    windows.window.show();
    // A folder opens as a scan whether or not scan is set; with scan set, a path that is not a
    // folder is passed over and the user is asked.
    if (QFileInfo(file).isDir())
        windows.scans.open(file);
    else if (scan)
        windows.scans.ask();
    else if (!file.isEmpty())
        windows.loader.load(file);
    return app.exec();
}
