// gbbq files written as the charting software writes them, enciphered under
// its schedule: for fixtures that need records the real file lacks.
#pragma once

#include "events/gbbqfile.h"

#include <QByteArray>
#include <QtEndian>
#include <array>

struct GbbqRecord
{
    quint8 market = 1; // 0 Shenzhen, 1 Shanghai, 2 Beijing
    QByteArray code;   // up to 7 bytes
    quint32 date = 0;  // yyyymmdd
    quint8 category = 1;
    std::array<float, 4> figures{}; // FenHong, PeiGuJia, SongZhuanGu, PeiGu
};

inline QByteArray enciphered(const GbbqRecord &clear)
{
    std::array<char, events::kGbbqRecordSize> record{};
    record[0] = char(clear.market);
    std::copy_n(clear.code.constData(), std::min<qsizetype>(clear.code.size(), 7), record.data() + 1);
    qToLittleEndian(clear.date, record.data() + 8);
    record[12] = char(clear.category);
    for (int i = 0; i < 4; ++i)
        qToLittleEndian(clear.figures[std::size_t(i)], record.data() + 13 + 4 * i);
    events::encipherRecord(record.data());
    return QByteArray(record.data(), qsizetype(record.size()));
}

// The count, then the records already enciphered.
inline QByteArray gbbqFile(const QList<QByteArray> &records)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(quint32(records.size()), bytes.data());
    for (const QByteArray &record : records)
        bytes += record;
    return bytes;
}

// The records of a real file, still enciphered.
inline QList<QByteArray> recordsOf(const QByteArray &file)
{
    QList<QByteArray> records;
    for (qsizetype at = 4; at + events::kGbbqRecordSize <= file.size(); at += events::kGbbqRecordSize)
        records << file.mid(at, events::kGbbqRecordSize);
    return records;
}
