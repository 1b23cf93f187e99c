/*
 * Computes the fees of one trade from its date and value, with the rates chosen by date. A sale
 * pays what a purchase of the same value would, plus stamp duty, so selling() builds on buying().
 */
#include "fees.h"

#include <algorithm>

namespace {

// The day each cut took effect, and the rates before and from then on.
const QDate kStampDutyCut{2023, 8, 28};
constexpr Rate kStampDutyBefore = 100000; // 0.1 %
constexpr Rate kStampDutyFrom = 50000;    // 0.05 %
const QDate kTransferFeeCut{2022, 4, 29};
constexpr Rate kTransferFeeBefore = 2000; // 0.002 %
constexpr Rate kTransferFeeFrom = 1000;   // 0.001 %

} // namespace

void Fees::add(const Fees &other)
{
    commission += other.commission;
    stampDuty += other.stampDuty;
    transferFee += other.transferFee;
}

Fees FeeSchedule::buying(const QDate &date, Money value) const
{
    Fees fees;
    // At the default rate 10000 yuan would cost 2.50, so the minimum of 5 yuan applies; 40000 yuan
    // costs 10.
    fees.commission = std::max(minimumCommission, feeOf(value, commissionRate));
    if (transferFee)
        fees.transferFee = feeOf(value, date < kTransferFeeCut ? kTransferFeeBefore : kTransferFeeFrom);
    return fees;
}

Fees FeeSchedule::selling(const QDate &date, Money value) const
{
    Fees fees = buying(date, value);
    if (stampDuty)
        fees.stampDuty = feeOf(value, date < kStampDutyCut ? kStampDutyBefore : kStampDutyFrom);
    return fees;
}
