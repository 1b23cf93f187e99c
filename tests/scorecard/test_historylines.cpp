// The history's lines as the scorecard reads them: the buttons' line
// rules, a line of megabytes kept short, and files it must not read. An
// alarm ends the program should reading block after all.
#include "temporaryworkdir.h"

#include "scorecard/historylines.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each test reads one log.txt through linesOf, which gathers what historylines::read passes to its
// callback, in order: the line's number, its bytes and whether they are the whole line. The
// message that read returns goes out through the optional error pointer. Tests of refused files
// expect no lines and a message. The two whose file could hold the reader for good set an alarm of
// this many seconds around the read.
constexpr unsigned kBlockedSeconds = 20;

struct Line
{
    qint64 number;
    QByteArray bytes;
    bool whole;
    bool operator==(const Line &other) const
    {
        return number == other.number && bytes == other.bytes && whole == other.whole;
    }
};

// GoogleTest calls this when a comparison fails; the cut at 40 bytes keeps a huge line from
// flooding the log.
void PrintTo(const Line &line, std::ostream *os)
{
    *os << line.number << ":" << line.bytes.left(40).toStdString() << (line.whole ? "" : "...");
}

std::vector<Line> linesOf(const QString &fileName, QString *error = nullptr)
{
    std::vector<Line> lines;
    const QString message = historylines::read(fileName, [&](qint64 number, const QByteArray &bytes, bool whole) {
        lines.push_back({number, bytes, whole});
    });
    if (error)
        *error = message;
    return lines;
}

class HistoryLinesTest : public ::testing::Test
{
protected:
    TemporaryWorkDir workDir;
};

TEST_F(HistoryLinesTest, BreaksAsTheButtonsReadThem)
{
    static const char kBytes[] = "a\r\nb\nc\rd\n\re\r\n\r\nf\0g\r\n";
    workDir.write(QStringLiteral("log.txt"), QByteArray(kBytes, sizeof kBytes - 1));
    EXPECT_EQ(linesOf(QStringLiteral("log.txt")),
              (std::vector<Line>{{1, "a", true}, {2, "b", true}, {3, "c", true}, {4, "d", true}, {5, "", true},
                                 {6, "e", true}, {7, "", true}, {8, "f", true}}));
}

TEST_F(HistoryLinesTest, HugeLineKeepsOnlyItsStartAndTheLinesAfterItCount)
{
    const QByteArray huge(10 << 20, 'x');
    // "last" has no line break after it and must still arrive as a whole line.
    workDir.write(QStringLiteral("log.txt"), "first\r\n" + huge + "\r\nlast");
    const std::vector<Line> lines = linesOf(QStringLiteral("log.txt"));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], (Line{2, huge.left(historylines::kKeptBytes), false}));
    EXPECT_EQ(lines[2], (Line{3, "last", true}));
}

TEST_F(HistoryLinesTest, MissingFileIsAMessage)
{
    QString error;
    EXPECT_TRUE(linesOf(QStringLiteral("log.txt"), &error).empty());
    EXPECT_TRUE(error.contains(workDir.filePath(QStringLiteral("log.txt")))) << error.toStdString();
}

TEST_F(HistoryLinesTest, FifoIsRefusedWithoutBlocking)
{
    // A plain open of a FIFO for reading waits until someone opens it for writing, and nobody does
    // here.
    ASSERT_EQ(::mkfifo("log.txt", 0644), 0);
    ::alarm(kBlockedSeconds);
    QString error;
    EXPECT_TRUE(linesOf(QStringLiteral("log.txt"), &error).empty());
    ::alarm(0);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(HistoryLinesTest, DeviceBehindALinkIsRefused)
{
    // /dev/zero never ends and holds no line break, so a reader that followed the link would never
    // finish.
    ASSERT_EQ(::symlink("/dev/zero", "log.txt"), 0);
    ::alarm(kBlockedSeconds);
    QString error;
    EXPECT_TRUE(linesOf(QStringLiteral("log.txt"), &error).empty());
    ::alarm(0);
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
