/*
 * Puts the form into a main window under a menu bar and turns menu entries into actions on it. The
 * constructor copies the form's title, icon and position, makes it the central widget and builds
 * four menus. An entry clicks one of the form's buttons, calls a function kept in commands_, or
 * needs neither, like Quit. The functions come later through setCommands and are looked up when an
 * entry is triggered. The recent lists are built anew from the settings file each time they open.
 */
#include "menuwindow.h"

#include "Unit1.h"
#include "widgets/keyshelp.h"
#include "widgets/menuitems.h"

#include "guide/guidewindow.h"
#include "log/historyfile.h"
#include "settings/preferences.h"
#include "settings/recentplaces.h"
#include "settings/settingsfile.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/messageboxes.h"

MenuWindow::MenuWindow() : form_(new TForm1)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(form_->windowTitle());
    setWindowIcon(form_->windowIcon());
    move(form_->pos());
    // Taken before the form becomes the central widget, because the window's layout then decides
    // the form's size.
    const QSize formSize = form_->size();
    setCentralWidget(form_);
    menuBar()->setAccessibleName(tr("Menu bar"));
    createFileMenu();
    createAnalysisMenu();
    createSettingsMenu();
    createHelpMenu();
    // The menus have to exist by now, since the bar's size hint depends on them. A form of 600 x
    // 400 under a bar 22 high gives a window of 600 x 422.
    resize(formSize.width(), formSize.height() + menuBar()->sizeHint().height());
    // The first start: a pointer to where to begin, never in the display's own text.
    if (!QFileInfo::exists(settingsfile::path()))
        form_->Memo1->setPlaceholderText(
            tr("Welcome. To begin, scan a market folder: File → Scan a market folder… (Ctrl+L)."));
    // A damaged settings file is told once, when the window is up.
    QSettings file = settingsfile::open();
    QString problem;
    preferences::read(file, problem);
    // The timer fires once the event loop runs, after this constructor has returned, so the text
    // is captured by value. With this as context, the call is dropped if the window is gone by
    // then.
    if (!problem.isEmpty())
        QTimer::singleShot(0, this, [problem] { MessageBoxes::current().showMessage(problem); });
}

MenuWindow::~MenuWindow() = default;

// Replaces the whole set at once. It works after the menus are built, since their entries hold the
// window and not a copy of the functions.
void MenuWindow::setCommands(MenuCommands commands)
{
    commands_ = std::move(commands);
}

void MenuWindow::createFileMenu()
{
    // Each command is tested before the call because calling an empty std::function throws; void()
    // merely gives the conditional a second branch of the same type.
    QMenu *menu = menuBar()->addMenu(tr("&File"));
    menu->setObjectName(QStringLiteral("FileMenu"));
    menuitems::addShowingKey(menu, "OpenFile", tr("&Open a price file…"), QKeySequence(Qt::CTRL | Qt::Key_O), this,
                   [this] { commands_.openFile ? commands_.openFile() : void(); });
    menuitems::addShowingKey(menu, "ScanFolder", tr("&Scan a market folder…"), QKeySequence(Qt::CTRL | Qt::Key_L), this,
                   [this] { commands_.scanFolder ? commands_.scanFolder() : void(); });
    menuitems::add(menu, "ScanLastFolder", tr("Scan the &last market folder"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), this,
            [this] { commands_.scanLastFolder ? commands_.scanLastFolder() : void(); });
    menu->addSeparator();
    QMenu *files = menu->addMenu(tr("Recent &files"));
    files->setObjectName(QStringLiteral("RecentFiles"));
    connect(files, &QMenu::aboutToShow, this, [this, files] { fillRecent(files, false); });
    QMenu *folders = menu->addMenu(tr("Recent fol&ders"));
    folders->setObjectName(QStringLiteral("RecentFolders"));
    connect(folders, &QMenu::aboutToShow, this, [this, folders] { fillRecent(folders, true); });
    menu->addSeparator();
    menuitems::add(menu, "Quit", tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, [this] { close(); });
}

