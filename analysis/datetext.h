// Today's local date written with the short date pattern: d/m/y runs,
// day and month names, the date separator, quoted literals, era codes.
#pragma once

#include "platform/localesettings.h"

#include <QDate>
#include <QString>

QString formatDate(const QString &pattern, const QDate &date, const FormatSettings &settings);
// A date with the short date pattern and settings currently in force.
QString dateText(const QDate &date);
// Today's local date, the same way.
QString dateText();
