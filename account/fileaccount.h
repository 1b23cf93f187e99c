// The account of a price file: its rows with the Analyse command's signal
// of each evening, the very signals the backtest follows. Prices come from
// the file's texts and the points from their label texts, as whole
// ten-thousandths of a yuan; a text with more decimals is rounded half up.
// A day file brings its events (events/eventslocation.h) and the price gaps
// none of them explains.
#pragma once

#include "account.h"

#include "backtest/dailyprices.h"
#include "backtest/daysignal.h"
#include "events/eventslocation.h"
#include "events/exrightsevent.h"

#include <QByteArray>
#include <QString>

// Throws BarFileError. where: where a day file's events are looked for.
AccountInput accountInputOfFile(const QString &fileName, const events::Location &where);

// A file read once for both the account and the backtest: the account's
// input, the rows' values the backtest follows a prediction on, the
// signals of the days that predict, and the events placed on the rows.
// Without evenings no day is analysed: no prediction, firstRow 0.
struct AnalysedFile
{
    AccountInput input;
    std::vector<DailyPrices> prices;
    std::vector<DaySignal> predictions;
    events::PlacedEvents placed;
};

// An event placed on a day file's rows, in the account's units.
ExRights exRightsOf(const events::AppliedEvent &applied, int decimals);

// A predicting day's points as the account reads them from its labels.
Points pointsOf(const DaySignal &day);

// Both throw BarFileError; bytes are the file's as read.
AnalysedFile analysedFile(const QString &fileName, bool evenings, const events::Location &where);
AnalysedFile analysedBytes(const QByteArray &bytes, const QString &fileName, bool evenings,
                           const events::Location &where);

// Throws BarFileError.
AccountResult simulateFile(const QString &fileName, const AccountRules &rules, const events::Location &where);
