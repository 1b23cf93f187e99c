// The values of one daily bar that the backtest follows a prediction on.
// Prices are positive, as the bar reader checks.
#pragma once

#include "platform/fpenv.h"

#include <QDate>

struct DailyPrices
{
    QDate date;
    Extended open = 0;
    Extended high = 0;
    Extended low = 0;
    Extended close = 0;
};
