#include "exrightsdays.h"

#include "bars/bar.h"
#include "bars/exrights.h"

#include <algorithm>

std::vector<bool> exRightsDays(const QString &fileName, const std::vector<DailyPrices> &rows, int horizon,
                               const events::PlacedEvents &placed)
{
    const qsizetype count = qsizetype(rows.size());
    std::vector<bool> spoilt(rows.size(), false);
    if (!dayfile::isDayFile(fileName))
        return spoilt;
    std::vector<exrights::PriceRow> prices;
    prices.reserve(rows.size());
    for (const DailyPrices &row : rows)
        prices.push_back({row.date, exrights::ticks(row.open), exrights::ticks(row.close)});
    // Gap g lies between rows g-1 and g: within the rows s-59 to s+horizon
    // of the days s from g-horizon to g+58.
    for (const qsizetype gap : exrights::gapRows(dayfile::marketCodeOf(fileName), prices)) {
        if (events::hasEventOn(placed, gap))
            continue;
        const qsizetype first = std::max<qsizetype>(0, gap - horizon);
        const qsizetype last = std::min<qsizetype>(count - 1, gap + kRowsNeeded - 2);
        std::fill(spoilt.begin() + first, spoilt.begin() + last + 1, true);
    }
    return spoilt;
}
