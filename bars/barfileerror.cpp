/*
 * Words the message for a price file that failed and passes it to Failure, while the line and the
 * stock code are kept apart for callers.
 */
#include "barfileerror.h"

#include <QCoreApplication>

BarFileError::BarFileError(const QString &fileName, qint64 line, const QString &problem, QString stockCode)
    : Failure(PriceFileError::tr("\"%1\", line %2: %3").arg(fileName).arg(line).arg(problem)), line_(line),
      stockCode_(std::move(stockCode))
{
}

// Leaves line_ at 0, which no real line has, as lines count from 1.
BarFileError::BarFileError(const QString &fileName, const QString &problem, QString stockCode)
    : Failure(PriceFileError::tr("\"%1\": %2").arg(fileName, problem)), stockCode_(std::move(stockCode))
{
}

BarFileError BarFileError::outOfMemory(const QString &fileName)
{
    return BarFileError(fileName, PriceFileError::tr("out of memory"));
}

// The record number is stored as the line, so line() returns it for a binary file; the stock code
// stays empty.
BarFileError::BarFileError(const QString &fileName, Record record, const QString &problem)
    : Failure(PriceFileError::tr("\"%1\", record %2: %3").arg(fileName).arg(record.number).arg(problem)),
      line_(record.number)
{
}
