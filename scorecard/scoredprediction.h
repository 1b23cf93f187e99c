// What became of one saved prediction on its stock's rows.
#pragma once

#include "predictionline.h"

#include <QDate>
#include <QString>
#include <optional>

enum class Scored { Reached, Expired, Unfilled, Open, NoData, Unreadable };

struct ScoredPrediction
{
    Prediction prediction;
    Scored outcome = Scored::NoData;
    QString fileName; // the price file it was worked on; empty without one
    QDate entryDate;  // invalid when never bought
    Extended entryPrice = 0;
    QDate exitDate; // invalid unless reached or expired
    Extended exitPrice = 0;
    // The return in hundredths of a per cent, exact and rounded half up;
    // reached and expired only.
    std::optional<qint64> returnHundredths;
    QString note; // English, for the CSV
};
