/*
 * Works out one row per file on worker threads and sorts once all are there. The figures source is
 * shared by those threads, so it must allow concurrent calls.
 */
#include "scan.h"

#include "scanorder.h"

#include "bars/filesinparallel.h"

std::vector<ScanRow> scanFiles(const QStringList &files, int horizon, const events::Location &where,
                               const FiguresSource &figures, const ScanProgress &progress)
{
    std::vector<ScanRow> rows = filesinparallel::mapped<ScanRow>(
        files, [&](const QString &fileName) { return scanFile(fileName, horizon, where, figures); }, progress);
    sortScanRows(rows);
    return rows;
}
