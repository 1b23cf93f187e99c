/*
 * Checks a scan's rows and the forms they are shown in. Tests on real files build a market in a
 * temporary folder, scan it and look rows up by file name, comparing them with what the analysis
 * and the backtest give for the same file. The tests of order, CSV and table fill rows by hand, so
 * that the expected text can be written out. Naming is a second step on rows already scanned, and
 * its tests add the name files to the same market first.
 */
#include "scanfiles.h"

#include "namedmarket.h"

#include "backtest/filebacktest.h"
#include "backtest/summarytext.h"
#include "bars/marketfolders.h"
#include "bars/watchlist.h"
#include "platform/localesettings.h"
#include "scan/scan.h"
#include "scan/scannames.h"
#include "scan/scanorder.h"
#include "scan/scantable.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

// Lists vipdoc and the exports folder separately, so day files and text exports come into one
// scan.
class Scan : public ::testing::Test
{
protected:
    void SetUp() override
    {
        localesettings::setCurrent(FormatSettings::defaults());
        scanfiles::makeMarket(dir.path());
        files = priceFilesOf({dir.path() + QStringLiteral("/vipdoc"), dir.path() + QStringLiteral("/exports")});
    }

    QTemporaryDir dir;
    QStringList files;
};

// Searches by the full path, so tests do not depend on the order of the rows. The result refers
// into the vector, which must outlive it.
const ScanRow &rowOf(const std::vector<ScanRow> &rows, const QString &fileName)
{
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const ScanRow &row) { return row.fileName == fileName; });
    EXPECT_NE(found, rows.end()) << fileName.toStdString();
    return *found;
}

// Writes a fraction the way the summary does, so that text can be compared: 0.75 gives "75.00%".
QString percent(double fraction)
{
    return QString::number(fraction * 100, 'f', 2) + u'%';
}

// Every row against what analyse prints for the file and what backtest's
// summary gives.
TEST_F(Scan, RowsAreWhatAnalyseAndBacktestGive)
{
    const std::vector<ScanRow> rows = scanFiles(files, kDefaultHorizon, {});
    // A file that cannot be read has a row too.
    ASSERT_EQ(rows.size(), size_t(files.size()));
    for (const WatchResult &watched : analyseWatchList(files, 0, {})) {
        const ScanRow &row = rowOf(rows, watched.fileName);
        // The last of the result's lines holds the tab-separated fields compared below.
        const QString line = resultLines(watched).last();
        if (!watched.readError.isEmpty()) {
            EXPECT_EQ(row.kind, ScanRow::Kind::Error);
            EXPECT_EQ(row.verdict, watched.readError);
            // A file that could not be read has no backtest to compare.
            continue;
        }
        const QStringList fields = line.split(u'\t');
        if (row.kind == ScanRow::Kind::Prediction) {
            // Analyse puts a colon where the row has none: verdict "模式1" loses its first two
            // characters and is compared as "模式:1".
            EXPECT_EQ(fields[2], QStringLiteral("模式:") + row.verdict.mid(2));
            EXPECT_EQ(fields[3], row.code);
            EXPECT_EQ(fields[5], row.buyPoint);
            EXPECT_EQ(fields[7], row.sellPoint);
            EXPECT_EQ(fields[9], row.amplitude);
            EXPECT_EQ(fields[11], row.spread);
        } else {
            EXPECT_EQ(line, row.code + u'\t' + row.verdict);
        }
        const BacktestResult backtest = backtestFile(watched.fileName, kDefaultHorizon, {});
        ASSERT_TRUE(row.backtest.has_value());
        EXPECT_EQ(row.backtest->closed, backtest.summary.all.closed());
        const QString summary = summaryText(backtest.summary);
        // Takes the second line that starts with "all "; value() gives an empty string if there is
        // none.
        const QString allLine = summary.split(u'\n').filter(QRegularExpression(QStringLiteral("^all "))).value(1);
        // Without closed trades there is no rate, interval or mean to read from the optionals.
        if (row.backtest->closed > 0) {
            // Split at spaces, the line gives "all", the success rate, the lower bound, a
            // separator, the upper bound and the mean return, hence no cell 3 below.
            const QStringList cells = allLine.simplified().split(u' ');
            EXPECT_EQ(cells[1], percent(*row.backtest->successRate())) << allLine.toStdString();
            EXPECT_EQ(cells[2], percent(row.backtest->interval()->low));
            EXPECT_EQ(cells[4], percent(row.backtest->interval()->high));
            EXPECT_EQ(cells[5], percent(*row.backtest->meanReturn()));
        }
    }
}

