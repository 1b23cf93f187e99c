/*
 * Reads price data from a path or from memory and passes the bars to the caller's sink, returning
 * the stock code. The file name alone picks the route: day files go in whole records to a
 * dayfile::RecordReader, other names go through a LineFeeder into a BarParser. For a path, the
 * descriptor is opened and checked before a QFile borrows it, and both routes then read in chunks
 * of bounded size. One reader or parser lives through all chunks of a file, so its checks between
 * neighbouring rows also hold across chunk borders. Faults leave as a BarFileError, possibly after
 * earlier rows have already reached the sink.
 */
#include "barreader.h"

#include "barfileerror.h"
#include "dayfile.h"
#include "readnotes.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype kChunkSize = qsizetype(256) * 1024;
// The most bytes an unfinished line may hold before it is certainly too
// long: the parser drops a CR at its end and a byte order mark on line 1.
constexpr qsizetype kMostUnfinishedLine = BarParser::kMaxLineLength + 1 + 3;

// Cuts pieces of a byte stream into lines for the parser; keeps at most one
// unfinished line, which the parser refuses once it is too long.
class LineFeeder
{
public:
    explicit LineFeeder(BarParser &parser) : parser_(parser) {}

    // A line may span chunks: "ab\ncd" followed by "e\n" gives the lines "ab" and "cde", with "cd"
    // waiting in carry_ between the two calls.
    void feed(QByteArrayView chunk)
    {
        qsizetype start = 0;
        for (qsizetype end; (end = chunk.indexOf('\n', start)) >= 0; start = end + 1) {
            // A line that lies wholly in the chunk is passed on as a view, without a copy; only
            // one begun in an earlier chunk is joined in carry_.
            if (carry_.isEmpty()) {
                addLine(chunk.sliced(start, end - start));
            } else {
                carry_.append(chunk.sliced(start, end - start));
                addLine(carry_);
                carry_.clear();
            }
        }
        // The rest must be copied, because the caller reads the next chunk into the same buffer.
        carry_.append(chunk.sliced(start));
        if (carry_.size() > kMostUnfinishedLine)
            addLine(carry_); // fails: the line is too long
    }

    // Must be called once after the last chunk. A last line without a line break is still in
    // carry_ and goes to the parser first; after a closing line break carry_ is empty and no extra
    // line is made.
    QString finish()
    {
        if (!carry_.isEmpty())
            addLine(carry_);
        return parser_.finish();
    }

private:
    void addLine(QByteArrayView line)
    {
        // Lines ending in CR LF were cut at the LF, so the CR is still there; just one is dropped.
        if (line.endsWith('\r'))
            line.chop(1);
        parser_.addLine(line);
    }

    BarParser &parser_;
    QByteArray carry_;
};

// Owns the descriptor and closes it on every way out, exceptions included. It cannot be copied, as
// two owners would close the same number twice.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Returned rather than thrown, so that the throw stands at the caller. The stock code stays empty
// when the size is refused before any line was parsed.
BarFileError tooLarge(const QString &fileName, const QString &stockCode = QString())
{
    return BarFileError(fileName,
                        PriceFileError::tr("larger than %1 MiB, not a price file")
                            .arg(barreader::kMaxFileSize / barreader::kMebibyte),
                        stockCode);
}

// Opening does not wait for a FIFO's writer; what is not a regular file is
// refused before anything is read.
void checkOpened(const QString &fileName, int fd)
{
    if (fd < 0)
        throw BarFileError(fileName, PriceFileError::tr("cannot open the file. %1").arg(reason(errno)));
    // Asking the descriptor and not the path makes sure that the file judged here is the one read
    // later.
    struct stat st;
    if (::fstat(fd, &st) != 0)
        throw BarFileError(fileName, PriceFileError::tr("cannot open the file. %1").arg(reason(errno)));
    if (S_ISDIR(st.st_mode))
        throw BarFileError(fileName, PriceFileError::tr("a folder, not a price file"));
    if (!S_ISREG(st.st_mode))
        throw BarFileError(fileName, PriceFileError::tr("not a regular file (a FIFO, socket or device is not read)"));
    if (st.st_size > barreader::kMaxFileSize)
        throw tooLarge(fileName);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
}

