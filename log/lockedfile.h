// The history file opened for one command and locked for its use: readers
// share the file, a writer has it alone. On Linux these are advisory
// flock() locks, which other cooperating programs (flock(1) among them)
// honour too. Only a regular file is ever opened: a FIFO, a socket or a
// device behind the name is refused before it is touched, so nothing
// blocks and nothing reads without end.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <sys/stat.h>

// The file at the end of a chain of symbolic links, so that the new content
// lands there and the links stay links. Dangling links count too: the file
// they name is the one to create. 0 or ELOOP.
int resolveLinks(QString &path);

// Error codes beyond errno's range for files that are not regular: no errno
// value says what such a file is, and the message should.
enum NotRegularFile : int { kIsFifo = 100001, kIsSocket, kIsDevice };

// EISDIR or one of the codes above; 0 for a regular file.
int notRegularError(mode_t mode);
// The system's description of an errno value, or what a special file is.
QString errorDescription(int error);

// Passes the time between two tries for a lock that another program holds.
using LockPause = std::function<void(std::chrono::milliseconds)>;
// The thread sleeps: for a caller with nothing else to do meanwhile.
void sleepPause(std::chrono::milliseconds time);

class LockedFile
{
public:
    enum class Use { Read, Write, ReadWrite };
    // How long a conflicting lock is waited for before the file counts as
    // held open by another program.
    static constexpr std::chrono::milliseconds kLockWait{1500};

    LockedFile(const QString &fileName, Use use, const LockPause &pause = sleepPause,
               std::chrono::milliseconds lockWait = kLockWait);
    ~LockedFile();
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;

    // 0 once the file is open and locked, else the errno value: ENOENT for
    // a missing file, EWOULDBLOCK for one still locked after the wait.
    int error() const { return error_; }
    int fd() const { return fd_; }
    // The file's own path, links resolved, and its state when it was locked.
    const QString &path() const { return path_; }
    const struct stat &status() const { return status_; }

private:
    int open(const QString &fileName, Use use, const LockPause &pause, std::chrono::milliseconds lockWait);
    int openOnce(Use use);

    QString path_;
    int fd_ = -1;
    struct stat status_ = {};
    int error_;
};
