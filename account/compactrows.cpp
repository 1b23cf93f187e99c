/*
 * Packs account rows into 32-bit multiples of one shared price step and unpacks them again without
 * loss. take() finds the step first and then divides each price by it; day() multiplies back.
 * Predictions live in a separate list keyed by row index, which accountRows() merges into the rows
 * again.
 */
#include "compactrows.h"

#include <QCoreApplication>

#include <limits>

namespace {

// The largest power of ten up to a yuan that divides every price.
Price commonStep(const std::vector<AccountRow> &rows)
{
    Price step = kUnitsPerYuan;
    for (const AccountRow &row : rows) {
        for (const Price price : {row.open, row.high, row.low, row.close}) {
            // The step only shrinks, and at 1 it divides everything. Prices 10.50 and 10.123 are
            // 105000 and 101230 units: the first brings the step from 10000 to 1000, the second to
            // 10.
            while (step > 1 && price % step != 0)
                step /= 10;
        }
    }
    return step;
}

std::int32_t steps(Price price, Price step)
{
    // The division leaves no remainder, since commonStep() chose a step that divides all these
    // prices; the range check must precede the narrowing cast.
    const Price value = price / step;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw PriceRangeError(QCoreApplication::translate("CompactRows", "the price %1 lies beyond what the portfolio "
                                                                         "holds of a file's prices")
                                  .arg(priceText(price)));
    return std::int32_t(value);
}

} // namespace

CompactRows::CompactRows(const std::vector<AccountRow> &rows)
{
    take(rows);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].prediction)
            predictions_.push_back({int(row), *rows[row].prediction});
    }
}

CompactRows::CompactRows(const std::vector<AccountRow> &rows, std::vector<DatedPrediction> predictions)
    : predictions_(std::move(predictions))
{
    take(rows);
}

void CompactRows::take(const std::vector<AccountRow> &rows)
{
    step_ = commonStep(rows);
    rows_.reserve(rows.size());
    for (const AccountRow &row : rows)
        rows_.push_back({row.date, steps(row.open, step_), steps(row.high, step_), steps(row.low, step_),
                         steps(row.close, step_)});
}

AccountRow CompactRows::day(std::size_t row) const
{
    const CompactRow &r = rows_[row];
    return {r.date, step_ * r.open, step_ * r.high, step_ * r.low, step_ * r.close, std::nullopt};
}

std::vector<AccountRow> CompactRows::accountRows() const
{
    std::vector<AccountRow> rows;
    rows.reserve(rows_.size());
    for (std::size_t row = 0; row < rows_.size(); ++row)
        rows.push_back(day(row));
    // Each prediction's row indexes the rows just built, so it must lie within them.
    for (const DatedPrediction &prediction : predictions_)
        rows[std::size_t(prediction.row)].prediction = prediction.points;
    return rows;
}
