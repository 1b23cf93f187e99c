/*
 * Drives the backtest window from the main form: PriceFileLoader remembers a price file,
 * BacktestLauncher opens a window on it, and the tests read the summary text, chart series and
 * date axis back from that window. When nothing has been loaded, the launcher asks the loader's
 * file chooser, which the fixture replaces with one that returns chosenFile. Failures are expected
 * as a null window, with any message collected in RecordingBoxes.
 */
#include "app/Unit1.h"
#include "app/backtestlauncher.h"
#include "app/backtestwindow.h"
#include "app/pricefileloader.h"
#include "recordingboxes.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScatterSeries>
#include <QTest>

namespace {

// 300 rows of 1985 and early 1986: 241 days analysed.
const QString kPriceFile = QStringLiteral(BARS_TEST_DATA "/ttrc-1985.csv");

class BacktestWindowTest : public ::testing::Test
{
protected:
    // The lambda reads chosenFile when it is called, so a test may set it at any time before
    // open(). Left unset, it stands for a cancelled choice.
    BacktestWindowTest() { loader.setFileChooser([this](TForm1 &, const QString &) { return chosenFile; }); }

    QList<QXYSeries *> seriesOf(BacktestWindow &window) const
    {
        QList<QXYSeries *> all;
        // The cast is unchecked and holds only while every series on the chart is a QXYSeries. The
        // order is that of the chart, which the summary test indexes by position.
        for (QAbstractSeries *series : window.chartView->chart()->series())
            all << static_cast<QXYSeries *>(series);
        return all;
    }

    // Declaration order matters: the current directory changes before the form is built and is
    // restored after it is destroyed, and the loader and launcher refer to members declared above
    // them.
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
    // A shortcut reaches only the active window, so the key must wait until the form has become
    // active.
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
    const QString summary = window->summary->toPlainText();
    EXPECT_TRUE(summary.startsWith(
        QStringLiteral("ttrc-1985.csv (stock ttrc-1985): 300 rows, orders valid for 10 rows after each prediction")));
    // The figures add up: 114 + 127 = 241 days, and the 127 split into 23 + 66 + 28 + 10. The
    // chart counts below come from the same row, as 66 + 28 = 94 trades are 73 gained and 21 lost.
    EXPECT_TRUE(summary.contains(QStringLiteral(
        "all      241        114       0         0          127        23       66       28    10")));
    EXPECT_TRUE(summary.contains(QStringLiteral("each of them is counted")));

    const QList<QXYSeries *> series = seriesOf(*window);
    ASSERT_EQ(series.size(), 5);
    EXPECT_EQ(series[0]->count(), 300); // closes
    // 66 reached and 28 expired trades: every reached one and 7 expired
    // ones gained, 21 expired ones did not.
    EXPECT_EQ(series[1]->count(), 73);  // gained: entries, exits
    EXPECT_EQ(series[2]->count(), 73);
    EXPECT_EQ(series[3]->count(), 21);  // lost: entries, exits
    EXPECT_EQ(series[4]->count(), 21);
    EXPECT_NE(series[1]->color(), series[3]->color());
}

TEST_F(BacktestWindowTest, ZoomsToOneYear)
{
    loader.load(kPriceFile);
    BacktestWindow *window = launcher.open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->yearBox->count(), 3); // all, 1985, 1986
    // The pointer is kept across the change of year, so the window has to set a new range on this
    // same axis and not replace it.
    auto *dates = static_cast<QDateTimeAxis *>(window->chartView->chart()->axes(Qt::Horizontal).first());
    EXPECT_EQ(dates->min().date(), QDate(1985, 1, 2));
    window->yearBox->setCurrentIndex(window->yearBox->findText(QStringLiteral("1986")));
    EXPECT_EQ(dates->min().date().year(), 1986);
    EXPECT_EQ(dates->max().date().year(), 1986);
}

TEST_F(BacktestWindowTest, ChoosingTheShownYearAgainUndoesADragZoom)
{
    loader.load(kPriceFile);
    BacktestWindow *window = launcher.open();
    ASSERT_NE(window, nullptr);
    auto *dates = static_cast<QDateTimeAxis *>(window->chartView->chart()->axes(Qt::Horizontal).first());
    dates->setRange(QDateTime(QDate(1985, 6, 1), QTime()), QDateTime(QDate(1985, 7, 1), QTime()));
    // Choosing the entry already shown does not change the index, so Qt emits activated but not
    // currentIndexChanged. setCurrentIndex in the test above does the reverse, so the window has
    // to respond in both cases.
    emit window->yearBox->activated(window->yearBox->currentIndex());
    EXPECT_EQ(dates->min().date(), QDate(1985, 1, 2));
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
    // The folder does not exist, so the write fails and must be reported through the return value.
    EXPECT_FALSE(window->saveChart(workDir.filePath(QStringLiteral("missing/chart.png"))));
}

TEST_F(BacktestWindowTest, AsksForAFileWhenNoneWasLoaded)
{
    chosenFile = kPriceFile;
    BacktestWindow *window = launcher.open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(form.Edit11->text(), QStringLiteral("ttrc-1985")); // the fields are filled too
}

TEST_F(BacktestWindowTest, OpensNothingWhenTheChoiceIsCancelled)
{
    EXPECT_EQ(launcher.open(), nullptr);
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(BacktestWindowTest, FileSpoiltSinceLoadingShowsTheReadersError)
{
    const QString copy = workDir.filePath(QStringLiteral("prices.csv"));
    ASSERT_TRUE(QFile::copy(kPriceFile, copy));
    loader.load(copy);
    // Makes sure that the single error counted at the end comes from open() and not from this
    // first load.
    ASSERT_TRUE(boxes.errors.isEmpty());
    QFile spoilt(copy);
    ASSERT_TRUE(spoilt.open(QIODevice::Append));
    spoilt.write("1990-01-02,x,1,1,1,1\n");
    // Closing flushes the appended row to disk, where open() has to find it: the error shows that
    // the file is read again and not taken from memory.
    spoilt.close();

    EXPECT_EQ(launcher.open(), nullptr);
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.first().contains(QStringLiteral("prices.csv"))) << boxes.errors.first().toStdString();
}

} // namespace
