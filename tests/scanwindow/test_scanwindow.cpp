// The scan window: its table against the scan command, the filters and the
// search, names from the market folder, sorting by value, and the way rows
// go into the main window.
#include "mainwindow/Unit1.h"
#include "backtestwindow/backtestlauncher.h"
#include "mainwindow/pricefileloader.h"
#include "scanwindow/scanchart.h"
#include "scanwindow/scanlauncher.h"
#include "scanwindow/scantablemodel.h"
#include "scanwindow/scanwindow.h"
#include "bars/dayfiles.h"
#include "namedmarket.h"
#include "scan/cachedatabase.h"
#include "scan/figurescache.h"
#include "programrun.h"
#include "recordingboxes.h"
#include "scopedcachehome.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QCandlestickSeries>
#include <QCandlestickSet>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QApplication>
#include <QDragEnterEvent>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// Fixture with a scratch market folder of four files: two day files and a csv that the scan can
// read, and one day file that it reports as an error. A test builds its own window on this folder,
// so the counts expected below (4 rows, 1 error) come from this constructor and change with it.
class ScanWindowTest : public ::testing::Test
{
protected:
    ScanWindowTest()
    {
        // QStandardPaths then answers with test directories instead of the user's own. It has to
        // be set before a window asks for a path.
        QStandardPaths::setTestModeEnabled(true);
        write(QStringLiteral("sz000001.day"), dayfiles::halvedDayFile());
        write(QStringLiteral("sh510300.day"), dayfiles::dayFile(100, 4824));
        // This file gives the error row. Because of it the scan command ends with status 1, and
        // the number of saved figures is one less than the number of rows.
        write(QStringLiteral("short.day"), dayfiles::dayFile(10));
        EXPECT_TRUE(QFile::copy(QStringLiteral(BARS_TEST_DATA "/ttrc-1985.csv"), folder.filePath(QStringLiteral("ttrc.csv"))));
    }

    // Writing replaces a file of the same name, which is how tests change a file under an open
    // window. The bytes are flushed when the local QFile closes on return. A failed ASSERT leaves
    // only this helper, not the calling test.
    void write(const QString &name, const QByteArray &bytes)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Scanned with every class shown: the folder holds a fund.
    static void scanned(ScanWindow &window, const QString &path)
    {
        scannedAsOpened(window, path);
        // A new window shows A shares only. InstrumentClass::None as the box's data lifts that
        // restriction, so the fund 510300 is in the table too.
        choose(named<QComboBox>(window, QStringLiteral("Class")), int(InstrumentClass::None));
    }

    // The spy is attached before the scan starts, so the end of a quick scan is not missed. wait()
    // runs the event loop that delivers the signal and gives up after 60 seconds.
    static void scannedAsOpened(ScanWindow &window, const QString &path)
    {
        QSignalSpy finished(&window, &ScanWindow::scanFinished);
        window.scanFolder(path);
        ASSERT_TRUE(finished.wait(60000));
    }

    // Controls are found by accessible name, so these tests also pin the names that assistive
    // tools read out. The first match wins. Without a match the test is marked failed and null
    // comes back, which choose() checks for.
    template<typename Widget>
    static Widget *named(const ScanWindow &window, const QString &name)
    {
        for (Widget *widget : window.findChildren<Widget *>())
            if (widget->accessibleName() == name)
                return widget;
        ADD_FAILURE() << "no control named " << name.toStdString();
        return nullptr;
    }

    // Picks an entry by its data, not by its position or visible text. findData() gives -1 for
    // unknown data, and setting index -1 would silently clear the box, so that is asserted first.
    static void choose(QComboBox *box, const QVariant &data)
    {
        ASSERT_NE(box, nullptr);
        ASSERT_GE(box->findData(data), 0);
        box->setCurrentIndex(box->findData(data));
    }

    // Reads through the proxy, so the codes come filtered and in the order on screen, not as the
    // model holds them.
    static QStringList codesShown(const ScanWindow &window)
    {
        QStringList codes;
        for (const ScanRow &row : window.proxy()->shownRows())
            codes << row.code;
        return codes;
    }

    // The list order is fixed and the same for any form, so two forms can be compared field by
    // field with one ==.
    static QStringList fieldTexts(const TForm1 &form)
    {
        QStringList texts;
        for (const QLineEdit *edit : {form.Edit3, form.Edit6, form.Edit4, form.Edit1, form.Edit2, form.Edit5,
                                      form.Edit8, form.Edit9, form.Edit10, form.Edit11})
            texts << edit->text();
        return texts;
    }

