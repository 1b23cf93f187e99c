// A price file that cannot be used: the message names the file, the line
// and what is wrong with it.
#pragma once

#include "platform/failure.h"

#include <QString>

class BarFileError : public Failure
{
public:
    BarFileError(const QString &fileName, qint64 line, const QString &problem);
    // Before any line was read: the file cannot be opened or is no file.
    BarFileError(const QString &fileName, const QString &problem);
    // A record of a binary file, counted from 1.
    struct Record
    {
        qint64 number;
    };
    BarFileError(const QString &fileName, Record record, const QString &problem);

    qint64 line() const noexcept { return line_; }

private:
    qint64 line_ = 0;
};
