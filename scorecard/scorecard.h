// The trader's saved predictions scored against the market: every
// prediction line of the history file worked on its stock's rows by the
// backtest's rules, and the backtest's own rate on the same stocks over
// the same days beside them. The history file is only read.
#pragma once

#include "scoredprediction.h"

#include "backtest/backtest.h"
#include "backtest/tally.h"
#include "events/eventslocation.h"
#include "platform/localesettings.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

struct ScorecardRequest
{
    QString historyFile;
    QStringList priceFiles; // where the codes find their rows
    int horizon = kDefaultHorizon;
    bool sameDay = false;
    events::Location eventsLocation;
    FormatSettings dateSettings; // the dates' short pattern
};

struct Scorecard
{
    QString error; // the history file could not be read
    qint64 linesRead = 0; // prediction lines, duplicates and unreadable ones included
    qint64 duplicates = 0;
    std::vector<ScoredPrediction> predictions; // distinct, in line order
    // The backtest's trades on the same stocks from the first to the last
    // day of the predictions worked on.
    Tally rule;
    QDate first;
    QDate last;
    QStringList ruleErrors; // files the backtest could not read

    qint64 count(Scored outcome) const;
    qint64 reached() const { return count(Scored::Reached); }
    qint64 closed() const { return reached() + count(Scored::Expired); }
};

Scorecard runScorecard(const ScorecardRequest &request);
