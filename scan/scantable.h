// The scan's rows as text: aligned columns for a terminal (headers in the
// user's language, wide characters counted twice), or CSV (UTF-8, English
// header row, "." decimals, per cent figures without the sign).
#pragma once

#include "scanrow.h"

#include <QByteArray>
#include <QString>
#include <vector>

QString scanTable(const std::vector<ScanRow> &rows);
QByteArray scanCsv(const std::vector<ScanRow> &rows);
