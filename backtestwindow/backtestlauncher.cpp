/*
 * Opens a backtest window, by Ctrl+B or by a direct call. open() settles which file is meant and
 * passes it to openFile(), which computes the backtest and the account input with the same events
 * location and gives both to a new window. A standard exception on that way is reported and turned
 * into nullptr.
 */
#include "backtestlauncher.h"

#include "mainwindow/Unit1.h"
#include "widgets/application.h"
#include "backtestwindow.h"
#include "mainwindow/pricefileloader.h"

#include "account/fileaccount.h"
#include "backtest/filebacktest.h"
#include "settings/settingsfile.h"
#include "stocknames/stocknames.h"

#include <QGuiApplication>
#include <QShortcut>

namespace {

// A backtest of a long file takes a moment.
class WaitCursor
{
public:
    // Override cursors form a stack, so each set needs exactly one restore. The destructor gives
    // it even when an exception passes; a copy would restore twice and is therefore forbidden.
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

BacktestLauncher::BacktestLauncher(TForm1 &form, PriceFileLoader &loader) : QObject(&form), form_(form), loader_(loader)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), &form);
    connect(shortcut, &QShortcut::activated, this, &BacktestLauncher::open);
}

BacktestWindow *BacktestLauncher::open()
{
    if (loader_.lastFile().isEmpty())
        loader_.open();
    // Asked again, since the loader may have opened a file just now; still empty means there is
    // nothing to test.
    const QString fileName = loader_.lastFile();
    if (fileName.isEmpty())
        return nullptr;
    return openFile(fileName);
}

BacktestWindow *BacktestLauncher::openFile(const QString &fileName)
{
    try {
        // Declared inside the try block, so the normal cursor is back before the handler reports
        // an error.
        const WaitCursor waiting;
        // The settings as they are now: the preferences may have changed
        // since the last window.
        const Preferences preferences = settingsfile::readPreferences();
        const events::Location where = loader_.eventsLocation(preferences);
        const int horizon = preferences.account.horizon;
        BacktestResult result = backtestFile(fileName, horizon, where);
        AccountInput account = accountInputOfFile(fileName, where);
        // The name as its market folder has it today, read for this window.
        const QString name = StockNames().of(fileName).name;
        // The form is the parent, but the window also deletes itself when closed, so the pointer
        // returned is good only until then.
        auto *window = new BacktestWindow(std::move(result), std::move(account), fileName, name, horizon, &form_);
        window->show();
        return window;
    } catch (const std::exception &) {
        reportHandlerError();
    }
    return nullptr;
}
