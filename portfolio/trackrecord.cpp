#include "trackrecord.h"

#include <algorithm>

TrackRecord::TrackRecord(const std::vector<Trade> &trades)
{
    for (const Trade &trade : trades) {
        if (!trade.closed())
            continue;
        // An expired trade's exit row is the last row of its horizon.
        closedRows_.push_back(trade.exitRow);
        if (trade.outcome == Outcome::Reached)
            reachedRows_.push_back(trade.exitRow);
    }
    std::sort(closedRows_.begin(), closedRows_.end());
    std::sort(reachedRows_.begin(), reachedRows_.end());
}

RecordCount TrackRecord::asOf(int row) const
{
    const auto countBy = [row](const std::vector<int> &rows) {
        return std::int64_t(std::upper_bound(rows.begin(), rows.end(), row) - rows.begin());
    };
    return {countBy(closedRows_), countBy(reachedRows_)};
}
