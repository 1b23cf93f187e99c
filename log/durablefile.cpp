#include "durablefile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxLinks = 40; // the kernel's own limit for one path

int errnoOr(int fallback)
{
    return errno != 0 ? errno : fallback;
}

// The file at the end of a chain of symbolic links, so that the new content
// lands there and the links stay links. Dangling links count too: the file
// they name is the one to create.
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

// What stays of the file being replaced; `exists` is false for a new file.
struct Existing
{
    bool exists = false;
    struct stat st = {};
};

// QSaveFile only asks access(), which always allows the superuser, and then
// renames over the file; a file with no write bit at all was made read-only
// on purpose, whoever runs the program.
int inspectTarget(const QString &path, Existing &existing)
{
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &existing.st) != 0)
        return errno == ENOENT ? 0 : errno;
    existing.exists = true;
    if (S_ISDIR(existing.st.st_mode))
        return EISDIR;
    if (::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0)
        return errno;
    if ((existing.st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return EACCES;
    return 0;
}

// QSaveFile's own copy of the permissions goes through Qt's flags and loses
// bits (a write-only file came out owner-read-only), and it makes the new
// file ours. Take mode and, where the system allows it, owner exactly.
int keepOwnerAndMode(const QSaveFile &file, const struct stat &st)
{
    const int fd = file.handle();
    if ((st.st_uid != ::geteuid() || st.st_gid != ::getegid()) && ::fchown(fd, st.st_uid, st.st_gid) != 0
        && errno != EPERM)
        return errno;
    return ::fchmod(fd, st.st_mode & 07777) == 0 ? 0 : errno;
}

// Qt 6.4's commit() renames even after a failed final flush or sync, so
// every step is checked here, before the commit.
int flushAndSync(QSaveFile &file)
{
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return errnoOr(EIO);
    return ::fsync(file.handle()) == 0 ? 0 : errno;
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

// Opens the new content for `fileName`, with the old file's owner and mode.
int open(QSaveFile &file, QString &target, const QString &fileName)
{
    target = fileName;
    Existing existing;
    int error = resolveLinks(target);
    if (error == 0)
        error = inspectTarget(target, existing);
    if (error != 0)
        return error;
    file.setFileName(target);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return errnoOr(EIO);
    return existing.exists ? keepOwnerAndMode(file, existing.st) : 0;
}

} // namespace

namespace durablefile {

// An uncommitted QSaveFile drops its temporary file when it goes.
Replacement::Replacement(const QString &fileName) : error_(open(file_, target_, fileName)) {}

void Replacement::write(const QByteArray &bytes)
{
    errno = 0;
    if (error_ == 0 && file_.write(bytes) != bytes.size())
        error_ = errnoOr(EIO);
}

int Replacement::commit()
{
    if (error_ == 0)
        error_ = flushAndSync(file_);
    if (error_ != 0) {
        file_.cancelWriting();
        return error_;
    }
    errno = 0;
    if (!file_.commit())
        return error_ = errnoOr(EIO);
    syncDirectory(target_);
    return 0;
}

int replace(const QString &fileName, const QByteArray &bytes)
{
    Replacement replacement(fileName);
    replacement.write(bytes);
    return replacement.commit();
}

} // namespace durablefile
