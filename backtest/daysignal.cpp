/*
 * Builds the day signals by outcome; fields not set here keep the defaults of DaySignal.
 */
#include "daysignal.h"

#include "analysis/numberreading.h"

DaySignal notWorthSignal(int row)
{
    DaySignal signal;
    signal.row = row;
    return signal;
}

DaySignal errorSignal(int row, const QString &errorText)
{
    DaySignal signal;
    signal.row = row;
    signal.kind = DayKind::Error;
    signal.errorText = errorText;
    return signal;
}

DaySignal pointsSignal(int row, int mode, const QString &buyText, const QString &sellText)
{
    DaySignal signal;
    signal.row = row;
    signal.mode = mode;
    signal.buyPoint = readNumber(buyText);
    signal.sellPoint = readNumber(sellText);
    signal.buyText = buyText;
    signal.sellText = sellText;
    // The buy point must lie strictly below the sell point: 10.20 and 10.50 make a prediction,
    // 10.20 and 10.20 count as inverted.
    signal.kind = signal.buyPoint < signal.sellPoint ? DayKind::Prediction : DayKind::Inverted;
    return signal;
}
