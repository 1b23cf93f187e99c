#include "fileanalysis.h"

#include "log/displaylog.h"
#include "log/textsurface.h"

namespace {

QStringList linesOf(const StringSurface &surface)
{
    QStringList lines = surface.plainText().split(u'\n');
    lines.removeLast(); // every appended line ends with a break
    return lines;
}

} // namespace

FileAnalysis analyseFields(const TenFields &fields, const QString &stockCode, int traceflag, const QDate &lineDate)
{
    fpenv::reset();
    const AnalysisInput input{fields.ma5, fields.ma60, fields.close1, stockCode, lineDate};
    StringSurface surface;
    DisplayLog log(surface, traceflag);
    BandAnalysis analysis;
    FileAnalysis result;
    if (analysis.decide(input, log, result.labels) == Verdict::Predicted) {
        result.mode = analysis.mode;
        try {
            analysis.predict(input, result.labels, log);
            result.outcome = FileAnalysis::Outcome::Predicted;
        } catch (const FpError &error) {
            result.outcome = FileAnalysis::Outcome::Fault;
            result.faultText = error.message();
        }
    }
    result.lines = linesOf(surface);
    return result;
}
