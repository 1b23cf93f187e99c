/*
 * Splits a stock's closed predictions into two sorted lists of rows, all of them and the reached
 * ones, so that the record as of a row is the length of the part of each list up to it.
 */
#include "trackrecord.h"

#include <algorithm>

TrackRecord::TrackRecord(const std::vector<Trade> &trades) : TrackRecord(resolutionsOf(trades)) {}

TrackRecord::TrackRecord(const std::vector<Resolution> &resolutions)
{
    closedRows_.reserve(resolutions.size());
    for (const Resolution &resolution : resolutions) {
        closedRows_.push_back(resolution.row);
        if (resolution.reached)
            reachedRows_.push_back(resolution.row);
    }
    std::sort(closedRows_.begin(), closedRows_.end());
    std::sort(reachedRows_.begin(), reachedRows_.end());
}

// upper_bound counts entries equal to row as well: closed rows 3, 5, 5, 9 give 3 as of row 5.
RecordCount TrackRecord::asOf(int row) const
{
    const auto countBy = [row](const std::vector<int> &rows) {
        return std::int64_t(std::upper_bound(rows.begin(), rows.end(), row) - rows.begin());
    };
    return {countBy(closedRows_), countBy(reachedRows_)};
}

// The cursor only moves forward, so with the same cursor row must not decrease from call to call.
RecordCount TrackRecord::asOf(int row, RecordCursor &cursor) const
{
    const auto countBy = [row](const std::vector<int> &rows, std::size_t &count) {
        while (count < rows.size() && rows[count] <= row)
            ++count;
        return std::int64_t(count);
    };
    return {countBy(closedRows_, cursor.closed), countBy(reachedRows_, cursor.reached)};
}
