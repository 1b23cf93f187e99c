// The analyse and backtest commands on day files and market folders, as a
// user runs them: the real program, no display.
#include "bars/dayfiles.h"
#include "programrun.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

using dayfiles::Record;

// Closes that wander, so that some days are predictions.
QByteArray wanderingDays(int rows, int gapRow = -1)
{
    QByteArray bytes;
    for (int i = 0; i < rows; ++i) {
        // Steps of 37 wrapped at 90 keep the close between 1000 and 1089: 1000, 1037, 1074, 1021
        // and so on. From row to row it moves by +37 or -53, about 5 per cent at most, so ordinary
        // rows make no gap.
        quint32 close = 1000 + quint32((i * 37) % 90);
        // From gapRow on the prices are halved in whole numbers; the default of -1 means no gap.
        // With gapRow 280 the close falls from 1063 to 505.
        if (gapRow >= 0 && i >= gapRow)
            close /= 2;
        bytes += dayfiles::recordBytes({dayfiles::yyyymmdd(barfiles::day(i)), close, close + 15, close - 15, close});
    }
    return bytes;
}

class DayFileCommands : public ::testing::Test
{
protected:
    // One file per trait: a gap on row 280, seven stray bytes at the end, and a code that the
    // A-share filter drops.
    DayFileCommands()
    {
        write(QStringLiteral("tdx/vipdoc/sz/lday/sz000001.day"), wanderingDays(300, 280));
        write(QStringLiteral("tdx/vipdoc/sh/lday/sh600000.day"), wanderingDays(300) + "partial");
        write(QStringLiteral("tdx/vipdoc/sh/lday/sh510300.day"), wanderingDays(300));
    }

    void write(const QString &name, const QByteArray &bytes) { workDir.write(name, bytes); }

    TemporaryWorkDir workDir;
};

TEST_F(DayFileCommands, AnalyseTakesTheMarketInOrderAndWarnsOfGapsAndPartialRecords)
{
    const ProgramRun result = runProgram({QStringLiteral("analyse"), QStringLiteral("tdx")});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    ASSERT_EQ(result.out.size(), 3);
    // Shanghai comes before Shenzhen, and codes are in order within Shanghai.
    EXPECT_TRUE(result.out[0].contains(QStringLiteral("510300"))) << result.out[0].toStdString();
    EXPECT_TRUE(result.out[1].contains(QStringLiteral("600000")));
    EXPECT_TRUE(result.out[2].contains(QStringLiteral("000001")));
    EXPECT_TRUE(result.err.contains(QStringLiteral("sh600000.day\": 7 bytes after the last whole record left out")))
        << result.err.toStdString();
    // The day of row 280, where the prices halve.
    EXPECT_TRUE(result.err.contains(QStringLiteral("sz000001.day\": the open of 2010-10-11 lies beyond the daily limit")))
        << result.err.toStdString();
}

TEST_F(DayFileCommands, FiltersKeepAShareOrMarkets)
{
    const ProgramRun aShares = runProgram({QStringLiteral("analyse"), QStringLiteral("--a-shares"), QStringLiteral("tdx")});
    EXPECT_EQ(aShares.out.size(), 2);
    const ProgramRun shenzhen = runProgram({QStringLiteral("analyse"), QStringLiteral("--market"), QStringLiteral("sz"),
                                            QStringLiteral("tdx/vipdoc")});
    // The folder vipdoc works as a starting point as well as the one above it.
    ASSERT_EQ(shenzhen.out.size(), 1);
    EXPECT_TRUE(shenzhen.out[0].contains(QStringLiteral("000001")));
    const ProgramRun bad = runProgram({QStringLiteral("analyse"), QStringLiteral("--market"), QStringLiteral("hk"),
                                       QStringLiteral("tdx")});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, QStringLiteral("--market takes sh, sz and bj, not \"hk\".\n"));
}

TEST_F(DayFileCommands, BacktestCountsExRightsDaysApartOnlyWhereThereAreAny)
{
    // With the default horizon of 10 rows, the prediction of row 270 is the first whose orders are
    // still valid on row 280.
    const ProgramRun result = runProgram({QStringLiteral("backtest"), QStringLiteral("tdx/vipdoc/sz/lday"),
                                          QStringLiteral("tdx/vipdoc/sh/lday/sh510300.day")});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    // Gap on row 280: the days from 270 to 299 are left out.
    EXPECT_EQ(result.out.filter(QStringLiteral("ex-rights: 30 days left out")).size(), 2);
    // The two lines belong to the summary of sz000001 and the joint one. The wider search finds no
    // further line, so the summary of 510300 does not mention ex-rights at all.
    EXPECT_EQ(result.out.filter(QStringLiteral("ex-rights")).size(), 2);
}