    // The order of these members matters: cacheHome and folder both build their paths from
    // workDir, so it must be constructed first and destroyed last.
    TemporaryWorkDir workDir;
    ScopedCacheHome cacheHome{workDir.filePath(QStringLiteral("cache"))};
    // The comma operator makes the directory before QDir is given its path, so the folder exists
    // by the time the constructor body writes into it.
    QDir folder{(QDir().mkdir(workDir.filePath(QStringLiteral("market"))), workDir.filePath(QStringLiteral("market")))};
};

TEST_F(ScanWindowTest, ExportedTableIsTheScanCommandsCsvInItsOrder)
{
    ScanWindow window;
    scanned(window, folder.path());
    const QString exported = workDir.filePath(QStringLiteral("window.csv"));
    ASSERT_TRUE(window.exportCsv(exported));
    // The command runs inside workDir, so its relative command.csv lands next to window.csv. Both
    // files are then compared as whole texts, which checks the row order along with the values.
    const ProgramRun run = runProgram({QStringLiteral("scan"), QStringLiteral("--csv"), QStringLiteral("command.csv"),
                                       folder.path()},
                                      workDir.filePath(QString()));
    EXPECT_EQ(run.status, 1) << run.err.toStdString(); // short.day cannot be read
    QFile fromWindow(exported);
    QFile fromCommand(workDir.filePath(QStringLiteral("command.csv")));
    ASSERT_TRUE(fromWindow.open(QIODevice::ReadOnly));
    ASSERT_TRUE(fromCommand.open(QIODevice::ReadOnly));
    EXPECT_EQ(fromWindow.readAll().toStdString(), fromCommand.readAll().toStdString());
    EXPECT_EQ(window.model()->rowCount(), 4);
    EXPECT_EQ(window.model()->errorCount(), 1);
}

TEST_F(ScanWindowTest, FilterAndSearchShowTheRowsAsked)
{
    ScanWindow window;
    scanned(window, folder.path());
    struct Case
    {
        const char *what;
        bool onlyPredictions;
        QString search;
        QStringList codes;
    };
    // A search matches from the start of a code: 5103 finds 510300, but 0300 from its middle finds
    // nothing. Case and surrounding spaces do not count. The search and the checkbox must both let
    // a row through, so 000001 vanishes under only predictions.
    const Case cases[] = {
        {"everything, in the scan's order", false, QString(), {QStringLiteral("ttrc"), QStringLiteral("510300"),
                                                              QStringLiteral("000001"), QStringLiteral("short")}},
        {"only predictions", true, QString(), {QStringLiteral("ttrc")}},
        {"the start of a code", false, QStringLiteral("5103"), {QStringLiteral("510300")}},
        {"the middle of a code", false, QStringLiteral("0300"), {}},
        {"a code in capitals", false, QStringLiteral("TTRC"), {QStringLiteral("ttrc")}},
        {"a search that finds a row the filter hides", true, QStringLiteral("000001"), {}},
        {"spaces around the search", false, QStringLiteral(" 000001 "), {QStringLiteral("000001")}},
    };
    for (const Case &c : cases) {
        // Both controls are set for every case, so no case inherits the state of the one before
        // it.
        named<QCheckBox>(window, QStringLiteral("Only predictions"))->setChecked(c.onlyPredictions);
        named<QLineEdit>(window, QStringLiteral("Search code, name or initials"))->setText(c.search);
        EXPECT_EQ(codesShown(window), c.codes) << c.what;
    }
}

