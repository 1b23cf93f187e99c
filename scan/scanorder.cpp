/*
 * Compares two rows in stages, each reached only when the one before ties: predicted or not, lower
 * bound, then market, code and file name.
 */
#include "scanorder.h"

#include <QStringList>
#include <algorithm>
#include <tuple>

namespace {

const QStringList kMarketOrder = {QStringLiteral("sh"), QStringLiteral("sz"), QStringLiteral("bj")};

int marketRank(const QString &market)
{
    const qsizetype at = kMarketOrder.indexOf(market);
    if (at >= 0)
        return int(at);
    // Unknown markets rank 3, after the three listed (0 to 2); no market ranks 4.
    return market.isEmpty() ? 4 : 3;
}

double lowerBound(const ScanRow &row)
{
    const std::optional<Interval> interval = row.backtest ? row.backtest->interval() : std::nullopt;
    // Below any success rate's bound, so a prediction without an interval sorts after those with
    // one.
    return interval ? interval->low : -1;
}

} // namespace

bool scanRowBefore(const ScanRow &a, const ScanRow &b)
{
    const bool aPredicted = a.kind == ScanRow::Kind::Prediction;
    const bool bPredicted = b.kind == ScanRow::Kind::Prediction;
    if (aPredicted != bPredicted)
        return aPredicted;
    if (aPredicted && lowerBound(a) != lowerBound(b))
        return lowerBound(a) > lowerBound(b);
    // The market's own text follows its rank, which keeps different unknown markets, all ranked 3,
    // in separate groups.
    return std::make_tuple(marketRank(a.market), a.market, a.code, a.fileName)
           < std::make_tuple(marketRank(b.market), b.market, b.code, b.fileName);
}

void sortScanRows(std::vector<ScanRow> &rows)
{
    std::stable_sort(rows.begin(), rows.end(), scanRowBefore);
}
