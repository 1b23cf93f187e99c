// Today's local date written with the short date pattern: d/m/y runs,
// day and month names, the date separator, quoted literals, era codes.
#pragma once

#include "platform/localesettings.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

// A piece of a date pattern: a quoted literal's text, or a run of one
// character repeated exactly (a code such as "yyyy", or other text).
struct DatePatternPart
{
    bool literal = false;
    QStringView text; // within the pattern
};

QList<DatePatternPart> datePatternParts(QStringView pattern);

QString formatDate(const QString &pattern, const QDate &date, const FormatSettings &settings);
// A date with the short date pattern and settings currently in force.
QString dateText(const QDate &date);
// Today's local date, the same way.
QString dateText();
