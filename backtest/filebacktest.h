// The backtest of a price file. Every row with 59 rows before it is the
// evening of a day s: the ten fields of the file cut after s go through the
// Analyse command, tracing off, exactly as typed into the window, and its
// buy and sell points are read back from the label texts.
#pragma once

#include "backtest.h"

#include "events/eventslocation.h"

#include <QByteArray>
#include <QString>

// Both throw BarFileError. A day file's events are looked for where says.
BacktestResult backtestFile(const QString &fileName, int horizon, const events::Location &where);
BacktestResult backtestBytes(const QByteArray &bytes, const QString &fileName, int horizon,
                             const events::Location &where);
