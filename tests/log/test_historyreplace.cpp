// Replacing log.txt keeps what the user set up: links stay links and the
// file they point to gets the content, modes stay, read-only files stay.
#include "log/historyfile.h"
#include "platform/failure.h"
#include "test_historyfixture.h"

#include <unistd.h>

namespace {

// The old line, then the block that saving "x" adds: a separator line, the text and an empty line.
const QByteArray kSaved = "old line\r\n------------------\r\nx\r\n\r\n";

using HistoryReplace = HistoryDir;

// Follows one link only and gives its target as an absolute path, or an empty string when the name
// is no link. A log.txt replaced by a regular file therefore shows up as a changed target.
QString linkTarget(const QString &name)
{
    return QFile::symLinkTarget(name);
}

struct LinkRow
{
    const char *name;
    // A plain function pointer, which the table fills with lambdas that capture nothing. It runs
    // inside the test, when the directory "real" and the target exist.
    void (*setUp)();
    const char *target; // the file that holds the history
};

void PrintTo(const LinkRow &row, std::ostream *os)
{
    *os << row.name;
}

class FollowedLink : public HistoryDir, public ::testing::WithParamInterface<LinkRow>
{
};

TEST_P(FollowedLink, SaveAndClearUpdateTheTargetAndKeepTheLink)
{
    const LinkRow &row = GetParam();
    ASSERT_TRUE(QDir().mkdir("real"));
    put(QString::fromUtf8(row.target), kOld);
    row.setUp();
    // Taken before the first command, so that both later comparisons are against the link as it
    // was set up.
    const QString linkedTo = linkTarget(kLog);
    const HistoryFile history;
    QByteArrayList worklist;

    history.save(worklist, "x\r\n");
    EXPECT_EQ(take(QString::fromUtf8(row.target)), kSaved);
    EXPECT_EQ(linkTarget(kLog), linkedTo);

    history.clear(worklist);
    EXPECT_EQ(take(QString::fromUtf8(row.target)), "");
    EXPECT_EQ(linkTarget(kLog), linkedTo);
    // A copy left beside the target would be listed here, even under a hidden name. Links are
    // filtered out because the chain row keeps its own mid.txt in this directory.
    EXPECT_EQ(QDir("real").entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks), QStringList{"history.txt"});
}

// A relative target counts from the directory of the link itself: mid.txt lies in "real" and names
// just "history.txt", so the chain runs log.txt, real/mid.txt, real/history.txt. The absolute path
// is worked out when the lambda runs, not when this table is built.
const LinkRow kLinks[] = {
    {"RelativeLink", [] { ::symlink("real/history.txt", "log.txt"); }, "real/history.txt"},
    {"AbsoluteLink", [] { ::symlink(QFile::encodeName(absolute("real/history.txt")), "log.txt"); },
     "real/history.txt"},
    {"ChainOfLinks",
     [] {
         ::symlink("history.txt", "real/mid.txt");
         ::symlink("real/mid.txt", "log.txt");
     },
     "real/history.txt"},
};

INSTANTIATE_TEST_SUITE_P(History, FollowedLink, ::testing::ValuesIn(kLinks),
                         [](const auto &info) { return info.param.name; });

// Save treats a link to nothing like a missing file and creates nothing. Clear does create the
// file, at the place the link names, and the link stays.
TEST_F(HistoryReplace, DanglingLinkIsMissingForSaveAndCreatedByClear)
{
    ASSERT_EQ(::symlink("gone.txt", "log.txt"), 0);
    const HistoryFile history;
    QByteArrayList worklist;
    history.save(worklist, "x\r\n");
    EXPECT_FALSE(exists("gone.txt"));

    history.clear(worklist);
    EXPECT_EQ(take("gone.txt"), "");
    EXPECT_EQ(linkTarget(kLog), absolute("gone.txt"));
}

// The link names itself, so resolving it ends in ELOOP, whose text the message carries. The save
// stands outside the try block: it has to return quietly, as an exception from it would fail the
// test.
TEST_F(HistoryReplace, LinkLoopFailsLikeAnyOtherCreate)
{
    ASSERT_EQ(::symlink("log.txt", "log.txt"), 0);
    const HistoryFile history;
    QByteArrayList worklist;
    history.save(worklist, "x\r\n");
    try {
        history.clear(worklist);
        ADD_FAILURE() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.message(),
                  QStringLiteral("Cannot create file \"%1\". Too many levels of symbolic links").arg(absolute(kLog)));
    }
    EXPECT_EQ(entries(), QStringList{kLog});
}

class KeptMode : public HistoryDir, public ::testing::WithParamInterface<mode_t>
{
};

