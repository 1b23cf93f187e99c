#include "benchmark.h"

#include <algorithm>

namespace {

// The close on or before date, or the first close before any.
Price closeOn(const std::vector<DatedClose> &closes, const QDate &date)
{
    const auto after = std::upper_bound(closes.begin(), closes.end(), date,
                                        [](const QDate &d, const DatedClose &close) { return d < close.date; });
    return after == closes.begin() ? closes.front().close : std::prev(after)->close;
}

// capital × close / first, rounded half up to the fen; all positive.
Money scaled(Money capital, Price close, Price first)
{
    const __int128 numerator = static_cast<__int128>(capital) * close;
    const __int128 denominator = static_cast<__int128>(first) * kUnitsPerFen;
    return Money((2 * numerator + denominator) / (2 * denominator)) * kUnitsPerFen;
}

} // namespace

std::vector<Money> benchmarkSeries(const std::vector<DatedClose> &closes, const std::vector<QDate> &calendar,
                                   Money capital)
{
    std::vector<Money> series;
    if (calendar.empty())
        return series;
    series.reserve(calendar.size());
    const Price first = closeOn(closes, calendar.front());
    for (const QDate &date : calendar)
        series.push_back(scaled(capital, closeOn(closes, date), first));
    return series;
}
