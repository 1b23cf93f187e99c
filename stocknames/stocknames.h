// The stocks of a run's day files by name, initials and industry: a day
// file under vipdoc/ takes them from the market folder that holds that
// vipdoc/, whose files are read once, at its first day file. Other files
// have none. One object serves one run (a scan, a portfolio), from any
// number of threads at once.
#pragma once

#include "marketnames.h"

#include <QMutex>
#include <map>
#include <memory>

class StockNames
{
public:
    StockInfo of(const QString &dayFileName);
    // One for each file that could not be used, of the folders read so far.
    QStringList warnings() const;

private:
    mutable QMutex lock_;
    std::map<QString, std::unique_ptr<const MarketNames>> folders_;
};

// The folder holding the vipdoc/ a day file lies under; empty for none.
QString marketFolderOf(const QString &dayFileName);
