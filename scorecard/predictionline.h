// A prediction line as the Analyse command writes it into the display log
// and a save keeps it in the history: twelve TAB-separated fields, 预测, the
// date, 模式:N, the stock code, 买点, the buy point, 卖点, the sell point,
// 震幅, the amplitude, 差价, the price difference.
#pragma once

#include "platform/fpenv.h"
#include "platform/localesettings.h"

#include <QDate>
#include <QString>
#include <optional>

struct Prediction
{
    qint64 line = 0; // in the history file, from 1
    QDate date;
    QString market; // sh, sz, bj; from the code's first digit unless written
    QString code;   // six digits
    int mode = 0;
    QString buyText; // the points as written, "." as the decimal point
    QString sellText;
    Extended buyPoint = 0;
    Extended sellPoint = 0;
    // Why the line cannot be worked on (English, for the CSV); empty when it can.
    QString problem;
};

// None for a line that is no prediction line (trace lines, the trader's
// notes); a prediction line whose date, code or points do not read comes
// with its problem.
std::optional<Prediction> readPredictionLine(const QString &text, qint64 line, const FormatSettings &settings);

// The market of a bare six-digit code by its first digit: 6 and 9 sh; 0, 2
// and 3 sz; 4 and 8 bj; else none.
QString marketOfCode(const QString &code);
