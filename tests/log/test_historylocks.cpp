// The sharing rule through advisory locks: a reader shares the file, a
// writer has it alone. Another process holds the lock here, as a second
// window of the program or a flock(1) of a script would.
#include "log/historyfile.h"
#include "log/linebreaks.h"
#include "platform/failure.h"
#include "test_historycommands.h"
#include "test_historyfixture.h"

#include <chrono>
#include <map>
#include <vector>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using std::chrono::milliseconds;

// A child process that takes the lock on log.txt, says so, keeps it for a
// while and then ends; the parent waits for the lock to be taken.
pid_t holdLock(int operation, milliseconds hold)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int fd = ::open("log.txt", O_RDONLY);
        const bool locked = fd >= 0 && ::flock(fd, operation) == 0;
        (void)!::write(ready[1], "r", 1);
        if (locked)
            ::usleep(useconds_t(std::chrono::microseconds(hold).count()));
        ::_exit(locked ? 0 : 1);
    }
    char byte;
    (void)!::read(ready[0], &byte, 1);
    ::close(ready[0]);
    ::close(ready[1]);
    return pid;
}

void endChild(pid_t pid)
{
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

using historycommands::clear;
using historycommands::Command;
using historycommands::save;
using historycommands::view;

struct LockRow
{
    const char *name;
    int operation;     // the other process's lock
    milliseconds hold; // how long it keeps it
    Command command;
    const char *outcome; // %1: "Cannot open"/"Cannot create" message's path
    QByteArray fileAfter;
};

void PrintTo(const LockRow &row, std::ostream *os)
{
    *os << row.name;
}

class LockedByAnother : public HistoryDir, public ::testing::WithParamInterface<LockRow>
{
};

TEST_P(LockedByAnother, WaitsBrieflyThenCountsAsHeldOpen)
{
    const LockRow &row = GetParam();
    put(kLog, kOld);
    const pid_t holder = holdLock(row.operation, row.hold);
    ASSERT_GT(holder, 0);
    const QByteArray outcome = row.command();
    endChild(holder);
    EXPECT_EQ(QString::fromUtf8(outcome), QString::fromUtf8(row.outcome).arg(absolute(kLog)));
    EXPECT_EQ(take(kLog), row.fileAfter);
    EXPECT_EQ(entries(), QStringList{kLog});
}

constexpr milliseconds kMoment{300};
constexpr milliseconds kLong{5000};
const char kNoOpenBusy[] = "Cannot open file \"%1\". Resource temporarily unavailable";
const char kNoCreateBusy[] = "Cannot create file \"%1\". Resource temporarily unavailable";

const LockRow kLocks[] = {
    {"SaveWaitsForAWriterThatFinishes", LOCK_EX, kMoment, save, "saved", kOld + kBlock},
    {"SaveGivesUpOnAWriterThatStays", LOCK_EX, kLong, save, "saved", kOld},
    {"SaveGivesUpOnAReaderThatStays", LOCK_SH, kLong, save, "saved", kOld},
    {"ViewWaitsForAWriterThatFinishes", LOCK_EX, kMoment, view, "old line\r\n", kOld},
    {"ViewFailsOnAWriterThatStays", LOCK_EX, kLong, view, kNoOpenBusy, kOld},
    {"ViewSharesWithAReader", LOCK_SH, kLong, view, "old line\r\n", kOld},
    {"ClearFailsOnAReaderThatStays", LOCK_SH, kLong, clear, kNoCreateBusy, kOld},
    {"ClearWaitsForAReaderThatFinishes", LOCK_SH, kMoment, clear, "cleared", ""},
};

INSTANTIATE_TEST_SUITE_P(History, LockedByAnother, ::testing::ValuesIn(kLocks),
                         [](const auto &info) { return info.param.name; });

// Runs `body` in `count` child processes at once; the exit code of each
// (the number `body` returned), or -1 for one that did not end normally.
template <typename Body>
std::vector<int> inChildren(int count, Body body)
{
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0)
            ::_exit(body(i));
        children.push_back(pid);
    }
    std::vector<int> exitCodes;
    for (const pid_t pid : children) {
        int status = 0;
        const bool ended = ::waitpid(pid, &status, 0) == pid && WIFEXITED(status);
        exitCodes.push_back(ended ? WEXITSTATUS(status) : -1);
    }
    return exitCodes;
}

