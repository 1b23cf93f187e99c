// The scan command as a user runs it: the real program, no display.
#include "bars/dayfiles.h"
#include "namedmarket.h"
#include "programrun.h"
#include "scopedcachehome.h"
#include "scan/cachedatabase.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

// The three inputs cover a market folder with a share and a fund, and a CSV file outside it that
// has no market. Tests add to them before they run the program.
class ScanCommand : public ::testing::Test
{
protected:
    ScanCommand()
    {
        write(QStringLiteral("tdx/vipdoc/sz/lday/sz000001.day"), dayfiles::halvedDayFile());
        write(QStringLiteral("tdx/vipdoc/sh/lday/sh510300.day"), dayfiles::dayFile(100, 4824));
        EXPECT_TRUE(QFile::copy(QStringLiteral(BARS_TEST_DATA "/ttrc-1985.csv"), workDir.filePath(QStringLiteral("ttrc.csv"))));
    }

    void write(const QString &name, const QByteArray &bytes) { workDir.write(name, bytes); }

    TemporaryWorkDir workDir;
    // Must stand after workDir: members are built in the order they are declared, and this one
    // asks workDir for its path. The cache starts out empty for each test, below the work folder.
    ScopedCacheHome cacheHome{workDir.filePath(QStringLiteral("cache"))};
};

TEST_F(ScanCommand, PrintsTheTablePredictionsFirstAndWritesTheCsv)
{
    const ProgramRun result = runProgram({QStringLiteral("scan"), QStringLiteral("--csv"), QStringLiteral("out.csv"),
                                          QStringLiteral("tdx"), QStringLiteral("ttrc.csv")});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    // The heading and one row for each of the three files. The CSV has the same four lines and an
    // empty piece after the last newline, so 5 pieces.
    ASSERT_EQ(result.out.size(), 4);
    EXPECT_TRUE(result.out[0].startsWith(QStringLiteral("market"))) << result.out[0].toStdString();
    EXPECT_TRUE(result.out[1].contains(QStringLiteral("ttrc"))) << result.out[1].toStdString();
    EXPECT_TRUE(result.out[2].contains(QStringLiteral("510300")));
    EXPECT_TRUE(result.out[3].contains(QStringLiteral("2010-07-03"))) << result.out[3].toStdString(); // the gap
    QFile csv(workDir.filePath(QStringLiteral("out.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_EQ(lines.size(), 5);
    // Begins with a comma because a file outside a market folder has no market; the name after the
    // code is empty as well.
    EXPECT_TRUE(lines[1].startsWith(",ttrc,,1986-03-11,4.49,模式1,4.47,4.63,3.58,0.16,0.45,,94,70.21,60.32,78.52,1.12"))
        << lines[1].toStdString();
    // The five cells that hold prices and ratios in ttrc's row are empty here, and the next one,
    // empty there, has the date of the gap.
    EXPECT_TRUE(lines[3].startsWith("sz,000001,,2010-07-22,5.00,不值得做,,,,,,2010-07-03,")) << lines[3].toStdString();
}

// Today's names and industries from the market folder, the class and the
// ST mark as the CSV's last columns; a damaged industry file empties its
// cells with one warning, and the scan goes on.
TEST_F(ScanCommand, NamesClassAndIndustryFromTheMarketFolder)
{
    namedmarket::addNames(workDir.filePath(QStringLiteral("tdx")));
    const QStringList args = {QStringLiteral("scan"), QStringLiteral("--csv"), QStringLiteral("out.csv"), QStringLiteral("tdx")};
    // Reads the file anew at each call, since the second run writes over it. Decoded as UTF-8 for
    // the Chinese names.
    const auto csvLines = [&] {
        QFile csv(workDir.filePath(QStringLiteral("out.csv")));
        EXPECT_TRUE(csv.open(QIODevice::ReadOnly));
        return QString::fromUtf8(csv.readAll()).split(u'\n');
    };
    const ProgramRun named = runProgram(args);
    EXPECT_EQ(named.status, 0);
    EXPECT_EQ(named.err, QString());
    ASSERT_EQ(named.out.size(), 3);
    // simplified() turns the padding between the columns into single spaces, so the widths don't
    // matter.
    EXPECT_TRUE(named.out[2].simplified().startsWith(QStringLiteral("sz 000001 平安银行 A share 银行 2010-07-22")))
        << named.out[2].toStdString();
    QStringList lines = csvLines();
    // The match at the very end also shows that these lines end in '\n' alone; a '\r' before it
    // would make it fail.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(",class,industry,st"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("sh,510300,,"))) << lines[1].toStdString();
    // The ST cell of a fund is empty, whereas an A share without the mark has 0.
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(",fund,,"))) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("sz,000001,平安银行,2010-07-22,"))) << lines[2].toStdString();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(",a_share,银行,0"))) << lines[2].toStdString();

    // Replaces the industry file only. The second run finds the cache of the first, so the cell
    // that goes empty also shows that the industry is not taken from there.
    workDir.write(QStringLiteral("tdx/T0002/hq_cache/tdxzs.cfg"), "not an industry line\n");
    const ProgramRun damaged = runProgram(args);
    EXPECT_EQ(damaged.status, 0);
    EXPECT_EQ(damaged.err.count(u'\n'), 1) << damaged.err.toStdString();
    EXPECT_TRUE(damaged.err.contains(QStringLiteral("tdxzs.cfg"))) << damaged.err.toStdString();
    lines = csvLines();
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral(",a_share,,0"))) << lines[2].toStdString();
}

