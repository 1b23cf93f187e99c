// The scorecard command as a user runs it: the real program on a history
// file and a market folder; the history file is never changed.
#include "programrun.h"
#include "temporaryworkdir.h"

#include "platform/ansicodec.h"

#include <gtest/gtest.h>

#include <QFile>
#include <sys/stat.h>

namespace {

// The market folder goes to the program as its positional argument; its day files and events are
// the fixed data behind every expected figure below.
const QString kMarket = QStringLiteral(EVENTS_MARKET_DATA);

// Builds one prediction line as the history holds it: tab-separated fields in the ANSI code page,
// not UTF-8, closed by CR LF. The prices are passed as text, so "18" stays "18" and is not
// reformatted.
QByteArray line(const char *date, const char *code, const char *buy, const char *sell)
{
    // The four-argument arg() replaces all placeholders in one pass, so the text put in for one is
    // not searched for the next.
    return ansicodec::encode(QStringLiteral("预测\t%1\t模式:1\t%2\t买点\t%3\t卖点\t%4\t震幅\t4.65\t差价\t0.8")
                                 .arg(QString::fromLatin1(date), QString::fromLatin1(code), QString::fromLatin1(buy),
                                      QString::fromLatin1(sell)))
           + "\r\n";
}

const QByteArray kHistory = "------------------\r\n" + line("2010-06-08", "600000", "17.2", "18") + "mmsss0:17\r\n"
                            + line("2010-06-08", "600000", "17.2", "18") + line("20100609", "sh600000", "18.6", "19.6")
                            + line("2012/06/13", "600048", "14", "15.2") + line("2010-06-08", "000001", "9", "10")
                            + "\r\n";

// gtest builds a new fixture for each test, so a log.txt or card.csv written by one test is gone
// before the next begins.
class ScorecardCommandTest : public ::testing::Test
{
protected:
    // Gives empty bytes when the file cannot be opened, so a missing history also fails a
    // comparison with non-empty content.
    QByteArray history() const
    {
        QFile file(workDir.filePath(QStringLiteral("log.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs that are given no folder still read and write relative names here: log.txt is found and
    // card.csv appears without a path.
    TemporaryWorkDir workDir;
};

TEST_F(ScorecardCommandTest, SummaryAndCsvFromTheHistoryInTheCurrentFolder)
{
    // The default history name is log.txt in the current folder; no option names it here.
    workDir.write(QStringLiteral("log.txt"), kHistory);
    const ProgramRun run = runProgram({QStringLiteral("scorecard"), QStringLiteral("--csv"), QStringLiteral("card.csv"),
                                       kMarket});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QString out = run.out.join(u'\n');
    EXPECT_TRUE(out.contains(QStringLiteral("Prediction lines read: 5, distinct: 4, duplicates: 1")))
        << out.toStdString();
    // The outcomes add up to the distinct predictions, 2 + 1 + 1 = 4. The one without data is left
    // out of the success rate, which leaves 3 closed.
    EXPECT_TRUE(out.contains(QStringLiteral("Reached 2, expired 1, unfilled 0, open 0, no data 1, unreadable 0")));
    // 2 of 3: the Wilson interval of 2/3 is 20.77% - 93.85%.
    EXPECT_TRUE(out.contains(QStringLiteral("success rate 66.67% (95% interval 20.77% - 93.85%) over 3 closed")));
    // The period runs from the earliest to the latest prediction date, whatever the order or date
    // form in the history.
    EXPECT_TRUE(out.contains(QStringLiteral("The rule's backtest on the same stocks, 2010-06-08 to 2012-06-13")));
    QFile csv(workDir.filePath(QStringLiteral("card.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = csv.readAll().split('\n');
    // Fatal, because the checks below index rows directly and would read past the end of a shorter
    // list.
    ASSERT_EQ(rows.size(), 6); // header, four rows, nothing after the last CR LF
    // The first field is the line in the history. The sale at 13.7 still reaches the target of 18,
    // since 3.5 bonus shares per 10 arrive on 2010-06-10: 13.7 x 1.35 + 0.005 dividend = 18.5, and
    // 18.5 / 17.2 is a gain of 7.56%.
    EXPECT_TRUE(rows[1].startsWith("2,2010-06-08,sh,600000,1,17.2,18,reached,2010-06-09,17.2,2010-06-10,13.7,7.56,"));
    EXPECT_TRUE(rows[4].startsWith("7,2010-06-08,sz,000001,1,9,10,no_data,"));
    EXPECT_EQ(history(), kHistory);
}

TEST_F(ScorecardCommandTest, ChineseSummary)
{
    workDir.write(QStringLiteral("log.txt"), kHistory);
    // The folder is spelled out only because the environment, which selects the language, is the
    // argument after it.
    const ProgramRun run = runProgram({QStringLiteral("scorecard"), kMarket}, workDir.filePath(QString()), kChinese);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.join(u'\n').contains(QStringLiteral("成功率"))) << run.out.join(u'\n').toStdString();
}

TEST_F(ScorecardCommandTest, LogOptionNamesTheHistory)
{
    workDir.write(QStringLiteral("old/history.txt"), kHistory);
    const ProgramRun run = runProgram({QStringLiteral("scorecard"), QStringLiteral("--log"),
                                       QStringLiteral("old/history.txt"), QStringLiteral("--horizon"),
                                       QStringLiteral("1"), kMarket});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.join(u'\n').contains(QStringLiteral("Prediction lines read: 5")));
}

TEST_F(ScorecardCommandTest, MissingHistoryIsAFileError)
{
    const ProgramRun run = runProgram({QStringLiteral("scorecard"), QStringLiteral("--csv"), QStringLiteral("card.csv"),
                                       kMarket});
    EXPECT_EQ(run.status, 1);
    // The message gives the full path although the command was only using the default relative
    // name.
    EXPECT_TRUE(run.err.contains(workDir.filePath(QStringLiteral("log.txt"))));
    EXPECT_TRUE(run.out.isEmpty());
    // A failed run leaves nothing behind: neither an empty CSV nor a history created by opening
    // it.
    EXPECT_FALSE(QFile::exists(workDir.filePath(QStringLiteral("card.csv"))));
    EXPECT_FALSE(QFile::exists(workDir.filePath(QStringLiteral("log.txt"))));
}

TEST_F(ScorecardCommandTest, HistoryWithoutPredictionsScoresNothing)
{
    // The third line mentions a stock code but lacks the prediction layout, so it must not be
    // counted.
    const QByteArray notes = "------------------\r\nmmsss0:17\r\nbought 600000 today\r\n\r\n";
    workDir.write(QStringLiteral("log.txt"), notes);
    const ProgramRun run = runProgram({QStringLiteral("scorecard"), kMarket});
    // A readable history without predictions is a notice on the error stream, not a failure,
    // unlike a missing one, which ends with status 1.
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.err.contains(QStringLiteral("no prediction line")));
    EXPECT_EQ(history(), notes);
}

TEST_F(ScorecardCommandTest, FifoBehindTheHistoryNameIsRefused)
{
    // Opening a FIFO for reading waits for a writer, and none comes here, so a command that simply
    // opened the name would hang. The assertion matters because a FIFO that was never made would
    // also give status 1, as a missing file.
    ASSERT_EQ(::mkfifo(workDir.filePath(QStringLiteral("log.txt")).toLocal8Bit().constData(), 0644), 0);
    const ProgramRun run = runProgram({QStringLiteral("scorecard"), kMarket});
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(run.err.isEmpty());
}

TEST_F(ScorecardCommandTest, BadHorizonIsUsage)
{
    // With a valid history in place, the horizon is the only thing left to refuse; status 2 tells
    // a usage error from the file errors' 1.
    workDir.write(QStringLiteral("log.txt"), kHistory);
    EXPECT_EQ(runProgram({QStringLiteral("scorecard"), QStringLiteral("--horizon"), QStringLiteral("0"), kMarket})
                  .status,
              2);
}

} // namespace