TEST_P(KeptMode, SurvivesSaveAndClear)
{
    const mode_t mode = GetParam();
    put(kLog, kOld);
    // Set by chmod after the file is written, because the umask does not apply to chmod; 0666 is
    // then exactly 0666.
    ASSERT_EQ(::chmod("log.txt", mode), 0);
    const HistoryFile history;
    QByteArrayList worklist;

    history.save(worklist, "x\r\n");
    EXPECT_EQ(take(kLog), kSaved);
    EXPECT_EQ(modeOf(kLog), mode);
    history.clear(worklist);
    EXPECT_EQ(modeOf(kLog), mode);
}

// The mode in octal makes the test name, so 0640 runs as "Mode640".
INSTANTIATE_TEST_SUITE_P(History, KeptMode, ::testing::Values(0600, 0640, 0604, 0666, 0220, 0751),
                         [](const auto &info) { return "Mode" + QByteArray::number(info.param, 8).toStdString(); });

TEST_F(HistoryReplace, OwnerSurvivesASaveByTheSuperuser)
{
    // Giving a file to another user takes privileges, so without them the situation cannot be set
    // up.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only the superuser saves into another user's file";
    put(kLog, kOld);
    ASSERT_EQ(::chown("log.txt", 65534, 65534), 0);
    QByteArrayList worklist;
    HistoryFile().save(worklist, "x\r\n");
    struct stat st;
    ASSERT_EQ(::stat("log.txt", &st), 0);
    EXPECT_EQ(take(kLog), kSaved);
    EXPECT_EQ(st.st_uid, uid_t(65534));
    EXPECT_EQ(st.st_gid, gid_t(65534));
}

TEST_F(HistoryReplace, ClearCreatesTheFileAsAPlainCreateWould)
{
    // No log.txt is put here first, so clear has to create it. A plain create asks for 0666, and
    // the umask 027 takes away group write and all bits for others: 0640. The umask belongs to the
    // whole process and is put back before the check.
    const mode_t previous = ::umask(027);
    QByteArrayList worklist;
    HistoryFile().clear(worklist);
    ::umask(previous);
    EXPECT_EQ(modeOf(kLog), mode_t(0640));
}

// Made read-only by the user: even the superuser, whom the system lets
// write anything, leaves it as it is.
struct ReadOnlyRow
{
    const char *name;
    mode_t mode;
    bool behindLink;
};

void PrintTo(const ReadOnlyRow &row, std::ostream *os)
{
    *os << row.name;
}

class ReadOnlyFile : public HistoryDir, public ::testing::WithParamInterface<ReadOnlyRow>
{
protected:
    void SetUp() override
    {
        // The base class goes first, as everything below uses relative names. The content is
        // written before chmod takes the write bits away, and the link is made last.
        HistoryDir::SetUp();
        const QString file = GetParam().behindLink ? "history.txt" : "log.txt";
        put(file, kOld);
        ASSERT_EQ(::chmod(QFile::encodeName(file), GetParam().mode), 0);
        if (GetParam().behindLink) {
            ASSERT_EQ(::symlink("history.txt", "log.txt"), 0);
        }
    }
    void expectUntouched() const
    {
        EXPECT_EQ(take(kLog), kOld);
        EXPECT_EQ(modeOf(kLog), GetParam().mode);
        // With a link there are two entries, log.txt and history.txt, otherwise one. Any further
        // entry would be a copy left behind.
        EXPECT_EQ(entries().size(), GetParam().behindLink ? 2 : 1);
    }
};

TEST_P(ReadOnlyFile, SaveChangesNothing)
{
    QByteArrayList worklist;
    HistoryFile().save(worklist, "x\r\n");
    expectUntouched();
}

TEST_P(ReadOnlyFile, ViewWorks)
{
    // Applies to the row with mode 0000: an ordinary owner cannot open such a file, so there is
    // nothing to compare.
    if ((GetParam().mode & S_IRUSR) == 0 && ::geteuid() != 0)
        GTEST_SKIP() << "only the superuser reads a file without read bits";
    EXPECT_EQ(HistoryFile().read(), kOld);
}

TEST_P(ReadOnlyFile, ClearFailsWithPermissionDenied)
{
    QByteArrayList worklist{"stale"};
    try {
        HistoryFile().clear(worklist);
        ADD_FAILURE() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.message(),
                  QStringLiteral("Cannot create file \"%1\". Permission denied").arg(absolute(kLog)));
    }
    // The worklist is emptied even though clear throws; only the file stays as it was.
    EXPECT_TRUE(worklist.isEmpty());
    expectUntouched();
}

// No row has a write bit for anyone.
const ReadOnlyRow kReadOnly[] = {
    {"ReadableByAll", 0444, false},
    {"OwnerOnly", 0400, false},
    {"NoBitsAtAll", 0000, false},
    {"BehindLink", 0444, true},
};

INSTANTIATE_TEST_SUITE_P(History, ReadOnlyFile, ::testing::ValuesIn(kReadOnly),
                         [](const auto &info) { return info.param.name; });

} // namespace
