/*
 * Drives the backtest window as a user would, from a loaded price file to the summary table, the
 * chart, the choice of year, the clipboard, the PNG and the menus. Typically a test loads a file
 * through the loader and then has the launcher open a window on it; the launcher reads the file
 * again at that point, so the load comes first. The table is also held against the text summary of
 * a separate backtest of the same file. Error messages are collected by the recording boxes, and a
 * replaceable chooser takes the place of the file dialog.
 */
#include "backtest/filebacktest.h"
#include "backtest/summarytext.h"
#include "backtestwindow/backtestlauncher.h"
#include "backtestwindow/backtestwindow.h"
#include "charts/candlechart.h"
#include "charts/figuretable.h"
#include "frontdata.h"
#include "mainwindow/Unit1.h"
#include "mainwindow/pricefileloader.h"
#include "namedmarket.h"
#include "recordingboxes.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCandlestickSeries>
#include <QChartView>
#include <QClipboard>
#include <QMenuBar>
#include <QTabWidget>
#include <QGuiApplication>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTest>

namespace {

class BacktestWindowTest : public ::testing::Test
{
protected:
    // The lambda reads chosenFile only when the chooser is called, so a test can set it after
    // construction; left empty, it acts as a cancelled choice.
    BacktestWindowTest() { loader.setFileChooser([this](TForm1 &, const QString &) { return chosenFile; }); }

    // The trades' markers: gains' entries and exits, then losses'.
    static QList<QScatterSeries *> markersOf(BacktestWindow &window)
    {
        QList<QScatterSeries *> all;
        // The result keeps the order in which the chart lists its series. The tests pick markers
        // by index, so that order matters.
        for (QAbstractSeries *series : window.chartView->chart()->series()) {
            if (auto *markers = qobject_cast<QScatterSeries *>(series))
                all << markers;
        }
        return all;
    }

    // The view hands out a plain QChart pointer; the cast is unchecked and relies on the window
    // having put a CandleChart there.
    static CandleChart *chartOf(BacktestWindow &window) { return static_cast<CandleChart *>(window.chartView->chart()); }

    // The table's rows as the terminal's summary would write them.
    static QStringList rowsOf(const FigureTable &table)
    {
        QStringList rows;
        const QAbstractItemModel &model = *table.model();
        for (int row = 0; row < model.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model.columnCount(); ++column)
                cells << model.index(row, column).data().toString();
            // Single spaces let a row be compared with a summary line whose padding simplified()
            // has collapsed.
            rows << cells.join(u' ');
        }
        return rows;
    }

    TemporaryWorkDir workDir;
    RecordingBoxes boxes;
    TForm1 form;
    PriceFileLoader loader{form};
    BacktestLauncher launcher{form, loader};
    QString chosenFile;
};

TEST_F(BacktestWindowTest, ShortcutOpensTheLastFileLoaded)
{
    loader.load(kPriceFile);
    form.show();
    // A form that is not active does not act on its shortcuts, so the key is sent only after
    // activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_B, Qt::ControlModifier);
    const QList<BacktestWindow *> windows = form.findChildren<BacktestWindow *>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows.first()->isVisible());
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(BacktestWindowTest, ShowsSummaryAndChartOfTheFile)
{
    loader.load(kPriceFile);
    BacktestWindow *window = launcher.open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->headline->text(),
              QStringLiteral("ttrc-1985.csv (stock ttrc-1985): 300 rows, orders valid for 10 rows after each prediction"));
    EXPECT_TRUE(window->notes->text().contains(QStringLiteral("each of them is counted")));

    EXPECT_EQ(chartOf(*window)->closes()->count(), 300);
    const QList<QScatterSeries *> markers = markersOf(*window);
    // Entries and exits for each of two groups: 66 + 7 = 73 gained and 28 - 7 = 21 lost, together
    // the 94 closed trades.
    ASSERT_EQ(markers.size(), 4);
    // 66 reached and 28 expired trades: every reached one and 7 expired
    // ones gained, 21 expired ones did not.
    EXPECT_EQ(markers[0]->count(), 73); // gained: entries, exits
    EXPECT_EQ(markers[1]->count(), 73);
    EXPECT_EQ(markers[2]->count(), 21); // lost: entries, exits
    EXPECT_EQ(markers[3]->count(), 21);
    EXPECT_NE(markers[0]->color(), markers[2]->color());
}

