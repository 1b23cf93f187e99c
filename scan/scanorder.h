// The order of the evening's table: predictions first, by the lower bound
// of their backtest's 95 % interval, highest first (none last); then the
// rest. Ties and the rest go by market (sh, sz, bj, others, then files of
// no market), code and file name.
#pragma once

#include "scanrow.h"

#include <vector>

// Whether a comes before b in that order.
bool scanRowBefore(const ScanRow &a, const ScanRow &b);
void sortScanRows(std::vector<ScanRow> &rows);
