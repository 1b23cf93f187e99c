// A scan of many files on all cores: one row per file, in the table's order.
#pragma once

#include "scanrow.h"

#include <QStringList>
#include <functional>
#include <vector>

// Called from the worker threads, with the number of files done so far.
using ScanProgress = std::function<void(qsizetype done, qsizetype total)>;

std::vector<ScanRow> scanFiles(const QStringList &files, int horizon, const events::Location &where,
                               const FiguresSource &figures = backtestFigures, const ScanProgress &progress = {});
