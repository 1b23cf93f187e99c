// Ratios as reports write them: two decimals, shares as per cent; what
// has no value is an empty text.
#pragma once

#include <QString>
#include <optional>

QString percentText(double share);
QString optionalPercent(const std::optional<double> &share);
QString optionalRatio(const std::optional<double> &value);
