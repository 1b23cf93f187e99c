/*
 * Drives the buttons that view, save and clear the prediction history and checks the display box,
 * the recorded error boxes and the exact bytes of log.txt. Every test works in its own temporary
 * directory, so the file is absent until a test writes it or the clear button creates it. The
 * locking tests add a second holder of the file, which lets go after a delay or stays, and measure
 * how long the event loop stood still while a command waited. Both the release and the measurement
 * run on timers of the same thread, so they depend on the command serving events while it waits.
 */
#include "mainwindow/Unit1.h"
#include "recordingboxes.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The history buttons in a fresh current directory of their own.
class HistoryButtonsTest : public ::testing::Test
{
protected:
    static QByteArray fileBytes()
    {
        QFile file(QStringLiteral("log.txt"));
        // The marker keeps an absent file apart from an empty one, a difference that matters after
        // the clear button has created log.txt with no bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    static void writeFile(const QByteArray &bytes)
    {
        QFile file(QStringLiteral("log.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The error boxes name the file by its full path although the tests open it by its relative
    // name.
    QString logPath() const { return workDir.filePath(QStringLiteral("log.txt")); }

    TemporaryWorkDir workDir;
    RecordingBoxes boxes;
    TForm1 form;
};

TEST_F(HistoryButtonsTest, ViewWithoutHistoryShowsTheOpenError)
{
    form.Memo1->setPlainText(QStringLiteral("kept"));
    click(form.Button4);
    EXPECT_EQ(boxes.errors, QStringList{QStringLiteral("Cannot open file \"%1\". No such file or directory.")
                                            .arg(logPath())});
    EXPECT_EQ(form.Memo1->toPlainText(), "kept");
}

TEST_F(HistoryButtonsTest, SaveWithoutHistoryDoesNothingAndSaysNothing)
{
    click(form.Button1);
    click(form.Button2);
    EXPECT_FALSE(QFile::exists(QStringLiteral("log.txt")));
    EXPECT_TRUE(boxes.errors.isEmpty());
}

// Saving an empty display still writes the dashed line, an empty text and a break. The second save
// appends to that, and the file then ends in two breaks: one closes the prediction line and one is
// added by the save.
TEST_F(HistoryButtonsTest, ClearCreatesTheHistoryThatSavesThenGrow)
{
    click(form.Button5);
    EXPECT_EQ(fileBytes(), QByteArray());
    click(form.Button2);
    EXPECT_EQ(fileBytes(), QByteArray("------------------\r\n\r\n"));
    click(form.Button1);
    click(form.Button2);
    EXPECT_TRUE(fileBytes().startsWith("------------------\r\n\r\n------------------\r\n\xD4\xA4\xB2\xE2\t"));
    EXPECT_TRUE(fileBytes().endsWith("\r\n\r\n"));
}

TEST_F(HistoryButtonsTest, ViewShowsTheFileWithNormalisedBreaksAndAppendsFollow)
{
    // Holds the three kinds of line break, which each become one break in the display, and ends
    // without any.
    writeFile(QByteArray("a\nb\rc\r\n\xD4\xA4\xB2\xE2"));
    click(form.Button4);
    EXPECT_EQ(form.Memo1->toPlainText(), QStringLiteral("a\nb\nc\n预测"));
    click(form.Button1);
    const QStringList lines = form.Memo1->toPlainText().split(u'\n');
    // Four lines come from the file and one from the analysis. As the shown text had no final
    // break, the break goes before the prediction and none follows it, so the split gives five
    // parts and not six.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("预测\t"))) << "the prediction goes on a line of its own";
}

TEST_F(HistoryButtonsTest, ClearOverADirectoryShowsTheCreateError)
{
    // A directory of that name makes creating the file fail. The system's own reason in the middle
    // of the message is left unchecked.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("log.txt")));
    click(form.Button5);
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.first().startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(logPath())))
        << boxes.errors.first().toStdString();
    EXPECT_TRUE(boxes.errors.first().endsWith(u'.'));
}

// Another program's lock on log.txt: a second open file of this process
// takes it, as flock(1) would; it is let go after `hold` (on this thread,
// so only while the window lets events through), or at the end.
class LockHolder
{
public:
    // The file has to exist already, since it is opened without being created. flock ties a lock
    // to the open file and not to the process, so this one does conflict with the window's own.
    // LOCK_NB makes a lock that cannot be had fail the test at once instead of hanging it.
    LockHolder(int operation, std::chrono::milliseconds hold) : fd_(::open("log.txt", O_RDONLY | O_CLOEXEC))
    {
        EXPECT_EQ(::flock(fd_, operation | LOCK_NB), 0);
        if (hold.count() > 0)
            QTimer::singleShot(hold, &releaser_, [this] { release(); });
    }
    ~LockHolder() { release(); }
    LockHolder(const LockHolder &) = delete;
    LockHolder &operator=(const LockHolder &) = delete;

private:
    void release()
    {
        if (fd_ >= 0)
            ::close(fd_);
        // Makes a second call harmless, as the destructor calls release again after the timer did.
        fd_ = -1;
    }

    int fd_;
    QObject releaser_;
};

// The longest the GUI thread went without serving a 10 ms timer while
// `body` ran.
template <typename Body>
qint64 longestStallMs(Body body)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    const auto tick = [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    };
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticker, &QTimer::timeout, tick);
    clock.start();
    ticker.start(10);
    body();
    // Counts the stretch since the last timer call too. With calls at 10 and 20 ms and the body
    // ending at 170 ms, the result is 150; a body that never served the timer would give its whole
    // duration.
    tick();
    return longest;
}

