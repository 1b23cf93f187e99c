// The Analyse command. Reads the 5-day and 60-day averages and yesterday's
// close, judges the ratio of their gap to the close, lays a seven-level grid
// in one of two modes, finds the interval holding the close, and derives a
// buy and a sell point rounded to two decimals. Trace lines and the
// prediction line go to a sink: the display log, in the window. Steps up to
// the label texts are guarded: any failure there is the not-worth verdict.
// A fault after them leaves as FpError, with the labels already decided.
#pragma once

#include "analysissink.h"
#include "platform/fpenv.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>

struct AnalysisInput
{
    QString ma5Text;   // "5日"
    QString ma60Text;  // "60日"
    QString closeText; // "昨收盘"
    QString stockCode;
    // The prediction line's date; unset, today's local date when the line
    // is written. Asking the system for it costs more than the analysis.
    QDate lineDate = {};
};

enum class Verdict { NotWorth, Predicted };

// Label texts are set once the run gets past the not-worth tests, even when
// a fault follows.
struct AnalysisLabels
{
    QString buyPoint;
    QString sellPoint;
};

// The prediction line's two computed figures.
struct PredictionFigures
{
    double amplitude = 0; // 震幅, per cent of the buy point
    double pricediff = 0; // 差价
};

class BandAnalysis
{
public:
    static constexpr int kGridLevels = 7;

    // Guarded part; on Verdict::Predicted, labels holds the new texts.
    Verdict decide(const AnalysisInput &input, AnalysisSink &log, AnalysisLabels &labels);
    // Unguarded part: amplitude and prediction line. May throw FpError.
    void predict(const AnalysisInput &input, const AnalysisLabels &labels, AnalysisSink &log);
    // The prediction line's figures alone, for a run that writes no line:
    // the same faults as predict. Needs Verdict::Predicted.
    PredictionFigures figures() const;

    Extended ma5 = 0;
    Extended ma60 = 0;
    Extended lastclose = 0;
    Extended gap = 0;
    Extended subgap = 0;
    Extended selllevel = 0;
    Extended buylevel = 0;
    std::array<Extended, kGridLevels> grid{};
    std::int32_t mode = 0;

private:
    void layGrid(Extended ratio);
    int findInterval(AnalysisSink &log) const;
    double buypoint_ = 0;
    double sellpoint_ = 0;
};
