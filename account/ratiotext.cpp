/*
 * Writes ratios with two decimals; a share is multiplied by 100 here, so 0.125 comes out as "12.50
 * %".
 */
#include "ratiotext.h"

namespace {

constexpr int kRatioDecimals = 2;

} // namespace

QString percentText(double share)
{
    return QString::number(share * 100, 'f', kRatioDecimals) + QStringLiteral(" %");
}

QString optionalPercent(const std::optional<double> &share)
{
    return share ? percentText(*share) : QString();
}

QString optionalRatio(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'f', kRatioDecimals) : QString();
}