// A day file's title names the stock as its market folder does today; a
// price file chosen elsewhere keeps its file name alone.
TEST_F(BacktestWindowTest, TheTitleNamesTheStock)
{
    const QString dayFile = workDir.filePath(QStringLiteral("tdx/vipdoc/sh/lday/sh600000.day"));
    QDir().mkpath(QFileInfo(dayFile).path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(EVENTS_MARKET_DATA "/vipdoc/sh/lday/sh600000.day"), dayFile));
    namedmarket::addNames(workDir.filePath(QStringLiteral("tdx")));
    BacktestWindow *window = launcher.openFile(dayFile);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Backtest - sh600000.day 浦发银行"));
    loader.load(kPriceFile);
    // The same launcher now opens the file loaded last, and the title must not keep the day file's
    // stock name.
    window = launcher.open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Backtest - ttrc-1985.csv"));
}

TEST_F(BacktestWindowTest, TableHoldsTheSummarysFigures)
{
    loader.load(kPriceFile);
    BacktestWindow *window = launcher.open();
    ASSERT_NE(window, nullptr);
    const QAbstractItemModel &model = *window->summary->model();
    ASSERT_EQ(model.columnCount(), 15); // the group, nine counts, five rates
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("days"));
    EXPECT_EQ(model.headerData(10, Qt::Horizontal).toString(), QStringLiteral("success"));
    // all, modes 1 and 2, years 1985 and 1986: each row as the text summary has it.
    const QStringList rows = rowsOf(*window->summary);
    ASSERT_EQ(rows.size(), 5);
    QStringList textRows;
    // The reference is a fresh backtest of the same file, not the window's own result, so a slip
    // in filling the table shows up here.
    for (const QString &line : summaryText(backtestFile(kPriceFile, kDefaultHorizon, {}).summary).split(u'\n'))
        textRows << line.simplified();
    for (const QString &row : rows) {
        const QString group = row.section(u' ', 0, 0) == QStringLiteral("mode") ? row.section(u' ', 0, 1)
                                                                               : row.section(u' ', 0, 0);
        // The group is one word or two, so the cut is counted from its spaces. Nine counts follow
        // it: words 0 to 9 for "all", 0 to 10 for "mode 1". What remains are the rates, which the
        // text summary has on a line of their own, again headed by the group.
        const QString counts = row.section(u' ', 0, group.count(u' ') + 9);
        const QString rates = group + u' ' + row.section(u' ', group.count(u' ') + 10);
        EXPECT_TRUE(textRows.contains(counts)) << counts.toStdString();
        EXPECT_TRUE(textRows.contains(rates)) << rates.toStdString();
    }
    // The counts add up: 114 not worth, two zeros and 127 predictions make 241 days, and 23 + 66 +
    // 28 + 10 = 127.
    EXPECT_TRUE(rows.first().startsWith(QStringLiteral("all 241 114 0 0 127 23 66 28 10 ")));
    EXPECT_EQ(model.index(0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
}

TEST_F(BacktestWindowTest, CopiesTheSelectedFiguresWithTheirColumnNames)
{
    loader.load(kPriceFile);
    BacktestWindow *window = launcher.open();
    ASSERT_NE(window, nullptr);
    FigureTable &table = *window->summary;
    table.setFocus();
    const QAbstractItemModel &model = *table.model();
    // Selects three cells of the first row. The group column has no header text, so the copied
    // header line begins with a tab.
    table.selectionModel()->select(QItemSelection(model.index(0, 0), model.index(0, 2)), QItemSelectionModel::Select);
    QTest::keyClick(&table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("\tdays\tnot worth\nall\t241\t114\n"));
}

TEST_F(BacktestWindowTest, ZoomsToOneYear)
{
    loader.load(kPriceFile);
    BacktestWindow *window = launcher.open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->yearBox->count(), 3); // all, 1985, 1986
    CandleChart &chart = *chartOf(*window);
    QDateTimeAxis *dates = chart.dates();
    // Opens on the latest year's candles.
    EXPECT_EQ(window->yearBox->currentText(), QStringLiteral("1986"));
    EXPECT_EQ(dates->min().date().year(), 1986);
    // 48 of the 300 rows fall in 1986; choosing 1985 must then show the other 252.
    EXPECT_EQ(chart.candles()->count(), 48);
    window->yearBox->setCurrentIndex(window->yearBox->findText(QStringLiteral("1985")));
    EXPECT_EQ(dates->min().date().year(), 1985);
    EXPECT_EQ(dates->max().date().year(), 1985);
    EXPECT_EQ(chart.candles()->count(), 300 - 48);
    window->yearBox->setCurrentIndex(0); // all years: the closes
    EXPECT_EQ(dates->min().date(), QDate(1985, 1, 2));
    EXPECT_TRUE(chart.closes()->isVisible());
    EXPECT_FALSE(chart.candles()->isVisible());
}