TEST_F(ScanWindowTest, AFileRewrittenWhileOpenIsScannedAgainInItsRow)
{
    ScanWindow window;
    scanned(window, folder.path());
    // Sorting by code gives the test an order of its own to expect at the end, digits before
    // letters: 000001, 510300, short, ttrc. The rescan has to leave that sorting in force.
    window.table()->sortByColumn(1, Qt::AscendingOrder); // by code
    // The row is looked up afresh each time because an update may move it in the proxy. An unknown
    // code gives -1, which makes an invalid index with empty data.
    const auto rowOfCode = [&](const QString &code) {
        for (int row = 0; row < window.proxy()->rowCount(); ++row)
            if (window.proxy()->index(row, 1).data().toString() == code)
                return row;
        return -1;
    };
    window.table()->selectionModel()->select(window.proxy()->index(rowOfCode(QStringLiteral("000001")), 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    const int close = ScanTableModel::kLastCloseColumn;
    const QString before = window.proxy()->index(rowOfCode(QStringLiteral("000001")), close).data().toString();
    // Attached after the first scan and before the write, so the signal awaited can only come from
    // the window noticing the changed file by itself.
    QSignalSpy finished(&window, &ScanWindow::scanFinished);
    // The second argument is a price in hundredths: 900 appears in the last close column as 9.00.
    // The same file name means the same row, so the row count stays 4 and the selection still
    // names this file.
    write(QStringLiteral("sz000001.day"), dayfiles::dayFile(200, 900));
    ASSERT_TRUE(finished.wait(10000));
    const int row = rowOfCode(QStringLiteral("000001"));
    EXPECT_NE(window.proxy()->index(row, close).data().toString(), before);
    EXPECT_EQ(window.proxy()->index(row, close).data().toString(), QStringLiteral("9.00"));
    EXPECT_EQ(window.model()->rowCount(), 4);
    EXPECT_EQ(window.selectedFiles(), QStringList{folder.filePath(QStringLiteral("sz000001.day"))});
    EXPECT_EQ(codesShown(window), (QStringList{"000001", "510300", "short", "ttrc"}));
}

// A market folder in the charting software's layout, with its name and
// industry files: an ST stock, a fund and two industries.
class NamedScanWindow : public ScanWindowTest
{
protected:
    // The base constructor has already filled its flat folder. This adds a separate tree under the
    // same workDir, and the tests of this fixture scan market instead of folder.
    NamedScanWindow()
    {
        for (const char *file : {"sh/lday/sh600000.day", "sh/lday/sh600006.day", "sh/lday/sh600519.day",
                                 "sh/lday/sh510300.day", "sz/lday/sz000001.day"})
            workDir.write(QStringLiteral("tdx/vipdoc/") + QString::fromLatin1(file), dayfiles::dayFile(100));
        namedmarket::addNames(market);
    }

    // Initialised after the base class, whose workDir it needs, and before the constructor body,
    // which passes it to addNames().
    QString market = workDir.filePath(QStringLiteral("tdx"));
};

TEST_F(NamedScanWindow, TodaysNamesClassesAndIndustriesInTheTable)
{
    ScanWindow window;
    scannedAsOpened(window, market);
    // Five files were written, but the fund 510300 is held back by the class filter that a window
    // starts with. The sh files come before the sz one, so 000001 is last despite its lower
    // number.
    EXPECT_EQ(codesShown(window), (QStringList{"600000", "600006", "600519", "000001"})) << "A shares at first";
    ASSERT_EQ(window.proxy()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("class"));
    const QStringList first = {window.proxy()->index(0, 2).data().toString(), window.proxy()->index(0, 3).data().toString(),
                               window.proxy()->index(0, 4).data().toString()};
    EXPECT_EQ(first, (QStringList{QStringLiteral("浦发银行"), QStringLiteral("A share"), QStringLiteral("银行")}));
    window.table()->setCurrentIndex(window.proxy()->index(0, 0));
    EXPECT_EQ(window.chartView()->chart()->title(), QStringLiteral("600000 浦发银行"));
    // The window is never shown here, so isVisible() would be false for any child. isVisibleTo()
    // asks whether the label would appear if the window did.
    EXPECT_FALSE(named<QLabel>(window, QStringLiteral("Names warning"))->isVisibleTo(&window));
}

TEST_F(NamedScanWindow, SearchAndFiltersByInitialsClassSpecialTreatmentAndIndustry)
{
    ScanWindow window;
    scannedAsOpened(window, market);
    auto *search = named<QLineEdit>(window, QStringLiteral("Search code, name or initials"));
    auto *hideSpecial = named<QCheckBox>(window, QStringLiteral("Hide ST stocks"));
    auto *classes = named<QComboBox>(window, QStringLiteral("Class"));
    auto *industries = named<QComboBox>(window, QStringLiteral("Industry"));
    ASSERT_TRUE(search && hideSpecial && classes && industries);
    EXPECT_EQ(industries->count(), 3) << "all, 白酒 and 银行";
    struct Case
    {
        const char *what;
        QString search;
        InstrumentClass kind;
        bool hideSpecial;
        QString industry;
        QStringList codes;
    };
    const InstrumentClass shares = InstrumentClass::AShare;
    // The search accepts the start of a code, a name or the initials. For 600000 the initials are
    // PFYH, so PF finds it and YH does not. The filters combine: with every class shown and ST
    // hidden, the fund appears and 600006 is gone, leaving four of the five rows.
    const Case cases[] = {
        {"initials in lower case", QStringLiteral("pfyh"), shares, false, QString(), {QStringLiteral("600000")}},
        {"the start of the initials", QStringLiteral("PF"), shares, false, QString(), {QStringLiteral("600000")}},
        {"the start of a code", QStringLiteral("600"), shares, false, QString(),
         {QStringLiteral("600000"), QStringLiteral("600006"), QStringLiteral("600519")}},
        {"the start of a name", QStringLiteral("平安"), shares, false, QString(), {QStringLiteral("000001")}},
        {"an ST name", QStringLiteral("*st"), shares, false, QString(), {QStringLiteral("600006")}},
        {"the middle of the initials", QStringLiteral("YH"), shares, false, QString(), {}},
        {"ST hidden", QString(), shares, true, QString(),
         {QStringLiteral("600000"), QStringLiteral("600519"), QStringLiteral("000001")}},
        {"an industry", QString(), shares, false, QStringLiteral("银行"), {QStringLiteral("600000"), QStringLiteral("000001")}},
        {"funds", QString(), InstrumentClass::Fund, false, QString(), {QStringLiteral("510300")}},
        {"every class", QString(), InstrumentClass::None, true, QString(),
         {QStringLiteral("510300"), QStringLiteral("600000"), QStringLiteral("600519"), QStringLiteral("000001")}},
    };
    // All four controls are set before the table is read, so the order of setting them does not
    // matter and nothing carries over between cases.
    for (const Case &c : cases) {
        search->setText(c.search);
        choose(classes, int(c.kind));
        hideSpecial->setChecked(c.hideSpecial);
        choose(industries, c.industry);
        EXPECT_EQ(codesShown(window), c.codes) << c.what;
    }
}

TEST_F(NamedScanWindow, ADamagedNameFileIsOneWarningAndEveryRowStays)
{
    // Overwrites the sh name file that the fixture made, before any window reads it. The sz name
    // file stays whole.
    namedmarket::writeFile(namedmarket::cacheFolder(market) + QStringLiteral("/shm.tnf"), "not a name file");
    ScanWindow window;
    scanned(window, market);
    EXPECT_EQ(window.model()->rowCount(), 5);
    for (const ScanRow &row : window.proxy()->shownRows()) {
        // Only the market whose name file is damaged loses its names: sh rows have none, while
        // 000001 keeps its own.
        EXPECT_EQ(row.name.isEmpty(), row.market == u"sh") << row.code.toStdString();
        // Industries survive the damaged name file. The two rows without one are the fund and
        // 600006, which have no industry in this data anyway.
        EXPECT_EQ(row.industry.isEmpty(), row.code == u"510300" || row.code == u"600006") << row.code.toStdString();
    }
    auto *warning = named<QLabel>(window, QStringLiteral("Names warning"));
    EXPECT_TRUE(warning->isVisibleTo(&window));
    // Four rows lack a name, yet the file is mentioned once and the text stays on one line.
    EXPECT_EQ(warning->text().count(QStringLiteral("shm.tnf")), 1) << warning->text().toStdString();
    EXPECT_FALSE(warning->text().contains(u'\n'));
}

// More files than the window watches at one go: the last of them, in name
// order, is still watched, and the figures the window worked out are in the
// cache once it is closed, though it saves them on its scan threads.
TEST_F(ScanWindowTest, EveryFileOfALargeFolderIsWatchedAndItsFiguresKept)
{
    constexpr int kExtraFiles = 300;
    // The codes run from 600000 to 600299 with a different price for each. The file rewritten
    // below, sz000001.day, sorts behind all of them.
    for (int i = 0; i < kExtraFiles; ++i)
        write(QStringLiteral("sh%1.day").arg(600000 + i), dayfiles::dayFile(70, 1000 + quint32(i)));
    {
        // The inner scope destroys the window before the cache is queried, so the count below also
        // covers figures saved as late as its closing.
        ScanWindow window;
        scanned(window, folder.path());
        ASSERT_EQ(window.model()->rowCount(), kExtraFiles + 4);
        QSignalSpy finished(&window, &ScanWindow::scanFinished);
        write(QStringLiteral("sz000001.day"), dayfiles::dayFile(200, 900));
        ASSERT_TRUE(finished.wait(10000));
    }
    // Counts the paths that begin with the folder and a slash, hence size() + 1 characters.
    // Comparing a substr() takes the path literally, where LIKE would treat an underscore or
    // percent sign in it as a wildcard.
    const QVariant saved = cachedatabase::run(FiguresCache::defaultPath(),
                                              QStringLiteral("SELECT count(*) FROM figures WHERE substr(path, 1, ?) = ?"),
                                              {folder.path().size() + 1, folder.path() + u'/'});
    // 300 extra files plus sz000001, sh510300 and ttrc make 303. The rewritten file is scanned
    // twice but counts once.
    EXPECT_EQ(saved.toInt(), kExtraFiles + 3); // short.day has no figures
}

TEST_F(ScanWindowTest, ALongErrorIsCutShortInItsCellButWholeInItsTooltip)
{
    const QString longName = QString(120, u'x') + QStringLiteral(".csv");
    write(longName, "not a price file\n");
    ScanWindow window;
    window.show();
    scanned(window, folder.path());
    QModelIndex cell;
    // The row is found by the long file name inside its error text, so the test does not depend on
    // where the scan's order puts it. If nothing matches, cell stays invalid and the assertion
    // below stops the test.
    for (int row = 0; row < window.proxy()->rowCount(); ++row)
        if (window.proxy()->index(row, ScanTableModel::kVerdictColumn).data().toString().contains(longName))
            cell = window.proxy()->index(row, ScanTableModel::kVerdictColumn);
    ASSERT_TRUE(cell.isValid());
    const QString error = cell.data().toString();
    // The full text is wider than its column, so the cell cannot show all of it. The tooltip and
    // the accessible text must therefore carry it uncut.
    EXPECT_LT(window.table()->columnWidth(ScanTableModel::kVerdictColumn), window.fontMetrics().horizontalAdvance(error));
    EXPECT_TRUE(cell.data(Qt::ToolTipRole).toString().startsWith(error));
    EXPECT_EQ(cell.data(Qt::AccessibleTextRole).toString(), error);
}

// The bar's body runs from nothing to the volume, turned as its day went.
bool rising(const QCandlestickSet &set)
{
    // A bar of zero volume has equal open and close and would count as falling. The test below
    // also requires a high above 0, so that case cannot slip through.
    return set.open() < set.close();
}

TEST_F(ScanWindowTest, TheChartsVolumeBarsAreTheShownDaysInTheirDaysColours)
{
    ScanWindow window;
    scanned(window, folder.path());
    window.table()->setCurrentIndex(window.proxy()->index(0, 0)); // ttrc.csv
    auto *chart = qobject_cast<CandleChart *>(window.chartView()->chart());
    ASSERT_NE(chart, nullptr);
    QCandlestickSeries *volume = nullptr;
    for (QAbstractSeries *series : chart->series())
        if (series->name() == QStringLiteral("volume"))
            volume = qobject_cast<QCandlestickSeries *>(series);
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->increasingColor(), MarketColours::current().rising);
    EXPECT_EQ(volume->decreasingColor(), MarketColours::current().falling);
    const QList<QCandlestickSet *> days = chart->candles()->sets();
    const QList<QCandlestickSet *> bars = volume->sets();
    ASSERT_EQ(bars.size(), kScanChartRows);
    ASSERT_EQ(days.size(), bars.size());
    int risingDays = 0;
    for (qsizetype i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bars[i]->timestamp(), days[i]->timestamp());
        // A day that closes exactly at its open counts as rising, hence >= here.
        EXPECT_EQ(rising(*bars[i]), days[i]->close() >= days[i]->open());
        EXPECT_GT(bars[i]->high(), 0);
        // One end of the body is always 0 and the open and close swap by direction: a volume of
        // 500 is open 0, close 500 on a rising day and open 500, close 0 on a falling one.
        EXPECT_EQ(std::min(bars[i]->open(), bars[i]->close()), 0);
        risingDays += rising(*bars[i]) ? 1 : 0;
    }
    // Rising and falling days must both occur among those shown, or the loop would have checked
    // only one of the two colours.
    EXPECT_GT(risingDays, 0);
    EXPECT_LT(risingDays, kScanChartRows);
}

