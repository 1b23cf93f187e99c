/*
 * Reads a price file into rows with their ex-rights events and gaps, then plays saved predictions
 * on them. The StockHistory is built once and only read afterwards, so many predictions can share
 * it. For each, signalRowOf() finds the row before the first valid one, followPrediction() does
 * the trading, and outcome, dates, return and note are taken from its Trade. The chart marks use
 * signalRowOf() too, which keeps them on the same rows as the score.
 */
#include "stockhistory.h"

#include "backtest/exrightsdays.h"
#include "backtest/trade.h"
#include "bars/barreader.h"
#include "bars/dayfile.h"
#include "bars/eventwindow.h"
#include "events/eventplacer.h"

#include <algorithm>
#include <cmath>

namespace {

using events::Wide;

constexpr long double kMicros = 1e6L;
// A gain of the whole entry is 100%, or 10000 hundredths.
constexpr Wide kHundredthsOfPercent = 10000;

// A price as millionths of a yuan: the file's decimal value exactly, as
// no price file writes more than six decimals.
Wide micros(Extended price)
{
    // Rounding to the nearest whole number removes the binary error of a price such as 10.1, which
    // becomes 10100000.
    return Wide(std::llround(static_cast<long double>(price) * kMicros));
}

// exit / (entry × the factors of the ex-dates after the entry up to the
// exit) − 1, in hundredths of a per cent, rounded half up; none for an
// entry at 0.
std::optional<qint64> exactReturn(const StockHistory &stock, const Trade &trade)
{
    // The factors stay a fraction of integers, so nothing is rounded before the last step. Entry
    // 10, a factor of 1/2 and exit 5.5 give 10 × 1 against 5.5 × 2 = 11: a gain of 1 on 10, so
    // 1000, or 10.00%.
    Wide num = 1;
    Wide den = 1;
    for (const events::AppliedEvent &applied : stock.placed.applied) {
        if (applied.row > trade.entryRow && applied.row <= trade.exitRow) {
            num *= applied.factor().num;
            den *= applied.factor().den;
        }
    }
    const Wide entry = micros(trade.entryPrice) * num;
    if (entry <= 0)
        return std::nullopt;
    const Wide gain = micros(trade.exitPrice) * den - entry;
    return qint64(events::roundHalfUp(gain * kHundredthsOfPercent, entry));
}

DaySignal signalOf(const Prediction &prediction, int row)
{
    DaySignal signal;
    signal.row = row;
    signal.kind = DayKind::Prediction;
    signal.mode = prediction.mode;
    signal.buyPoint = prediction.buyPoint;
    signal.sellPoint = prediction.sellPoint;
    signal.buyText = prediction.buyText;
    signal.sellText = prediction.sellText;
    return signal;
}

QString gapNote(const StockHistory &stock, int firstRow, int lastRow)
{
    for (const qsizetype gap : stock.gaps) {
        if (gap >= firstRow && gap <= lastRow)
            return QStringLiteral("an ex-rights gap with no event on %1 lies within the rows followed; prices as the "
                                  "file writes them")
                .arg(stock.rows[std::size_t(gap)].date.toString(Qt::ISODate));
    }
    return {};
}

// A trade that expired or was not filled is final only after the full horizon. With 3 of 5 rows in
// the file it is still open, as the rows to come may change it; a sell point already reached stays
// reached.
Scored scoredOf(const Trade &trade, bool fullHorizon)
{
    switch (trade.outcome) {
    case Outcome::Reached:
        return Scored::Reached;
    case Outcome::Expired:
        return fullHorizon ? Scored::Expired : Scored::Open;
    case Outcome::Unfilled:
        return fullHorizon ? Scored::Unfilled : Scored::Open;
    case Outcome::Open:
        break;
    }
    return Scored::Open;
}

void takeTrade(const StockHistory &stock, const Trade &trade, ScoredPrediction &scored)
{
    if (trade.entryRow != Trade::kNoRow) {
        scored.entryDate = stock.rows[std::size_t(trade.entryRow)].date;
        scored.entryPrice = trade.entryPrice;
    }
    // Goes by scored.outcome, which must be set before the call. A bought trade that is still open
    // keeps its entry but gets no exit and no return.
    if (scored.outcome == Scored::Reached || scored.outcome == Scored::Expired) {
        scored.exitDate = stock.rows[std::size_t(trade.exitRow)].date;
        scored.exitPrice = trade.exitPrice;
        scored.returnHundredths = exactReturn(stock, trade);
    }
}

} // namespace

// Needs rows in rising date order, as it searches by halves. With rows on the 1st, 2nd and 4th, a
// prediction of the 2nd gives row 1, so its orders start on the 4th; with sameDay it gives row 0
// and they start on the 2nd. The result is -1 when the orders start on the very first row.
int signalRowOf(const std::vector<DailyPrices> &rows, const QDate &date, bool sameDay)
{
    const auto before = [](const DailyPrices &row, const QDate &day) { return row.date < day; };
    const auto after = [](const QDate &day, const DailyPrices &row) { return day < row.date; };
    const auto first = sameDay ? std::lower_bound(rows.begin(), rows.end(), date, before)
                               : std::upper_bound(rows.begin(), rows.end(), date, after);
    return int(first - rows.begin()) - 1;
}

StockHistory readStockHistory(const QString &fileName, const events::Location &where)
{
    StockHistory stock;
    stock.fileName = fileName;
    std::vector<QDate> dates;
    std::vector<std::int64_t> closes;
    // The three lists grow together, so one index means the same day in each.
    barreader::readFile(fileName, [&](const Bar &bar) {
        stock.rows.push_back({bar.date, bar.openValue, bar.highValue, bar.lowValue, bar.closeValue});
        dates.push_back(bar.date);
        closes.push_back(priceUnits(bar.close));
    });
    // Other files keep an empty list of events, and their prices are followed unscaled. The gaps
    // come last because they are found with the placed events.
    if (dayfile::isDayFile(fileName)) {
        const int decimals = dayfile::priceDecimals(dayfile::marketCodeOf(fileName));
        stock.placed = events::placeEvents(fileName, decimals, dates, closes, where);
    }
    stock.gaps = exRightsGaps(fileName, stock.rows, stock.placed);
    return stock;
}

ScoredPrediction workPrediction(const StockHistory &stock, const Prediction &prediction, int horizon, bool sameDay)
{
    ScoredPrediction scored;
    scored.prediction = prediction;
    scored.fileName = stock.fileName;
    // The empty test must come first, as front() needs a row. The outcome stays NoData on this way
    // out.
    if (stock.rows.empty() || prediction.date < stock.rows.front().date) {
        scored.note = QStringLiteral("the prediction's day comes before the file's first row");
        return scored;
    }
    const int signalRow = signalRowOf(stock.rows, prediction.date, sameDay);
    // What the rows so far say: a sell point reached before the horizon
    // ends is reached all the same.
    const int rowsAfter = int(stock.rows.size()) - 1 - signalRow;
    // With 10 rows and signal row 6, 3 rows follow; a horizon of 5 is then cut to 3.
    const int followed = std::min(horizon, rowsAfter);
    scored.outcome = Scored::Open;
    // No row after the signal yet: open, with neither entry nor note.
    if (followed < 1)
        return scored;
    const Trade trade = followPrediction(stock.rows, signalOf(prediction, signalRow), followed, stock.placed);
    scored.outcome = scoredOf(trade, followed == horizon);
    takeTrade(stock, trade, scored);
    scored.note = gapNote(stock, signalRow + 1, signalRow + followed);
    return scored;
}
