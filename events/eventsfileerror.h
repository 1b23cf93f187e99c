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
};
