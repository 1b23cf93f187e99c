/*
 * Runs the band analysis on one set of fields and packs what comes out into a single result. The
 * decision step fills the labels and settles whether the prediction runs at all; both steps report
 * through a collector that appends straight to the result's lines.
 */
#include "fileanalysis.h"

namespace {

// The lines the analysis reports, in order; trace lines pass as the
// window's display log passes them, only while the flag is exactly 1.
class LineCollector : public AnalysisSink
{
public:
    LineCollector(QStringList &lines, int traceflag) : lines_(lines), traceflag_(traceflag) {}

    bool tracing() const override { return traceflag_ == 1; }
    void mylog(const QString &line) override
    {
        if (tracing())
            lines_.append(line);
    }
    void mylog2(const QString &line) override { lines_.append(line); }

private:
    QStringList &lines_;
    int traceflag_;
};

} // namespace

FileAnalysis analyseFields(const TenFields &fields, const QString &stockCode, int traceflag, const QDate &lineDate)
{
    fpenv::reset();
    const AnalysisInput input{fields.ma5, fields.ma60, fields.close1, stockCode, lineDate};
    BandAnalysis analysis;
    FileAnalysis result;
    LineCollector log(result.lines, traceflag);
    if (analysis.decide(input, log, result.labels) == Verdict::Predicted) {
        // Copied before predict runs, so that a result whose arithmetic faults carries the mode
        // too.
        result.mode = analysis.mode;
        try {
            analysis.predict(input, result.labels, log);
            result.outcome = FileAnalysis::Outcome::Predicted;
        } catch (const FpError &error) {
            // Labels and lines written before the throw stay in the result beside the fault text.
            result.outcome = FileAnalysis::Outcome::Fault;
            result.faultText = error.message();
        }
    }
    return result;
}