TEST_F(ScanCommand, AFileThatCannotBeReadIsARowAndStatusOne)
{
    // Ten records are fewer than the 60 needed. The file is named first in the arguments, yet its
    // row comes last, below the one with a prediction.
    write(QStringLiteral("short.day"), dayfiles::dayFile(10));
    const ProgramRun result = runProgram({QStringLiteral("scan"), QStringLiteral("short.day"), QStringLiteral("ttrc.csv")});
    EXPECT_EQ(result.status, 1);
    ASSERT_EQ(result.out.size(), 3);
    EXPECT_TRUE(result.out[2].contains(QStringLiteral("10 records of daily bars"))) << result.out[2].toStdString();
    EXPECT_TRUE(result.err.contains(QStringLiteral("\"short.day\", record 10: 10 records of daily bars")));
    // A horizon of 0 is bad usage and gives 2, apart from the 1 for a file that failed.
    const ProgramRun badHorizon = runProgram({QStringLiteral("scan"), QStringLiteral("--horizon"), QStringLiteral("0"),
                                              QStringLiteral("ttrc.csv")});
    EXPECT_EQ(badHorizon.status, 2);
}

// The scan reads a file twice (its last records, then all of them): the
// note of a partial record comes once.
TEST_F(ScanCommand, PartialRecordIsNotedOnce)
{
    write(QStringLiteral("sh600000.day"), dayfiles::dayFile(100) + "12345");
    const ProgramRun result = runProgram({QStringLiteral("scan"), QStringLiteral("sh600000.day")});
    EXPECT_EQ(result.status, 0);
    // The whole error output is compared, so a second note would fail the test. The 95
    // missing-free rows of output are not looked at, only that the file still gets its row and
    // status 0.
    EXPECT_EQ(result.err, QStringLiteral("\"sh600000.day\": 5 bytes after the last whole record left out; the file is "
                                         "being written.\n"));
    ASSERT_EQ(result.out.size(), 2);
}

TEST_F(ScanCommand, CacheLivesUnderTheCacheHomeAndNeverChangesTheAnswer)
{
    const QStringList noCache = {QStringLiteral("scan"), QStringLiteral("--no-cache"), QStringLiteral("tdx"),
                                 QStringLiteral("ttrc.csv")};
    // Has to run before any scan with the cache: the check after it, that no database was made,
    // would mean nothing later.
    const ProgramRun expected = runProgram(noCache);
    EXPECT_FALSE(QFile::exists(workDir.filePath(QStringLiteral("cache/org.vorelan.Project1/scan.sqlite"))));
    const QStringList cached = {QStringLiteral("scan"), QStringLiteral("tdx"), QStringLiteral("ttrc.csv")};
    // This run fills the cache, so the two scans below both start from a database that exists.
    EXPECT_EQ(runProgram(cached).out, expected.out);
    EXPECT_TRUE(QFile::exists(workDir.filePath(QStringLiteral("cache/org.vorelan.Project1/scan.sqlite"))));
    // Two scans at once, each with the cache.
    QProcess second;
    // Started by hand because runProgram returns only when its program has ended. It inherits this
    // process's folder and environment, and so reads the same files and the same cache.
    second.start(QStringLiteral(PROJECT1_PROGRAM), cached);
    const ProgramRun first = runProgram(cached);
    // Waits up to a minute. The process must have ended before its output and exit code are read,
    // or they could be incomplete.
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(first.out, expected.out);
    EXPECT_EQ(QString::fromUtf8(second.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts), expected.out);
    EXPECT_EQ(second.exitCode(), 0);
}

// Figures marked in the database between two runs show that the second
// program took them from the first one's cache instead of working them out.
TEST_F(ScanCommand, TheNextRunTakesTheFiguresTheLastOneKept)
{
    const QStringList cached = {QStringLiteral("scan"), QStringLiteral("tdx"), QStringLiteral("ttrc.csv")};
    const ProgramRun first = runProgram(cached);
    // The 3 stands for the three files scanned: if the first run had kept fewer, the comparison
    // below would fail for another reason than the one it tests.
    ASSERT_EQ(cachedatabase::markClosed(workDir.filePath(QStringLiteral("cache/org.vorelan.Project1/scan.sqlite")), 1000), 3);
    const ProgramRun next = runProgram(cached);
    ASSERT_EQ(next.out.size(), first.out.size());
    // Starts at 1 because the heading is the same in both runs; the sizes were compared before, so
    // the index is good for both lists.
    for (qsizetype i = 1; i < first.out.size(); ++i)
        EXPECT_NE(next.out[i], first.out[i]) << "row " << i << " was worked out again";
}

} // namespace
