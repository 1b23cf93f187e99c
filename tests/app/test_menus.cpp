// The main window's menus: every item does what its key does, shows that
// key, and leaves the form as it was below the menu bar.
#include "app/programwindows.h"
#include "frontdata.h"
#include "mainwindow/Unit1.h"
#include "recordingboxes.h"
#include "rowname.h"
#include "scanwindow/scanwindow.h"
#include "settings/recentplaces.h"
#include "settings/settingsfile.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// Fixture that runs the whole program in a temporary folder with its settings removed, so each
// test meets a first start. Its members are public because the free functions named in ItemRow
// read and change them.
class MenuTest : public ::testing::Test
{
public:
    MenuTest()
    {
        // Test mode switches QStandardPaths to test locations, so it is set before the settings
        // path is asked for and the file there removed.
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(settingsfile::path());
        windows = std::make_unique<ProgramWindows>();
        // The chooser counts the request and returns an empty name, as a cancelled dialog does. No
        // real dialog opens to block the test, and asked() reads the count.
        windows->loader.setFileChooser([this](TForm1 &, const QString &) {
            ++filesAsked;
            return QString();
        });
        windows->window.show();
        // Shortcuts act in the active window, so no test may send a key before this wait succeeds.
        windows->window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&windows->window));
    }
    ~MenuTest() override
    {
        // The windows go before the settings file, so that anything they write while closing is
        // removed with it.
        windows.reset();
        QFile::remove(settingsfile::path());
    }

    TForm1 &form() { return windows->window.form(); }
    QAction *item(const char *name) { return windows->window.findChild<QAction *>(QLatin1String(name)); }
    // Counts by class name, which needs no header of that window. Each comparison adds 0 or 1, so
    // hidden windows and other widgets add nothing.
    static int backtestWindows()
    {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += widget->inherits("BacktestWindow") && widget->isVisible();
        return count;
    }
    static void closeBacktestWindows()
    {
        // Their menus are top-level widgets too, and go with them.
        QList<QPointer<QWidget>> windows;
        // The windows are collected before any is deleted, because deleting changes the set of
        // top-level widgets. If one deletion takes another listed window with it, its QPointer
        // turns null and deleting it does nothing.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("BacktestWindow"))
                windows << widget;
        }
        qDeleteAll(windows);
    }

    // The folder and the recorder stand before the windows, so they exist when the program is
    // built and outlive it.
    TemporaryWorkDir workDir;
    RecordingBoxes boxes;
    int filesAsked = 0;
    std::unique_ptr<ProgramWindows> windows;
};

// What an item or its key changed, as text to compare.
struct ItemRow
{
    const char *name;
    // The object name of the QAction, by which item() finds it.
    const char *item;
    QKeySequence key;
    // Sets the starting state. It runs once before the menu pass and once before the key pass, so
    // it must give the same start both times.
    void (*prepare)(MenuTest &test, TForm1 &form);
    // Reads the result as text; the test compares it before the action, after the menu item and
    // after the key.
    QString (*state)(MenuTest &test, TForm1 &form);
};

// GoogleTest finds this by argument type and prints the row's name in place of its raw bytes.
void PrintTo(const ItemRow &row, std::ostream *out)
{
    *out << row.name;
}

