/*
 * Merges the dates of one file after another into a sorted union and keeps the earliest analysed
 * date beside it, so files may be added in any order; calendar() then cuts its range out of the
 * union by binary search.
 */
#include "calendar.h"

#include <algorithm>
#include <iterator>

void CalendarBuilder::addFile(const std::vector<QDate> &dates, std::size_t firstAnalysed)
{
    // A file without an analysed row leaves the start alone, yet its dates still join the union.
    if (firstAnalysed < dates.size() && (!start_.isValid() || dates[firstAnalysed] < start_))
        start_ = dates[firstAnalysed];
    // Files share most of their dates: merging keeps the union small.
    std::vector<QDate> merged;
    merged.reserve(std::max(dates_.size(), dates.size()));
    std::set_union(dates_.begin(), dates_.end(), dates.begin(), dates.end(), std::back_inserter(merged));
    dates_.swap(merged);
}

std::vector<QDate> CalendarBuilder::calendar(const QDate &from, const QDate &to) const
{
    if (!start_.isValid())
        return {};
    const QDate first = from.isValid() ? std::max(from, start_) : start_;
    auto begin = std::lower_bound(dates_.begin(), dates_.end(), first);
    // Searching from begin on keeps the range from reversing: a last day before the first gives no
    // days.
    auto end = to.isValid() ? std::upper_bound(begin, dates_.end(), to) : dates_.end();
    return {begin, end};
}
