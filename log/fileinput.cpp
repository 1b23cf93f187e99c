#include "fileinput.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace {

ssize_t readSome(int fd, char *into, qsizetype size)
{
    ssize_t got;
    do
        got = ::read(fd, into, size_t(size));
    while (got < 0 && errno == EINTR);
    return got;
}

} // namespace

FileInput::FileInput(const QString &fileName, qsizetype pieceSize, LockedFile::Use use, const LockPause &pause)
    : file_(fileName, use, pause), pieceSize_(pieceSize)
{
}

// Reads to the end, whatever the file's size was when it was opened, but
// never past the limit: a file that keeps growing cannot fill the memory.
int FileInput::readAll(QByteArray &bytes, qsizetype limit)
{
    const qsizetype most = limit + 1;
    bytes.resize(std::min<qsizetype>(qsizetype(file_.status().st_size) + 1, most)); // room to see the end
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size()) {
            if (size == most)
                return 0;
            bytes.resize(std::min(size * 2, most));
        }
        const ssize_t got = readSome(file_.fd(), bytes.data() + size, bytes.size() - size);
        if (got <= 0) {
            const int error = got < 0 ? errno : 0;
            bytes.resize(size);
            return error;
        }
        size += got;
    }
}

bool FileInput::nextChunk(QByteArray &chunk)
{
    chunk.resize(pieceSize_);
    const ssize_t got = readSome(file_.fd(), chunk.data(), pieceSize_);
    if (got < 0)
        readError_ = errno;
    chunk.resize(std::max<ssize_t>(got, 0));
    return got > 0;
}

bool FileInput::rewind()
{
    if (::lseek(file_.fd(), 0, SEEK_SET) == 0)
        return true;
    readError_ = errno;
    return false;
}
