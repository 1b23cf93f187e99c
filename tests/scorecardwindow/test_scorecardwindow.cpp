// The scorecard window, found by its controls' accessible names: the
// summary above, the table of predictions, gains in the market's rising
// colour (red under Chinese locales), and an export that writes the command's very CSV.
#include "temporaryworkdir.h"

#include "charts/marketcolours.h"
#include "platform/ansicodec.h"
#include "scorecard/scorecardcsv.h"
#include "scorecardwindow/scorecardwindow.h"

#include "bars/marketfolders.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {

QByteArray line(const char *date, const char *code, const char *buy, const char *sell)
{
    return ansicodec::encode(QStringLiteral("预测\t%1\t模式:1\t%2\t买点\t%3\t卖点\t%4\t震幅\t4.65\t差价\t0.8")
                                 .arg(QString::fromLatin1(date), QString::fromLatin1(code), QString::fromLatin1(buy),
                                      QString::fromLatin1(sell)))
           + "\r\n";
}

template <typename Widget>
Widget *named(const QWidget &window, const QString &name)
{
    for (Widget *widget : window.findChildren<Widget *>()) {
        if (widget->accessibleName() == name)
            return widget;
    }
    return nullptr;
}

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
    workDir.write(QStringLiteral("log.txt"), "------------------\r\n" + line("2010-06-08", "600000", "17.2", "18")
                                                 + line("2012-06-13", "600048", "14", "15.2") + "\r\n");
    ScorecardWindow window(request);
    QLabel *summary = named<QLabel>(window, QStringLiteral("Scorecard summary"));
    QTableView *table = named<QTableView>(window, QStringLiteral("Predictions"));
    QPushButton *exportButton = named<QPushButton>(window, QStringLiteral("Export CSV"));
    ASSERT_TRUE(summary && table && exportButton);
    EXPECT_TRUE(summary->text().contains(QStringLiteral("Reached 1, expired 1"))) << summary->text().toStdString();
    EXPECT_TRUE(exportButton->isEnabled());

    QAbstractItemModel *model = table->model();
    ASSERT_EQ(model->rowCount(), 2);
    constexpr int kReturn = 10;
    const MarketColours colours = MarketColours::current();
    EXPECT_EQ(model->index(0, kReturn).data().toString(), QStringLiteral("7.56%"));
    EXPECT_EQ(model->index(0, kReturn).data(Qt::ForegroundRole).value<QBrush>().color(), colours.rising);
    EXPECT_EQ(model->index(1, kReturn).data(Qt::ForegroundRole).value<QBrush>().color(), colours.falling);

    // Sorted by the return, the loss comes first.
    table->sortByColumn(kReturn, Qt::AscendingOrder);
    EXPECT_TRUE(model->index(0, kReturn).data().toString().startsWith(u'-'));

    ASSERT_TRUE(window.exportTo(QStringLiteral("card.csv")));
    QFile csv(QStringLiteral("card.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), scorecardCsv(runScorecard(request)));
}

TEST_F(ScorecardWindowTest, MissingHistorySaysSoAndExportsNothing)
{
    ScorecardWindow window(request);
    QLabel *summary = named<QLabel>(window, QStringLiteral("Scorecard summary"));
    ASSERT_TRUE(summary);
    EXPECT_TRUE(summary->text().contains(workDir.filePath(QStringLiteral("log.txt"))));
    EXPECT_FALSE(named<QPushButton>(window, QStringLiteral("Export CSV"))->isEnabled());
    EXPECT_EQ(named<QTableView>(window, QStringLiteral("Predictions"))->model()->rowCount(), 0);
}

} // namespace
