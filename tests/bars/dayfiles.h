// Day files built in tests: 32-byte records of prices in units of the
// file's price scale, to which a test adds the one fault it is about.
#pragma once

#include "barfiles.h"

#include <QByteArray>
#include <QtEndian>

#include <cstddef>

namespace dayfiles {

struct Record
{
    quint32 date;
    quint32 open;
    quint32 high;
    quint32 low;
    quint32 close;
    quint32 volume = 1000;
};

inline quint32 yyyymmdd(const QDate &date)
{
    return quint32(date.year() * 10000 + date.month() * 100 + date.day());
}

inline QByteArray recordBytes(const Record &r)
{
    QByteArray bytes(32, '\0');
    const quint32 amountBits = 0x4640E600; // 12345.5f, which no reader uses
    const quint32 fields[] = {r.date, r.open, r.high, r.low, r.close, amountBits, r.volume, 0};
    for (int i = 0; i < 8; ++i)
        qToLittleEndian(fields[i], bytes.data() + std::ptrdiff_t(4) * i);
    return bytes;
}

// Day i of barfiles, all four prices the same.
inline QByteArray flatRecord(int i, quint32 price = 310, quint32 volume = 1000)
{
    return recordBytes({yyyymmdd(barfiles::day(i)), price, price, price, price, volume});
}

inline QByteArray dayFile(int rows = barfiles::kEnoughRows, quint32 price = 310)
{
    QByteArray bytes;
    for (int i = 0; i < rows; ++i)
        bytes += flatRecord(i, price);
    return bytes;
}

// 200 flat rows whose price halves overnight on row 180, as after a
// 10-for-10 bonus issue: an ex-rights gap within the last 60 rows.
inline QByteArray halvedDayFile()
{
    QByteArray bytes = dayFile(180, 1000);
    for (int i = 180; i < 200; ++i)
        bytes += flatRecord(i, 500);
    return bytes;
}

} // namespace dayfiles
