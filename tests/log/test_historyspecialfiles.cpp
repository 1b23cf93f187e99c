// A "log.txt" that is not a regular file, or a link to one: the commands
// never block on it, never read it without end and never replace it. View
// and clear name what it is; save does nothing. An alarm ends the test
// program should a command block after all.
#include "log/historyfile.h"
#include "platform/failure.h"
#include "test_historyfixture.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr unsigned kBlockedSeconds = 20;
constexpr unsigned kZeroMajor = 1; // /dev/zero's numbers on Linux
constexpr unsigned kZeroMinor = 5;

// Makes the special file `name`; false when the system does not allow it.
using Maker = bool (*)(const char *name);

bool makeFifo(const char *name)
{
    return ::mkfifo(name, 0644) == 0;
}

bool makeSocket(const char *name)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, name, sizeof address.sun_path - 1);
    const bool made = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return made;
}

bool makeZeroDevice(const char *name)
{
    return ::mknod(name, S_IFCHR | 0666, makedev(kZeroMajor, kZeroMinor)) == 0;
}

struct SpecialRow
{
    const char *name;
    Maker make;
    mode_t type;
    const char *reason;
    bool behindLink;
};

void PrintTo(const SpecialRow &row, std::ostream *os)
{
    *os << row.name;
}

class SpecialFile : public HistoryDir, public ::testing::WithParamInterface<SpecialRow>
{
protected:
    void SetUp() override
    {
        HistoryDir::SetUp();
        const SpecialRow &row = GetParam();
        const char *node = row.behindLink ? "node" : "log.txt";
        if (!row.make(node))
            GTEST_SKIP() << "cannot make a " << row.name << " here: " << std::strerror(errno);
        if (row.behindLink) {
            ASSERT_EQ(::symlink("node", "log.txt"), 0);
        }
        ::alarm(kBlockedSeconds);
    }
    void TearDown() override
    {
        ::alarm(0);
        EXPECT_EQ(typeOf(GetParam().behindLink ? "node" : "log.txt"), GetParam().type) << "the file was replaced";
        EXPECT_EQ(entries().size(), GetParam().behindLink ? 2 : 1) << "a file was left behind";
        HistoryDir::TearDown();
    }
    static mode_t typeOf(const char *name)
    {
        struct stat st;
        return ::lstat(name, &st) == 0 ? st.st_mode & S_IFMT : 0;
    }
    static QString message(const char *what)
    {
        return QStringLiteral("Cannot %1 file \"%2\". %3").arg(QLatin1String(what), absolute(kLog),
                                                              QLatin1String(GetParam().reason));
    }
};

TEST_P(SpecialFile, ViewNamesWhatItIs)
{
    try {
        HistoryFile().read();
        ADD_FAILURE() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.message(), message("open"));
    }
}

TEST_P(SpecialFile, ClearNamesWhatItIsAndLeavesIt)
{
    QByteArrayList worklist{"stale"};
    try {
        HistoryFile().clear(worklist);
        ADD_FAILURE() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.message(), message("create"));
    }
    EXPECT_TRUE(worklist.isEmpty());
}

TEST_P(SpecialFile, SaveDoesNothing)
{
    QByteArrayList worklist{"stale"};
    HistoryFile().save(worklist, "x\r\n");
    EXPECT_TRUE(worklist.isEmpty());
}

const SpecialRow kSpecials[] = {
    {"Fifo", makeFifo, S_IFIFO, "Is a named pipe (FIFO), not a regular file", false},
    {"FifoBehindLink", makeFifo, S_IFIFO, "Is a named pipe (FIFO), not a regular file", true},
    {"Socket", makeSocket, S_IFSOCK, "Is a socket, not a regular file", false},
    {"ZeroDevice", makeZeroDevice, S_IFCHR, "Is a device, not a regular file", false},
    {"ZeroDeviceBehindLink", makeZeroDevice, S_IFCHR, "Is a device, not a regular file", true},
};

INSTANTIATE_TEST_SUITE_P(History, SpecialFile, ::testing::ValuesIn(kSpecials),
                         [](const auto &info) { return info.param.name; });

using BoundedView = HistoryDir;

// A file growing without end reads like a long one: the view stops just past
// what the display box could hold.
TEST_F(BoundedView, StopsOneBytePastTheLimit)
{
    put(kLog, QByteArray(1000, 'a'));
    EXPECT_EQ(HistoryFile().read(100), QByteArray(101, 'a'));
    EXPECT_EQ(HistoryFile().read(1000), QByteArray(1000, 'a'));
}

} // namespace
