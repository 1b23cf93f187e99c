// The ex-rights file of a market folder, T0002/hq_cache/gbbq beside vipdoc/:
// a little-endian u32 count, then that many 29-byte records of every stock,
// each one's first 24 bytes enciphered (three Blowfish blocks, see
// blowfish.h) and its last 5 plain. A clear record: market u8 (0 Shenzhen,
// 1 Shanghai, 2 Beijing), code 7 bytes NUL-padded, date u32 yyyymmdd,
// category u8, four little-endian float32. Category 1 (除权除息) holds
// FenHong, PeiGuJia, SongZhuanGu and PeiGu, the events CSV's columns; the
// others record share counts and adjust nothing. Each float32 is taken as
// the shortest decimal that reads back as it (1.2000000476837158 is 1.2),
// read as an events file's figure: a stock's records are the very events
// a CSV file with those texts gives.
#pragma once

#include "exrightsevent.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

namespace events {

constexpr qint64 kGbbqRecordSize = 29;

// One stock's category-1 records.
struct StockRecords
{
    std::vector<Event> events; // date order, file order on one date; line: the record, from 1
    QByteArray csv;            // the same events as an events file (its checksum keys the cache)
};

// Keyed by the day file's name without its suffix, in lower case: "sh600000".
using GbbqBook = QHash<QString, StockRecords>;

// Throws EventsFileError naming fileName and the record for a size that is
// no whole number of records, a code that is not six digits, a date that is
// no date, or a category-1 figure that is no events file's figure.
GbbqBook readGbbq(const QByteArray &bytes, const QString &fileName);

// The book of the file at path, read once while it keeps its size and
// modification time, for every thread. Throws EventsFileError, the same for
// every stock, when the file is damaged or unreadable.
std::shared_ptr<const GbbqBook> gbbqBookOf(const QString &path);

// The stock a day file's events are kept under: its name without suffix, in
// lower case.
QString stockKeyOf(const QString &dayFileName);

// A record's 24 enciphered bytes from the clear ones and back, in place.
void decipherRecord(char *record);
void encipherRecord(char *record);

} // namespace events