// Hex keeps line ends visible and exact: "old\r\n" reads 6f6c640d0a. A file that can't be opened
// gives "none", which differs from the empty text of an empty file.
QString historyText()
{
    QFile file(QStringLiteral("log.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll().toHex()) : QStringLiteral("none");
}

void noPreparation(MenuTest &, TForm1 &) {}
// Without this reset the count would carry over: one request per pass would read 1 after the menu
// and 2 after the key.
void noneAsked(MenuTest &test, TForm1 &)
{
    test.filesAsked = 0;
}
void oneLineShown(MenuTest &, TForm1 &form)
{
    form.Memo1->setPlainText(QStringLiteral("a line"));
}
// Opening with WriteOnly truncates, so a second call restores the same history whatever the first
// pass added to it.
void historyAndOneLineShown(MenuTest &test, TForm1 &form)
{
    QFile file(QStringLiteral("log.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old\r\n");
    oneLineShown(test, form);
}
void historyOfOneLine(MenuTest &, TForm1 &form)
{
    QFile file(QStringLiteral("log.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old\r\n");
    // The display starts empty, so text found there afterwards came from the action.
    form.Memo1->clear();
}

QString asked(MenuTest &test, TForm1 &)
{
    return QString::number(test.filesAsked);
}
QString memo(MenuTest &, TForm1 &form)
{
    return form.Memo1->toPlainText();
}
// Joins both places an action can change: one line shown over the prepared history reads "a
// line|6f6c640d0a".
QString memoAndHistory(MenuTest &, TForm1 &form)
{
    return form.Memo1->toPlainText() + u'|' + historyText();
}
QString backtests(MenuTest &test, TForm1 &)
{
    return QString::number(test.backtestWindows());
}
void priceFileOpened(MenuTest &test, TForm1 &)
{
    test.windows->loader.load(kPriceFile);
}

// The rows for the backtest and the account share one state function, so both need a visible
// window of class BacktestWindow to appear.
const ItemRow kItems[] = {
    {"open a price file", "OpenFile", QKeySequence(Qt::CTRL | Qt::Key_O), noneAsked, asked},
    {"analyse", "Analyse", QKeySequence(Qt::ALT | Qt::Key_A), noPreparation, memo},
    {"backtest", "Backtest", QKeySequence(Qt::CTRL | Qt::Key_B), priceFileOpened, backtests},
    {"account", "Account", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B), priceFileOpened, backtests},
    {"save the display", "SaveHistory", QKeySequence(Qt::ALT | Qt::Key_S), historyAndOneLineShown, memoAndHistory},
    {"clear the display", "ClearDisplay", QKeySequence(Qt::ALT | Qt::Key_C), oneLineShown, memo},
    {"view the history", "ViewHistory", QKeySequence(Qt::ALT | Qt::Key_V), historyOfOneLine, memoAndHistory},
    {"clear the history", "ClearHistory", QKeySequence(Qt::ALT | Qt::Key_E), historyOfOneLine, memoAndHistory},
};

// MenuTest stays a plain fixture for the TEST_F tests; the parameter is added only here.
class MenuItems : public MenuTest, public ::testing::WithParamInterface<ItemRow>
{
};

TEST_P(MenuItems, DoWhatTheirKeyDoesAndShowIt)
{
    const ItemRow &row = GetParam();
    QAction *action = item(row.item);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), row.key);
    EXPECT_FALSE(action->text().isEmpty());

    QFile::remove(QStringLiteral("log.txt"));
    row.prepare(*this, form());
    // Kept to prove that the item has an effect. Otherwise an item and a key that both did nothing
    // would agree and pass.
    const QString before = row.state(*this, form());
    action->trigger();
    const QString byMenu = row.state(*this, form());
    EXPECT_NE(byMenu, before) << "the item did nothing";
    // Windows left open would be counted again in the key pass, giving 2 where the menu gave 1.
    closeBacktestWindows();

    QFile::remove(QStringLiteral("log.txt"));
    form().Memo1->clear();
    row.prepare(*this, form());
    // The menu pass may have opened another window and moved the activation, so the main window
    // takes it back before the key.
    windows->window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&windows->window));
    const QKeyCombination key = row.key[0];
    // The key goes to the native window's QWindow, not to a widget, so it passes through Qt's
    // shortcut handling.
    QTest::keyClick(windows->window.windowHandle(), key.key(), key.keyboardModifiers());
    // A button's key presses it briefly, as a click seen on screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return row.state(*this, form()) == byMenu; }, 2000));
    // Repeats the comparison because the wait reports only true or false; this one prints both
    // texts on failure.
    EXPECT_EQ(row.state(*this, form()), byMenu);
    closeBacktestWindows();
}

INSTANTIATE_TEST_SUITE_P(MainWindow, MenuItems, ::testing::ValuesIn(kItems), rowName<ItemRow>);

// Ctrl+H scores the history in the current folder on the last market
// folder, without asking for one.
TEST_F(MenuTest, ScorecardKeyOpensItsWindowOnTheLastMarketFolder)
{
    // This history has a block but no prediction, which is why the summary must say so at the end.
    workDir.write(QStringLiteral("log.txt"), "------------------\r\nmmsss0:17\r\n\r\n");
    // The temporary QSettings is destroyed at the end of the statement, which writes the value out
    // before the key is sent.
    settingsfile::open().setValue(QStringLiteral("scan/lastFolder"), QStringLiteral(EVENTS_MARKET_DATA));
    QAction *action = item("Scorecard");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    QTest::keyClick(windows->window.windowHandle(), Qt::Key_H, Qt::ControlModifier);
    QWidget *scorecard = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("ScorecardWindow") && widget->isVisible())
                scorecard = widget;
        }
        return scorecard != nullptr;
    }, 5000));
    ASSERT_NE(scorecard, nullptr);
    QLabel *summary = nullptr;
    for (QLabel *label : scorecard->findChildren<QLabel *>()) {
        if (label->accessibleName() == QStringLiteral("Scorecard summary"))
            summary = label;
    }
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->text().contains(QStringLiteral("no prediction line"))) << summary->text().toStdString();
    // A deleted widget leaves its parent's list of children, so the fixture's teardown does not
    // delete it a second time.
    delete scorecard;
}

TEST_F(MenuTest, TheFormKeepsItsSizeAndTheWindowGrowsByTheMenu)
{
    EXPECT_EQ(form().size(), QSize(811, 376));
    EXPECT_EQ(form().pos(), QPoint(0, windows->window.menuBar()->height()));
    // The menu bar's height depends on style and font, so it is measured: a bar of 22 would give a
    // window of 398.
    EXPECT_EQ(windows->window.height(), 376 + windows->window.menuBar()->height());
    EXPECT_EQ(windows->window.windowTitle(), form().windowTitle());
}

