// The benchmark beside the portfolio: an index's (or any file's) closes on
// the portfolio's days, carried forward over days it has no row (and its
// first close back over days before it), scaled so that the first day is
// worth the capital, each day rounded half up to the fen.
#pragma once

#include "account/money.h"

#include <QDate>
#include <vector>

struct DatedClose
{
    QDate date;
    Price close = 0;
};

// closes in date order, not empty, all positive.
std::vector<Money> benchmarkSeries(const std::vector<DatedClose> &closes, const std::vector<QDate> &calendar,
                                   Money capital);
