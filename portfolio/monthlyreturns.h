// Monthly returns: the equity of a month's last day over that of the
// month before's last day, less 1; the first month against the first day.
// A year's return likewise, from the last day of the year before.
#pragma once

#include "account/money.h"

#include <QDate>
#include <array>
#include <optional>
#include <vector>

struct YearReturns
{
    int year = 0;
    std::array<std::optional<double>, 12> months; // January first; none without a day
    double whole = 0; // the year's return
};

// dates and equity of the same days, in order, not empty.
std::vector<YearReturns> monthlyReturns(const std::vector<QDate> &dates, const std::vector<Money> &equity);