// The 39 controls sit where they sit on the form without menus, relative
// to the form, at the same sizes.
TEST_F(MenuTest, TheFormsControlsKeepTheirPlaces)
{
    TForm1 bare;
    int compared = 0;
    for (QWidget *control : bare.findChildren<QWidget *>()) {
        // The anchors demand a known prefix and a number, so Label12 is compared while the inner
        // widgets Qt creates, such as a viewport, are skipped.
        static const QRegularExpression kControlName(QStringLiteral("^(Label|Edit|Button|GroupBox|Memo|Image|CheckBox)\\d+$"));
        if (!kControlName.match(control->objectName()).hasMatch())
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        auto *placed = form().findChild<QWidget *>(control->objectName());
        ASSERT_NE(placed, nullptr);
        // mapTo adds up the offsets of all parents, so a control inside a group box is compared by
        // its place on the form.
        EXPECT_EQ(placed->mapTo(&form(), QPoint()), control->mapTo(&bare, QPoint()));
        EXPECT_EQ(placed->size(), control->size());
        ++compared;
    }
    // Guards the loop itself: if no name matched, nothing would be compared and the test would
    // pass empty.
    EXPECT_EQ(compared, 39);
}

TEST_F(MenuTest, EveryMenuAndItemIsNamedAndReachableByAlt)
{
    const QList<QAction *> menus = windows->window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    for (QAction *menu : menus) {
        // The ampersand marks the letter that opens the menu with Alt.
        EXPECT_TRUE(menu->text().contains(u'&')) << menu->text().toStdString();
        for (QAction *action : menu->menu()->actions())
            EXPECT_TRUE(action->isSeparator() || !action->text().isEmpty());
    }
}

TEST_F(MenuTest, TheFirstStartPointsAtTheScanWithoutTouchingTheDisplay)
{
    EXPECT_TRUE(form().Memo1->placeholderText().contains(QStringLiteral("Ctrl+L")));
    // A placeholder is not part of the text, so the hint can show while the display is still
    // empty.
    EXPECT_EQ(form().Memo1->toPlainText(), QString());
}

TEST_F(MenuTest, RecentFilesListOpenedFilesAndDropVanishedFoldersWithOneMessage)
{
    windows->loader.load(kPriceFile);
    QMenu *files = windows->window.findChild<QMenu *>(QStringLiteral("RecentFiles"));
    ASSERT_NE(files, nullptr);
    // QMenu sends this signal just before it opens; emitting it runs the connected code without a
    // popup.
    emit files->aboutToShow();
    ASSERT_FALSE(files->actions().isEmpty());
    EXPECT_EQ(files->actions().first()->text(), kPriceFile);

    const QString gone = workDir.filePath(QStringLiteral("gone"));
    const QString kept = workDir.filePath(QStringLiteral("kept"));
    QDir().mkpath(gone);
    QDir().mkpath(kept);
    {
        // The block ends the QSettings, and so writes the list, before the menu reads it.
        QSettings file = settingsfile::open();
        RecentPlaces folders(file, RecentPlaces::Kind::Folders);
        folders.add(kept);
        folders.add(gone);
    }
    // Removed only after it was listed, so the list holds a folder that no longer exists.
    QDir(gone).removeRecursively();
    QMenu *folders = windows->window.findChild<QMenu *>(QStringLiteral("RecentFolders"));
    ASSERT_NE(folders, nullptr);
    emit folders->aboutToShow();
    ASSERT_EQ(folders->actions().size(), 1);
    EXPECT_EQ(folders->actions().first()->text(), kept);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages.first().contains(gone));
    // A second opening adds no message, so the vanished folder was dropped from the list and not
    // merely hidden.
    emit folders->aboutToShow();
    EXPECT_EQ(boxes.messages.size(), 1);
}

} // namespace

namespace {

// Does not use MenuTest, whose constructor removes the settings and builds the windows; here the
// bad value must be stored before the program starts.
TEST(DamagedSettings, AreToldOnceWhenTheWindowIsUp)
{
    QStandardPaths::setTestModeEnabled(true);
    TemporaryWorkDir workDir;
    RecordingBoxes boxes;
    {
        QSettings file = settingsfile::open();
        file.setValue(QStringLiteral("fees/commissionRate"), QStringLiteral("lots"));
    }
    {
        ProgramWindows windows;
        // Runs what the constructor left in the event queue, so a message posted for later has
        // arrived when the count is checked.
        QCoreApplication::processEvents();
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_TRUE(boxes.messages.first().contains(QStringLiteral("\"lots\""))) << boxes.messages.first().toStdString();
    }
    QFile::remove(settingsfile::path());
}

} // namespace
