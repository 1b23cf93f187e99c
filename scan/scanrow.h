// One file of a scan: what the analyse command gives for its last day,
// the latest ex-rights gap among its last 60 rows, and the figures of its
// backtest.
#pragma once

#include "backtestfigures.h"

#include "events/eventslocation.h"
#include "bars/instrumentclass.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

struct ScanRow
{
    enum class Kind { Prediction, NotWorth, Fault, Error };

    QString fileName;
    QString market; // of a day file; else empty
    QString code;
    // A day file's from its market folder's name file; a text export's
    // from its first line.
    QString name;
    InstrumentClass instrumentClass = InstrumentClass::None; // of a day file
    QString initials; // the pinyin initials of a day file's name
    QString industry; // of a day file
    bool speciallyTreated = false; // ST, *ST, ... at the start of the name
    QDate lastDate;
    QString lastClose;
    Kind kind = Kind::Error;
    QString verdict; // 不值得做, 模式1, 模式2, the fault or the file's error
    // "." as the decimal point; on a prediction only.
    QString buyPoint;
    QString sellPoint;
    QString amplitude; // 震幅
    QString spread;    // 差价
    QString aboveBuy;  // per cent the last close lies above the buy point
    QDate exRightsGap;
    std::optional<BacktestFigures> backtest;
    QString error; // the file's error, when it could not be read
};

// The backtest figures of a file with horizon, a day file's events where
// they are looked for; throws BarFileError.
using FiguresSource =
    std::function<BacktestFigures(const QString &fileName, int horizon, const events::Location &where)>;

BacktestFigures backtestFigures(const QString &fileName, int horizon, const events::Location &where);
ScanRow scanFile(const QString &fileName, int horizon, const events::Location &where,
                 const FiguresSource &figures = backtestFigures);