TEST_F(ScanWindowTest, TheSelectedRowsChartShowsItsLastRowsAndTonightsPoints)
{
    ScanWindow window;
    scanned(window, folder.path());
    window.table()->setCurrentIndex(window.proxy()->index(0, 0)); // ttrc, a prediction
    auto *chart = qobject_cast<CandleChart *>(window.chartView()->chart());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->candles()->count(), kScanChartRows);
    QStringList names;
    for (const QAbstractSeries *series : chart->series())
        names << series->name();
    for (const QString &name : {QStringLiteral("买点 4.47"), QStringLiteral("抛点 4.63"), QStringLiteral("5-day average"),
                                QStringLiteral("20-day average"), QStringLiteral("60-day average")})
        EXPECT_TRUE(names.contains(name)) << name.toStdString() << " in " << names.join(u'|').toStdString();
    EXPECT_TRUE(window.chartView()->accessibleName().contains(QStringLiteral("volume")));
    EXPECT_TRUE(window.chartView()->accessibleDescription().contains(QStringLiteral("volume")));
    const QString png = workDir.filePath(QStringLiteral("chart.png"));
    ASSERT_TRUE(window.saveChart(png));
    EXPECT_FALSE(QImage(png).isNull());

    // Moving from a charted row to the error row must clear the chart, or the previous file's
    // candles would stay under the wrong selection.
    window.table()->setCurrentIndex(window.proxy()->index(3, 0)); // short.day, unreadable
    EXPECT_EQ(window.chartView()->chart()->series().size(), 0);
}

