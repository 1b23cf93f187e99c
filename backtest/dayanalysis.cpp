/*
 * Turns one window of fields into a day signal: input, verdict, then figures. Faults thrown while
 * reading the input or working out the figures become error signals, so one bad day does not end
 * the backtest.
 */
#include "dayanalysis.h"

#include "analysis/bandanalysis.h"

namespace {

// Tracing off and no prediction line wanted.
class SilentSink : public AnalysisSink
{
public:
    bool tracing() const override { return false; }
    void mylog(const QString &) override {}
    void mylog2(const QString &) override {}
};

} // namespace

DaySignal analyseDay(const FieldWindow &window, int row)
{
    AnalysisInput input;
    try {
        input = window.analysisInput();
    } catch (const FpError &error) {
        return errorSignal(row, error.message());
    }
    // A fresh environment, as the click starts from.
    fpenv::reset();
    BandAnalysis analysis;
    SilentSink silent;
    AnalysisLabels labels;
    if (analysis.decide(input, silent, labels) == Verdict::NotWorth)
        return notWorthSignal(row);
    // Called only for its faults; the points come from the labels that decide filled.
    try {
        analysis.figures();
    } catch (const FpError &error) {
        return errorSignal(row, error.message());
    }
    return pointsSignal(row, analysis.mode, labels.buyPoint, labels.sellPoint);
}
