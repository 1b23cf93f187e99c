// The backtest command as a user runs it: the real program, no display.
#include "bars/barfiles.h"
#include "frontdata.h"
#include "programrun.h"
#include "rowname.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// 300 rows of 1985 and early 1986, and its counts in the summary's order:
// days, not worth, errors, inverted, predictions, unfilled, reached,
// expired, open.
const QString kOneFileCounts = QStringLiteral("all 241 114 0 0 127 23 66 28 10");
// Both files hold the same prices, so every count is double that of one file. The counts also add
// up: 482 days are 228 not worth and 254 predictions, and 254 is 46 unfilled, 132 reached, 56
// expired and 20 open.
const QString kTwoFilesCounts = QStringLiteral("all 482 228 0 0 254 46 132 56 20");
const QString kOverlapNote = QStringLiteral("Predictions on consecutive days overlap, and each of them is counted.");

class BacktestCommandTest : public ::testing::Test
{
protected:
    // The member workDir is ready before this body runs. gtest's ASSERT macros cannot be used in a
    // constructor, so EXPECT reports a failed copy and the set-up goes on.
    BacktestCommandTest()
    {
        // QFile::copy creates no folders, so the folder comes first.
        QDir(workDir.filePath(QString())).mkdir(QStringLiteral("list"));
        for (const char *name : {"list/a.csv", "list/b.csv"})
            EXPECT_TRUE(QFile::copy(kPriceFile, workDir.filePath(QString::fromLatin1(name))));
        // Nineteen rows are too few for the command. The file is flushed and closed when shortFile
        // goes out of scope, before a program is run on it.
        QFile shortFile(workDir.filePath(QStringLiteral("short.csv")));
        EXPECT_TRUE(shortFile.open(QIODevice::WriteOnly));
        shortFile.write(barfiles::csvFile(19));
    }

    // Collapses runs of spaces and trims the ends, so that table rows can be compared without
    // their column padding.
    static QStringList simplified(const QStringList &lines)
    {
        QStringList all;
        for (const QString &line : lines)
            all << line.simplified();
        return all;
    }

    TemporaryWorkDir workDir;
};

TEST_F(BacktestCommandTest, SummaryPerFileThenOneForAll)
{
    const ProgramRun result = runProgram({QStringLiteral("backtest"), QStringLiteral("list")});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    const QStringList lines = simplified(result.out);
    const QStringList headlines = result.out.filter(QStringLiteral("after each prediction"));
    EXPECT_EQ(headlines, QStringList({
                             QStringLiteral("a.csv (stock a): 300 rows, orders valid for 10 rows after each prediction"),
                             QStringLiteral("b.csv (stock b): 300 rows, orders valid for 10 rows after each prediction"),
                             QStringLiteral("All 2 files together: 600 rows, orders valid for 10 rows after each "
                                            "prediction"),
                         }));
    EXPECT_EQ(lines.count(kOneFileCounts), 2);
    EXPECT_EQ(lines.count(kTwoFilesCounts), 1);
    // Two summaries for the files and one for both together, each with the note.
    EXPECT_EQ(lines.count(kOverlapNote), 3);
}

TEST_F(BacktestCommandTest, HorizonChangesTheOutcomes)
{
    // With one row per order the 127 predictions split into 69 unfilled, 0 reached, 57 expired and
    // 1 open.
    const ProgramRun result = runProgram({QStringLiteral("backtest"), QStringLiteral("--horizon"), QStringLiteral("1"),
                                          QStringLiteral("list/a.csv")});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.contains(QStringLiteral("a.csv (stock a): 300 rows, orders valid for 1 row after each "
                                                   "prediction")));
    // Checked against an independent model in exact rational arithmetic:
    // no buy point is reached on its buying row, and only the last day's
    // prediction is open.
    EXPECT_TRUE(simplified(result.out).contains(QStringLiteral("all 241 114 0 0 127 69 0 57 1")));
}

TEST_F(BacktestCommandTest, TradesFileHoldsEveryPrediction)
{
    const ProgramRun result = runProgram({QStringLiteral("backtest"), QStringLiteral("--trades"),
                                          QStringLiteral("trades.csv"), QStringLiteral("list")});
    EXPECT_EQ(result.status, 0);
    QFile trades(workDir.filePath(QStringLiteral("trades.csv")));
    ASSERT_TRUE(trades.open(QIODevice::ReadOnly));
    // Splitting at the line feed leaves the carriage return on each row and gives an empty last
    // element after the final break: 1 + 254 + 1 = 256.
    const QList<QByteArray> rows = trades.readAll().split('\n');
    EXPECT_EQ(rows.first(), "signal_date,code,mode,buy_point,sell_point,outcome,entry_date,entry_price,exit_date,"
                            "exit_price,return\r");
    EXPECT_EQ(rows.size(), 1 + 2 * 127 + 1); // header, predictions, nothing after the last break
    // The return is the gain over the entry price: 3.46 / 3.42 - 1 = 0.011696.
    EXPECT_TRUE(rows.contains("1985-05-21,a,2,3.42,3.46,reached,1985-05-22,3.42,1985-05-31,3.46,0.011696\r"));
    EXPECT_TRUE(rows.contains("1985-05-21,b,2,3.42,3.46,reached,1985-05-22,3.42,1985-05-31,3.46,0.011696\r"));
}

TEST_F(BacktestCommandTest, BadFileGivesTheReadersErrorAndStatusOne)
{
    // The bad file comes first, so the counts of a.csv show that the run goes on after an error.
    const ProgramRun result = runProgram({QStringLiteral("backtest"), QStringLiteral("short.csv"),
                                          QStringLiteral("list/a.csv")});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("short.csv"))) << result.err.toStdString();
    EXPECT_EQ(simplified(result.out).count(kOneFileCounts), 1);
    // With a single readable file there is no joint summary. The search is case-sensitive, so the
    // table row starting with a lower-case "all" does not match.
    EXPECT_TRUE(result.out.filter(QStringLiteral("All ")).isEmpty());
}

TEST_F(BacktestCommandTest, UnwritableTradesFileIsStatusOne)
{
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const ProgramRun result = runProgram({QStringLiteral("backtest"), QStringLiteral("--trades"),
                                          QStringLiteral("missing/trades.csv"), QStringLiteral("list/a.csv")});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("Cannot write missing/trades.csv"))) << result.err.toStdString();
}

struct BacktestUsageCase
{
    const char *name;
    QStringList arguments;
    // The start of standard error; more text may follow.
    const char *message;
};

void PrintTo(const BacktestUsageCase &c, std::ostream *os)
{
    *os << c.name;
}

const BacktestUsageCase kBacktestUsageCases[] = {
    {"horizon zero", {"backtest", "--horizon", "0", "list"}, "--horizon needs a whole number of rows from 1 on"},
    {"horizon not a number", {"backtest", "--horizon", "ten", "list"}, "--horizon needs a whole number"},
    {"no file", {"backtest"}, "No price file named."},
    {"unknown option", {"backtest", "--fees", "list"}, "Unknown option 'fees'."},
};

// Takes the parameter through WithParamInterface, since the fixture already derives from Test and
// TestWithParam would bring in a second one.
class BacktestUsage : public BacktestCommandTest, public ::testing::WithParamInterface<BacktestUsageCase>
{
};

TEST_P(BacktestUsage, IsStatusTwoWithAMessage)
{
    const ProgramRun result = runProgram(GetParam().arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.err.startsWith(QString::fromUtf8(GetParam().message))) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(BacktestCommand, BacktestUsage, ::testing::ValuesIn(kBacktestUsageCases),
                         rowName<BacktestUsageCase>);

} // namespace
