/*
 * Builds the messages for ex-rights files that cannot be used, placing the problem at a line, at a
 * record or in the file as a whole.
 */
#include "eventsfileerror.h"

EventsFileError::EventsFileError(const QString &fileName, qint64 line, const QString &problem)
    : Failure(tr("ex-rights file \"%1\", line %2: %3").arg(fileName).arg(line).arg(problem))
{
}

EventsFileError::EventsFileError(const QString &fileName, const QString &problem)
    : Failure(tr("ex-rights file \"%1\": %2").arg(fileName, problem))
{
}

EventsFileError::EventsFileError(const QString &message) : Failure(message) {}

// A named function because a constructor for records would take the same parameter types as the
// one for lines.
EventsFileError EventsFileError::inRecord(const QString &fileName, qint64 record, const QString &problem)
{
    return EventsFileError(tr("ex-rights file \"%1\", record %2: %3").arg(fileName).arg(record).arg(problem));
}
