// A stock's rows held compactly, so that a whole market fits in memory at
// once: each price a 32-bit multiple of the file's price step (the fen, or
// the tenth of a fen of funds, or whatever step all of a text file's prices
// share), and the evenings' predictions kept apart, in row order.
#pragma once

#include "stocktrading.h"

#include "platform/failure.h"

#include <cstdint>
#include <vector>

struct CompactRow
{
    QDate date;
    std::int32_t open = 0; // in steps of the rows' price step
    std::int32_t high = 0;
    std::int32_t low = 0;
    std::int32_t close = 0;
};

struct DatedPrediction
{
    int row = 0;
    Points points;
};

// A price beyond 2^31 steps of the rows' price step.
class PriceRangeError : public Failure
{
public:
    using Failure::Failure;
};

class CompactRows
{
public:
    CompactRows() = default;
    // The rows' prices and predictions; throws PriceRangeError.
    CompactRows(const std::vector<AccountRow> &rows); // NOLINT(google-explicit-constructor): rows as the account has them
    CompactRows(const std::vector<AccountRow> &rows, std::vector<DatedPrediction> predictions);
    // Rows whose prices are in steps of step.
    CompactRows(std::vector<CompactRow> rows, Price step, std::vector<DatedPrediction> predictions)
        : rows_(std::move(rows)), predictions_(std::move(predictions)), step_(step)
    {
    }

    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    const CompactRow &operator[](std::size_t row) const { return rows_[row]; }
    CompactRow &operator[](std::size_t row) { return rows_[row]; }
    std::vector<CompactRow>::const_iterator begin() const { return rows_.begin(); }
    std::vector<CompactRow>::const_iterator end() const { return rows_.end(); }

    const QDate &date(std::size_t row) const { return rows_[row].date; }
    Price close(std::size_t row) const { return step_ * rows_[row].close; }
    // The row's prices, without its prediction.
    AccountRow day(std::size_t row) const;
    // By row; each with buy < sell.
    const std::vector<DatedPrediction> &predictions() const { return predictions_; }
    // The rows as the account reads them, predictions included.
    std::vector<AccountRow> accountRows() const;

private:
    void take(const std::vector<AccountRow> &rows);

    std::vector<CompactRow> rows_;
    std::vector<DatedPrediction> predictions_;
    Price step_ = 1;
};

inline AccountRow accountRow(const CompactRows &rows, int row)
{
    return rows.day(std::size_t(row));
}
