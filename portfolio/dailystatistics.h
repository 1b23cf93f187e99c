// Statistics of daily returns: each day's equity over the day before's,
// less 1. Deviations and covariances divide by n − 1.
#pragma once

#include "account/money.h"

#include <optional>
#include <vector>

std::vector<double> dailyReturns(const std::vector<Money> &equity);
// Both need at least two values; none otherwise.
std::optional<double> sampleCovariance(const std::vector<double> &x, const std::vector<double> &y);
std::optional<double> sampleDeviation(const std::vector<double> &values);
double meanOf(const std::vector<double> &values); // 0 when empty
