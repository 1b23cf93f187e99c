// An events file that cannot be used: the message names the file, the line
// and what is wrong. It fails the stock whose prices it adjusts, alone.
#pragma once

#include "platform/failure.h"

#include <QCoreApplication>
#include <QString>

class EventsFileError : public Failure
{
    Q_DECLARE_TR_FUNCTIONS(EventsFileError)

public:
    EventsFileError(const QString &fileName, qint64 line, const QString &problem);
    // Not of one line: the file cannot be read.
    EventsFileError(const QString &fileName, const QString &problem);
    // Of one record of a binary file (gbbq), counted from 1.
    static EventsFileError inRecord(const QString &fileName, qint64 record, const QString &problem);

private:
    explicit EventsFileError(const QString &message);
};
