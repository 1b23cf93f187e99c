#include "barfileerror.h"

BarFileError::BarFileError(const QString &fileName, qint64 line, const QString &problem)
    : Failure(PriceFileError::tr("\"%1\", line %2: %3").arg(fileName).arg(line).arg(problem)), line_(line)
{
}

BarFileError::BarFileError(const QString &fileName, const QString &problem)
    : Failure(PriceFileError::tr("\"%1\": %2").arg(fileName, problem))
{
}
