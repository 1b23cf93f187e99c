// The scan's rows as text: aligned columns for a terminal (headers in the
// user's language, wide characters counted twice), or CSV (UTF-8, English
// header row, "." decimals, per cent figures without the sign).
#pragma once

#include "scanrow.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The table's column headings in the user's language, and one row's cells
// as the terminal shows them (an error row's figures empty).
QStringList scanHeadings();
QStringList scanCells(const ScanRow &row);
QString scanTable(const std::vector<ScanRow> &rows);
QByteArray scanCsv(const std::vector<ScanRow> &rows);
