#include "lockedfile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMaxLinks = 40; // the kernel's own limit for one path
constexpr std::chrono::milliseconds kLockRetry{20};

int openFlags(LockedFile::Use use)
{
    switch (use) {
    case LockedFile::Use::Read:
        return O_RDONLY;
    case LockedFile::Use::Write:
        return O_WRONLY;
    case LockedFile::Use::ReadWrite:
        break;
    }
    return O_RDWR;
}

// A file with no write bit at all was made read-only on purpose, whoever
// runs the program; the superuser's open would not refuse it.
int refuseReadOnly(const struct stat &st, LockedFile::Use use)
{
    const bool writing = use != LockedFile::Use::Read;
    return writing && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ? EACCES : 0;
}

// Waits for the lock until the deadline; other programs' locks are released
// within moments when they are only reading or appending.
int lockUntil(int fd, int operation, Clock::time_point deadline, const LockPause &pause)
{
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0)
            return 0;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return errno;
        if (Clock::now() >= deadline)
            return EWOULDBLOCK;
        pause(kLockRetry);
    }
}

// Whether the name still leads to the locked file: a save of another
// process may have put a new file in its place while this one waited.
bool stillNamed(const QByteArray &path, const struct stat &locked)
{
    struct stat now;
    return ::stat(path.constData(), &now) == 0 && now.st_dev == locked.st_dev && now.st_ino == locked.st_ino;
}

} // namespace

void sleepPause(std::chrono::milliseconds time)
{
    std::this_thread::sleep_for(time);
}

int resolveLinks(QString &path)
{
    for (int i = 0; i < kMaxLinks; ++i) {
        const QFileInfo info(path);
        if (!info.isSymLink())
            return 0;
        path = info.symLinkTarget();
    }
    return ELOOP;
}

int notRegularError(mode_t mode)
{
    if (S_ISREG(mode))
        return 0;
    if (S_ISDIR(mode))
        return EISDIR;
    if (S_ISFIFO(mode))
        return kIsFifo;
    if (S_ISSOCK(mode))
        return kIsSocket;
    return kIsDevice;
}

QString errorDescription(int error)
{
    switch (error) {
    case kIsFifo:
        return QStringLiteral("Is a named pipe (FIFO), not a regular file");
    case kIsSocket:
        return QStringLiteral("Is a socket, not a regular file");
    case kIsDevice:
        return QStringLiteral("Is a device, not a regular file");
    default:
        return qt_error_string(error);
    }
}

LockedFile::LockedFile(const QString &fileName, Use use, const LockPause &pause, std::chrono::milliseconds lockWait)
    : error_(open(fileName, use, pause, lockWait))
{
}

LockedFile::~LockedFile()
{
    if (fd_ >= 0)
        ::close(fd_); // releases the lock
}

int LockedFile::open(const QString &fileName, Use use, const LockPause &pause, std::chrono::milliseconds lockWait)
{
    path_ = fileName;
    if (const int error = resolveLinks(path_))
        return error;
    const QByteArray native = QFile::encodeName(path_);
    const Clock::time_point deadline = Clock::now() + lockWait;
    for (;;) {
        if (const int error = openOnce(use))
            return error;
        const int operation = use == Use::Read ? LOCK_SH : LOCK_EX;
        if (const int error = lockUntil(fd_, operation, deadline, pause))
            return error;
        if (stillNamed(native, status_))
            return 0;
        ::close(fd_);
        fd_ = -1;
        if (Clock::now() >= deadline)
            return EWOULDBLOCK;
    }
}

// Looks before opening, so that no device or FIFO is ever opened, and again
// after it, in case the name was changed in between. O_NONBLOCK keeps even
// that unlucky open from waiting; O_NOFOLLOW keeps it on the resolved path.
int LockedFile::openOnce(Use use)
{
    const QByteArray native = QFile::encodeName(path_);
    if (::lstat(native.constData(), &status_) != 0)
        return errno;
    if (const int error = notRegularError(status_.st_mode))
        return error;
    fd_ = ::open(native.constData(), openFlags(use) | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0)
        return errno;
    if (::fstat(fd_, &status_) != 0)
        return errno;
    if (const int error = notRegularError(status_.st_mode))
        return error;
    return refuseReadOnly(status_, use);
}
