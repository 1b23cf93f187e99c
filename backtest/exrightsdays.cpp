/*
 * Flags the days of a price file whose window of rows touches an unexplained price gap. The rows'
 * opens and closes are first turned into ticks, the gaps between neighbouring rows are found and
 * those that fall on an event's row taken out. The gaps left are then widened into ranges of days.
 * A file that is not a day file yields no gaps, but its flag vector still has one entry per row.
 */
#include "exrightsdays.h"

#include "bars/bar.h"

#include <algorithm>

std::vector<bool> exRightsDays(const QString &fileName, const std::vector<DailyPrices> &rows, int horizon,
                               const events::PlacedEvents &placed)
{
    return daysAroundGaps(exRightsGaps(fileName, rows, placed), qsizetype(rows.size()), horizon);
}

std::vector<qsizetype> exRightsGaps(const QString &fileName, const std::vector<DailyPrices> &rows,
                                    const events::PlacedEvents &placed)
{
    if (!dayfile::isDayFile(fileName))
        return {};
    std::vector<exrights::PriceRow> prices;
    prices.reserve(rows.size());
    for (const DailyPrices &row : rows)
        prices.push_back({row.date, exrights::ticks(row.open), exrights::ticks(row.close)});
    return exRightsGaps(fileName, prices, placed);
}

std::vector<qsizetype> exRightsGaps(const QString &fileName, const std::vector<exrights::PriceRow> &rows,
                                    const events::PlacedEvents &placed)
{
    if (!dayfile::isDayFile(fileName))
        return {};
    // The market code is read only after the day file check above.
    std::vector<qsizetype> gaps = exrights::gapRows(dayfile::marketCodeOf(fileName), rows);
    gaps.erase(std::remove_if(gaps.begin(), gaps.end(), [&](qsizetype gap) { return events::hasEventOn(placed, gap); }),
               gaps.end());
    return gaps;
}

std::vector<bool> daysAroundGaps(const std::vector<qsizetype> &gaps, qsizetype rowCount, int horizon)
{
    std::vector<bool> spoilt(std::size_t(rowCount), false);
    // Gap g lies between rows g-1 and g: within the rows s-59 to s+horizon
    // of the days s from g-horizon to g+58.
    for (const qsizetype gap : gaps) {
        // With 500 rows and a horizon of 20, gap 100 marks days 80 to 158: day 80's horizon ends
        // on row 100 and day 158's 60 rows begin on row 99. The clamps keep gaps near either end
        // of the file inside the vector.
        const qsizetype first = std::max<qsizetype>(0, gap - horizon);
        const qsizetype last = std::min<qsizetype>(rowCount - 1, gap + kRowsNeeded - 2);
        std::fill(spoilt.begin() + first, spoilt.begin() + last + 1, true);
    }
    return spoilt;
}
