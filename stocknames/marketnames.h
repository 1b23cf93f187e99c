// What one market folder (the charting software's install folder, which
// holds vipdoc/) says of its stocks: the name files of each market and the
// industry files in T0002/hq_cache/. A file that is missing leaves its
// cells empty; one that cannot be read or is damaged leaves them empty too,
// with a warning that names it. Nothing here stops a scan.
#pragma once

#include "stockinfo.h"

#include "bars/dayfile.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

class MarketNames
{
    Q_DECLARE_TR_FUNCTIONS(MarketNames)

public:
    // Reads each file once.
    explicit MarketNames(const QString &marketFolder);

    StockInfo of(const dayfile::MarketCode &stock) const;
    // One for each file that could not be used.
    const QStringList &warnings() const { return warnings_; }

private:
    void readNames(const QString &folder);
    void readIndustries(const QString &folder);

    QHash<QString, StockInfo> stocks_; // by market and code: sh600000
    QStringList warnings_;
};
