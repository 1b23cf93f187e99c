// The portfolio window on a small real market of three stocks and the
// CSI 300 index: its tables and CSVs against the portfolio command's, the sweep,
// options refused, a run cancelled or closed midway, the way in from the
// scan window, the monthly returns in the market's colours, and the next
// trading day's orders exported and printed.
#include "portfoliowindow/celltablemodel.h"
#include "portfoliowindow/orderspage.h"
#include "portfoliowindow/portfoliooptions.h"
#include "portfoliowindow/portfoliowindow.h"
#include "portfoliowindow/returncolours.h"
#include "portfoliowindow/returntables.h"
#include "portfoliowindow/sweepheatmap.h"
#include "scanwindow/scanwindow.h"
#include "bars/marketfolders.h"
#include "portfolio/portfoliowork.h"
#include "scan/figurescache.h"
#include "keyshelpshown.h"
#include "namedmarket.h"
#include "programrun.h"
#include "scopedcachehome.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

using Page = PortfolioWindow::Page;

// Milliseconds. A wait ends as soon as its signal arrives, so the full two minutes pass only when
// a run hangs.
constexpr int kWait = 120000;

// Each test gets its own copy of the market in a temporary folder, so it may add, remove or damage
// files without touching the source data or another test. The window and the command are both
// pointed at this copy, which is what makes their outputs comparable.
class PortfolioWindowTest : public ::testing::Test
{
protected:
    PortfolioWindowTest()
    {
        // The members are initialised before this body runs, so the market path is already set.
        // The checks are EXPECT because ASSERT can't be used in a constructor.
        copyMarket(QStringLiteral(EVENTS_MARKET_DATA), market);
        // The folder's index: the default benchmark, never traded.
        EXPECT_TRUE(QFile::copy(QStringLiteral(PORTFOLIOWINDOW_TEST_DATA "/sh000300.day"),
                                market + QStringLiteral("/vipdoc/sh/lday/sh000300.day")));
    }

    static void copyMarket(const QString &from, const QString &to)
    {
        QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            // Replaces the leading folder and keeps the rest: with from "/a" and to "/b",
            // "/a/vipdoc/x.day" becomes "/b/vipdoc/x.day". Neither folder should be given with a
            // trailing slash.
            const QString target = to + file.mid(from.size());
            // QFile::copy does not create folders, so the target's folder has to exist first.
            QDir().mkpath(QFileInfo(target).path());
            EXPECT_TRUE(QFile::copy(file, target)) << target.toStdString();
        }
    }

    // The item a screen reader names so in the menu it names so.
    static QAction *accessibleMenuItem(const QWidget &window, const QString &menuName, const QString &itemName)
    {
        for (QMenu *menu : window.findChildren<QMenu *>()) {
            // The title's text holds an ampersand for its mnemonic key, which is no part of the
            // name looked for.
            if (menu->menuAction()->text().remove(u'&') != menuName)
                continue;
            // The items are read through the accessibility interface and not from the menu's
            // actions, so an item that a screen reader could not find is not found here either.
            // The result is null when nothing matches, and the caller has to check it.
            QAccessibleInterface *list = QAccessible::queryAccessibleInterface(menu);
            for (int i = 0; list != nullptr && i < list->childCount(); ++i) {
                if (list->child(i)->text(QAccessible::Name) == itemName)
                    return qobject_cast<QAction *>(list->child(i)->object());
            }
        }
        return nullptr;
    }

    // Finds controls by accessible name, so every lookup also checks that the name is there. The
    // search goes through all descendants and takes the first match of the type, so names must
    // differ within a widget type.
    template <typename Widget>
    static Widget *named(const QWidget &window, const QString &name)
    {
        for (Widget *widget : window.findChildren<Widget *>()) {
            if (widget->accessibleName() == name)
                return widget;
        }
        // ASSERT can't be used in a function that returns a value, so the failure is recorded and
        // null goes back.
        ADD_FAILURE() << "no control named " << name.toStdString();
        return nullptr;
    }

    // Option fields are found by the accessible name of the line edit, such as "Positions" or
    // "From".
    static QLineEdit *field(const PortfolioWindow &window, const char *name)
    {
        return named<QLineEdit>(window, QString::fromLatin1(name));
    }

    // Runs with the options shown, to its end.
    static void ran(PortfolioWindow &window)
    {
        // The spy has to exist before the run starts, or a signal sent early would be missed. On a
        // refusal the status line, which holds the reason, goes into the failure message.
        QSignalSpy finished(&window, &PortfolioWindow::runFinished);
        ASSERT_TRUE(window.run()) << window.statusText().toStdString();
        ASSERT_TRUE(finished.wait(kWait));
    }

    // The command's run of the folder with the options given; each CSV
    // option's file read back.
    std::map<QString, QByteArray> commandFiles(const QStringList &options, const QStringList &csvOptions)
    {
        // The arguments are the subcommand, the options, a file for each CSV option and last the
        // market folder. The run is kept in the member command, so that a test can also compare
        // what was printed.
        QStringList arguments = {QStringLiteral("portfolio")};
        arguments += options;
        // The file is named after the option without its two dashes: "--trades" is written to
        // trades.csv in the work folder. A later call with the same option uses the same file
        // name, which is why the bytes are read back before returning.
        for (const QString &option : csvOptions)
            arguments << option << workDir.filePath(option.mid(2) + QStringLiteral(".csv"));
        arguments << market;
        command = runProgram(arguments, workDir.filePath(QString()));
        EXPECT_EQ(command.status, 0) << command.err.toStdString();
        std::map<QString, QByteArray> files;
        for (const QString &option : csvOptions) {
            QFile file(workDir.filePath(option.mid(2) + QStringLiteral(".csv")));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << option.toStdString();
            files[option] = file.readAll();
        }
        return files;
    }

    // Gives each row as one line of text with single spaces. Empty cells vanish and padding does
    // not matter, so a table row can be compared with a printed line that was simplified in the
    // same way.
    static QStringList rowTexts(const QAbstractItemModel &model)
    {
        QStringList rows;
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.index(row, column).data().toString();
            rows << cells.join(u' ').simplified();
        }
        return rows;
    }

    // The order of these members matters: the cache home and the market path are built from the
    // work folder, so it must be declared first. It is also destroyed last, after the cache home
    // inside it.
    TemporaryWorkDir workDir;
    ScopedCacheHome cacheHome{workDir.filePath(QStringLiteral("cache"))};
    QString market = workDir.filePath(QStringLiteral("market"));
    ProgramRun command;
};

