// Project1: start-up of the stock decision tool.
#include "Unit1.h"
#include "application.h"
#include "backtestlauncher.h"
#include "commandline.h"
#include "pricefileloader.h"
#include "uilanguage.h"

#include "platform/fpenv.h"
#include "platform/localesettings.h"

int main(int argc, char *argv[])
{
    fpenv::reset();
    if (const commandline::Command command = commandline::withoutWindow(argc, argv))
        return command(argc, argv);
    Application app(argc, argv);
    uilanguage::install(app);
    QString file;
    if (!commandline::windowArguments(QCoreApplication::arguments(), file))
        return commandline::kUsageError;
    localesettings::reload();
    TForm1 form;
    PriceFileLoader loader(form);
    BacktestLauncher backtests(form, loader);
    form.show();
    if (!file.isEmpty())
        loader.load(file);
    return app.exec();
}
