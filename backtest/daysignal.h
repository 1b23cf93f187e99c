// What the Analyse command said on the evening of one day: not worth, a
// fault, or a buy and a sell point. Points that leave no room for a trade
// (buy not below sell) make the day inverted.
#pragma once

#include "platform/fpenv.h"

#include <QString>

enum class DayKind { NotWorth, Error, Inverted, Prediction };

struct DaySignal
{
    int row = 0; // the day's index among the file's rows
    DayKind kind = DayKind::NotWorth;
    int mode = 0;        // 1 or 2 on a prediction or an inverted day, else 0
    QString errorText;   // the fault's text, for DayKind::Error
    Extended buyPoint = 0;
    Extended sellPoint = 0;
    QString buyText; // the labels' texts the points were read from
    QString sellText;
};

DaySignal notWorthSignal(int row);
// The fault's mode is not known: the command's outcome does not carry it.
DaySignal errorSignal(int row, const QString &errorText);
// The label texts are read back as numbers with the separator in force,
// the one they were written with.
DaySignal pointsSignal(int row, int mode, const QString &buyText, const QString &sellText);
