// Every prediction of a backtest as one CSV row (RFC 4180, UTF-8, CR LF,
// header row first). Dates are yyyy-mm-dd, prices number text with "."
// whatever the locale, the return has six decimals; cells with nothing to
// say are empty.
#pragma once

#include "backtest.h"

#include <QByteArray>

class QIODevice;

class TradesCsv
{
public:
    // Writes the header row.
    explicit TradesCsv(QIODevice &device);
    void write(const BacktestResult &result);

private:
    QByteArray row(const BacktestResult &result, const Trade &trade) const;
    QIODevice &device_;
};

// The return's text: six decimals, rounded to nearest from the exact value.
QByteArray returnText(Extended gain);