TEST_F(PortfolioWindowTest, SavedTablesAreTheCommandsCsvBytesAndTheReportItsFigures)
{
    PortfolioWindow window;
    window.setFolder(market);
    // Nobody typed this: setting the folder filled it in. The command has no such step in this
    // test, so it is given the same benchmark by option below.
    EXPECT_EQ(field(window, "Benchmark")->text(), QStringLiteral("sh000300"));
    ran(window);
    const std::map<QString, QByteArray> expected =
        commandFiles({QStringLiteral("--benchmark"), QStringLiteral("sh000300")},
                     {QStringLiteral("--trades"), QStringLiteral("--equity"), QStringLiteral("--monthly")});
    struct Case
    {
        Page page;
        const char *option;
    };
    for (const Case &c : {Case{Page::Trades, "--trades"}, Case{Page::Equity, "--equity"},
                          Case{Page::Monthly, "--monthly"}}) {
        // One file name serves all three pages, so each save must replace the file left by the one
        // before.
        const QString saved = workDir.filePath(QStringLiteral("window.csv"));
        ASSERT_TRUE(window.saveCsv(c.page, saved));
        QFile file(saved);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().toStdString(), expected.at(QString::fromLatin1(c.option)).toStdString()) << c.option;
    }
    // The positions' CSV: the trades' rows still open at the end.
    QList<QByteArray> open = {expected.at(QStringLiteral("--trades")).split('\n').constFirst() + '\n'};
    // Splitting takes the newline off each line, so it is put back to compare whole bytes. The
    // header was taken first, and it is there even if no trade is open.
    for (const QByteArray &line : expected.at(QStringLiteral("--trades")).split('\n')) {
        if (line.contains(",open,"))
            open << line + '\n';
    }
    EXPECT_EQ(window.csvOf(Page::Positions).toStdString(), open.join().toStdString());
    // One less than the list's length, as the list begins with the CSV header.
    EXPECT_EQ(named<QTableView>(window, QStringLiteral("Open positions"))->model()->rowCount(), open.size() - 1);
    EXPECT_TRUE(window.csvOf(Page::Sweep).isEmpty()) << "no lists: no sweep";

    // Every line of the report table is a line the command printed, in order.
    const QStringList printed = [&] {
        // Simplified as rowTexts does it, so that column padding in the printed report makes no
        // difference.
        QStringList lines;
        for (const QString &line : command.out)
            lines << line.simplified();
        return lines;
    }();
    const QStringList shown = rowTexts(*named<QTableView>(window, QStringLiteral("Report"))->model());
    // Guards the loop below, which would pass on an empty table without comparing anything.
    ASSERT_GT(shown.size(), 20);
    // Finds where the report begins in the printed output; from there both must go on line by
    // line, with nothing between. Past the end value() gives an empty string, so printed output
    // that is too short fails the comparison and does not read out of bounds.
    qsizetype at = printed.indexOf(shown.constFirst());
    ASSERT_GE(at, 0) << shown.constFirst().toStdString();
    for (const QString &line : shown)
        EXPECT_EQ(printed.value(at++), line);
    EXPECT_TRUE(window.statusText().contains(command.out.constFirst())) << "the command's headline";
}

