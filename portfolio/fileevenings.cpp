/*
 * Reduces an analysed file to its predictions and, horizon by horizon, to the outcomes of the
 * trades that followed them. Each horizon is worked out from the start, since both the spoilt days
 * and the trades depend on it.
 */
#include "fileevenings.h"

#include "backtest/exrightsdays.h"
#include "backtest/trade.h"

FileEvenings eveningsOf(const AnalysedFile &file, const std::vector<int> &horizons)
{
    const AccountInput &input = file.input;
    FileEvenings evenings;
    evenings.firstRow = input.firstRow;
    evenings.predictions.reserve(file.predictions.size());
    // Relies on each signal's row holding a prediction; the optional is not tested.
    for (const DaySignal &day : file.predictions)
        evenings.predictions.push_back({day.row, *input.rows[std::size_t(day.row)].prediction});
    for (const int horizon : horizons) {
        const std::vector<bool> spoilt = daysAroundGaps(input.gapRows, qsizetype(input.rows.size()), horizon);
        std::vector<Resolution> &resolved = evenings.resolutions[horizon];
        // Resolutions are added in the order of the predictions, not of their exit rows.
        for (const DaySignal &day : file.predictions) {
            if (spoilt[std::size_t(day.row)])
                continue;
            // A trade not yet closed adds nothing, so a list can be shorter than the predictions.
            const Trade trade = followPrediction(file.prices, day, horizon, file.placed);
            if (trade.closed())
                resolved.push_back({trade.exitRow, trade.outcome == Outcome::Reached});
        }
    }
    return evenings;
}
