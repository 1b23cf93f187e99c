/*
 * Cuts a candidate list down in place to the best ones: short track records are dropped, then the
 * rest are ordered by the low end of the Wilson interval for reached out of closed. That favours
 * longer records at an equal share: 30 of 30 scores above 3 of 3.
 */
#include "ranking.h"

#include "backtest/statistics.h"

#include <algorithm>
#include <tuple>

double rankScore(const RecordCount &record)
{
    if (record.reached == 0 || record.closed == 0)
        return 0;
    return wilsonInterval(record.reached, record.closed)->low;
}

void rankCandidates(std::vector<Candidate> &candidates, std::int64_t minClosed, std::size_t best)
{
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [minClosed](const Candidate &c) { return c.record.closed < minClosed; }),
                     candidates.end());
    std::vector<std::pair<double, Candidate>> scored;
    scored.reserve(candidates.size());
    for (Candidate &candidate : candidates)
        scored.emplace_back(rankScore(candidate.record), std::move(candidate));
    // Only the places kept are sorted; best may exceed the number of candidates.
    const auto kept = scored.begin() + std::ptrdiff_t(std::min(best, scored.size()));
    std::partial_sort(scored.begin(), kept, scored.end(), [](const auto &a, const auto &b) {
        const Candidate &x = a.second;
        const Candidate &y = b.second;
        // The swapped sides put higher scores and more closed predictions first; market and code
        // then settle ties in ascending order.
        return std::tie(b.first, y.record.closed, x.market, x.code) < std::tie(a.first, x.record.closed, y.market, y.code);
    });
    candidates.resize(std::size_t(kept - scored.begin()));
    for (std::size_t i = 0; i < candidates.size(); ++i)
        candidates[i] = std::move(scored[i].second);
}