QStringList seriesNames(const QChart &chart)
{
    QStringList names;
    for (const QAbstractSeries *series : chart.series())
        names << series->name();
    return names;
}

// On the folder shown, the scorecard's prediction needs no new scan: its
// row is selected and the chart marked, until another row is chosen.
TEST_F(ScanWindowTest, APredictionOnTheFolderShownSelectsItsRowUntilAnotherIsChosen)
{
    const QString market = QStringLiteral(EVENTS_MARKET_DATA);
    ScanWindow window;
    scanned(window, market);
    ChartedPrediction charted;
    // Spelled exactly as the scan names the file, since selectedFiles() is compared with this path
    // below.
    charted.scored.fileName = market + QStringLiteral("/vipdoc/sh/lday/sh600048.day");
    charted.scored.outcome = Scored::Expired;
    Prediction &p = charted.scored.prediction;
    p.date = QDate(2012, 6, 13);
    p.code = QStringLiteral("600048");
    p.market = QStringLiteral("sh");
    p.buyText = QStringLiteral("14");
    p.buyPoint = 14;
    p.sellText = QStringLiteral("15.2");
    p.sellPoint = 15.2L;
    // Attached after the first scan has ended, so it counts only further scans. It must still be
    // at 0 when the test ends.
    QSignalSpy rescans(&window, &ScanWindow::scanFinished);
    window.showPrediction(market, charted);
    EXPECT_FALSE(window.isScanning());
    EXPECT_EQ(window.selectedFiles(), QStringList{charted.scored.fileName});
    EXPECT_TRUE(seriesNames(*window.chartView()->chart()).contains(QStringLiteral("买点 14")));
    EXPECT_TRUE(window.chartView()->accessibleDescription().contains(QStringLiteral("2012-06-13")));

    // Picks a row that is certainly not the current one, because setting the same index again
    // would change nothing and leave the mark in place.
    const int other = window.table()->currentIndex().row() == 0 ? 1 : 0;
    window.table()->setCurrentIndex(window.proxy()->index(other, 0));
    EXPECT_FALSE(seriesNames(*window.chartView()->chart()).contains(QStringLiteral("买点 14")));
    EXPECT_FALSE(window.chartView()->accessibleDescription().contains(QStringLiteral("2012-06-13")));
    EXPECT_EQ(rescans.count(), 0);
}