TEST_F(Scan, GivesMarketNameLastDayAndGap)
{
    const std::vector<ScanRow> rows = scanFiles(files, kDefaultHorizon, {});
    const ScanRow &share = rowOf(rows, dir.path() + QStringLiteral("/vipdoc/sh/lday/sh600006.day"));
    EXPECT_EQ(share.market, QStringLiteral("sh"));
    EXPECT_EQ(share.code, QStringLiteral("600006"));
    EXPECT_EQ(share.lastDate, QDate(1996, 11, 11)); // row 3000
    EXPECT_EQ(share.lastClose, QStringLiteral("20.83"));
    const ScanRow &halved = rowOf(rows, dir.path() + QStringLiteral("/vipdoc/sz/lday/sz000001.day"));
    // The halved file drops on row 180, and the row gives that day as its gap; a file without such
    // a drop gives an invalid date.
    EXPECT_EQ(halved.exRightsGap, barfiles::day(180));
    EXPECT_FALSE(rowOf(rows, dir.path() + QStringLiteral("/vipdoc/sh/lday/sh510300.day")).exRightsGap.isValid());
    const ScanRow &exported = rowOf(rows, dir.path() + QStringLiteral("/exports/600007.txt"));
    // This name comes from the text export itself, as no name files have been added.
    EXPECT_EQ(exported.name, QStringLiteral("示例股票"));
    EXPECT_EQ(exported.lastClose, QStringLiteral("3.10"));
    const ScanRow &broken = rowOf(rows, dir.path() + QStringLiteral("/vipdoc/bj/lday/bj830799.day"));
    EXPECT_EQ(broken.kind, ScanRow::Kind::Error);
    EXPECT_TRUE(broken.error.contains(QStringLiteral("59 records of daily bars")));
}

TEST(ScanOrder, PredictionsByLowerBoundThenTheRestByMarketAndCode)
{
    // A closed count of -1 stands for a row without a backtest, which is not the same as a
    // backtest with 0 trades.
    const auto row = [](const char *market, const char *code, ScanRow::Kind kind, std::int64_t reached,
                        std::int64_t closed) {
        ScanRow r;
        r.market = QString::fromLatin1(market);
        r.code = QString::fromLatin1(code);
        r.kind = kind;
        if (closed >= 0)
            r.backtest = BacktestFigures{closed, reached, 0, 0};
        return r;
    };
    using K = ScanRow::Kind;
    std::vector<ScanRow> rows = {row("bj", "830799", K::NotWorth, 0, 0),   row("", "ttrc", K::Prediction, 9, 10),
                                 row("sz", "000001", K::Error, 0, -1),     row("sh", "600000", K::Prediction, 50, 100),
                                 row("sz", "300750", K::Prediction, 0, 0), row("sh", "510300", K::Fault, 0, 0),
                                 row("sz", "000002", K::Prediction, 60, 100), row("sh", "600001", K::Prediction, 0, 0)};
    sortScanRows(rows);
    QStringList order;
    for (const ScanRow &r : rows)
        order << r.code;
    // The lower bounds, not the rates alone, set the order: 9 of 10 gives about 59.6%, 60 of 100
    // about 50.2% and 50 of 100 about 40.4%. Predictions without trades follow, sh before sz. The
    // rest come last in the market order sh, sz, bj, whatever their kind, so the bj row ends the
    // list although it sorts first by letter.
    EXPECT_EQ(order, (QStringList{QStringLiteral("ttrc"), QStringLiteral("000002"), QStringLiteral("600000"),
                                  QStringLiteral("600001"), QStringLiteral("300750"), QStringLiteral("510300"),
                                  QStringLiteral("000001"), QStringLiteral("830799")}));
}