// With lists, the orders are the first combination's, as the command's.
TEST_F(PortfolioWindowTest, TheOrdersPageExportsTheCommandsOrdersAndPrintsThem)
{
    PortfolioWindow window;
    window.setFolder(market);
    // Both lists begin with their larger number, so the first combination, 3 positions and 20
    // rows, differs from the one a sorted list would put first.
    field(window, "Positions")->setText(QStringLiteral("3,1"));
    field(window, "Horizon")->setText(QStringLiteral("20,5"));
    // An end inside the data leaves stocks held and orders live on the last day; the checks for
    // sell and buy lines below confirm that it does.
    field(window, "To")->setText(QStringLiteral("2012-03-01"));
    ran(window);
    const QByteArray expected =
        commandFiles({QStringLiteral("--positions"), QStringLiteral("3,1"), QStringLiteral("--horizon"),
                      QStringLiteral("20,5"), QStringLiteral("--to"), QStringLiteral("2012-03-01"),
                      QStringLiteral("--benchmark"), QStringLiteral("sh000300")},
                     {QStringLiteral("--orders")})
            .at(QStringLiteral("--orders"));
    // These three checks keep the comparison from passing on two files that hold only a header.
    ASSERT_TRUE(expected.startsWith("action,market,code,name,"));
    EXPECT_TRUE(expected.contains("\r\nsell,")) << "a stock held";
    EXPECT_TRUE(expected.contains("\r\nbuy,")) << "a live order";
    EXPECT_EQ(window.csvOf(Page::Orders).toStdString(), expected.toStdString());
    const QAbstractItemModel *table = named<QTableView>(window, QStringLiteral("Orders for the next trading day"))->model();
    // Each line ends with a newline, the header too, so the rows are one fewer than the newlines.
    EXPECT_EQ(table->rowCount(), expected.count('\n') - 1);

    // The export takes the page shown, so the orders page must be in front before the button is
    // clicked.
    window.pages()->setCurrentIndex(int(Page::Orders));
    const QString csv = workDir.filePath(QStringLiteral("exported.csv"));
    // Stands in for the file dialog, which would wait for a user. It also checks the file name
    // proposed for this page.
    window.setCsvChooser([&](QWidget &, const QString &start) {
        EXPECT_TRUE(start.endsWith(QStringLiteral("portfolio-orders.csv"))) << start.toStdString();
        return csv;
    });
    // A click calls its handlers before it returns, so the file can be read on the next line.
    named<QPushButton>(window, QStringLiteral("Export orders as CSV"))->click();
    QFile exported(csv);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_EQ(exported.readAll().toStdString(), expected.toStdString());

    const QString pdf = workDir.filePath(QStringLiteral("orders.pdf"));
    window.ordersPage()->setPdfChooser([&](QWidget &, const QString &) { return pdf; });
    named<QPushButton>(window, QStringLiteral("Print orders"))->click();
    QFile printed(pdf);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    // Looks only at the signature that starts a PDF file, not at the layout of the page.
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
}

TEST_F(PortfolioWindowTest, TheBenchmarkIsTheFoldersIndexAFileOrNone)
{
    const QString index = market + QStringLiteral("/vipdoc/sh/lday/sh000300.day");
    // The same prices under another name and outside the market folder, so only the way the
    // benchmark is named changes between the first two cases.
    const QString elsewhere = workDir.filePath(QStringLiteral("csi300.day"));
    ASSERT_TRUE(QFile::copy(index, elsewhere));
    struct Case
    {
        const char *what;
        QString text; // in the field
        QStringList options; // of the command
        // With a benchmark the report has a column for it, three in all; without one, two are
        // left.
        int reportColumns;
    };
    const Case cases[] = {
        {"the index's code", QStringLiteral("SH000300"), {QStringLiteral("--benchmark"), QStringLiteral("sh000300")}, 3},
        {"a file outside the folder", elsewhere, {QStringLiteral("--benchmark"), elsewhere}, 3},
        {"none", QString(), {}, 2},
    };
    // One window runs all the cases, so every run must replace the last one's results. The case
    // without a benchmark comes last and must take away the column the others had.
    PortfolioWindow window;
    window.setFolder(market);
    for (const Case &c : cases) {
        // The window is given the code in capitals while the command gets it in small letters: the
        // two must mean the same index.
        field(window, "Benchmark")->setText(c.text);
        ran(window);
        const QByteArray expected = commandFiles(c.options, {QStringLiteral("--equity")}).at(QStringLiteral("--equity"));
        EXPECT_EQ(window.csvOf(Page::Equity).toStdString(), expected.toStdString()) << c.what;
        EXPECT_EQ(named<QTableView>(window, QStringLiteral("Report"))->model()->columnCount(), c.reportColumns) << c.what;
    }
    // A folder without the index has no benchmark to begin with.
    ASSERT_TRUE(QFile::remove(index));
    // A new window, because the benchmark is filled in when a folder is set, and the first
    // window's field was last emptied by hand.
    PortfolioWindow withoutIndex;
    withoutIndex.setFolder(market);
    EXPECT_TRUE(field(withoutIndex, "Benchmark")->text().isEmpty());
}

