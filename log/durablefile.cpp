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
int writeAndSync(QSaveFile &file, const QByteArray &bytes)
{
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return errnoOr(EIO);
    return ::fsync(file.handle()) == 0 ? 0 : errno;
}

// The new file's content, mode and owner, all on disk.
int fill(QSaveFile &file, const Existing &existing, const QByteArray &bytes)
{
    const int error = existing.exists ? keepOwnerAndMode(file, existing.st) : 0;
    return error != 0 ? error : writeAndSync(file, bytes);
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

int replace(const QString &fileName, const QByteArray &bytes)
{
    QString target = fileName;
    Existing existing;
    int error = resolveLinks(target);
    if (error == 0)
        error = inspectTarget(target, existing);
    if (error != 0)
        return error;

    QSaveFile file(target);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return errnoOr(EIO);
    error = fill(file, existing, bytes);
    if (error != 0) {
        file.cancelWriting(); // the temporary file goes with `file`
        return error;
    }
    errno = 0;
    if (!file.commit())
        return errnoOr(EIO);
    syncDirectory(target);
    return 0;
}

} // namespace durablefile
