// A price file's stock code and the ten fields of its last day.
#pragma once

#include "fieldwindow.h"

#include "events/eventslocation.h"

#include <QByteArray>
#include <QDate>
#include <QString>

struct PriceFile
{
    QString stockCode;
    TenFields fields;
    QDate lastDate;
    QString lastClose; // as the file writes it
    // A day file of an A share: the latest ex-rights gap between two of the
    // last 60 rows, which the averages mix; else invalid.
    QDate exRightsGap;
};

// Throws BarFileError; an average whose arithmetic faults is an error of
// the file's last line. Of a day file only the last 60 records are read,
// its events where looks for them.
PriceFile readPriceFile(const QString &fileName, const events::Location &where);
// The same, and an ex-rights gap is posted as a read note.
PriceFile loadPriceFile(const QString &fileName, const events::Location &where);
PriceFile loadPriceBytes(const QByteArray &bytes, const QString &fileName, const events::Location &where);
