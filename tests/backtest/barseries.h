// Small hand-made daily bar series: one row per trading day from
// 2024-01-01 on, prices as texts read with ".".
#pragma once

#include "analysis/numberreading.h"
#include "backtest/dailyprices.h"

#include <QDate>
#include <vector>

struct Ohlc
{
    const char *open;
    const char *high;
    const char *low;
    const char *close;
};

inline const QDate kFirstDay{2024, 1, 1};

inline std::vector<DailyPrices> barSeries(const std::vector<Ohlc> &bars, QDate first = kFirstDay)
{
    std::vector<DailyPrices> rows;
    for (const Ohlc &bar : bars) {
        rows.push_back({first.addDays(qint64(rows.size())), readNumber(bar.open, u'.'), readNumber(bar.high, u'.'),
                        readNumber(bar.low, u'.'), readNumber(bar.close, u'.')});
    }
    return rows;
}

inline Extended price(const char *text)
{
    return readNumber(text, u'.');
}