// How many blocks of each display text the file's lines hold, or an empty
// map when anything else is in them.
std::map<QByteArray, int> blocksIn(const QByteArray &file)
{
    const QByteArrayList lines = linebreaks::splitLines(file);
    std::map<QByteArray, int> blocks;
    if (lines.size() % 3 != 0)
        return {};
    for (qsizetype i = 0; i < lines.size(); i += 3) {
        if (lines[i] != HistoryFile::kSeparator || !lines[i + 2].isEmpty())
            return {};
        ++blocks[lines[i + 1]];
    }
    return blocks;
}

struct RaceRow
{
    const char *name;
    const char *breakAfterText; // a lone LF makes every save rewrite the file
};

void PrintTo(const RaceRow &row, std::ostream *os)
{
    *os << row.name;
}

class SavesAtOnce : public HistoryDir, public ::testing::WithParamInterface<RaceRow>
{
};

// A save that found the file locked for longer than the wait (a loaded
// machine) does nothing; every save that went through has its block in,
// whole, and no other block is there.
TEST_P(SavesAtOnce, EverySaveThatWentThroughHasItsBlockInWhole)
{
    constexpr int kWindows = 3;
    constexpr int kSaves = 40;
    put(kLog, "");
    const QByteArray lineEnd = GetParam().breakAfterText;
    const std::vector<int> saved = inChildren(kWindows, [&lineEnd](int window) {
        int wentThrough = 0;
        QByteArrayList worklist;
        for (int i = 0; i < kSaves; ++i) {
            HistoryFile().save(worklist, "window " + QByteArray::number(window) + lineEnd);
            wentThrough += worklist.isEmpty() ? 0 : 1; // a save that did nothing leaves it empty
        }
        return wentThrough;
    });
    std::map<QByteArray, int> blocks = blocksIn(take(kLog));
    for (int window = 0; window < kWindows; ++window) {
        EXPECT_GT(saved[window], 0) << "window " << window << " never got the file";
        EXPECT_EQ(blocks["window " + QByteArray::number(window)], saved[window]) << "window " << window;
    }
    EXPECT_EQ(blocks.size(), size_t(kWindows)) << "the file holds something other than whole blocks";
    EXPECT_EQ(entries(), QStringList{kLog}) << "a copy was left behind";
}

const RaceRow kRaces[] = {
    {"AppendingInPlace", "\r\n"},
    {"RewritingEachTime", "\n"},
};

INSTANTIATE_TEST_SUITE_P(History, SavesAtOnce, ::testing::ValuesIn(kRaces),
                         [](const auto &info) { return info.param.name; });

using LockingAppender = HistoryDir;

// A program that keeps the file open and appends a line every few
// milliseconds under its lock loses none of them to saves in between.
TEST_F(LockingAppender, LosesNoLineToSaves)
{
    constexpr int kLines = 60;
    put(kLog, "");
    const pid_t appender = ::fork();
    if (appender == 0) {
        const int fd = ::open("log.txt", O_WRONLY | O_APPEND);
        for (int i = 0; i < kLines; ++i) {
            const QByteArray line = "line " + QByteArray::number(i) + "\r\n";
            ::flock(fd, LOCK_EX);
            const bool written = ::write(fd, line.constData(), size_t(line.size())) == line.size();
            ::flock(fd, LOCK_UN);
            if (!written)
                ::_exit(1);
            ::usleep(5000);
        }
        ::_exit(0);
    }
    QByteArrayList worklist;
    for (int status = 0; ::waitpid(appender, &status, WNOHANG) == 0;)
        HistoryFile().save(worklist, "x\r\n");

    QByteArrayList appended;
    for (const QByteArray &line : linebreaks::splitLines(take(kLog))) {
        if (line.startsWith("line "))
            appended.append(line);
    }
    ASSERT_EQ(appended.size(), kLines);
    for (int i = 0; i < kLines; ++i)
        EXPECT_EQ(appended[i], "line " + QByteArray::number(i));
}

} // namespace
