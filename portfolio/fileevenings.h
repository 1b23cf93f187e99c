// What the portfolio keeps of one analysis of a file: each predicting
// evening's points, and for each horizon the row on which each of the
// backtest's closed predictions resolves (reached on the row the backtest
// finds the sell point reached, expired on the last row of its horizon;
// days an ex-rights gap spoils left out, as the backtest leaves them out).
// The orders and the track records both come from it.
#pragma once

#include "account/fileaccount.h"
#include "scan/eveningscache.h"

// file read with its evenings.
FileEvenings eveningsOf(const AnalysedFile &file, const std::vector<int> &horizons);
