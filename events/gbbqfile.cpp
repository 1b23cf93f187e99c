/*
 * Turns enciphered records into a book of each stock's category-1 events and keeps the outcome per
 * path. gbbqBookOf compares size and modification time under one lock; when either differs,
 * readFile calls readGbbq, whose GbbqReader checks the length against the count, then copies,
 * deciphers and files one record after another. A failure is kept like a book and thrown again to
 * later callers. Events and CSV text are filled from the same figures, but only the events are
 * sorted by date; the text stays in file order.
 */
#include "gbbqfile.h"

#include "blowfish.h"
#include "eventsfile.h"
#include "eventsfileerror.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <optional>

namespace {

constexpr qint64 kCountSize = 4;
constexpr int kEncipheredBlocks = 3;
constexpr int kBlockSize = 8;
constexpr int kCodeSize = 7;
constexpr int kCodeDigits = 6;
constexpr int kExRightsCategory = 1;
constexpr int kFigures = 4;
const char *const kMarkets[] = {"sz", "sh", "bj"};
const char *const kFigureNames[kFigures] = {"FenHong", "PeiGuJia", "SongZhuanGu", "PeiGu"};

// The fields of a clear record, by their offsets.
struct Clear
{
    // Borrowed from read's one record buffer, so views from code() and stock() last only until the
    // next record is copied in.
    const char *bytes;

    int market() const { return quint8(bytes[0]); }
    // Ends at the first NUL or after seven bytes; an unterminated code comes out seven long and
    // fails the six-digit check.
    QLatin1String code() const { return QLatin1String(bytes + 1, qsizetype(qstrnlen(bytes + 1, kCodeSize))); }
    // Market and code, the bytes a stock's records share.
    QByteArrayView stock() const { return QByteArrayView(bytes, 1 + kCodeSize); }
    quint32 date() const { return qFromLittleEndian<quint32>(bytes + 8); }
    int category() const { return quint8(bytes[12]); }
    // Offsets 13, 17, 21 and 25. Figure 2 spans bytes 21 to 24, across the end of the enciphered
    // part at 24, so figures are read only after deciphering.
    float figure(int i) const { return qFromLittleEndian<float>(bytes + 13 + 4 * std::ptrdiff_t(i)); }
};

// The shortest decimal that reads back as the same float32, never with an
// exponent: the text an events file would hold. text: room for any float.
QLatin1String shortestText(float value, std::array<char, 64> &text)
{
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    return error == std::errc() ? QLatin1String(text.data(), end) : QLatin1String("?");
}

// Good for one read: the book is moved out at the end, and last_ points into it until then.
class GbbqReader
{
public:
    explicit GbbqReader(const QString &fileName) : fileName_(fileName) {}

    events::GbbqBook read(const QByteArray &bytes)
    {
        const qint64 count = checkedCount(bytes);
        std::array<char, events::kGbbqRecordSize> record{};
        for (qint64 i = 0; i < count; ++i) {
            record_ = i + 1;
            std::copy_n(bytes.constData() + kCountSize + i * events::kGbbqRecordSize, record.size(), record.data());
            events::decipherRecord(record.data());
            add(Clear{record.data()});
        }
        // Stable, so events of one date keep their file order, which matters where each one's
        // reference price builds on the one before.
        for (events::StockRecords &stock : book_) {
            std::stable_sort(stock.events.begin(), stock.events.end(),
                             [](const events::Event &a, const events::Event &b) { return a.exDate < b.exDate; });
        }
        return std::move(book_);
    }

private:
    [[noreturn]] void fail(const QString &problem) const
    {
        throw EventsFileError::inRecord(fileName_, record_, problem);
    }

    qint64 checkedCount(const QByteArray &bytes)
    {
        if (bytes.size() < kCountSize)
            throw EventsFileError(fileName_, EventsFileError::tr("%n bytes, no count of records", nullptr,
                                                                 int(bytes.size())));
        // Widened to 64 bits, so that even the largest u32 count times 29 cannot overflow.
        const qint64 count = qFromLittleEndian<quint32>(bytes.constData());
        const qint64 whole = (bytes.size() - kCountSize) / events::kGbbqRecordSize;
        const qint64 expected = kCountSize + count * events::kGbbqRecordSize;
        if (bytes.size() != expected) {
            // Names the first record that is incomplete or surplus: with a count of 3 and 72
            // bytes, (72 - 4) / 29 gives 2 whole records, so record 3; with a count of 2 and 67
            // bytes, also record 3.
            record_ = std::min(whole, count) + 1;
            fail(bytes.size() < expected
                     ? EventsFileError::tr("cut short: %1 bytes where the count of %2 records needs %3")
                           .arg(bytes.size())
                           .arg(count)
                           .arg(expected)
                     : EventsFileError::tr("%1 bytes after the last of %2 records")
                           .arg(bytes.size() - expected)
                           .arg(count));
        }
        return count;
    }

