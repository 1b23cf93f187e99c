// What a trade pays besides the shares, each fee rounded half up to the fen:
// commission on both sides, max(minimum, value × rate); stamp duty on sells,
// 0.1 % before 2023-08-28 and 0.05 % from then on; transfer fee on both
// sides, 0.002 % before 2022-04-29 and 0.001 % from then on.
#pragma once

#include "money.h"

#include <QDate>

struct Fees
{
    Money commission = 0;
    Money stampDuty = 0;
    Money transferFee = 0;

    Money total() const { return commission + stampDuty + transferFee; }
    void add(const Fees &other);
};

struct FeeSchedule
{
    static constexpr Rate kDefaultCommissionRate = 25000; // 0.025 %
    static constexpr Money kDefaultMinimumCommission = yuan(5);

    Rate commissionRate = kDefaultCommissionRate;
    Money minimumCommission = kDefaultMinimumCommission;
    bool stampDuty = true;
    bool transferFee = true;

    Fees buying(const QDate &date, Money value) const;
    Fees selling(const QDate &date, Money value) const;
};
