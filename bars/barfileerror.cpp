#include "barfileerror.h"

#include <QCoreApplication>

BarFileError::BarFileError(const QString &fileName, qint64 line, const QString &problem)
    : Failure(QStringLiteral("\"%1\", line %2: %3").arg(fileName).arg(line).arg(problem)), line_(line)
{
}

BarFileError::BarFileError(const QString &fileName, const QString &problem)
    : Failure(QStringLiteral("\"%1\": %2").arg(fileName, problem))
{
}

BarFileError::BarFileError(const QString &fileName, Record record, const QString &problem)
    : Failure(QCoreApplication::translate("DayFile", "\"%1\", record %2: %3").arg(fileName).arg(record.number).arg(problem)),
      line_(record.number)
{
}