void MenuWindow::createAnalysisMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("A&nalysis"));
    menu->setObjectName(QStringLiteral("AnalysisMenu"));
    // Entries that click the form's own buttons take the same path as the mouse, and click() does
    // nothing while a button is disabled.
    TForm1 *form = form_;
    menuitems::addShowingKey(menu, "Analyse", tr("&Analyse"), QKeySequence(Qt::ALT | Qt::Key_A), this, [form] { form->Button1->click(); });
    menuitems::addShowingKey(menu, "Backtest", tr("&Backtest of the file last opened"), QKeySequence(Qt::CTRL | Qt::Key_B), this,
                   [this] { commands_.backtest ? commands_.backtest() : void(); });
    menuitems::add(menu, "Account", tr("A&ccount of the file last opened"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B), this,
            [this] { commands_.account ? commands_.account() : void(); });
    menuitems::add(menu, "Scorecard", tr("Prediction &scorecard…"), QKeySequence(Qt::CTRL | Qt::Key_H), this,
                   [this] { commands_.scorecard ? commands_.scorecard() : void(); });
    menu->addSeparator();
    menuitems::addShowingKey(menu, "SaveHistory", tr("&Save the display to the history"), QKeySequence(Qt::ALT | Qt::Key_S), this,
                   [form] { form->Button2->click(); });
    menuitems::addShowingKey(menu, "ClearDisplay", tr("C&lear the display"), QKeySequence(Qt::ALT | Qt::Key_C), this,
                   [form] { form->Button3->click(); });
    menuitems::addShowingKey(menu, "ViewHistory", tr("&View the history"), QKeySequence(Qt::ALT | Qt::Key_V), this,
                   [form] { form->Button4->click(); });
    menuitems::addShowingKey(menu, "ClearHistory", tr("Clear the &history"), QKeySequence(Qt::ALT | Qt::Key_E), this,
                   [form] { form->Button5->click(); });
}

void MenuWindow::createSettingsMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("Settin&gs"));
    menu->setObjectName(QStringLiteral("SettingsMenu"));
    menuitems::add(menu, "Preferences", tr("&Preferences…"), QKeySequence(Qt::CTRL | Qt::Key_Comma), this,
            [this] { commands_.preferences ? commands_.preferences() : void(); });
}

void MenuWindow::createHelpMenu()
{
    QMenu *menu = menuBar()->addMenu(tr("&Help"));
    menu->setObjectName(QStringLiteral("HelpMenu"));
    menuitems::add(menu, "Keys", tr("&Keys"), QKeySequence(Qt::Key_F1), this, [this] { showKeys(); });
    menuitems::add(menu, "Guide", tr("User &guide"), QKeySequence(), this, [this] { GuideWindow::showFor(*this); });
    menuitems::add(menu, "About", tr("&About"), QKeySequence(), this, [this] { showAbout(); });
}

// The places that are gone leave the list, named once in a message.
void MenuWindow::fillRecent(QMenu *menu, bool folders)
{
    // clear() also deletes the old actions that the menu owns, and their connections with them, so
    // entries do not pile up from one opening to the next.
    menu->clear();
    QSettings file = settingsfile::open();
    RecentPlaces recent(file, folders ? RecentPlaces::Kind::Folders : RecentPlaces::Kind::Files);
    const QStringList vanished = recent.removeVanished();
    if (!vanished.isEmpty()) {
        QStringList shown;
        for (const QString &place : vanished)
            shown << QDir::toNativeSeparators(place);
        MessageBoxes::current().showMessage(tr("No longer there, taken off the list:\n%1").arg(shown.join(u'\n')));
    }
    for (const QString &place : recent.places()) {
        // The entry shows the path in the platform's notation, such as C:\data for C:/data on
        // Windows, while the command receives the path as stored.
        QAction *action = menu->addAction(QDir::toNativeSeparators(place));
        connect(action, &QAction::triggered, this, [this, folders, place] {
            const auto &command = folders ? commands_.scanRecentFolder : commands_.openRecentFile;
            if (command)
                command(place);
        });
    }
    if (menu->isEmpty())
        menu->addAction(tr("(none)"))->setEnabled(false);
}

// The menu letters are written out by hand and have to match the ampersands in the menu titles:
// &File gives Alt+F, A&nalysis Alt+N, Settin&gs Alt+G and &Help Alt+H.
void MenuWindow::showKeys()
{
    keyshelp::show(*this, {tr("Enter in 5日, 60日, 昨收盘\tanalyse"), tr("Alt+T\tthe test box"),
                           tr("Alt+F, Alt+N, Alt+G, Alt+H\tthe menus")});
}

void MenuWindow::showAbout()
{
    // All four values go into one arg() call, which fills the markers in a single pass; in a chain
    // of calls, a history path containing %4 would itself be filled in.
    QMessageBox::about(this, tr("About"), tr(
        "%1 %2\nSwing trade buy and sell points from moving averages.\n"
        "Licence: GNU General Public License, version 3.\n"
        "History: %3\nSettings: %4")
        .arg(applicationTitle(), QStringLiteral(PROJECT1_VERSION),
             QDir::toNativeSeparators(QFileInfo(QString::fromLatin1(HistoryFile::kFileName)).absoluteFilePath()),
             QDir::toNativeSeparators(settingsfile::path())));
}

// Reached by Quit as well as by the window frame. close() returns false when the form declines,
// and ignoring the event then keeps the window open.
void MenuWindow::closeEvent(QCloseEvent *event)
{
    // The form hears of its closing as before: the scan window closes with it.
    if (form_->close())
        event->accept();
    else
        event->ignore();
}