TEST_F(PortfolioWindowTest, SweepFillsTheHeatMapsAndItsTableAsTheCommandsSweep)
{
    PortfolioWindow window;
    window.setFolder(market);
    struct Case
    {
        const char *what;
        QString split;
        bool sideBySide;
    };
    for (const Case &c : {Case{"whole run", QString(), false}, Case{"with a split", QStringLiteral("2012-06-01"), true}}) {
        field(window, "Positions")->setText(QStringLiteral("1,3"));
        field(window, "Horizon")->setText(QStringLiteral("5,10,20"));
        field(window, "Split")->setText(c.split);
        ran(window);
        QStringList options = {QStringLiteral("--positions"), QStringLiteral("1,3"), QStringLiteral("--horizon"),
                               QStringLiteral("5,10,20"), QStringLiteral("--benchmark"), QStringLiteral("sh000300")};
        // The command gets the split option only when there is a date, as an empty field in the
        // window means no split.
        if (!c.split.isEmpty())
            options << QStringLiteral("--split") << c.split;
        const QByteArray expected = commandFiles(options, {QStringLiteral("--sweep")}).at(QStringLiteral("--sweep"));
        EXPECT_EQ(window.csvOf(Page::Sweep).toStdString(), expected.toStdString()) << c.what;
        // Two positions by three horizons make six combinations, one row each. A split does not
        // add rows.
        EXPECT_EQ(named<QTableView>(window, QStringLiteral("Sweep"))->model()->rowCount(), 6) << c.what;
        // Positions down, horizons across, after the column naming the rows.
        const QAbstractItemModel *map = window.heatMap()->first()->model();
        EXPECT_EQ(map->rowCount(), 2) << c.what;
        // One column names the rows and three hold the horizons 5, 10 and 20, so section 3 is the
        // last of them.
        EXPECT_EQ(map->columnCount(), 4) << c.what;
        EXPECT_EQ(map->headerData(3, Qt::Horizontal).toString(), QStringLiteral("20")) << c.what;
        // The window is never shown in this test, so isVisible() would be false for both maps.
        // isHidden() tells whether the map itself was hidden.
        EXPECT_EQ(!window.heatMap()->second()->isHidden(), c.sideBySide) << c.what;
        // Without a split the second map must hold no rows, besides being hidden.
        EXPECT_EQ(window.heatMap()->second()->model()->rowCount(), c.sideBySide ? 2 : 0) << c.what;
    }
}

