// Project1: start-up of the stock decision tool.
#include "mainwindow/Unit1.h"
#include "application.h"
#include "backtestwindow/backtestlauncher.h"
#include "commands/commandline.h"
#include "mainwindow/pricefileloader.h"
#include "scanwindow/scanlauncher.h"
#include "uilanguage.h"

#include "platform/fpenv.h"
#include "platform/localesettings.h"

#include <QFileInfo>

int main(int argc, char *argv[])
{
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
    TForm1 form;
    PriceFileLoader loader(form);
    BacktestLauncher backtests(form, loader);
    ScanLauncher scans(form, loader, backtests);
    form.show();
    if (QFileInfo(file).isDir())
        scans.open(file);
    else if (scan)
        scans.ask();
    else if (!file.isEmpty())
        loader.load(file);
    return app.exec();
}