TEST_F(BacktestWindowTest, ChoosingTheShownYearAgainUndoesADragZoom)
{
    loader.load(kPriceFile);
    BacktestWindow *window = launcher.open();
    ASSERT_NE(window, nullptr);
    QDateTimeAxis *dates = chartOf(*window)->dates();
    const QDateTime yearStart = dates->min();
    dates->setRange(QDateTime(QDate(1986, 2, 1), QTime()), QDateTime(QDate(1986, 2, 10), QTime()));
    // Choosing the entry already shown leaves the index as it is, so QComboBox sends activated but
    // not currentIndexChanged. The test emits the signal itself because setCurrentIndex does not
    // send it.
    emit window->yearBox->activated(window->yearBox->currentIndex());
    EXPECT_EQ(dates->min(), yearStart);
}

TEST_F(BacktestWindowTest, SavesTheChartAsPng)
{
    loader.load(kPriceFile);
    BacktestWindow *window = launcher.open();
    ASSERT_NE(window, nullptr);
    const QString png = workDir.filePath(QStringLiteral("chart.png"));
    ASSERT_TRUE(window->saveChart(png));
    QImage image;
    ASSERT_TRUE(image.load(png, "PNG"));
    EXPECT_EQ(image.size(), window->chartView->size());
    EXPECT_FALSE(window->saveChart(workDir.filePath(QStringLiteral("missing/chart.png"))));
}

TEST_F(BacktestWindowTest, AsksForAFileWhenNoneWasLoaded)
{
    chosenFile = kPriceFile;
    // Nothing was loaded, so the launcher gets its file through the chooser set in the
    // constructor, and the same load fills the form.
    BacktestWindow *window = launcher.open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(form.Edit11->text(), QStringLiteral("ttrc-1985")); // the fields are filled too
}

TEST_F(BacktestWindowTest, OpensNothingWhenTheChoiceIsCancelled)
{
    // chosenFile is still empty here: a cancelled choice gives a null window and is no error to
    // report.
    EXPECT_EQ(launcher.open(), nullptr);
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(BacktestWindowTest, FileSpoiltSinceLoadingShowsTheReadersError)
{
    const QString copy = workDir.filePath(QStringLiteral("prices.csv"));
    ASSERT_TRUE(QFile::copy(kPriceFile, copy));
    loader.load(copy);
    ASSERT_TRUE(boxes.errors.isEmpty());
    QFile spoilt(copy);
    ASSERT_TRUE(spoilt.open(QIODevice::Append));
    spoilt.write("1990-01-02,x,1,1,1,1\n");
    spoilt.close();

    // The load succeeded before the row was added, so the error can only come from reading the
    // file anew on opening.
    EXPECT_EQ(launcher.open(), nullptr);
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.first().contains(QStringLiteral("prices.csv"))) << boxes.errors.first().toStdString();
}

} // namespace

namespace {

// The window's menus: each item with its key, doing what it says.
TEST_F(BacktestWindowTest, MenusTurnThePagesAndCloseTheWindow)
{
    loader.load(kPriceFile);
    BacktestWindow *window = launcher.open();
    ASSERT_NE(window, nullptr);
    auto *menus = window->findChild<QMenuBar *>();
    ASSERT_NE(menus, nullptr);
    EXPECT_FALSE(menus->accessibleName().isEmpty());
    // The actions are looked up by object name, not by menu text, so these names have to stay.
    QAction *account = window->findChild<QAction *>(QStringLiteral("AccountPage"));
    QAction *backtest = window->findChild<QAction *>(QStringLiteral("BacktestPage"));
    QAction *close = window->findChild<QAction *>(QStringLiteral("Close"));
    ASSERT_TRUE(account && backtest && close);
    EXPECT_EQ(account->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_2));
    account->trigger();
    EXPECT_EQ(window->pages->currentIndex(), 1);
    backtest->trigger();
    EXPECT_EQ(window->pages->currentIndex(), 0);
    // Shown first, or the last check could hold even if the action did nothing.
    window->show();
    close->trigger();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
