// The scorecard window, found by its controls' accessible names: the
// summary above, the table of predictions, gains in the market's rising
// colour (red under Chinese locales), and an export that writes the command's very CSV.
#include "scorecardlines.h"
#include "temporaryworkdir.h"

#include "charts/marketcolours.h"
#include "scorecard/scorecardcsv.h"
#include "scorecardwindow/scorecardwindow.h"

#include "bars/marketfolders.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

// Builds a ScorecardWindow on a request for log.txt and the real market folder, then works it as a
// user would, through controls found by name. The fixture only fills in the request; a test that
// needs a history has to write it before it makes the window, because the summary and the table
// are checked straight after construction. The tests follow the results into the table, the export
// file, the predictionChosen signal and the status text.
class ScorecardWindowTest : public ::testing::Test
{
protected:
    ScorecardWindowTest()
    {
        request.historyFile = QStringLiteral("log.txt");
        request.priceFiles = priceFilesOf({QStringLiteral(EVENTS_MARKET_DATA)});
    }

    TemporaryWorkDir workDir;
    ScorecardRequest request;
};

TEST_F(ScorecardWindowTest, SummaryTableColoursAndExport)
{
    // Dates are in the year-first form with dashes, which reads whatever the date pattern in
    // force. The first prediction ends in a gain, the second in a loss.
    workDir.write(QStringLiteral("log.txt"), "------------------\r\n" + predictionLine("2010-06-08", "600000", "17.2", "18")
                                                 + predictionLine("2012-06-13", "600048", "14", "15.2") + "\r\n");
    ScorecardWindow window(request);
    QLabel *summary = named<QLabel>(window, QStringLiteral("Scorecard summary"));
    QTableView *table = named<QTableView>(window, QStringLiteral("Predictions"));
    QPushButton *exportButton = named<QPushButton>(window, QStringLiteral("Export CSV"));
    ASSERT_TRUE(summary && table && exportButton);
    EXPECT_TRUE(summary->text().contains(QStringLiteral("Reached 1, expired 1"))) << summary->text().toStdString();
    EXPECT_TRUE(exportButton->isEnabled());

    QAbstractItemModel *model = table->model();
    ASSERT_EQ(model->rowCount(), 2);
    // The return's column, counted from 0. It has to follow any change in the order of the table's
    // columns.
    constexpr int kReturn = 10;
    // The expected colours are asked for and not written out, so the test holds under any locale.
    const MarketColours colours = MarketColours::current();
    EXPECT_EQ(model->index(0, kReturn).data().toString(), QStringLiteral("7.56%"));
    EXPECT_EQ(model->index(0, kReturn).data(Qt::ForegroundRole).value<QBrush>().color(), colours.rising);
    EXPECT_EQ(model->index(1, kReturn).data(Qt::ForegroundRole).value<QBrush>().color(), colours.falling);

    // Sorted by the return, the loss comes first.
    table->sortByColumn(kReturn, Qt::AscendingOrder);
    // The table's own model now gives the rows in sorted order, so row 0 is no longer the first
    // line of the history.
    EXPECT_TRUE(model->index(0, kReturn).data().toString().startsWith(u'-'));

    ASSERT_TRUE(window.exportTo(QStringLiteral("card.csv")));
    QFile csv(QStringLiteral("card.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The table is still sorted with the loss first, yet the file must equal the CSV of a fresh
    // run, so the export does not follow the order on screen.
    EXPECT_EQ(csv.readAll(), scorecardCsv(runScorecard(request)));
}

// Sorting moves the rows: Enter asks for the prediction shown on the row,
// and a row the scorecard found no prices for asks for nothing.
TEST_F(ScorecardWindowTest, EnterAsksForTheRowsPredictionUnlessItHasNoData)
{
    workDir.write(QStringLiteral("log.txt"), "------------------\r\n" + predictionLine("2010-06-08", "600000", "17.2", "18")
                                                 + predictionLine("2012-06-13", "600048", "14", "15.2")
                                                 + predictionLine("2012-06-13", "999999", "14", "15.2") + "\r\n");
    ScorecardWindow window(request);
    QStringList asked;
    QObject::connect(&window, &ScorecardWindow::predictionChosen, [&asked](const ScoredPrediction &scored) {
        asked << scored.prediction.code + u' ' + scored.fileName.section(u'/', -1);
    });
    QTableView *table = named<QTableView>(window, QStringLiteral("Predictions"));
    QLabel *status = named<QLabel>(window, QStringLiteral("Scorecard status"));
    ASSERT_TRUE(table && status);
    // Descending order puts the last saved prediction, 999999, on row 0 and 600048 on row 1.
    table->sortByColumn(0, Qt::DescendingOrder);
    table->setCurrentIndex(table->model()->index(1, 2));
    QTest::keyClick(table, Qt::Key_Return);
    // The signal carries the price file as well as the code; section keeps only the name after the
    // last slash, as the folder differs between machines.
    EXPECT_EQ(asked, QStringList{QStringLiteral("600048 sh600048.day")});
    EXPECT_TRUE(status->text().contains(QStringLiteral("sh600048"))) << status->text().toStdString();

    table->setCurrentIndex(table->model()->index(0, 2));
    QTest::keyClick(table, Qt::Key_Return);
    // The count stays at 1 because Enter on a row without data sends no signal; the status line
    // says why instead.
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(status->text().contains(QStringLiteral("no price data"))) << status->text().toStdString();
}

TEST_F(ScorecardWindowTest, MissingHistorySaysSoAndExportsNothing)
{
    // No log.txt was written, so the window has to open on a failed scorecard.
    ScorecardWindow window(request);
    QLabel *summary = named<QLabel>(window, QStringLiteral("Scorecard summary"));
    ASSERT_TRUE(summary);
    // The request holds a bare file name, but the message gives the full path.
    EXPECT_TRUE(summary->text().contains(workDir.filePath(QStringLiteral("log.txt"))));
    EXPECT_FALSE(named<QPushButton>(window, QStringLiteral("Export CSV"))->isEnabled());
    EXPECT_EQ(named<QTableView>(window, QStringLiteral("Predictions"))->model()->rowCount(), 0);
}

} // namespace
