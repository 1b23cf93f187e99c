// A day file's rows read straight from its records into the compact rows,
// with its events and the gaps none of them explains: what the bar reader
// and the account give, without the texts in between and with no evening
// analysed. For records read whole before, whose analysis the cache holds:
// they are not checked again. Prices of two decimals only (the fen); other
// files are read as the account reads them.
#pragma once

#include "account/compactrows.h"
#include "events/eventslocation.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct DayFileRows
{
    CompactRows rows;
    std::vector<ExRights> exRights;
    std::vector<qsizetype> gapRows;
};

// None for a file that is no day file or has other decimals; throws
// BarFileError when its events file (looked for where says) fails.
// predictions are taken only when rows are given.
std::optional<DayFileRows> dayFileRows(const QString &fileName, const QByteArray &bytes,
                                       std::vector<DatedPrediction> &predictions, const events::Location &where);