TEST(ScanCsv, HasAnEnglishHeaderAndPointDecimals)
{
    ScanRow row;
    row.market = QStringLiteral("sh");
    row.code = QStringLiteral("600000");
    // Has a comma, so the CSV must put the field in quotes.
    row.name = QStringLiteral("名称, 有逗号");
    row.lastDate = QDate(2024, 5, 6);
    row.lastClose = QStringLiteral("10.20");
    row.kind = ScanRow::Kind::Prediction;
    row.verdict = QStringLiteral("模式1");
    row.buyPoint = QStringLiteral("10.00");
    row.sellPoint = QStringLiteral("10.50");
    row.amplitude = QStringLiteral("5");
    row.spread = QStringLiteral("0.5");
    row.aboveBuy = QStringLiteral("2.00");
    // 4 closed trades of which 3 reached their target, and returns adding up to 0.1: success
    // 75.00% and a mean of 0.1 / 4, or 2.50%.
    row.backtest = BacktestFigures{4, 3, 4, 0.1};
    row.instrumentClass = InstrumentClass::AShare;
    row.industry = QStringLiteral("银行");
    // The trailing underscore is needed because export is a C++ keyword. Market, class and
    // backtest stay unset to show how empty fields are written.
    ScanRow export_;
    export_.code = QStringLiteral("ttrc");
    export_.kind = ScanRow::Kind::NotWorth;
    ScanRow special = row;
    special.name = QStringLiteral("*ST东风");
    special.speciallyTreated = true;
    special.instrumentClass = InstrumentClass::Fund;
    special.industry.clear();
    const QList<QByteArray> lines = scanCsv({row, export_, special}).split('\n');
    EXPECT_EQ(lines[0], "market,code,name,last_date,last_close,verdict,buy_point,sell_point,amplitude,spread,"
                        "above_buy_percent,ex_rights_gap,closed_trades,success_percent,wilson_low_percent,"
                        "wilson_high_percent,mean_return_percent,class,industry,st");
    // The two commas after 2.00 enclose the gap, which this row lacks. The last field is 0 for a
    // share not specially treated.
    EXPECT_EQ(QString::fromUtf8(lines[1]), QStringLiteral("sh,600000,\"名称, 有逗号\",2024-05-06,10.20,模式1,10.00,10.50,5,"
                                                          "0.5,2.00,,4,75.00,30.06,95.44,2.50,a_share,银行,0"));
    // All 20 columns are there although only the code is filled. The last one is empty and not 0
    // when the row has no class.
    EXPECT_EQ(QString::fromUtf8(lines[2]), QStringLiteral(",ttrc,,,,,,,,,,,,,,,,,,")) << "no class, no name";
    EXPECT_TRUE(QString::fromUtf8(lines[3]).endsWith(QStringLiteral(",fund,,1")));
}

// The terminal's table has the class and industry after the name, for an
// error row too; its error stays last.
TEST(ScanTable, ClassAndIndustryFollowTheName)
{
    // Set here because this test has no fixture to do it.
    localesettings::setCurrent(FormatSettings::defaults());
    ScanRow row;
    row.market = QStringLiteral("sh");
    row.code = QStringLiteral("600519");
    row.name = QStringLiteral("贵州茅台");
    row.instrumentClass = InstrumentClass::AShare;
    row.industry = QStringLiteral("白酒");
    row.kind = ScanRow::Kind::Error;
    row.verdict = QStringLiteral("broken");
    const QStringList lines = scanTable({row}).split(u'\n');
    EXPECT_EQ(lines[0].simplified(), QStringLiteral("market code name class industry last date last close verdict buy sell "
                                                    "震幅 差价 above buy ex-rights closed success 95% interval mean return"));
    // simplified() folds runs of spaces, so the empty last date and last close vanish and the
    // error follows the industry directly.
    EXPECT_EQ(lines[1].simplified(), QStringLiteral("sh 600519 贵州茅台 A share 白酒 broken"));
    // A column added to the headings but not to the cells, or the other way round, would shift the
    // table.
    EXPECT_EQ(scanHeadings().size(), scanCells(row).size());
    // The table writes the class in words, "A share", where the CSV has a_share.
    EXPECT_EQ(scanCells(row).mid(0, 5), (QStringList{QStringLiteral("sh"), QStringLiteral("600519"),
                                                     QStringLiteral("贵州茅台"), QStringLiteral("A share"),
                                                     QStringLiteral("白酒")}));
}

