// The charting software's binary daily bars (*.day): one 32-byte
// little-endian record per trading day, oldest first: date yyyymmdd,
// open, high, low and close in units of the price scale, amount (float),
// volume, and four reserved bytes. The file's name gives the market (sh,
// sz, bj) and the six-digit stock code, which decide the price scale.
// Each record becomes the Bar a text row would give: prices written with
// exactly the scale's decimals and read back through the file number
// reading, so a CSV file of the same texts gives the very same values.
#pragma once

#include "barparser.h"

#include <QByteArrayView>
#include <QString>

namespace dayfile {

constexpr qint64 kRecordSize = 32;

struct MarketCode
{
    QString market; // "sh", "sz", "bj", ... empty when the name gives none
    QString code;   // six digits, or as stockCodeFromFileName gives it
};

bool isDayFile(const QString &fileName);
// From a name like sh600000.day.
MarketCode marketCodeOf(const QString &fileName);
// 3 (1/1000 yuan) for Shanghai funds, ETFs, B shares and bonds and for
// Shenzhen ETFs, LOFs, REITs and bonds; 2 (1/100 yuan) for all else.
int priceDecimals(const MarketCode &stock);
// 1234 at 2 decimals gives "12.34", 1230 gives "12.30", 4824 at 3 "4.824".
QString priceText(quint32 units, int decimals);

// A file's records as the reader hands them on. firstRecord is the number
// (from 1) of the first record in bytes.
class RecordReader
{
public:
    RecordReader(QString fileName, BarSink sink);

    void addRecords(QByteArrayView bytes, qint64 firstRecord);

private:
    void addRecord(const char *record, qint64 number);
    [[noreturn]] void fail(qint64 number, const QString &problem) const;

    QString fileName_;
    BarSink sink_;
    int decimals_ = 2;
    QDate previous_;
    Bar bar_;
};

// Whole records in size bytes, and whether a partial record follows: the
// file is being appended to.
qint64 wholeRecords(qint64 size);
// The note the command line prints for a partial record at the end.
QString partialTailNote(const QString &fileName, qint64 size);
// The error for a file with fewer than 60 records.
[[noreturn]] void failTooFew(const QString &fileName, qint64 records);

} // namespace dayfile
