// A scan's rows named: a day file's name, initials and industry from its
// market folder, and the special treatment its name, or a text export's,
// marks. Today's names: a backtest's past rows are not renamed.
#pragma once

#include "scanrow.h"

#include "stocknames/stocknames.h"

#include <vector>

void nameScanRow(ScanRow &row, StockNames &names);
void nameScanRows(std::vector<ScanRow> &rows, StockNames &names);
