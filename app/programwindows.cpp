/*
 * Wires the main window's menu commands to the loader, the backtest launcher and the scan
 * launcher, and opens the scorecard itself. Each menu command is a lambda that captures this and
 * reaches the other members when it is called, so the object must stay at one address while the
 * window can still call them. The last scanned folder is looked up at each use, so a scan made
 * meanwhile counts.
 */
#include "programwindows.h"

#include "backtestwindow/accountpage.h"
#include "backtestwindow/backtestwindow.h"
#include "mainwindow/preferencesdialog.h"
#include "scanwindow/scanwindow.h"
#include "scorecardwindow/scorecardwindow.h"

#include "bars/marketfolders.h"
#include "log/historyfile.h"
#include "settings/exrightssetting.h"
#include "settings/settingsfile.h"

#include <QFileDialog>

#include <QFileInfo>
#include <QTabWidget>

// The members are built in the order the header declares them: backtests takes loader, and scans
// takes both, so moving a declaration would hand over objects not yet constructed.
ProgramWindows::ProgramWindows()
    : loader(window.form()), backtests(window.form(), loader), scans(window.form(), loader, backtests)
{
    MenuCommands commands;
    commands.openFile = [this] { loader.open(); };
    commands.scanFolder = [this] { scans.ask(); };
    commands.scanLastFolder = [this] {
        const QString folder = ScanWindow::lastFolder();
        if (QFileInfo(folder).isDir())
            scans.open(folder);
        else
            scans.ask();
    };
    commands.openRecentFile = [this](const QString &file) { loader.load(file); };
    commands.scanRecentFolder = [this](const QString &folder) { scans.open(folder); };
    commands.backtest = [this] { backtests.open(); };
    // open() can return null, in which case there is no page to switch to.
    commands.account = [this] {
        if (BacktestWindow *backtest = backtests.open())
            backtest->pages->setCurrentWidget(backtest->accountPage);
    };
    commands.scorecard = [this] { openScorecard(); };
    commands.preferences = [this] {
        PreferencesDialog dialog(&window);
        dialog.exec();
    };
    window.setCommands(std::move(commands));
    // A file of the folder scanned finds its events inside that folder too.
    loader.setMarketFolders([this] { return scans.marketFolders(); });
}

// The history the buttons use, scored against the last market folder (or
// one asked for), with the preferences' horizon.
void ProgramWindows::openScorecard()
{
    // An empty or vanished last folder fails isDir and leads to the question; a cancelled dialog
    // returns an empty string, which ends the method without a window.
    QString folder = ScanWindow::lastFolder();
    if (!QFileInfo(folder).isDir())
        folder = QFileDialog::getExistingDirectory(&window, ScorecardWindow::tr("Market folder for the scorecard"));
    if (folder.isEmpty())
        return;
    ScorecardRequest request;
    request.historyFile = QString::fromLatin1(HistoryFile::kFileName);
    request.priceFiles = priceFilesOf({folder});
    request.horizon = settingsfile::readPreferences().account.horizon;
    request.eventsLocation = exrightssetting::location(settingsfile::readPreferences(), {folder});
    request.dateSettings = localesettings::current();
    auto *scorecard = new ScorecardWindow(request, &window);
    // The folder, horizon and sameDay are copied because request is gone when a prediction is
    // chosen. With scorecard as the context object, the connection ends with that window.
    QObject::connect(scorecard, &ScorecardWindow::predictionChosen, scorecard,
                     [this, folder, horizon = request.horizon, sameDay = request.sameDay](const ScoredPrediction &scored) {
                         scans.showPrediction(folder, {scored, horizon, sameDay});
                     });
    // Closing deletes the window, so scorecards opened repeatedly do not pile up under the main
    // window until the program ends.
    scorecard->setAttribute(Qt::WA_DeleteOnClose);
    scorecard->show();
}
