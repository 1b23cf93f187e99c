/*
 * Turns the raw bytes of a market's name file into a hash from code to name and initials. The
 * total length is checked first, so the loop can step through whole records and cut fields at
 * fixed offsets without reading past the end. One bad record throws and discards the whole result.
 */
#include "namefile.h"

#include "platform/ansicodec.h"
#include "platform/failure.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct NameFile
{
    Q_DECLARE_TR_FUNCTIONS(NameFile)
};

constexpr qsizetype kHeaderSize = 50;
constexpr qsizetype kRecordSize = 314;
constexpr qsizetype kCodeSize = 6;
constexpr qsizetype kNameAt = 23;
constexpr qsizetype kInitialsAt = 285;

// The field from at up to its first NUL, or to end.
QByteArray padded(const char *record, qsizetype at, qsizetype end)
{
    const QByteArray field(record + at, end - at);
    const qsizetype nul = field.indexOf('\0');
    return nul < 0 ? field : field.left(nul);
}

bool isCode(const QByteArray &code)
{
    return code.size() == kCodeSize && std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

namespace stocknames {

QHash<QString, StockInfo> parseNameFile(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    // A header alone passes and gives an empty hash; 678 bytes pass too, as 50 + 2 × 314.
    if (size < kHeaderSize || (size - kHeaderSize) % kRecordSize != 0)
        throw Failure(NameFile::tr("%1 bytes are not a header of 50 bytes and whole records of 314").arg(size));
    QHash<QString, StockInfo> stocks;
    stocks.reserve((size - kHeaderSize) / kRecordSize);
    for (qsizetype at = kHeaderSize; at < size; at += kRecordSize) {
        const char *record = bytes.constData() + at;
        const QByteArray code(record, kCodeSize);
        // The number in the message counts from 1: with at = 364 it is (364 − 50) / 314 + 1 = 2.
        if (!isCode(code))
            throw Failure(NameFile::tr("record %1 does not start with a six-digit code")
                              .arg((at - kHeaderSize) / kRecordSize + 1));
        // A code that occurs twice keeps its last record.
        stocks.insert(QString::fromLatin1(code),
                      {ansicodec::decode(padded(record, kNameAt, kInitialsAt)).trimmed(),
                       QString::fromLatin1(padded(record, kInitialsAt, kRecordSize)).trimmed(), QString()});
    }
    return stocks;
}

} // namespace stocknames