// Today's names and industries beside each trade's code; a damaged name
// file leaves the names empty and says so once in the status line.
TEST_F(PortfolioWindowTest, TradesShowTodaysNamesAndADamagedFileOneWarning)
{
    namedmarket::addNames(market);
    PortfolioWindow window;
    window.setFolder(market);
    ran(window);
    // The view is kept across both runs, so a run must refill this table and not put another in
    // its place. The model is asked for anew each time, since only the view is held.
    QTableView *trades = named<QTableView>(window, QStringLiteral("Trades"));
    // The columns are read by number below, so their headings are checked first.
    ASSERT_EQ(trades->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
    ASSERT_EQ(trades->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Industry"));
    ASSERT_GT(trades->model()->rowCount(), 0);
    for (int row = 0; row < trades->model()->rowCount(); ++row) {
        // Only this stock's name is compared in full; for the others a filled industry is enough.
        if (trades->model()->index(row, 0).data().toString() == u"sh600000") {
            EXPECT_EQ(trades->model()->index(row, 1).data().toString(), QStringLiteral("浦发银行"));
        }
        EXPECT_FALSE(trades->model()->index(row, 2).data().toString().isEmpty()) << row;
    }
    // Shows that the warning looked for below comes from the damage and was not there before.
    EXPECT_FALSE(window.statusText().contains(QStringLiteral("shm.tnf")));

    // The file is damaged while the window is open. The next run must read it again and not go on
    // with names remembered from the first.
    namedmarket::writeFile(namedmarket::cacheFolder(market) + QStringLiteral("/shm.tnf"), "damaged");
    ran(window);
    // One damaged name file empties the names of all the trades, not only some of them, and yet
    // the run finishes.
    for (int row = 0; row < trades->model()->rowCount(); ++row)
        EXPECT_TRUE(trades->model()->index(row, 1).data().toString().isEmpty()) << row;
    // Exactly one mention, however many trades lost their names.
    EXPECT_EQ(window.statusText().count(QStringLiteral("shm.tnf")), 1) << window.statusText().toStdString();
}

TEST_F(PortfolioWindowTest, SortingATableOrdersNumbersAsNumbers)
{
    PortfolioWindow window;
    window.setFolder(market);
    ran(window);
    QTableView *trades = named<QTableView>(window, QStringLiteral("Trades"));
    // A column number, held to its heading by the next check: if a column is added before it, the
    // test stops there and does not sort the wrong one.
    const int shares = 5;
    ASSERT_EQ(trades->model()->headerData(shares, Qt::Horizontal).toString(), QStringLiteral("Shares"));
    trades->sortByColumn(shares, Qt::AscendingOrder);
    // Enough rows for the order to mean something; with none or one the loop would check nothing.
    ASSERT_GT(trades->model()->rowCount(), 10);
    // Compares neighbours as numbers. Sorted as text, 10000 would come before 900 and a pair would
    // fail. Equal share counts are allowed.
    for (int row = 1; row < trades->model()->rowCount(); ++row)
        EXPECT_LE(trades->model()->index(row - 1, shares).data().toLongLong(),
                  trades->model()->index(row, shares).data().toLongLong());
}

TEST_F(PortfolioWindowTest, BadOptionsAreRefusedWithTheReason)
{
    struct Case
    {
        const char *field;
        QString text;
        QString reason; // a part of the status line
    };
    // Several cases lie just outside a limit: 0 and 1001 for 1 to 1000, and 100001 for 0 to
    // 100000. One bad entry refuses a whole list, and the reason quotes the text as typed, as with
    // "1,1001" and "1,,3".
    const Case cases[] = {
        {"Positions", QStringLiteral("0"), QStringLiteral("Positions needs whole numbers of stocks from 1 to 1000")},
        {"Positions", QStringLiteral("1,1001"), QStringLiteral("not \"1,1001\"")},
        {"Horizon", QStringLiteral("1001"), QStringLiteral("Horizon needs whole numbers of rows from 1 to 1000")},
        {"Minimum trades", QStringLiteral("100001"), QStringLiteral("from 0 to 100000")},
        {"Positions", QStringLiteral("1,,3"), QStringLiteral("not \"1,,3\"")},
        {"Horizon", QString(), QStringLiteral("Horizon needs whole numbers")},
        {"Minimum trades", QStringLiteral("-1"), QStringLiteral("-1")},
        {"Capital", QStringLiteral("0"), QStringLiteral("above 0")},
        {"Capital", QStringLiteral("1000.001"), QStringLiteral("two decimals")},
        {"Commission rate", QStringLiteral("1.5"), QStringLiteral("below 1")},
        {"From", QStringLiteral("2012-13-01"), QStringLiteral("From needs a date")},
        {"Split", QStringLiteral("tomorrow"), QStringLiteral("Split needs a date")},
        {"To", QStringLiteral("2009-12-31"), QStringLiteral("is after the last")},
        {"Benchmark", QStringLiteral("sh000999"), QStringLiteral("No benchmark file sh000999")},
    };
    PortfolioWindow window;
    window.setFolder(market);
    // Needed by the case of 2009-12-31, which is a good date and is refused only because it comes
    // before this one. The last check of the test looks for this date too.
    field(window, "From")->setText(QStringLiteral("2010-06-01"));
    for (const Case &c : cases) {
        QLineEdit *edit = field(window, c.field);
        // Put back after the case, so that each run has one bad field and the reason can only be
        // about that one.
        const QString kept = edit->text();
        edit->setText(c.text);
        // A refusal is known at once from the return value; no run starts and no signal has to be
        // waited for.
        EXPECT_FALSE(window.run()) << c.field << " " << c.text.toStdString();
        EXPECT_FALSE(window.isRunning());
        EXPECT_TRUE(window.statusText().contains(c.reason)) << window.statusText().toStdString();
        edit->setText(kept);
    }
    // The refusals must leave nothing behind: with the good texts back, the same window runs to
    // its end.
    ran(window); // the defaults run
    EXPECT_TRUE(window.statusText().contains(QStringLiteral("from 2010-06-01"))) << window.statusText().toStdString();
}

// The same request refused by both fronts, in the same words.
TEST_F(PortfolioWindowTest, AStartAfterTheEndIsRefusedAsTheCommandRefusesIt)
{
    PortfolioWindow window;
    window.setFolder(market);
    field(window, "From")->setText(QStringLiteral("2013-01-01"));
    field(window, "To")->setText(QStringLiteral("2012-01-01"));
    EXPECT_FALSE(window.run());
    // The same two dates, given as options. The benchmark the window filled in is not passed on,
    // as the dates alone are the reason to refuse.
    const ProgramRun refused = runProgram({QStringLiteral("portfolio"), QStringLiteral("--from"), QStringLiteral("2013-01-01"),
                                           QStringLiteral("--to"), QStringLiteral("2012-01-01"), market},
                                          workDir.filePath(QString()));
    // Bad options give exit status 2, with nothing on the standard output and the reason on the
    // error output.
    EXPECT_EQ(refused.status, 2);
    EXPECT_TRUE(refused.out.isEmpty());
    // The whole error output must be the status line and a newline, so a prefix added on either
    // side breaks this. Both are then held to the exact sentence below.
    EXPECT_EQ(refused.err, window.statusText() + u'\n');
    EXPECT_EQ(window.statusText(), QStringLiteral("The first day traded, 2013-01-01, is after the last, 2012-01-01."));
}

// The View menu as a screen reader finds it: each item by its name, with
// its key, shows its page and names the page's files.
TEST_F(PortfolioWindowTest, TheViewMenusItemsShowTheirPagesAndNameTheirFiles)
{
    struct Case
    {
        const char *item;
        const char *key;
        const char *tab;
        const char *file;
    };
    // The item, its shortcut, the tab it must bring to the front and the file name offered when
    // that page is saved as an image.
    const Case cases[] = {
        {"Equity", "Ctrl+1", "Equity", "portfolio-equity.png"},
        {"Monthly returns", "Ctrl+2", "Monthly returns", "portfolio-monthly.png"},
        {"Report", "Ctrl+3", "Report", "portfolio-report.png"},
        {"Positions", "Ctrl+4", "Positions", "portfolio-positions.png"},
        {"Trades", "Ctrl+5", "Trades", "portfolio-trades.png"},
        {"Sweep", "Ctrl+6", "Sweep", "portfolio-sweep.png"},
    };
    PortfolioWindow window;
    window.setFolder(market);
    field(window, "Positions")->setText(QStringLiteral("1,2")); // a sweep, so that every page shows
    ran(window);
    QString asked;
    // Called in place of the file dialog; it keeps the path that was proposed, which is all this
    // test compares.
    window.setPngChooser([&](QWidget &, const QString &start) {
        asked = start;
        return QString();
    });
    for (const Case &c : cases) {
        QAction *item = accessibleMenuItem(window, QStringLiteral("View"), QString::fromUtf8(c.item));
        ASSERT_NE(item, nullptr) << c.item;
        EXPECT_EQ(item->shortcut(), QKeySequence(QString::fromLatin1(c.key))) << c.item;
        // Starts each case from another page, or an item that does nothing would seem to work.
        // That is page 0, except in the first case, whose own page is 0 and which starts from page
        // 1.
        window.pages()->setCurrentIndex(&c == &cases[0] ? 1 : 0);
        item->trigger();
        EXPECT_EQ(window.pages()->tabText(window.pages()->currentIndex()), QString::fromUtf8(c.tab)) << c.item;
        named<QPushButton>(window, QStringLiteral("Save page as PNG"))->click();
        // The proposed path lies in the market folder and its name follows the page now shown, so
        // this also confirms that the item changed the page.
        EXPECT_EQ(asked, QDir(market).filePath(QString::fromLatin1(c.file))) << c.item;
    }
}

TEST_F(PortfolioWindowTest, TheKeysHelpListsEveryMenuItemsKey)
{
    PortfolioWindow portfolio;
    // Neither window has a folder set or is shown here: the keys must be listed in a window just
    // opened.
    expectEveryKeyListed(portfolio, 12);
    ScanWindow scan;
    expectEveryKeyListed(scan, 6);
}

// A market of some hundred files, so that a run stopped early is seen to
// have left most of them unread.
class BusyMarketTest : public PortfolioWindowTest
{
protected:
    BusyMarketTest()
    {
        // The base constructor has already run, so the two source files are in place.
        const QString lday = market + QStringLiteral("/vipdoc/sh/lday/");
        for (int i = 0; i < kCopies; ++i) {
            // Copies the two files in turn, the even numbers from sh600048 and the odd ones from
            // sh600000. The number is padded to three digits, so 7 becomes sh601007.day, and each
            // copy counts as a stock of its own.
            const QString source = lday + (i % 2 ? QStringLiteral("sh600000.day") : QStringLiteral("sh600048.day"));
            EXPECT_TRUE(QFile::copy(source, lday + QStringLiteral("sh601%1.day").arg(i, 3, 10, QLatin1Char('0'))));
        }
    }

    // Added to the three stocks of the base market this makes the 303 stocks named by a run's
    // status line.
    static constexpr int kCopies = 300;
};

TEST_F(BusyMarketTest, AStoppedRunLeavesMostFilesUnread)
{
    // The work is called directly, without a window. The lists hold just the default rules' own
    // values, so there is one combination.
    PortfolioRequest request;
    request.positions = {request.rules.positions};
    request.horizons = {request.rules.account.horizon};
    // Atomic because the question may be asked from several threads at once.
    std::atomic<int> asked{0};
    PortfolioControl control;
    // Answers no twice and yes from the third time on. The number of times it was asked then tells
    // how far the work went on after the stop.
    control.stopped = [&] { return ++asked > 2; };
    const QStringList files = priceFilesOf({market});
    EXPECT_THROW(workPortfolio(files, request, FiguresCache::defaultPath(), events::Location(), control),
                 PortfolioStopped);
    // Half of the files leaves room for threads that ask once more before they end, and is still
    // far below the count of a run that went through all of them.
    EXPECT_LT(asked, files.size() / 2) << "files were read after the stop";
}

// Qt paints large areas with help from its global pool and waits for it:
// a run that filled the pool would hold up every repaint of the window.
TEST_F(BusyMarketTest, ARunLeavesQtsGlobalPoolFreeForPainting)
{
    PortfolioRequest request;
    // Two positions by two horizons: the four combinations expected in the sweep below, so the
    // sweep is watched as well as the reading.
    request.positions = {1, 3};
    request.horizons = {5, 10};
    std::atomic<bool> running{true};
    std::atomic<int> busiest{0};
    // Looks at the global pool every 200 microseconds for as long as the work goes on, so threads
    // borrowed between two progress calls are seen too.
    std::thread watch([&] {
        while (running) {
            busiest = std::max(busiest.load(), QThreadPool::globalInstance()->activeThreadCount());
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    std::atomic<int> filesRead{0};
    PortfolioControl control;
    // Also looks from inside the work itself, at moments when it is surely under way, and notes
    // how many files are done.
    control.progress = [&](qsizetype done, qsizetype) {
        filesRead = int(done);
        busiest = std::max(busiest.load(), QThreadPool::globalInstance()->activeThreadCount());
    };
    const PortfolioOutcome outcome =
        workPortfolio(priceFilesOf({market}), request, FiguresCache::defaultPath(), events::Location(), control);
    // Must come before the join: the watching thread ends only when it sees this, and the join
    // would otherwise wait for ever.
    running = false;
    watch.join();
    // Shows that the run really read the market. A run with nothing to do would leave the pool
    // idle as well and prove nothing.
    EXPECT_GT(filesRead, kCopies);
    EXPECT_EQ(outcome.sweep.size(), 4U);
    // Not one thread of the global pool may have been seen busy at any look.
    EXPECT_EQ(busiest, 0);
}

TEST_F(BusyMarketTest, CancelStopsTheRunAndLeavesTheWindowUsable)
{
    PortfolioWindow window;
    window.setFolder(market);
    // Both spies are made before the run, so the counts below cover everything it sends.
    QSignalSpy stopped(&window, &PortfolioWindow::runStopped);
    QSignalSpy finished(&window, &PortfolioWindow::runFinished);
    ASSERT_TRUE(window.run());
    EXPECT_FALSE(named<QPushButton>(window, QStringLiteral("Run"))->isEnabled());
    // Nothing has been waited for since the run began, so the window has had no chance to show a
    // result. The end of the run is then waited for by its signal.
    named<QPushButton>(window, QStringLiteral("Cancel"))->click();
    ASSERT_TRUE(stopped.wait(kWait));
    // A cancelled run sends runStopped and not runFinished, so code that waits for results must
    // listen for both.
    EXPECT_EQ(finished.count(), 0);
    EXPECT_FALSE(window.isRunning());
    EXPECT_TRUE(named<QPushButton>(window, QStringLiteral("Run"))->isEnabled());
    EXPECT_FALSE(named<QPushButton>(window, QStringLiteral("Cancel"))->isEnabled());
    EXPECT_TRUE(window.csvOf(Page::Trades).isEmpty()) << "nothing shown from a cancelled run";

    // A second run with a changed option in the same window: the stop asked for before must not
    // carry over to it.
    field(window, "Positions")->setText(QStringLiteral("2"));
    ran(window);
    EXPECT_EQ(stopped.count(), 1);
    // The 300 copies and the three stocks of the market. The index file lies in the same folder
    // and is not counted as a stock.
    EXPECT_TRUE(window.statusText().contains(QStringLiteral("303 stocks"))) << window.statusText().toStdString();
}

TEST_F(BusyMarketTest, ClosingTheWindowDuringARunEndsIt)
{
    // Made with new because closing must delete the window; one on the stack would be destroyed a
    // second time at the end of the test. The QPointer turns null when the window is gone.
    QPointer<PortfolioWindow> window = new PortfolioWindow;
    window->setFolder(market);
    window->show();
    ASSERT_TRUE(window->run());
    window->close();
    // Keeps the event loop going until the window is deleted, as that may come only after close()
    // has returned and the run has ended.
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), kWait);
}

TEST_F(PortfolioWindowTest, TheScanWindowsButtonKeyAndMenuOpenItOnItsFolder)
{
    struct Case
    {
        const char *what;
        // The way in under test; all else in the loop is the same for each case.
        std::function<void(ScanWindow &)> open;
    };
    const Case cases[] = {
        {"button", [](ScanWindow &scan) { named<QPushButton>(scan, QStringLiteral("Portfolio"))->click(); }},
        {"key", [](ScanWindow &scan) { QTest::keyClick(&scan, Qt::Key_P, Qt::ControlModifier); }},
        {"menu item", [](ScanWindow &scan) { scan.findChild<QAction *>(QStringLiteral("Portfolio"))->trigger(); }},
    };
    for (const Case &c : cases) {
        // A new scan window for each case, so that the portfolio window found was opened in this
        // way and not left from the case before.
        ScanWindow scan;
        QSignalSpy scanned(&scan, &ScanWindow::scanFinished);
        scan.scanFolder(market);
        ASSERT_TRUE(scanned.wait(kWait));
        scan.show();
        // The key press needs a window that is really on the screen, as shortcuts are not acted on
        // in a hidden one.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&scan));
        c.open(scan);
        // The portfolio window may be a child of the scan window or stand alone at the top level,
        // so both places are searched and the first one found is taken.
        PortfolioWindow *portfolio = scan.findChild<PortfolioWindow *>();
        if (!portfolio) {
            for (QWidget *widget : QApplication::topLevelWidgets())
                portfolio = portfolio ? portfolio : qobject_cast<PortfolioWindow *>(widget);
        }
        ASSERT_NE(portfolio, nullptr) << c.what;
        // It must come with the scanned folder already set, and with the benchmark that setting a
        // folder fills in.
        EXPECT_EQ(portfolio->folder(), market) << c.what;
        EXPECT_TRUE(portfolio->isVisible()) << c.what;
        EXPECT_EQ(field(*portfolio, "Benchmark")->text(), QStringLiteral("sh000300")) << c.what;
    }
    EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+P")),
              ScanWindow().findChild<QAction *>(QStringLiteral("Portfolio"))->shortcut());
}

TEST(MonthlyReturnColours, FollowTheMarketsConventionOfTheLocale)
{
    YearReturns year;
    // Three months are set: a gain, a loss and no move. The others are left as they are and stand
    // for months without a trading day.
    year.year = 2024;
    year.months[0] = 0.05;
    year.months[1] = -0.05;
    year.months[2] = 0.0;
    year.whole = 0.2;
    struct Case
    {
        QLocale::Language language;
        // Column 0 holds the year, so January is column 1, December column 12 and the whole year
        // column 13.
        int month; // column
        bool redder;
    };
    // In Chinese markets red stands for a rise and green for a fall; in English the colours are
    // the other way round. Each language is tried with the gain in column 1 and the loss in column
    // 2.
    const Case cases[] = {
        {QLocale::Chinese, 1, true},  {QLocale::Chinese, 2, false},
        {QLocale::English, 1, false}, {QLocale::English, 2, true},
    };
    for (const Case &c : cases) {
        const CellTable table = monthlyTable({year}, MarketColours::of(QLocale(c.language)));
        const QColor colour = table.rows[0][c.month].background;
        ASSERT_TRUE(colour.isValid());
        // Compares the red part with the green one, so the exact shades may change without
        // breaking the test.
        EXPECT_EQ(colour.red() > colour.green(), c.redder) << QLocale::languageToString(c.language).toStdString();
        // Returns are held as fractions and shown as per cent with two decimals: 0.05 becomes
        // "5.00".
        EXPECT_EQ(table.rows[0][c.month].text, c.month == 1 ? QStringLiteral("5.00") : QStringLiteral("-5.00"));
    }
    // In the Chinese colours both moves compared at the end are rises and so red, where a stronger
    // shade has less green in it.
    const CellTable table = monthlyTable({year}, MarketColours::of(QLocale(QLocale::Chinese)));
    EXPECT_FALSE(table.rows[0][3].background.isValid()) << "a month without a move has no colour";
    EXPECT_TRUE(table.rows[0][4].text.isEmpty()) << "a month without a day is empty";
    // Larger moves are stronger: the year's 20 % is shaded more than January's 5 %.
    EXPECT_LT(table.rows[0][13].background.green(), table.rows[0][1].background.green());
}

TEST_F(PortfolioWindowTest, TheMonthlyGridIsShadedInTheUsersColours)
{
    PortfolioWindow window;
    window.setFolder(market);
    ran(window);
    const QAbstractItemModel *grid = named<QTableView>(window, QStringLiteral("Monthly returns"))->model();
    int shaded = 0;
    for (int row = 0; row < grid->rowCount(); ++row) {
        // Starts at 1 because column 0 names the year and has no return to shade.
        for (int column = 1; column < grid->columnCount(); ++column) {
            const QModelIndex cell = grid->index(row, column);
            const QString text = cell.data().toString();
            // Empty months have no return, and cells that read as zero are left out as well.
            if (text.isEmpty() || text.toDouble() == 0)
                continue;
            // The expected colour comes from the value kept for sorting, not from the text, which
            // is rounded to two decimals and in per cent. Each cell is given the same 0.1, the
            // whole year's included.
            const QColor expected = returnColour(cell.data(CellTableModel::kSortRole).toDouble(), 0.1,
                                                 MarketColours::current());
            EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QBrush>().color(), expected) << text.toStdString();
            ++shaded;
        }
    }
    // Makes sure that the loops compared a good number of cells and did not skip them all.
    EXPECT_GT(shaded, 30);
}

TEST_F(PortfolioWindowTest, EveryPageSavesAsAPngImage)
{
    PortfolioWindow window;
    window.setFolder(market);
    ran(window);
    // The run has no lists and so no sweep, and the window is never shown; each page must still
    // give an image that can be read.
    for (const Page page :
         {Page::Equity, Page::Monthly, Page::Report, Page::Positions, Page::Trades, Page::Sweep, Page::Orders}) {
        const QString png = workDir.filePath(QStringLiteral("page%1.png").arg(int(page)));
        ASSERT_TRUE(window.savePng(page, png));
        EXPECT_FALSE(QImage(png).isNull()) << int(page);
    }
}

TEST_F(PortfolioWindowTest, EveryControlHasAnAccessibleNameAndDescription)
{
    PortfolioWindow window;
    window.setFolder(market);
    ran(window);
    int controls = 0;
    for (QWidget *control : window.findChildren<QWidget *>()) {
        // The exact class name is compared, so a subclass with its own Q_OBJECT is passed over. A
        // new kind of control is checked only once its class is added to this list.
        const QString kind = QString::fromLatin1(control->metaObject()->className());
        if (!QStringList{QStringLiteral("QLineEdit"), QStringLiteral("QCheckBox"), QStringLiteral("QPushButton"),
                         QStringLiteral("QTableView"), QStringLiteral("QProgressBar"), QStringLiteral("QChartView"),
                         QStringLiteral("QTabWidget")}
                 .contains(kind))
            continue;
        // Both are read out by screen readers. The name also serves the other tests, which find
        // their controls by it.
        EXPECT_FALSE(control->accessibleName().isEmpty()) << kind.toStdString();
        EXPECT_FALSE(control->accessibleDescription().isEmpty()) << control->accessibleName().toStdString();
        ++controls;
    }
    // Guards against a filter that matches next to nothing and so lets the loop pass unchecked.
    EXPECT_GT(controls, 20);
}

} // namespace
