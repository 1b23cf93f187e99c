// Where a day file's events file lies: a CSV named like the day file
// (sh600000.day: sh600000.csv) in the folder the user names (or the stock's
// records in the gbbq file named instead), else in xdxr/ beside the vipdoc/
// folder the day file lies under, else in xdxr/ inside a folder named on the
// command line that holds the day file, else the stock's records in
// T0002/hq_cache/gbbq beside that vipdoc/ (see gbbqfile.h). Each front works
// its Location out where its work starts and passes it along.
#pragma once

#include "exrightsevent.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace events {

struct StockRecords;

struct Location
{
    QString folder;            // --ex-rights FOLDER or gbbq file; empty: looked for
    QStringList marketFolders; // folders named on the command line

    bool operator==(const Location &other) const
    {
        return folder == other.folder && marketFolders == other.marketFolders;
    }
};

// A day file's events file and its bytes; no file name when it has none.
// From a gbbq file: the stock's records, and as bytes the same events
// written as an events file (what the cache's key takes).
struct EventsSource
{
    QString fileName;
    QByteArray bytes;
    std::shared_ptr<const StockRecords> records;
};

// Throws EventsFileError when the file is there but cannot be read.
EventsSource eventsSourceOf(const QString &dayFileName, const Location &where);
// A CSV events file's bytes; throws EventsFileError when it cannot be read.
EventsSource readEventsFile(const QString &fileName);
// The events of a day file in date order; none when it has no events file.
// Throws EventsFileError.
std::vector<Event> eventsOf(const EventsSource &source);
std::vector<Event> eventsOf(const QString &dayFileName, const Location &where);

} // namespace events
