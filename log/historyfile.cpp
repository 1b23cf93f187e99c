#include "historyfile.h"

#include "durablefile.h"
#include "linebreaks.h"
#include "platform/failure.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The system's description of an error, without the trailing blanks,
// control characters and full stops that would clash with the message's
// own punctuation.
QString systemReason(int error)
{
    QString reason = qt_error_string(error);
    while (!reason.isEmpty()) {
        const QChar last = reason.back();
        if (!last.isSpace() && last.category() != QChar::Other_Control && last != u'.')
            break;
        reason.chop(1);
    }
    return reason;
}

[[noreturn]] void fail(const char *what, const QString &fileName, int error)
{
    throw Failure(QStringLiteral("Cannot %1 file \"%2\". %3")
                      .arg(QLatin1String(what), QFileInfo(fileName).absoluteFilePath(), systemReason(error)));
}

// The file open for reading, closed again when it goes.
class Input
{
public:
    explicit Input(const QString &fileName)
        : fd_(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_CLOEXEC))
        , openError_(fd_ < 0 ? errno : inspect())
    {
    }
    ~Input()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Input(const Input &) = delete;
    Input &operator=(const Input &) = delete;

    int openError() const { return openError_; }

    // Reads to the end, whatever the file's size was when it was opened.
    int readAll(QByteArray &bytes) const
    {
        bytes.resize(sizeHint_ + 1); // room to see the end without growing
        qsizetype size = 0;
        for (;;) {
            if (size == bytes.size())
                bytes.resize(size * 2);
            const ssize_t got = ::read(fd_, bytes.data() + size, bytes.size() - size);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                bytes.resize(size);
                return got < 0 ? errno : 0;
            }
            size += got;
        }
    }

private:
    // Takes the size for the buffer. A directory opens for reading here;
    // it counts as not openable, as on systems that refuse the open itself.
    int inspect()
    {
        struct stat st;
        if (::fstat(fd_, &st) != 0)
            return errno;
        sizeHint_ = st.st_size;
        return S_ISDIR(st.st_mode) ? EISDIR : 0;
    }

    int fd_;
    qsizetype sizeHint_ = 0; // set by inspect(), so declared before openError_
    int openError_;
};

// The whole file, or a Failure.
QByteArray readWhole(const QString &fileName)
{
    const Input input(fileName);
    if (const int error = input.openError())
        fail("open", fileName, error);
    QByteArray bytes;
    if (const int error = input.readAll(bytes))
        fail("read", fileName, error);
    return bytes;
}

} // namespace

HistoryFile::HistoryFile(QString fileName) : fileName_(std::move(fileName)) {}

void HistoryFile::save(QByteArrayList &worklist, const QByteArray &displayText) const noexcept
{
    try {
        worklist = QByteArrayList();
        worklist += linebreaks::splitLines(readWhole(fileName_));
        worklist.append(kSeparator);
        worklist.append(displayText);
        durablefile::replace(fileName_, linebreaks::joinLines(worklist));
    } catch (...) {
        // A save never reports; whatever failed, the file is as it was.
    }
}

QByteArray HistoryFile::read() const
{
    return readWhole(fileName_);
}

void HistoryFile::clear(QByteArrayList &worklist) const
{
    worklist = QByteArrayList();
    if (const int error = durablefile::replace(fileName_, QByteArray()))
        fail("create", fileName_, error);
}
