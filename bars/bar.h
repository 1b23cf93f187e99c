// One trading day of a price file: the texts as the file writes them and
// their values, read with the program's own number reading ("." as the
// decimal point, whatever the locale).
#pragma once

#include "platform/fpenv.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>

// The window's fields need the last 60 days: fewer rows are no price file.
constexpr int kRowsNeeded = 60;

struct Bar
{
    qint64 line = 0; // where the file writes it
    QDate date;
    QString open;
    QString high;
    QString low;
    QString close;
    QString volume;
    Extended openValue = 0;
    Extended highValue = 0;
    Extended lowValue = 0;
    Extended closeValue = 0;
    Extended volumeValue = 0;
};

// A count of rows of daily bars as messages write it: "1 row", "5 rows".
inline QString rowsText(qint64 rows)
{
    return rows == 1 ? QCoreApplication::translate("PriceFileError", "1 row")
                     : QCoreApplication::translate("PriceFileError", "%1 rows").arg(rows);
}
