// A save cut off at any point leaves the old history or the new one, never
// a mix. Failures are real ones: a file size limit makes the writes fail, a
// SIGKILL stops the saving process wherever it is.
#include "log/historyfile.h"
#include "test_historyfixture.h"

#include <QRandomGenerator>

#include <atomic>
#include <csignal>
#include <new>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray kBlockText = "2024-01-05\t\xd4\xa4\xb2\xe2\t600000\t12.34\t12.9\r\n";

// A history of about `size` bytes as the program writes it.
QByteArray historyOf(qsizetype size)
{
    QByteArray history;
    history.reserve(size + kBlockText.size());
    while (history.size() < size)
        history += kBlockText;
    return history;
}

QByteArray afterOneSave(const QByteArray &history)
{
    return history + "------------------\r\n" + kBlockText + "\r\n";
}

// Ends the child's wait for it; true when it exited normally.
bool reap(pid_t pid)
{
    int status = 0;
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct LimitRow
{
    const char *name;
    qsizetype historySize;
    // Bytes the saving process may write to one file, given the size of
    // the file that the save would write.
    rlim_t (*fileSizeLimit)(qsizetype newSize);
    bool saved;
};

void PrintTo(const LimitRow &row, std::ostream *os)
{
    *os << row.name;
}

class FileSizeLimit : public HistoryDir, public ::testing::WithParamInterface<LimitRow>
{
};

// The limit makes writes past it fail with EFBIG. A small history only
// fails when the buffered bytes are flushed, which Qt 6.4's commit() alone
// would let through; a large one is cut short in the middle of the write.
TEST_P(FileSizeLimit, FailedWritesLeaveTheOldFile)
{
    const LimitRow &row = GetParam();
    const QByteArray history = historyOf(row.historySize);
    put(kLog, history);
    ASSERT_EQ(::chmod("log.txt", 0640), 0);

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = row.fileSizeLimit(afterOneSave(history).size());
        ::setrlimit(RLIMIT_FSIZE, &limit);
        QByteArrayList worklist;
        HistoryFile().save(worklist, kBlockText);
        ::_exit(0);
    }
    ASSERT_TRUE(reap(pid));
    EXPECT_EQ(take(kLog), row.saved ? afterOneSave(history) : history);
    EXPECT_EQ(modeOf(kLog), mode_t(0640));
    EXPECT_EQ(entries(), QStringList{kLog}) << "a temporary file was left behind";
}

const LimitRow kLimits[] = {
    {"NothingFits", 1000, [](qsizetype) { return rlim_t(0); }, false},
    {"FailsAtTheFinalFlush", 1000, [](qsizetype) { return rlim_t(500); }, false},
    {"LargeWriteCutShort", 1 << 20, [](qsizetype) { return rlim_t(256 << 10); }, false},
    {"LastByteMissing", 1 << 20, [](qsizetype newSize) { return rlim_t(newSize - 1); }, false},
    {"ExactlyFitsSaves", 1 << 20, [](qsizetype newSize) { return rlim_t(newSize); }, true},
    {"NoLimitSaves", 1 << 20, [](qsizetype) { return RLIM_INFINITY; }, true},
};

INSTANTIATE_TEST_SUITE_P(History, FileSizeLimit, ::testing::ValuesIn(kLimits),
                         [](const auto &info) { return info.param.name; });

class KilledSave : public HistoryDir
{
protected:
    // Number of whole saves in `file` on top of `start`, or -1 when the
    // file is not start followed by whole saves.
    static qsizetype savesIn(const QByteArray &file, const QByteArray &start)
    {
        const QByteArray block = afterOneSave(QByteArray());
        const qsizetype extra = file.size() - start.size();
        if (extra < 0 || extra % block.size() != 0 || !file.startsWith(start))
            return -1;
        for (qsizetype at = start.size(); at < file.size(); at += block.size()) {
            if (file.mid(at, block.size()) != block)
                return -1;
        }
        return extra / block.size();
    }

    // Saves begun and saves returned by the child, seen by the parent after
    // the kill; shared memory survives the child.
    struct Progress
    {
        std::atomic<qsizetype> begun{0};
        std::atomic<qsizetype> returned{0};
    };

    void SetUp() override
    {
        HistoryDir::SetUp();
        void *shared = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(shared, MAP_FAILED);
        progress_ = new (shared) Progress;
    }
    void TearDown() override
    {
        ::munmap(progress_, sizeof(Progress));
        HistoryDir::TearDown();
    }

    [[noreturn]] void saveForever() const
    {
        QByteArrayList worklist;
        for (;;) {
            ++progress_->begun;
            HistoryFile().save(worklist, kBlockText);
            ++progress_->returned;
        }
    }

    Progress *progress_ = nullptr;
};

// Every save that returned is in the file, the one under way when the
// kill came may or may not be, and nothing else is.
TEST_F(KilledSave, LeavesTheOldFileOrTheNewOneAtEveryMoment)
{
    const QByteArray start = historyOf(2 << 20);
    put(kLog, start);
    constexpr int kRounds = 20;
    qsizetype saves = 0;
    int killedMidSave = 0;

    for (int round = 0; round < kRounds; ++round) {
        progress_->begun = 0;
        progress_->returned = 0;
        const pid_t pid = ::fork();
        if (pid == 0)
            saveForever();
        // From inside the first save to several saves in.
        ::usleep(useconds_t(1000 + round * 8000 + QRandomGenerator::global()->bounded(8000)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);

        const qsizetype now = savesIn(take(kLog), start);
        ASSERT_GE(now, 0) << "round " << round << ": log.txt is neither the old nor a new history";
        EXPECT_GE(now - saves, progress_->returned.load()) << "round " << round;
        EXPECT_LE(now - saves, progress_->begun.load()) << "round " << round;
        killedMidSave += progress_->begun != progress_->returned ? 1 : 0;
        saves = now;
    }
    RecordProperty("saves", int(saves));
    RecordProperty("killedMidSave", killedMidSave);
    EXPECT_GT(killedMidSave, 0) << "no kill landed inside a save; the test proved nothing";
}

} // namespace