struct LockedHistoryRow
{
    const char *name;
    int operation;                 // the other program's lock
    std::chrono::milliseconds hold; // 0: it keeps the lock
    QPushButton *TForm1::*button;
    const char *error;    // the box shown, %1 the file's path; empty: none
    const char *memo;     // the display box afterwards
    QByteArray fileAfter; // log.txt afterwards
};

void PrintTo(const LockedHistoryRow &row, std::ostream *os)
{
    *os << row.name;
}

class LockedHistory : public HistoryButtonsTest, public ::testing::WithParamInterface<LockedHistoryRow>
{
};

// The window waits for the lock as every command does, but does not freeze
// while it waits.
TEST_P(LockedHistory, TheWindowWaitsWithoutFreezing)
{
    // Lies below the 300 ms hold as well as the full wait, so a command that blocked the thread
    // would fail in either case.
    constexpr qint64 kLongestStallMs = 200; // the wait itself is 1.5 s
    const LockedHistoryRow &row = GetParam();
    writeFile("old line\r\n");
    form.Memo1->setPlainText(QStringLiteral("kept"));
    LockHolder holder(row.operation, row.hold);
    const qint64 stall = longestStallMs([&] { click(form.*row.button); });
    EXPECT_LT(stall, kLongestStallMs);
    const QStringList errors = *row.error ? QStringList{QString::fromUtf8(row.error).arg(logPath())} : QStringList();
    EXPECT_EQ(boxes.errors, errors);
    EXPECT_EQ(form.Memo1->toPlainText(), QString::fromUtf8(row.memo));
    // flock is advisory, so this plain read succeeds even while the holder still has its lock.
    EXPECT_EQ(fileBytes(), row.fileAfter);
}

constexpr std::chrono::milliseconds kMoment{300};
constexpr std::chrono::milliseconds kStays{0};

// A shared lock is enough to hold off saving and clearing, while the viewing rows use an exclusive
// one. The failing clear has to leave the old line in place, so the file must not be emptied
// before the lock is won.
const LockedHistoryRow kLockedHistoryRows[] = {
    {"ViewWaitsForAWriterThatFinishes", LOCK_EX, kMoment, &TForm1::Button4, "", "old line\n", "old line\r\n"},
    {"ViewFailsOnAWriterThatStays", LOCK_EX, kStays, &TForm1::Button4,
     "Cannot open file \"%1\". Resource temporarily unavailable.", "kept", "old line\r\n"},
    {"SaveWaitsForAReaderThatFinishes", LOCK_SH, kMoment, &TForm1::Button2, "", "kept",
     "old line\r\n------------------\r\nkept\r\n"},
    {"ClearFailsOnAReaderThatStays", LOCK_SH, kStays, &TForm1::Button5,
     "Cannot create file \"%1\". Resource temporarily unavailable.", "kept", "old line\r\n"},
};

INSTANTIATE_TEST_SUITE_P(HistoryButtons, LockedHistory, ::testing::ValuesIn(kLockedHistoryRows),
                         [](const auto &info) { return info.param.name; });

} // namespace
