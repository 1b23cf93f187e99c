// The figures of an account and of buy-and-hold, by the common definitions:
// total return final / start − 1; annualised (1 + total)^(252 / n) − 1 with
// n = rows in the series − 1; maximum drawdown the lowest equity / running
// peak − 1; Sharpe ratio the mean of the daily equity returns over their
// standard deviation (n − 1), × √252, risk-free rate 0. Money stays exact;
// only the ratios are doubles.
#pragma once

#include "account.h"

#include <cstddef>
#include <optional>
#include <vector>

constexpr int kTradingDaysPerYear = 252;

struct Drawdown
{
    double depth = 0; // <= 0
    std::size_t peak = 0;   // index into the series
    std::size_t trough = 0;
};

struct SeriesFigures
{
    Money start = 0;
    Money final = 0;
    double totalReturn = 0;
    std::optional<double> annualisedReturn; // none for a single row
    Drawdown drawdown;
    std::optional<double> sharpe; // none without spread in the returns
    double exposure = 0;          // share of rows holding shares
};

// equity holds at least one row; start > 0.
SeriesFigures seriesFigures(Money start, const std::vector<Money> &equity, const std::vector<bool> &holding);

struct AccountReport
{
    SeriesFigures account;
    SeriesFigures hold;
    int trades = 0; // positions, the open one included
    int closedTrades = 0;
    int wins = 0;
    std::optional<double> winRate;      // none without closed trades
    std::optional<double> profitFactor; // none without a loss
    bool open = false;                  // shares still held at the end
    Money dividends = 0;                // after tax
    Money dividendTax = 0;
    std::int64_t bonusShares = 0;
};

AccountReport accountReport(const AccountResult &result);
