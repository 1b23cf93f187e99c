/*
 * Walks the days once, closing a month or a year where the next day falls in another and at the
 * last day. Each close becomes the base of the next period, so the returns chain without gaps.
 */
#include "monthlyreturns.h"

namespace {

double growth(Money to, Money from)
{
    return double(to - from) / double(from);
}

} // namespace

std::vector<YearReturns> monthlyReturns(const std::vector<QDate> &dates, const std::vector<Money> &equity)
{
    std::vector<YearReturns> years;
    std::size_t monthBase = 0; // the last day of the month before, or the first day
    std::size_t yearBase = 0;
    for (std::size_t i = 0; i < dates.size(); ++i) {
        const bool last = i + 1 == dates.size();
        // The year's entry must exist before the month's return is written into it below.
        if (years.empty() || years.back().year != dates[i].year())
            years.push_back({dates[i].year(), {}, 0});
        if (last || dates[i + 1].month() != dates[i].month()) {
            years.back().months[std::size_t(dates[i].month() - 1)] = growth(equity[i], equity[monthBase]);
            // Month ends of 110 and 121 after a first day of 100 give 0.1 and 0.1.
            monthBase = i;
        }
        if (last || dates[i + 1].year() != dates[i].year()) {
            years.back().whole = growth(equity[i], equity[yearBase]);
            yearBase = i;
        }
    }
    return years;
}
