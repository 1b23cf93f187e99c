/*
 * Streams a price file's bars once and boils them down to the fields of its last day. Each bar
 * goes to the field window, to the event window if there is one and, for a day file, to a short
 * list of recent rows. After the last bar the fields come from the adjusted window when events
 * change prices, else from the plain one, and the rows are searched for a gap that no event
 * explains.
 */
#include "pricefile.h"

#include "barfileerror.h"
#include "barreader.h"
#include "eventwindow.h"
#include "exrights.h"
#include "readnotes.h"

#include <vector>

namespace {

// An ex-date row is no gap: its event explains it.
QDate latestGap(const QString &fileName, const std::vector<exrights::PriceRow> &rows,
                const std::optional<EventWindow> &events)
{
    std::vector<qsizetype> gaps = exrights::gapRows(dayfile::marketCodeOf(fileName), rows);
    if (events) {
        // Gaps count from the start of rows, events from the first bar added: with 1,000 bars
        // added and 60 kept, firstRow is 940 and gap 59 is row 999.
        const qint64 firstRow = events->rows() - qint64(rows.size());
        const auto explained = [&](qsizetype gap) { return events::hasEventOn(events->placed(), firstRow + gap); };
        gaps.erase(std::remove_if(gaps.begin(), gaps.end(), explained), gaps.end());
    }
    // Taking the last element as the latest relies on gapRows giving ascending positions; the
    // erase above keeps their order.
    return gaps.empty() ? QDate() : rows[gaps.back()].date;
}

template <typename Read>
PriceFile load(const QString &fileName, const events::Location &where, Read read)
{
    FieldWindow window;
    qint64 lastLine = 0;
    PriceFile file;
    // Only day files hold unadjusted prices.
    const bool dayFile = dayfile::isDayFile(fileName);
    std::optional<EventWindow> events = EventWindow::of(fileName, where);
    std::vector<exrights::PriceRow> lastRows;
    file.stockCode = read([&](const Bar &bar) {
        window.add(bar);
        if (events)
            events->add(bar);
        lastLine = bar.line;
        file.lastDate = bar.date;
        file.lastClose = bar.close;
        if (!dayFile)
            return;
        // The bytes reader is given no row limit, so the list is trimmed here, dropping the oldest
        // row.
        if (lastRows.size() == kRowsNeeded)
            lastRows.erase(lastRows.begin());
        lastRows.push_back({bar.date, exrights::ticks(bar.openValue), exrights::ticks(bar.closeValue)});
    });
    try {
        file.fields = events && events->adjusts() ? events->adjusted().fields() : window.fields();
    } catch (const FpError &error) {
        // The fault appears only after reading has ended, so it is pinned to the last bar's line;
        // the stock code goes along for callers that report by code.
        throw BarFileError(fileName, lastLine,
                           PriceFileError::tr("the averages cannot be computed: %1").arg(error.message()),
                           file.stockCode);
    }
    if (dayFile)
        file.exRightsGap = latestGap(fileName, lastRows, events);
    return file;
}

PriceFile posted(PriceFile file, const QString &fileName)
{
    if (file.exRightsGap.isValid())
        readnotes::post(exrights::gapWarning(fileName, file.exRightsGap));
    return file;
}

} // namespace

PriceFile readPriceFile(const QString &fileName, const events::Location &where)
{
    return load(fileName, where,
                [&](const BarSink &sink) { return barreader::readFileTail(fileName, sink, kRowsNeeded); });
}

PriceFile loadPriceFile(const QString &fileName, const events::Location &where)
{
    return posted(readPriceFile(fileName, where), fileName);
}

PriceFile loadPriceBytes(const QByteArray &bytes, const QString &fileName, const events::Location &where)
{
    return posted(load(fileName, where,
                       [&](const BarSink &sink) { return barreader::readBytes(bytes, fileName, sink); }),
                  fileName);
}
