// The price files that command-line names stand for. A file is itself. A
// folder in the charting software's layout (its install folder holding
// vipdoc, a vipdoc folder holding sh, sz and bj, one market's folder
// holding lday, or an lday folder) stands for all its day files, market by
// market (sh, sz, bj, then any other in alphabetical order), each market's
// by code. Any other folder stands for its *.csv, *.txt and *.day files,
// sorted by name.
#pragma once

#include <QString>
#include <QStringList>

// Which day files to keep; files of the other formats are always kept.
struct MarketFilter
{
    bool aSharesOnly = false;
    QStringList markets; // "sh", "sz", "bj"; empty: every market

    bool keeps(const QString &fileName) const;
};

QStringList priceFilesOf(const QStringList &names, const MarketFilter &filter = {});
