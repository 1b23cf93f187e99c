#include "scan.h"

#include "scanorder.h"

#include <QtConcurrent/QtConcurrentMap>

#include <atomic>

std::vector<ScanRow> scanFiles(const QStringList &files, int horizon, const FiguresSource &figures,
                               const ScanProgress &progress)
{
    std::atomic<qsizetype> done{0};
    const qsizetype total = files.size();
    const std::function<ScanRow(const QString &)> work = [&](const QString &fileName) {
        ScanRow row = scanFile(fileName, horizon, figures);
        const qsizetype count = ++done;
        if (progress)
            progress(count, total);
        return row;
    };
    const QList<ScanRow> mapped = QtConcurrent::blockingMapped<QList<ScanRow>>(files, work);
    std::vector<ScanRow> rows(mapped.begin(), mapped.end());
    sortScanRows(rows);
    return rows;
}
