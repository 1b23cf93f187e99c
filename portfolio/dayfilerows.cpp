/*
 * Decodes a day file's fixed-size records into four parallel lists, in which one index means one
 * record. The dates and closes go to the placing of events, the ticks and the placed events to the
 * search for gaps, and the rows, with the predictions, into the result. Prices stay whole ticks
 * throughout; the compact rows are given the tick's worth in units.
 */
#include "dayfilerows.h"

#include "account/fileaccount.h"
#include "backtest/exrightsdays.h"
#include "bars/barfileerror.h"
#include "bars/dayfile.h"
#include "bars/readnotes.h"
#include "events/eventplacer.h"
#include "events/eventsfileerror.h"

#include <QtEndian>

namespace {

constexpr int kFenDecimals = 2;
constexpr Price kUnitsPerTick = kUnitsPerFen;

// A record's fields as the reader takes them: date yyyymmdd, open, high,
// low and close in ticks.
enum Field { Date, Open, High, Low, Close };

std::int32_t field(const char *record, Field index)
{
    // A field's place in the enum times four bytes is its offset: Close, at 4, starts at byte 16.
    // Reordering the enum would read the wrong fields.
    return std::int32_t(qFromLittleEndian<quint32>(record + std::ptrdiff_t(sizeof(quint32)) * index));
}

QDate dateOf(quint32 yyyymmdd)
{
    // 20240315 gives 20240315 / 10000 = 2024, 202403 % 100 = 3 and 20240315 % 100 = 15.
    return QDate(int(yyyymmdd / 10000), int(yyyymmdd / 100 % 100), int(yyyymmdd % 100));
}

} // namespace

std::optional<DayFileRows> dayFileRows(const QString &fileName, const QByteArray &bytes,
                                       std::vector<DatedPrediction> &predictions, const events::Location &where)
{
    // Returns before predictions is touched, so the caller can still use it to read the file
    // another way.
    if (!dayfile::isDayFile(fileName) || dayfile::priceDecimals(dayfile::marketCodeOf(fileName)) != kFenDecimals)
        return std::nullopt;
    const qint64 count = dayfile::wholeRecords(bytes.size());
    std::vector<CompactRow> rows;
    std::vector<exrights::PriceRow> ticks;
    std::vector<QDate> dates;
    std::vector<std::int64_t> closes;
    rows.reserve(std::size_t(count));
    ticks.reserve(std::size_t(count));
    dates.reserve(std::size_t(count));
    closes.reserve(std::size_t(count));
    for (qint64 i = 0; i < count; ++i) {
        const char *record = bytes.constData() + i * dayfile::kRecordSize;
        const QDate date = dateOf(quint32(field(record, Date)));
        rows.push_back({date, field(record, Open), field(record, High), field(record, Low), field(record, Close)});
        ticks.push_back({date, field(record, Open), field(record, Close)});
        dates.push_back(date);
        closes.push_back(field(record, Close));
    }
    // Bytes after the last whole record are not an error: the rows before them stand, and a note
    // is posted.
    if (bytes.size() % dayfile::kRecordSize != 0)
        readnotes::post(dayfile::partialTailNote(fileName, bytes.size()));
    events::PlacedEvents placed;
    try {
        placed = events::placeEvents(fileName, kFenDecimals, dates, closes, where);
    } catch (const EventsFileError &error) {
        // Rethrown under the day file's name, so that callers meet the one error type the header
        // promises.
        throw BarFileError(fileName, error.message());
    }
    // The predictions are moved only here, after the events are placed: a failing events file
    // leaves the caller's list intact. From here on rows is moved from and must not be read.
    DayFileRows file{CompactRows(std::move(rows), kUnitsPerTick, std::move(predictions)), {}, {}};
    for (const events::AppliedEvent &applied : placed.applied)
        file.exRights.push_back(exRightsOf(applied, placed.decimals));
    file.gapRows = exRightsGaps(fileName, ticks, placed);
    return file;
}
