// Permission failures as an ordinary user meets them. The superuser passes
// every access check, so each command runs in a child process that has
// dropped to an unprivileged user first.
#include "log/historyfile.h"
#include "platform/failure.h"
#include "test_historycommands.h"
#include "test_historyfixture.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs one history command as an unprivileged user and compares what that user is told with what
// is left on disk. For a row of kAccess the parent, still the superuser, lays out the directory
// and log.txt, forks a child that gives up its rights and runs the command, and collects the
// command's text through a pipe. The layout has to come before the fork, because the child could
// no longer change owners. The parent keeps its rights, so it can read back even a log.txt the
// child could not open.
constexpr uid_t kNobody = 65534;
constexpr int kCannotDrop = 77;
const QByteArray kMissing = "<missing>";

using historycommands::clear;
using historycommands::Command;
using historycommands::save;
using historycommands::view;

[[noreturn]] void runAsNobody(Command command, int out)
{
    // Groups go first and the user ID last, because a process that has given up user 0 may no
    // longer change its groups. Setting the real, effective and saved IDs together leaves no way
    // back.
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0
        || ::setresuid(kNobody, kNobody, kNobody) != 0)
        ::_exit(kCannotDrop);
    const QByteArray outcome = command();
    const bool written = ::write(out, outcome.constData(), size_t(outcome.size())) == outcome.size();
    ::_exit(written ? 0 : 1);
}

// The outcome of `command` run by an unprivileged user in the current
// directory, and how the child ended (kCannotDrop: it could not switch).
struct ChildOutcome
{
    // Stays -1 when the pipe could not be made, and is -1 for a child ended by a signal, so
    // neither passes for success or for kCannotDrop.
    int exitCode = -1;
    QByteArray text;
};

ChildOutcome runUnprivileged(Command command)
{
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        runAsNobody(command, pipeFds[1]);
    }
    ::close(pipeFds[1]);
    ChildOutcome outcome;
    char buffer[4096];
    // Reads to the end before waitpid, since a child blocked on a full pipe would never exit. End
    // of file comes when the child ends, provided the parent has closed its own write end.
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        outcome.text.append(buffer, got);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// How the superuser sets up the current directory and log.txt.
struct Layout
{
    uid_t dirOwner;
    bool hasFile;
    uid_t fileOwner;
    mode_t fileMode;
};

// The user owns the directory here and could replace log.txt by renaming; the file's own mode is
// what has to stop a save or clear.
constexpr Layout kReadOnlyFile{kNobody, true, kNobody, 0444};
constexpr Layout kFileInForeignDir{0, true, kNobody, 0644};
constexpr Layout kNoFileInForeignDir{0, false, 0, 0};
constexpr Layout kUnreadableFile{kNobody, true, 0, 0600};
constexpr Layout kWritableFile{kNobody, true, kNobody, 0644};

// A failed ASSERT leaves just this function, so the test wraps the call in ASSERT_NO_FATAL_FAILURE
// to stop as well.
void layOut(const Layout &layout)
{
    ASSERT_EQ(::chown(".", layout.dirOwner, layout.dirOwner), 0);
    ASSERT_EQ(::chmod(".", 0755), 0);
    if (!layout.hasFile)
        return;
    put(kLog, kOld);
    ASSERT_EQ(::chown("log.txt", layout.fileOwner, layout.fileOwner), 0);
    ASSERT_EQ(::chmod("log.txt", layout.fileMode), 0);
}

struct AccessRow
{
    const char *name;
    Layout layout;
    Command command;
    const char *outcome; // %1 stands for the full path of log.txt
    QByteArray fileAfter;
};

void PrintTo(const AccessRow &row, std::ostream *os)
{
    *os << row.name;
}

class UnprivilegedUser : public HistoryDir, public ::testing::WithParamInterface<AccessRow>
{
protected:
    void SetUp() override
    {
        HistoryDir::SetUp();
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs the superuser to lay out files for another user";
        // The temporary directory is private; the user needs a way in.
        ASSERT_EQ(::chmod(".", 0755), 0);
        // layOut changes the owner of this inner directory, and entries() lists its contents
        // alone.
        ASSERT_TRUE(QDir().mkdir("work"));
        ASSERT_TRUE(QDir::setCurrent("work"));
    }
};

TEST_P(UnprivilegedUser, GetsTheSystemsAnswerAndLeavesTheFileAsItWas)
{
    const AccessRow &row = GetParam();
    ASSERT_NO_FATAL_FAILURE(layOut(row.layout));

    const ChildOutcome outcome = runUnprivileged(row.command);
    if (outcome.exitCode == kCannotDrop)
        GTEST_SKIP() << "cannot switch to user " << kNobody << " here";

    ASSERT_EQ(outcome.exitCode, 0);
    const QString expected = QString::fromUtf8(row.outcome).replace(QStringLiteral("%1"), absolute(kLog));
    EXPECT_EQ(QString::fromUtf8(outcome.text), expected);
    EXPECT_EQ(exists(kLog) ? take(kLog) : kMissing, row.fileAfter);
    if (row.fileAfter != kMissing) {
        EXPECT_EQ(modeOf(kLog), row.layout.fileMode);
    }
    EXPECT_EQ(entries().size(), row.fileAfter == kMissing ? 0 : 1) << "a temporary file was left behind";
}

const char kNoCreateDenied[] = "Cannot create file \"%1\". Permission denied";
const char kNoOpenDenied[] = "Cannot open file \"%1\". Permission denied";

// A refused save still reports "saved", so in those rows fileAfter, equal to kOld, is what shows
// that nothing was written.
const AccessRow kAccess[] = {
    {"ReadOnlyFileSave", kReadOnlyFile, save, "saved", kOld},
    {"ReadOnlyFileView", kReadOnlyFile, view, "old line\r\n", kOld},
    {"ReadOnlyFileClear", kReadOnlyFile, clear, kNoCreateDenied, kOld},
    {"UnwritableDirectorySave", kFileInForeignDir, save, "saved", kOld},
    {"UnwritableDirectoryClear", kFileInForeignDir, clear, kNoCreateDenied, kOld},
    {"UnwritableDirectoryClearCreatesNothing", kNoFileInForeignDir, clear, kNoCreateDenied, kMissing},
    {"UnreadableFileView", kUnreadableFile, view, kNoOpenDenied, kOld},
    {"UnreadableFileSave", kUnreadableFile, save, "saved", kOld},
    {"WritableFileSave", kWritableFile, save, "saved", kOld + kBlock},
    {"WritableFileClear", kWritableFile, clear, "cleared", ""},
};

INSTANTIATE_TEST_SUITE_P(History, UnprivilegedUser, ::testing::ValuesIn(kAccess),
                         [](const auto &info) { return info.param.name; });

} // namespace