    void add(const Clear &clear)
    {
        const QLatin1String code = clear.code();
        // Code and date are checked before the category, so a damaged record of any category fails
        // the whole file. The message shows the code in hex because its bytes may not be
        // printable.
        if (code.size() != kCodeDigits || !std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; }))
            fail(EventsFileError::tr("the code \"%1\" is not six digits")
                     .arg(QString::fromLatin1(QByteArray(code.data(), code.size()).toHex(' '))));
        const quint32 yyyymmdd = clear.date();
        // 20240613 splits into 2024, 20240613 / 100 % 100 = 6 and 13.
        const QDate date(int(yyyymmdd / 10000), int(yyyymmdd / 100 % 100), int(yyyymmdd % 100));
        if (!date.isValid())
            fail(EventsFileError::tr("the date %1 is no date").arg(yyyymmdd));
        // Skips records that adjust nothing and markets without a prefix; stockOf relies on this
        // check when it indexes kMarkets.
        if (clear.category() != kExRightsCategory || clear.market() >= int(std::size(kMarkets)))
            return;
        events::Event event;
        event.exDate = date;
        event.line = record_;
        event.isRecord = true;
        // In the record's order, which is also that of kFigureNames and the CSV header: the rights
        // price comes second, not last as in Event.
        events::Nanos *const figures[kFigures] = {&event.cashPer10, &event.rightsPrice, &event.bonusPer10,
                                                  &event.rightsPer10};
        events::StockRecords &stock = stockOf(clear);
        stock.csv += QByteArray::number(yyyymmdd) + ",1";
        std::array<char, 64> buffer{};
        for (int i = 0; i < kFigures; ++i) {
            // text points into buffer, which the next figure overwrites, so it is parsed and
            // appended within this pass.
            const QLatin1String text = shortestText(clear.figure(i), buffer);
            const std::optional<events::Nanos> value = events::readFigure(text);
            if (!value)
                fail(EventsFileError::tr("%1 \"%2\" is no number of at most nine significant digits, nine before "
                                         "the point and nine after it")
                         .arg(QLatin1String(kFigureNames[i]), text));
            *figures[i] = *value;
            stock.csv.append(',').append(text.data(), text.size());
        }
        stock.csv += '\n';
        stock.events.push_back(event);
    }

    // A stock's records come one after the other: the last stock is kept.
    events::StockRecords &stockOf(const Clear &clear)
    {
        // last_ stays valid because the hash grows only in the lookup below, which sets it anew.
        if (last_ && lastStock_ == clear.stock())
            return *last_;
        // A copy of its own, since the viewed record buffer is overwritten by the next record.
        lastStock_ = clear.stock().toByteArray();
        last_ = &book_[QLatin1String(kMarkets[clear.market()]) + clear.code()];
        // Empty text marks a stock met for the first time; one that returns after others goes on
        // under its existing header.
        if (last_->csv.isEmpty())
            last_->csv = "Date,Category,FenHong,PeiGuJia,SongZhuanGu,PeiGu\n";
        return *last_;
    }

    QString fileName_;
    qint64 record_ = 0;
    events::GbbqBook book_;
    QByteArray lastStock_;
    events::StockRecords *last_ = nullptr;
};

struct Read
{
    // No file has this size, so a new entry never passes for an up-to-date one.
    qint64 size = -1;
    QDateTime modified;
    std::shared_ptr<const events::GbbqBook> book;
    std::optional<EventsFileError> error;
};

struct ReadFiles
{
    // Held during the reading too: threads asking for the same file wait for one reading instead
    // of each doing their own.
    QMutex mutex;
    QHash<QString, Read> byPath;
};

ReadFiles &readFiles()
{
    static ReadFiles files;
    return files;
}

Read readFile(const QString &path, const QFileInfo &info)
{
    // Size and time are those taken before the bytes are read, so a file rewritten meanwhile
    // differs at the next look and is read again.
    Read read{info.size(), info.lastModified(), nullptr, std::nullopt};
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw EventsFileError(path, file.errorString());
        read.book = std::make_shared<const events::GbbqBook>(events::readGbbq(file.readAll(), path));
    } catch (const EventsFileError &error) {
        read.error = error;
    }
    return read;
}

template <typename Transform>
void eachBlock(char *record, Transform transform)
{
    // Each block is transformed by itself, as two little-endian words with the left one first;
    // bytes 24 to 28 stay as they are.
    for (int b = 0; b < kEncipheredBlocks; ++b) {
        char *const at = record + std::ptrdiff_t(b) * kBlockSize;
        const events::Block block = transform(
            events::gbbqSchedule(), events::Block{qFromLittleEndian<quint32>(at), qFromLittleEndian<quint32>(at + 4)});
        qToLittleEndian(block.left, at);
        qToLittleEndian(block.right, at + 4);
    }
}

} // namespace

namespace events {

GbbqBook readGbbq(const QByteArray &bytes, const QString &fileName)
{
    return GbbqReader(fileName).read(bytes);
}

std::shared_ptr<const GbbqBook> gbbqBookOf(const QString &path)
{
    const QFileInfo info(path);
    ReadFiles &files = readFiles();
    const QMutexLocker locked(&files.mutex);
    Read &read = files.byPath[path];
    // Replacing the entry leaves callers that still hold the former book unaffected, as they share
    // its ownership.
    if (read.size != info.size() || read.modified != info.lastModified() || (!read.book && !read.error))
        read = readFile(path, info);
    if (read.error)
        throw EventsFileError(*read.error);
    return read.book;
}

QString stockKeyOf(const QString &dayFileName)
{
    // Without a slash this is -1 and the whole name is taken: "vipdoc/SH600000.DAY" and "sh600000"
    // both give "sh600000", the form of key stockOf builds.
    const qsizetype slash = dayFileName.lastIndexOf(u'/');
    const QStringView file = QStringView(dayFileName).mid(slash + 1);
    const qsizetype dot = file.lastIndexOf(u'.');
    return (dot < 0 ? file : file.left(dot)).toString().toLower();
}

void decipherRecord(char *record)
{
    eachBlock(record, decipher);
}

void encipherRecord(char *record)
{
    eachBlock(record, encipher);
}

} // namespace events
