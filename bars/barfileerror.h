// A price file that cannot be used: the message names the file, the line
// and what is wrong with it.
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
    BarFileError(const QString &fileName, qint64 line, const QString &problem);
    // Before any line was read: the file cannot be opened or is no file.
    BarFileError(const QString &fileName, const QString &problem);

    qint64 line() const noexcept { return line_; }

private:
    qint64 line_ = 0;
};