class NamedScan : public Scan
{
protected:
    // The caller owns the names, so it can ask them for warnings after the rows are filled.
    std::vector<ScanRow> namedRows(StockNames &names) const
    {
        std::vector<ScanRow> rows = scanFiles(files, kDefaultHorizon, {});
        nameScanRows(rows, names);
        return rows;
    }
    QString dayFile(const char *market, const char *code) const
    {
        // The market goes in twice: "sz" and "000001" give /vipdoc/sz/lday/sz000001.day.
        return dir.path() + QStringLiteral("/vipdoc/%1/lday/%1%2.day").arg(QLatin1String(market), QLatin1String(code));
    }
};

// Names and industries from the market folder beside vipdoc/; a text
// export keeps its own name and has no class.
TEST_F(NamedScan, DayFilesTakeTodaysNamesIndustriesAndMarks)
{
    // The name files must be in place before the rows are named.
    namedmarket::addNames(dir.path());
    StockNames names;
    const std::vector<ScanRow> rows = namedRows(names);
    const ScanRow &bank = rowOf(rows, dayFile("sz", "000001"));
    EXPECT_EQ(bank.name, QStringLiteral("平安银行"));
    EXPECT_EQ(bank.initials, QStringLiteral("PAYH"));
    EXPECT_EQ(bank.industry, QStringLiteral("银行"));
    EXPECT_EQ(bank.instrumentClass, InstrumentClass::AShare);
    EXPECT_FALSE(bank.speciallyTreated);
    const ScanRow &special = rowOf(rows, dayFile("sh", "600006"));
    EXPECT_EQ(special.name, QStringLiteral("*ST东风"));
    EXPECT_TRUE(special.speciallyTreated);
    EXPECT_EQ(rowOf(rows, dayFile("sz", "399001")).instrumentClass, InstrumentClass::Index);
    EXPECT_EQ(rowOf(rows, dayFile("sh", "510300")).instrumentClass, InstrumentClass::Fund);
    const ScanRow &broken = rowOf(rows, dayFile("bj", "830799"));
    EXPECT_EQ(broken.kind, ScanRow::Kind::Error);
    // The class does not need readable bars: this file's row is an error and still gets one.
    EXPECT_EQ(broken.instrumentClass, InstrumentClass::AShare);
    const ScanRow &exported = rowOf(rows, dir.path() + QStringLiteral("/exports/600007.txt"));
    EXPECT_EQ(exported.name, QStringLiteral("示例股票"));
    EXPECT_EQ(exported.instrumentClass, InstrumentClass::None);
    EXPECT_TRUE(names.warnings().isEmpty());
}

// A damaged name file: every row still there, its market's names empty,
// the figures the same, one warning.
TEST_F(NamedScan, ADamagedNameFileLeavesNamesEmptyAndTheScanGoesOn)
{
    namedmarket::addNames(dir.path());
    // Written after addNames, so it replaces the good file of one market and leaves the others as
    // they were.
    namedmarket::writeFile(namedmarket::cacheFolder(dir.path()) + QStringLiteral("/szm.tnf"), QByteArray(60, 'x'));
    StockNames names;
    const std::vector<ScanRow> rows = namedRows(names);
    // The same scan without the naming step, to show that the damage reaches only the names.
    const std::vector<ScanRow> unnamed = scanFiles(files, kDefaultHorizon, {});
    ASSERT_EQ(rows.size(), unnamed.size());
    EXPECT_EQ(scanCsv(rows).split('\n').size(), scanCsv(unnamed).split('\n').size());
    EXPECT_TRUE(rowOf(rows, dayFile("sz", "000001")).name.isEmpty());
    // The industry survives, so it does not depend on the damaged file.
    EXPECT_EQ(rowOf(rows, dayFile("sz", "000001")).industry, QStringLiteral("银行"));
    EXPECT_EQ(rowOf(rows, dayFile("sh", "600006")).name, QStringLiteral("*ST东风"));
    EXPECT_EQ(rowOf(rows, dayFile("sz", "000001")).verdict, rowOf(unnamed, dayFile("sz", "000001")).verdict);
    // The market has two day files in the scan, but the damaged file is reported once and not per
    // row.
    ASSERT_EQ(names.warnings().size(), 1);
    EXPECT_TRUE(names.warnings().first().contains(QStringLiteral("szm.tnf")));
}

} // namespace