// A lastRecords of 0 or less means the whole file. The size is taken once at the start, so records
// appended during the reading are left for the next one.
QString readDayRecords(QFile &file, const QString &fileName, const BarSink &sink, qint64 lastRecords)
{
    const qint64 size = file.size();
    const qint64 records = dayfile::wholeRecords(size);
    if (records < kRowsNeeded)
        dayfile::failTooFew(fileName, records);
    // With 100 records and lastRecords 60 the reading starts at record index 40, byte 1280; asking
    // for more records than there are starts at 0.
    const qint64 first = lastRecords > 0 ? std::max<qint64>(0, records - lastRecords) : 0;
    dayfile::RecordReader reader(fileName, sink);
    QByteArray buffer(kChunkSize - kChunkSize % dayfile::kRecordSize, Qt::Uninitialized);
    if (!file.seek(first * dayfile::kRecordSize))
        throw BarFileError(fileName, QStringLiteral("cannot read the file. %1").arg(file.errorString()));
    for (qint64 record = first; record < records;) {
        // Never asks beyond the last whole record counted above, so a partial tail is not read.
        const qint64 wanted = std::min<qint64>(buffer.size(), (records - record) * dayfile::kRecordSize);
        const qint64 got = file.read(buffer.data(), wanted);
        if (got < 0)
            throw BarFileError(fileName, QStringLiteral("cannot read the file. %1").arg(file.errorString()));
        if (got == 0)
            dayfile::failTooFew(fileName, record); // it shrank while being read
        // A read may end inside a record: of 100 bytes, 96 are used as 3 records, and the seek
        // below goes back to the start of the fourth so that it is read again in full.
        const qint64 whole = got - got % dayfile::kRecordSize;
        // Record numbers count from 1 at the start of the file, also when only its tail is read,
        // so errors name the true record.
        reader.addRecords(QByteArrayView(buffer.constData(), whole), record + 1);
        record += whole / dayfile::kRecordSize;
        if (whole != got && !file.seek(record * dayfile::kRecordSize))
            throw BarFileError(fileName, QStringLiteral("cannot read the file. %1").arg(file.errorString()));
    }
    // Posted only after all records went through; a file that fails gives its error and no note.
    if (size % dayfile::kRecordSize != 0)
        readnotes::post(dayfile::partialTailNote(fileName, size));
    return dayfile::marketCodeOf(fileName).code;
}

QString read(const QString &fileName, const BarSink &sink, qint64 lastDayRecords)
{
    // Declared before the QFile, so it is destroyed after it. DontCloseHandle below leaves the
    // closing to this object alone.
    const FileDescriptor fd(::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    checkOpened(fileName, fd.get());
    QFile file;
    file.open(fd.get(), QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle);
    if (dayfile::isDayFile(fileName))
        return readDayRecords(file, fileName, sink, lastDayRecords);
    BarParser parser(fileName, sink);
    LineFeeder feeder(parser);
    QByteArray buffer(kChunkSize, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        // Each read overwrites the buffer, so feed must be done with the views into it before the
        // next turn.
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            throw BarFileError(fileName, PriceFileError::tr("cannot read the file. %1").arg(file.errorString()),
                               parser.stockCode());
        if (got == 0)
            return feeder.finish();
        total += got;
        // The size checked at opening does not bind a file that is still growing, so the bytes
        // really read are counted too.
        if (total > barreader::kMaxFileSize) // it grew while being read
            throw tooLarge(fileName, parser.stockCode());
        feeder.feed(QByteArrayView(buffer.constData(), got));
    }
}

} // namespace

namespace barreader {

QString readFile(const QString &fileName, const BarSink &sink)
{
    return read(fileName, sink, 0);
}

// The count reaches only the day file route; a count of 0 would read a day file whole.
QString readFileTail(const QString &fileName, const BarSink &sink, qint64 records)
{
    return read(fileName, sink, records);
}

QString readBytes(const QByteArray &bytes, const QString &fileName, const BarSink &sink)
{
    if (dayfile::isDayFile(fileName)) {
        const qint64 records = dayfile::wholeRecords(bytes.size());
        if (records < kRowsNeeded)
            dayfile::failTooFew(fileName, records);
        // The whole array goes in as one piece starting at record 1; addRecords itself stops
        // before a partial tail.
        dayfile::RecordReader(fileName, sink).addRecords(bytes, 1);
        if (bytes.size() % dayfile::kRecordSize != 0)
            readnotes::post(dayfile::partialTailNote(fileName, bytes.size()));
        return dayfile::marketCodeOf(fileName).code;
    }
    BarParser parser(fileName, sink);
    LineFeeder feeder(parser);
    feeder.feed(bytes);
    return feeder.finish();
}

} // namespace barreader
