// The date of a saved prediction line, read back from its text: as the
// date text writes it with the short date pattern in force (a two-digit
// year is 20yy), or as 2026-12-18, 2026/12/18 or 20261218. Patterns that
// count years in eras are not read: such a line needs one of the fixed forms.
#pragma once

#include "platform/localesettings.h"

#include <QDate>
#include <QString>

// An invalid date when the text is none of these forms or no real day.
QDate readPredictionDate(const QString &text, const FormatSettings &settings);