// Builds a row without reading a file. The figures derive from closed, so 9 gives 9, 4 and 9 by
// integer division, and nullopt leaves the row without a backtest.
ScanRow rowOf(const QString &code, ScanRow::Kind kind, std::optional<std::int64_t> closed)
{
    ScanRow row;
    row.fileName = code + QStringLiteral(".csv");
    row.code = code;
    row.kind = kind;
    row.verdict = kind == ScanRow::Kind::Prediction ? QStringLiteral("模式1") : QStringLiteral("不值得做");
    if (closed)
        row.backtest = BacktestFigures{*closed, *closed / 2, *closed, 0.0};
    return row;
}

TEST(ScanTableModel, SortsFiguresByValueAndUpdatesAFileInPlace)
{
    ScanTableModel model;
    ScanFilterProxy proxy;
    proxy.setSourceModel(&model);
    // Tied to the model's column order: a column inserted before this one shifts the number.
    constexpr int kClosedColumn = 14;
    std::vector<ScanRow> rows;
    rows.push_back(rowOf(QStringLiteral("a"), ScanRow::Kind::NotWorth, 9));
    rows.push_back(rowOf(QStringLiteral("b"), ScanRow::Kind::NotWorth, 94));
    rows.push_back(rowOf(QStringLiteral("c"), ScanRow::Kind::NotWorth, std::nullopt));
    rows.push_back(rowOf(QStringLiteral("d"), ScanRow::Kind::Prediction, 100));
    model.addRows(rows);
    const auto codes = [&] {
        QStringList shown;
        for (const ScanRow &row : proxy.shownRows())
            shown << row.code;
        return shown;
    };
    // The scan's order: the prediction first, the rest by code.
    EXPECT_EQ(codes(), (QStringList{"d", "a", "b", "c"}));
    // As text, "9" would come above "100" and "94".
    proxy.sort(kClosedColumn, Qt::DescendingOrder);
    // A row without figures ranks below every number, so c is last when descending and first when
    // ascending.
    EXPECT_EQ(codes(), (QStringList{"d", "b", "a", "c"}));
    proxy.sort(kClosedColumn, Qt::AscendingOrder);
    EXPECT_EQ(codes(), (QStringList{"c", "a", "b", "d"}));
    EXPECT_EQ(proxy.index(3, kClosedColumn).data().toString(), QStringLiteral("100"));
    EXPECT_EQ(proxy.index(3, kClosedColumn).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
              Qt::AlignRight);

    // A file scanned again keeps its row: a persistent index follows it.
    const QPersistentModelIndex b = model.index(2, 0);
    ASSERT_EQ(b.data().toString(), QString()); // market of "b"
    // The same file name, b.csv, updates the existing row instead of adding a fifth. Its figure
    // falls from 94 to 1, below the 9 of a, so the proxy, still sorted ascending, moves it from
    // third place to second.
    model.addRows({rowOf(QStringLiteral("b"), ScanRow::Kind::NotWorth, 1)});
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.index(b.row(), kClosedColumn).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(codes(), (QStringList{"c", "b", "a", "d"}));
}

