// A price file's stock code and the ten fields of its last day.
#pragma once

#include "fieldwindow.h"

#include <QByteArray>
#include <QString>

struct PriceFile
{
    QString stockCode;
    TenFields fields;
};

// Throws BarFileError; an average whose arithmetic faults is an error of
// the file's last line.
PriceFile loadPriceFile(const QString &fileName);
PriceFile loadPriceBytes(const QByteArray &bytes, const QString &fileName);
