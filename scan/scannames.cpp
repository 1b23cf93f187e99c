/*
 * Fills in names row by row, looking up day files only.
 */
#include "scannames.h"

void nameScanRow(ScanRow &row, StockNames &names)
{
    if (!row.market.isEmpty()) {
        const StockInfo info = names.of(row.fileName);
        row.name = info.name;
        row.initials = info.initials;
        row.industry = info.industry;
    }
    // Comes after the lookup, so it judges the name just taken; a row without a market is judged
    // by its own.
    row.speciallyTreated = isSpeciallyTreated(row.name);
}

void nameScanRows(std::vector<ScanRow> &rows, StockNames &names)
{
    for (ScanRow &row : rows)
        nameScanRow(row, names);
}