TEST_F(DayFileCommands, BadRecordIsAnErrorNamingIt)
{
    QByteArray bytes = wanderingDays(100);
    // Records are 32 bytes, so 41 of them precede record 42, counted from 1; the high follows the
    // 4-byte date and 4-byte open, at 32 * 41 + 8 = 1320. The explicit length 4 is needed because
    // a plain C string would end at its first zero.
    bytes.replace(32 * 41 + 8, 4, QByteArray("\0\0\0\0", 4)); // record 42's high
    write(QStringLiteral("bad/sh600001.day"), bytes);
    const ProgramRun result = runProgram({QStringLiteral("backtest"), QStringLiteral("bad")});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.contains(QStringLiteral("sh600001.day\", record 42: the high 0.00 is below the low")))
        << result.err.toStdString();
}

} // namespace

namespace {

// A 10-for-10 bonus issue on the day sz000001's prices halve.
const QByteArray kBonusEvents = "Date,Category,Name,FenHong,PeiGuJia,SongZhuanGu,PeiGu\n"
                                + barfiles::day(280).toString(Qt::ISODate).toLatin1() + ",1,x,0,0,10,0\n";

TEST_F(DayFileCommands, AnEventBesideVipdocExplainsTheGap)
{
    // The commands name only tdx/vipdoc/sz, yet the events are found in xdxr beside vipdoc. One
    // new share for each held turns 1063 into about 531, so the 505 that follows is an ordinary
    // fall of 5 per cent.
    write(QStringLiteral("tdx/xdxr/sz000001.csv"), kBonusEvents);
    const ProgramRun analyse = runProgram({QStringLiteral("analyse"), QStringLiteral("tdx/vipdoc/sz")});
    EXPECT_EQ(analyse.status, 0) << analyse.err.toStdString();
    EXPECT_FALSE(analyse.err.contains(QStringLiteral("daily limit"))) << analyse.err.toStdString();
    const ProgramRun backtest = runProgram({QStringLiteral("backtest"), QStringLiteral("tdx/vipdoc/sz")});
    EXPECT_FALSE(backtest.out.join(u'\n').contains(QStringLiteral("ex-rights:"))) << backtest.out.join(u'\n').toStdString();
    // An events folder named is the only one looked in.
    QDir().mkpath(QStringLiteral("none"));
    // The events in tdx/xdxr are still there but not used, so the gap counts as unexplained again.
    const ProgramRun elsewhere = runProgram(
        {QStringLiteral("backtest"), QStringLiteral("--ex-rights"), QStringLiteral("none"), QStringLiteral("tdx/vipdoc/sz")});
    EXPECT_TRUE(elsewhere.out.join(u'\n').contains(QStringLiteral("ex-rights: "))) << elsewhere.out.join(u'\n').toStdString();
}

TEST_F(DayFileCommands, ABadEventsFileFailsItsStockAlone)
{
    write(QStringLiteral("events/sz000001.csv"), "Date,Category,Name,FenHong,PeiGuJia,SongZhuanGu\n2010-01-05,1,x,1,0,0\n");
    const ProgramRun result = runProgram(
        {QStringLiteral("analyse"), QStringLiteral("--ex-rights"), QStringLiteral("events"), QStringLiteral("tdx")});
    EXPECT_EQ(result.status, 1);
    // The failed stock keeps its place, third, after the two Shanghai ones.
    ASSERT_EQ(result.out.size(), 3);
    EXPECT_TRUE(result.out[2].contains(QStringLiteral("sz000001.csv\", line 1: no column PeiGu"))) << result.out[2].toStdString();
    EXPECT_TRUE(result.out[0].contains(QStringLiteral("510300")));
    const ProgramRun missing = runProgram(
        {QStringLiteral("analyse"), QStringLiteral("--ex-rights"), QStringLiteral("nowhere"), QStringLiteral("tdx")});
    // A folder that does not exist is a wrong argument, hence 2, while a bad file inside a folder
    // gives 1.
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, QStringLiteral("--ex-rights: \"nowhere\" is neither a folder nor a file.\n"));
}

} // namespace
