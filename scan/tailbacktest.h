// A day file's backtest figures carried forward when records were only
// appended. A day's analysis needs its 60 rows, its trade the next horizon
// rows, and whether an ex-rights gap spoils it rows within both: once
// horizon rows follow it, nothing later changes what it counts. So the
// figures of those settled days are kept, and the days after them are
// worked out again from the rows they need. The returns are added in trade
// order either way, so the mean is the very one of the whole backtest.
#pragma once

#include "backtestfigures.h"
#include "eveningscache.h"

#include "events/eventslocation.h"

#include <QByteArrayView>
#include <QString>

struct TailState
{
    qint64 records = 0; // whole records the figures cover
    qint64 settled = 0; // days before it have horizon rows after them
    BacktestFigures settledFigures;
    BacktestFigures figures; // all days
};

// records: the file's whole records, of which from covered the first
// from.records unchanged; from = {} works out every day. Events from
// a source that changed need from = {}. Throws BarFileError as the reader
// does for the records it reads. With from = {} and evenings given, the
// file's evenings with the horizon (eveningscache.h) come with it.
TailState continueBacktest(QByteArrayView records, const QString &fileName, int horizon, const TailState &from,
                           const events::EventsSource &source = {}, FileEvenings *evenings = nullptr);
