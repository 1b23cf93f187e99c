// A save needs no more room than writing in place: on a full or tiny file
// system it appends behind the old content, or leaves the file as it was.
// The tiny file system is a 2 MiB tmpfs mounted in a mount namespace of a
// child process of its own, so nothing outlives the test; where the system
// does not allow that, the tests skip.
#include "log/historyfile.h"
#include "log/linebreaks.h"
#include "test_historyfixture.h"

#include <sched.h>
#include <linux/magic.h>
#include <sys/mount.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kCannotMount = 77;
constexpr int kMismatch = 1;
const char kTinySize[] = "size=2m";
constexpr unsigned long kMostTinyBytes = 4 << 20;

// About 1.2 MB of history with the given line end.
QByteArray historyWith(const QByteArray &lineEnd)
{
    QByteArray history;
    for (int i = 0; history.size() < 1'200'000; ++i)
        history += "2024-01-05\tline " + QByteArray::number(i) + lineEnd;
    return history;
}

// Fills the file system until nothing more fits.
void fill()
{
    const QByteArray chunk(64 << 10, 'f');
    QFile filler(QStringLiteral("filler"));
    if (!filler.open(QIODevice::WriteOnly))
        return;
    while (filler.write(chunk) > 0 && filler.flush()) {
    }
    for (qsizetype size = 4096; size > 0; size /= 2) {
        while (filler.write(chunk.left(size)) == size && filler.flush()) {
        }
    }
}

struct RoomRow
{
    const char *name;
    QByteArray history;
    bool full; // nothing at all fits besides the history
    QByteArray display;
    QByteArray after; // the file after the save
};

void PrintTo(const RoomRow &row, std::ostream *os)
{
    *os << row.name;
}

// Mounts the tiny file system over the current directory and goes into it.
// Checks that it is the tiny one before anything fills it.
bool enterTinyFileSystem()
{
    const QByteArray here = QFile::encodeName(QDir::currentPath());
    struct statfs fs = {};
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && ::mount("tiny", here.constData(), "tmpfs", 0, kTinySize) == 0 && ::chdir(here.constData()) == 0
        && ::statfs(".", &fs) == 0 && fs.f_type == TMPFS_MAGIC && fs.f_blocks * fs.f_bsize <= kMostTinyBytes;
}

// The save on a tiny file system, in a child; its exit code says whether
// the file came out as expected.
[[noreturn]] void saveOnTinyFileSystem(const RoomRow &row)
{
    if (!enterTinyFileSystem())
        ::_exit(kCannotMount);
    put(kLog, row.history);
    if (row.full)
        fill();
    QByteArrayList worklist;
    HistoryFile().save(worklist, row.display);
    const bool asExpected = take(kLog) == row.after && entries().filter(QStringLiteral("saving")).isEmpty();
    ::_exit(asExpected ? 0 : kMismatch);
}

class TinyFileSystem : public HistoryDir, public ::testing::WithParamInterface<RoomRow>
{
};

TEST_P(TinyFileSystem, SavesInPlaceOrLeavesTheFileAsItWas)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a tmpfs needs the superuser";
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("tiny")));
    ASSERT_TRUE(QDir::setCurrent(QStringLiteral("tiny")));
    const pid_t pid = ::fork();
    if (pid == 0)
        saveOnTinyFileSystem(GetParam());
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == kCannotMount)
        GTEST_SKIP() << "cannot mount a tmpfs in a mount namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the file is not as expected, or a copy was left";
}

const QByteArray kCrLfHistory = historyWith("\r\n");
const QByteArray kLfHistory = historyWith("\n");
const QByteArray kBigDisplay(256 << 10, 'd');

const RoomRow kRooms[] = {
    {"SavedFormGetsTheBlockInPlace", kCrLfHistory, false, "x\r\n", kCrLfHistory + kBlock},
    {"OtherFormWithoutRoomForACopyGetsTheBlockBehind", kLfHistory, false, "x\r\n", kLfHistory + kBlock},
    {"FullDiskLeavesTheFileAsItWas", kCrLfHistory, true, kBigDisplay, kCrLfHistory},
    {"FullDiskLeavesOtherFormAsItWas", kLfHistory, true, kBigDisplay, kLfHistory},
};

INSTANTIATE_TEST_SUITE_P(History, TinyFileSystem, ::testing::ValuesIn(kRooms),
                         [](const auto &info) { return info.param.name; });

using StaleCopies = HistoryDir;

// A copy that a killed save left is removed by the next save or clear;
// files that only look alike stay.
TEST_F(StaleCopies, GoAtTheNextSaveOrClear)
{
    const QStringList stale{QStringLiteral("log.txt.saving-a1B2c3"), QStringLiteral("log.txt.saving-zzzzzz")};
    const QStringList kept{QStringLiteral("log.txt.saving-keep"), QStringLiteral("log.txt.backup"),
                           QStringLiteral("other.saving-a1B2c3")};
    for (const QString &name : stale + kept)
        put(name, "copy");
    put(kLog, "a\r\n");
    QByteArrayList worklist;
    HistoryFile().save(worklist, "x\r\n");
    QStringList expected = kept + QStringList{kLog};
    expected.sort();
    EXPECT_EQ(entries(), expected);

    put(stale[0], "copy");
    HistoryFile().clear(worklist);
    EXPECT_EQ(entries(), expected);
}

} // namespace
