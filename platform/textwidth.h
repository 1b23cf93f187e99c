// Columns of text in a terminal: Chinese characters take two columns, so
// tables of Chinese headings line up only when padded by columns, not by
// characters.
#pragma once

#include <QString>

namespace textwidth {

// The terminal columns the text takes.
qsizetype columns(const QString &text);
// Padded with blanks to at least the given columns.
QString leftJustified(const QString &text, qsizetype width);
QString rightJustified(const QString &text, qsizetype width);

} // namespace textwidth
