// Enter on a scorecard row: the scan window shows the stock's chart with
// the prediction's points and valid days; a row without data opens nothing.
#include "app/programwindows.h"
#include "scanwindow/scanwindow.h"
#include "scorecardwindow/scorecardwindow.h"
#include "settings/settingsfile.h"
#include "scorecardlines.h"
#include "temporaryworkdir.h"

#include "bars/barreader.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAreaSeries>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QLineSeries>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

namespace {

const QString kMarket = QStringLiteral(EVENTS_MARKET_DATA);

// Returns the first match or null. qobject_cast passes null on, so the callers' assertions catch
// both a missing series and one of the wrong type.
QAbstractSeries *seriesNamed(const QChart &chart, const QString &name)
{
    for (QAbstractSeries *series : chart.series()) {
        if (series->name() == name)
            return series;
    }
    return nullptr;
}

// The distinct levels of a line, in order.
QList<qreal> levels(const QLineSeries &series)
{
    QList<qreal> values;
    for (const QPointF &point : series.points()) {
        // Only neighbouring repeats are merged: 17.2, 17.2, 12.74 gives two levels, but a level
        // the line returned to later would be listed again.
        if (values.isEmpty() || values.last() != point.y())
            values << point.y();
    }
    return values;
}

class ScorecardChartTest : public ::testing::Test
{
protected:
    ScorecardChartTest()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(settingsfile::path());
        // The market folder and the history are both in place before openScorecard is called.
        settingsfile::open().setValue(QStringLiteral("scan/lastFolder"), kMarket);
        // Ex-date 2010-06-10 (3.5 bonus shares a ten) falls in the first
        // prediction's valid days; no file holds 999999.
        workDir.write(QStringLiteral("log.txt"), "------------------\r\n" + predictionLine("2010-06-08", "600000", "17.2", "18")
                                                     + predictionLine("2010-06-08", "999999", "5", "6") + "\r\n");
        windows.openScorecard();
        // The pointer stays null if no such window was made, so each test asserts it before use.
        for (QWidget *widget : windows.window.findChildren<ScorecardWindow *>())
            scorecard = static_cast<ScorecardWindow *>(widget);
    }
    ~ScorecardChartTest() override { QFile::remove(settingsfile::path()); }

    // Rows follow the two history lines: 0 is 600000 and 1 is 999999. A failed ASSERT here ends
    // only this helper, not the calling test.
    void enterOnRow(int row)
    {
        QTableView *table = named<QTableView>(*scorecard, QStringLiteral("Predictions"));
        ASSERT_NE(table, nullptr);
        table->setCurrentIndex(table->model()->index(row, 1));
        QTest::keyClick(table, Qt::Key_Return);
    }

    TemporaryWorkDir workDir;
    ProgramWindows windows;
    ScorecardWindow *scorecard = nullptr;
};

TEST_F(ScorecardChartTest, EnterOnAReachedRowChartsTheStockWithItsPointsAndValidDays)
{
    ASSERT_NE(scorecard, nullptr);
    enterOnRow(0);
    ScanWindow *scan = windows.scans.window();
    ASSERT_NE(scan, nullptr);
    EXPECT_TRUE(scan->isVisible());
    EXPECT_EQ(scan->folder(), kMarket);
    // The scan runs on after the window is shown, so the selection is read only once it has
    // finished.
    ASSERT_TRUE(QTest::qWaitFor([scan] { return !scan->isScanning(); }, 60000));
    ASSERT_EQ(scan->selectedFiles().size(), 1);
    const QString file = scan->selectedFiles().first();
    EXPECT_TRUE(file.endsWith(QStringLiteral("sh600000.day"))) << file.toStdString();

    QChartView *view = named<QChartView>(*scan, QStringLiteral("Chart and volume of the selected stock"));
    ASSERT_NE(view, nullptr);
    const QChart &chart = *view->chart();
    EXPECT_TRUE(chart.title().contains(QStringLiteral("sh600000"))) << chart.title().toStdString();
    auto *buy = qobject_cast<QLineSeries *>(seriesNamed(chart, QStringLiteral("买点 17.2")));
    auto *sell = qobject_cast<QLineSeries *>(seriesNamed(chart, QStringLiteral("抛点 18")));
    ASSERT_TRUE(buy && sell);
    // From the ex-date on, the points are in the terms of the new shares.
    const QList<qreal> buyLevels = levels(*buy);
    const QList<qreal> sellLevels = levels(*sell);
    ASSERT_EQ(buyLevels.size(), 2);
    ASSERT_EQ(sellLevels.size(), 2);
    EXPECT_EQ(buyLevels[0], 17.2);
    EXPECT_EQ(sellLevels[0], 18.0);
    // Ten shares become 13.5, so prices are divided by 1.35: 17.2 becomes about 12.74 and 18 about
    // 13.33. The tolerance leaves room for rounding to cents.
    EXPECT_NEAR(buyLevels[1], 17.2 / 1.35, 0.02);
    EXPECT_NEAR(sellLevels[1], 18 / 1.35, 0.02);
    const qreal exDate = qreal(QDate(2010, 6, 10).startOfDay().toMSecsSinceEpoch());
    for (const QPointF &point : buy->points()) {
        // A step at the ex-date can have points of both levels at that one x, so that position is
        // left out of the check.
        if (point.x() != exDate) {
            EXPECT_EQ(point.y(), point.x() < exDate ? buyLevels[0] : buyLevels[1]);
        }
    }

    // The ten rows after the prediction's day.
    QList<QDate> after;
    // The expected days are read from the day file itself, not from the chart. The comparison is
    // strict, so the prediction's own day is not counted.
    barreader::readFile(file, [&after](const Bar &bar) {
        if (bar.date > QDate(2010, 6, 8) && after.size() < 10)
            after << bar.date;
    });
    // Ten dates must be there before first() and last() are used to build the name of the band.
    ASSERT_EQ(after.size(), 10);
    const QString band = QStringLiteral("valid days %1 – %2")
                             .arg(after.first().toString(Qt::ISODate), after.last().toString(Qt::ISODate));
    // The series is looked up by its full name, so a band with either end a day off is not found
    // and fails.
    EXPECT_NE(qobject_cast<QAreaSeries *>(seriesNamed(chart, band)), nullptr) << band.toStdString();
    EXPECT_TRUE(view->accessibleDescription().contains(QStringLiteral("17.2"))) << view->accessibleDescription().toStdString();
}

TEST_F(ScorecardChartTest, EnterOnANoDataRowOpensNothingAndSaysSo)
{
    ASSERT_NE(scorecard, nullptr);
    enterOnRow(1);
    // The fixture builds its own ProgramWindows, so null here means that the key press created no
    // scan window.
    EXPECT_EQ(windows.scans.window(), nullptr);
    QLabel *status = named<QLabel>(*scorecard, QStringLiteral("Scorecard status"));
    ASSERT_NE(status, nullptr);
    EXPECT_TRUE(status->text().contains(QStringLiteral("no price data"))) << status->text().toStdString();
}

} // namespace
