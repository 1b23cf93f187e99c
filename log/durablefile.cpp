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

// QSaveFile only asks access(), which always allows the superuser, and then
// renames over the file; a file with no write bit at all was made read-only
// on purpose, whoever runs the program.
int checkReplaceable(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (::stat(native.constData(), &st) != 0)
        return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    if (::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0)
        return errno;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return EACCES;
    return 0;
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
    int error = resolveLinks(target);
    if (error == 0)
        error = checkReplaceable(target);
    if (error != 0)
        return error;

    QSaveFile file(target);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return errnoOr(EIO);
    error = writeAndSync(file, bytes);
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
