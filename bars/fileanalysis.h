// The Analyse command on a price file's ten fields, without a window: the
// same decision, points and lines that a click on 分析 gives after the
// fields were filled.
#pragma once

#include "fieldwindow.h"

#include "analysis/bandanalysis.h"

#include <QString>
#include <QStringList>

struct FileAnalysis
{
    enum class Outcome { NotWorth, Fault, Predicted };

    Outcome outcome = Outcome::NotWorth;
    AnalysisLabels labels; // on Fault and Predicted
    std::int32_t mode = 0; // 1 or 2 on Fault and Predicted
    QString faultText;     // on Fault
    // What the analysis reported, in order: trace lines (while tracing)
    // and, on Predicted, the prediction line last.
    QStringList lines;
};

// Starts from a fresh floating-point environment, as the click does. The
// prediction line carries lineDate, or today's date when it is unset.
FileAnalysis analyseFields(const TenFields &fields, const QString &stockCode, int traceflag,
                           const QDate &lineDate = QDate());
