// Where a day file's events file lies: a CSV named like the day file
// (sh600000.day: sh600000.csv) in the folder the user names, else in xdxr/
// beside the vipdoc/ folder the day file lies under, else in xdxr/ inside a
// folder named on the command line that holds the day file. Each front
// works its Location out where its work starts and passes it along.
#pragma once

#include "exrightsevent.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace events {

struct Location
{
    QString folder;            // --ex-rights FOLDER; empty: looked for
    QStringList marketFolders; // folders named on the command line

    bool operator==(const Location &other) const
    {
        return folder == other.folder && marketFolders == other.marketFolders;
    }
};

// A day file's events file and its bytes; no file name when it has none.
struct EventsSource
{
    QString fileName;
    QByteArray bytes;
};

// Throws EventsFileError when the file is there but cannot be read.
EventsSource eventsSourceOf(const QString &dayFileName, const Location &where);
// The events of a day file in date order; none when it has no events file.
// Throws EventsFileError.
std::vector<Event> eventsOf(const EventsSource &source);
std::vector<Event> eventsOf(const QString &dayFileName, const Location &where);

} // namespace events
