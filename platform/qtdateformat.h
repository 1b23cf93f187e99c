// Qt's CLDR date formats rewritten into the date pattern codes the date
// text understands, so that it writes what Qt itself would write.
#pragma once

#include <QChar>
#include <QString>

// Literal text that the date text would read as a code is quoted; a "/" is
// quoted when the date separator is something else.
QString fromQtDateFormat(const QString &format, QChar dateSeparator);