class ScanIntoMainWindow : public ScanWindowTest
{
protected:
    // loader, backtests and scans hold on to objects declared before them, so the declaration
    // order below must stay. Destruction runs in reverse, so the launchers end before the form.
    ScanIntoMainWindow() : loader(form), backtests(form, loader), scans(form, loader, backtests) {}

    ScanWindow &openScan()
    {
        ScanWindow *window = scans.open(folder.path());
        QSignalSpy finished(window, &ScanWindow::scanFinished);
        // open() has already started the scan when the spy is attached. The first half of the test
        // avoids waiting a full minute for a signal that has already gone by.
        EXPECT_TRUE(!window->isScanning() || finished.wait(60000));
        return *window;
    }

    RecordingBoxes boxes;
    TForm1 form;
    PriceFileLoader loader;
    BacktestLauncher backtests;
    ScanLauncher scans;
};

TEST_F(ScanIntoMainWindow, EnterOnARowFillsTheTenFieldsAsOpeningTheFileDoes)
{
    ScanWindow &window = openScan();
    const QModelIndex ttrc = window.proxy()->index(0, 0);
    window.table()->setCurrentIndex(ttrc);
    QTest::keyClick(window.table(), Qt::Key_Return);
    // A second form that opens the file directly serves as the reference, so no field values need
    // to be written out here.
    TForm1 opened;
    PriceFileLoader openedLoader(opened);
    openedLoader.load(folder.filePath(QStringLiteral("ttrc.csv")));
    EXPECT_EQ(fieldTexts(form), fieldTexts(opened));
    EXPECT_EQ(loader.lastFile(), folder.filePath(QStringLiteral("ttrc.csv")));
}

