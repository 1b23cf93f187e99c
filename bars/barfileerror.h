// A price file that cannot be used: the message names the file, the line
// and what is wrong with it. It also carries the stock code when the file
// had given one before it failed.
#pragma once

#include "platform/failure.h"

#include <QCoreApplication>
#include <QString>

// The context of the texts that say what is wrong with a price file.
struct PriceFileError
{
    Q_DECLARE_TR_FUNCTIONS(PriceFileError)
};

class BarFileError : public Failure
{
public:
    BarFileError(const QString &fileName, qint64 line, const QString &problem, QString stockCode = QString());
    // Not of one line: the file cannot be opened or read, or is no file.
    BarFileError(const QString &fileName, const QString &problem, QString stockCode = QString());
    // A record of a binary file, counted from 1.
    struct Record
    {
        qint64 number;
    };
    BarFileError(const QString &fileName, Record record, const QString &problem);

    // Memory ran out while the file was read or analysed.
    static BarFileError outOfMemory(const QString &fileName);

    qint64 line() const noexcept { return line_; }
    // Empty when the file failed before it gave its code.
    const QString &stockCode() const noexcept { return stockCode_; }

private:
    qint64 line_ = 0;
    QString stockCode_;
};
