#include "durablefile.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kCopyInfix = QStringLiteral(".saving-");
constexpr int kCopySuffixLength = 6;
constexpr int kCopyNameTries = 100;
constexpr mode_t kNewFileMode = 0666; // as a plain create, the umask applied
// A copy of an existing file stays private until it has the old file's mode:
// anyone who opened it before then could read all written into it later.
constexpr mode_t kPrivateMode = 0600;

QString copyPrefix(const QString &path)
{
    return QFileInfo(path).absoluteFilePath() + kCopyInfix;
}

QString randomSuffix()
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < kCopySuffixLength; ++i)
        suffix += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))]);
    return suffix;
}

// A new file of a name no one else uses, created with O_EXCL.
int createCopy(const QString &path, mode_t mode, QByteArray &copyName)
{
    for (int i = 0; i < kCopyNameTries; ++i) {
        copyName = QFile::encodeName(copyPrefix(path) + randomSuffix());
        const int fd = ::open(copyName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd >= 0 ? fd : -errno;
    }
    return -EEXIST;
}

// The copy gets the old file's owner and mode exactly, where the system
// allows it.
int keepOwnerAndMode(int fd, const struct stat &st)
{
    if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd, st.st_uid, st.st_gid) != 0
        && errno != EPERM)
        return errno;
    return ::fchmod(fd, st.st_mode & 07777) == 0 ? 0 : errno;
}

int writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t done = ::write(fd, data, size_t(left));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return done < 0 ? errno : EIO;
        data += done;
        left -= done;
    }
    return 0;
}

int syncFile(int fd)
{
    return ::fsync(fd) == 0 ? 0 : errno;
}

// The rename survives a power cut only once its directory is on disk. The
// file is already replaced, so a failure here has nothing left to undo.
void syncDirectory(const QString &filePath)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(filePath).absolutePath());
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

namespace durablefile {

Replacement::Replacement(const QString &path, const struct stat *existing) : path_(path)
{
    fd_ = createCopy(path, existing != nullptr ? kPrivateMode : kNewFileMode, copyName_);
    if (fd_ < 0) {
        error_ = -fd_;
        return;
    }
    if (existing != nullptr)
        error_ = keepOwnerAndMode(fd_, *existing);
}

Replacement::~Replacement()
{
    if (fd_ < 0)
        return;
    ::close(fd_);
    ::unlink(copyName_.constData());
}

void Replacement::write(const QByteArray &bytes)
{
    if (error_ == 0)
        error_ = writeAll(fd_, bytes);
}

int Replacement::commit()
{
    if (error_ == 0)
        error_ = syncFile(fd_);
    if (error_ == 0 && ::rename(copyName_.constData(), QFile::encodeName(path_).constData()) != 0)
        error_ = errno;
    if (error_ != 0)
        return error_;
    ::close(fd_);
    fd_ = -1;
    syncDirectory(path_);
    return 0;
}

int appendInPlace(int fd, const QByteArray &bytes)
{
    const off_t oldEnd = ::lseek(fd, 0, SEEK_END);
    if (oldEnd < 0)
        return errno;
    int error = writeAll(fd, bytes);
    if (error == 0)
        error = syncFile(fd);
    if (error != 0 && ::ftruncate(fd, oldEnd) == 0)
        ::fsync(fd);
    return error;
}

void removeStaleCopies(const QString &path)
{
    const QString prefix = QFileInfo(copyPrefix(path)).fileName();
    QDirIterator it(QFileInfo(path).absolutePath(), QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        if (name.size() == prefix.size() + kCopySuffixLength && name.startsWith(prefix))
            ::unlink(QFile::encodeName(it.filePath()).constData());
    }
}

bool isLackOfRoom(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

} // namespace durablefile
