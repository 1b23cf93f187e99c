// Ex-rights gaps in the unadjusted prices of day files: an A share opens
// beyond its board's daily limit from the previous close only when its
// prices were cut for a bonus issue, a split or a large dividend. A gap
// smaller than the limit (a small cash dividend) cannot be told from a
// day's move, nor can the narrower limit of a specially treated stock.
#pragma once

#include "dayfile.h"

#include <QDate>
#include <vector>

namespace exrights {

// The first day ChiNext (300, 301) traded with 20 % limits.
inline const QDate kChiNextWideLimits{2020, 8, 24};

// An A share by the code allocation (instrumentclass.h).
bool isAShare(const dayfile::MarketCode &stock);
// The daily limit in per cent on date: 10; 20 for STAR (688, 689) and
// for ChiNext from kChiNextWideLimits; 30 for Beijing. 0 for no A share.
int limitPercent(const dayfile::MarketCode &stock, const QDate &date);

struct PriceRow
{
    QDate date;
    qint64 open = 0;  // in ticks (1/100 yuan for A shares)
    qint64 close = 0;
};

// The indexes of the rows whose open lies more than one tick beyond the
// limit from the close of the row before; none for a code that is no A share.
std::vector<qsizetype> gapRows(const dayfile::MarketCode &stock, const std::vector<PriceRow> &rows);

// A price in ticks of the A shares' scale from its value.
qint64 ticks(Extended price);

// What analyse prints on standard error for a gap among a file's last rows.
QString gapWarning(const QString &fileName, const QDate &gapDate);

} // namespace exrights
