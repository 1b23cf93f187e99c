#include "fileinput.h"

#include <QByteArrayView>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

FileInput::FileInput(const QString &fileName, qsizetype pieceSize)
    : fd_(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC))
    , openError_(fd_ < 0 ? errno : inspect())
    , pieceSize_(pieceSize)
{
}

FileInput::~FileInput()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// Takes the size for the buffer and refuses directories.
int FileInput::inspect()
{
    struct stat st;
    if (::fstat(fd_, &st) != 0)
        return errno;
    sizeHint_ = st.st_size;
    return S_ISDIR(st.st_mode) ? EISDIR : 0;
}

// Reads to the end, whatever the file's size was when it was opened.
int FileInput::readAll(QByteArray &bytes)
{
    bytes.resize(sizeHint_ + 1); // room to see the end without growing
    qsizetype size = 0;
    for (;;) {
        if (size == bytes.size())
            bytes.resize(size * 2);
        const ssize_t got = readSome(fd_, bytes.data() + size, bytes.size() - size);
        if (got <= 0) {
            const int error = got < 0 ? errno : 0;
            bytes.resize(size);
            return error;
        }
        size += got;
    }
}

bool FileInput::nextPiece(QByteArray &piece)
{
    qsizetype cut = 0; // pending_ up to here is whole lines
    while (cut == 0 && !ended_) {
        const qsizetype searched = pending_.size();
        if (!fill())
            return false;
        const qsizetype lineFeed = QByteArrayView(pending_).sliced(searched).lastIndexOf('\n');
        cut = lineFeed < 0 ? 0 : searched + lineFeed + 1;
    }
    if (ended_)
        cut = pending_.size();
    if (cut == 0)
        return false;
    // Both buffers keep their memory from piece to piece: fresh memory is
    // what a long history costs most.
    piece.resize(cut);
    std::memcpy(piece.data(), pending_.constData(), size_t(cut));
    std::memmove(pending_.data(), pending_.constData() + cut, size_t(pending_.size() - cut));
    pending_.truncate(pending_.size() - cut);
    return true;
}

// Appends the next bytes of the file to pending_; the content ends at the
// end of the file or at its first NUL.
bool FileInput::fill()
{
    const qsizetype old = pending_.size();
    pending_.resize(old + pieceSize_);
    const ssize_t got = readSome(fd_, pending_.data() + old, pieceSize_);
    if (got < 0) {
        readError_ = errno;
        pending_.resize(old);
        return false;
    }
    pending_.resize(old + got);
    const qsizetype nul = pending_.indexOf('\0', old);
    if (nul >= 0)
        pending_.truncate(nul);
    ended_ = got == 0 || nul >= 0;
    return true;
}
