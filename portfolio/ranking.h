// The evening's candidates in the order they take free slots: by the lower
// bound of the 95 % Wilson interval of their track record (exactly 0 when
// nothing was reached or nothing closed), then by more closed predictions,
// then by market and code.
#pragma once

#include "trackrecord.h"

#include <QString>
#include <limits>
#include <vector>

struct Candidate
{
    int stock = 0; // the caller's index of the stock
    QString market;
    QString code;
    RecordCount record;
};

double rankScore(const RecordCount &record);
// Keeps the best of those with at least minClosed closed predictions, in
// order, at most best of them.
void rankCandidates(std::vector<Candidate> &candidates, std::int64_t minClosed,
                    std::size_t best = std::numeric_limits<std::size_t>::max());