TEST_F(ScanIntoMainWindow, ClosingTheMainWindowClosesTheScanWindow)
{
    form.show();
    ScanWindow &window = openScan();
    window.show();
    ASSERT_TRUE(window.isVisible());
    form.close();
    EXPECT_FALSE(window.isVisible());
}

// At the program's end no event loop runs to delete a closed window later:
// the window and its scan threads end with the launcher.
TEST_F(ScanWindowTest, TheScanWindowEndsWithItsLauncherEvenWhileScanning)
{
    // A QPointer turns null when its object is destroyed, so it can be checked after the launcher
    // is gone.
    QPointer<ScanWindow> window;
    {
        TForm1 main;
        PriceFileLoader mainLoader(main);
        BacktestLauncher mainBacktests(main, mainLoader);
        ScanLauncher launcher(main, mainLoader, mainBacktests);
        window = launcher.open(folder.path());
        // Makes sure the case is the intended one: open() returns while the scan threads are still
        // at work, and the scope ends without an event loop having run.
        ASSERT_TRUE(window->isScanning());
        main.close();
    }
    EXPECT_TRUE(window.isNull());
}

TEST_F(ScanIntoMainWindow, AFolderDroppedOnTheMainWindowOpensTheScanAndAFileStillFillsTheFields)
{
    // Plays a drag by sending its two events directly. sendEvent() returns once the event is
    // handled, so the mime data on the stack outlives both. The enter must be accepted, as a real
    // drop would not follow otherwise.
    const auto drop = [](QWidget *target, const QString &path) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &dropped);
    };
    const QStringList before = fieldTexts(form);
    drop(form.Edit3, folder.path());
    ASSERT_NE(scans.window(), nullptr);
    QSignalSpy finished(scans.window(), &ScanWindow::scanFinished);
    ASSERT_TRUE(!scans.window()->isScanning() || finished.wait(60000));
    EXPECT_EQ(scans.window()->model()->rowCount(), 4);
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join(u'\n').toStdString();
    EXPECT_EQ(fieldTexts(form), before) << "a folder fills no field";

    drop(form.Edit3, folder.filePath(QStringLiteral("ttrc.csv")));
    EXPECT_EQ(loader.lastFile(), folder.filePath(QStringLiteral("ttrc.csv")));
    EXPECT_NE(fieldTexts(form), before);
}

TEST_F(ScanIntoMainWindow, AddToDisplayLogWritesWhatAnalyseWritesForEachFile)
{
    for (const bool trace : {false, true}) {
        SCOPED_TRACE(trace ? "with 测试 ticked" : "without 测试");
        // Both rounds use the same form and boxes, so the output of the first must be cleared
        // before the second is compared.
        form.Memo1->clear();
        form.worklist.clear();
        boxes.messages.clear();
        // click() is used instead of setChecked() so that the clicked signal fires as it does for
        // a user. It toggles, hence the check that the state differs.
        if (form.CheckBox1->isChecked() != trace)
            form.CheckBox1->click();
        ScanWindow &window = openScan();
        window.table()->selectionModel()->select(window.proxy()->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // Select without Clear adds this row to the first one. ClearAndSelect again would leave
        // only one file selected.
        window.table()->selectionModel()->select(window.proxy()->index(1, 0),
                                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const QStringList files = window.selectedFiles();
        ASSERT_EQ(files.size(), 2);
        QPushButton *add = nullptr;
        for (QPushButton *button : window.findChildren<QPushButton *>())
            if (button->accessibleName() == QStringLiteral("Add to display log"))
                add = button;
        ASSERT_NE(add, nullptr);
        add->click();
        // Checked before the second form analyses the files, so that a box put up by its
        // Button1Click() is not counted against the scan window's button.
        EXPECT_TRUE(boxes.messages.isEmpty()) << "no box for the row not worth trading";

        TForm1 analysed;
        PriceFileLoader analysedLoader(analysed);
        if (trace)
            analysed.CheckBox1->click();
        // The files go through in the order selectedFiles() gave them, since the log and the
        // worklist are compared as ordered wholes.
        for (const QString &file : files) {
            analysedLoader.load(file);
            analysed.Button1Click();
        }
        EXPECT_EQ(form.Memo1->toPlainText().toStdString(), analysed.Memo1->toPlainText().toStdString());
        EXPECT_EQ(form.worklist, analysed.worklist);
        // Without this, two empty logs would pass as equal.
        EXPECT_FALSE(analysed.Memo1->toPlainText().isEmpty());
    }
}

} // namespace
