// A stock's track record as of an evening: the backtest's predictions of
// that stock resolved by that row, row included. A reached one resolves on
// the row the backtest finds its sell point reached, an expired one on the
// last row of its horizon; unfilled and open ones never count. So the
// record of an evening uses only what was known that evening.
#pragma once

#include "backtest/trade.h"
#include "scan/eveningscache.h"

#include <cstdint>
#include <vector>

struct RecordCount
{
    std::int64_t closed = 0;
    std::int64_t reached = 0;
};

// Where the last count of a record left off.
struct RecordCursor
{
    std::size_t closed = 0;
    std::size_t reached = 0;
};

class TrackRecord
{
public:
    TrackRecord() = default;
    // The backtest's trades of the stock, in any order.
    explicit TrackRecord(const std::vector<Trade> &trades);
    // The closed predictions' resolutions, in any order.
    explicit TrackRecord(const std::vector<Resolution> &resolutions);

    RecordCount asOf(int row) const;
    // The same, going on from where the count as of an earlier row left
    // off: counts of rows in order cost a step each.
    RecordCount asOf(int row, RecordCursor &cursor) const;

private:
    std::vector<int> closedRows_; // each sorted
    std::vector<int> reachedRows_;
};
