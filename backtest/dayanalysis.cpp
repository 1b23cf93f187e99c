#include "dayanalysis.h"

#include "bars/fileanalysis.h"

namespace {

constexpr int kTracingOff = 0;

} // namespace

DaySignal analyseDay(const FieldWindow &window, int row, const QDate &today)
{
    TenFields fields;
    try {
        fields = window.fields();
    } catch (const FpError &error) {
        return errorSignal(row, error.message());
    }
    // The stock code only fills a text field of the prediction line.
    const FileAnalysis analysis = analyseFields(fields, QString(), kTracingOff, today);
    switch (analysis.outcome) {
    case FileAnalysis::Outcome::NotWorth:
        break;
    case FileAnalysis::Outcome::Fault:
        return errorSignal(row, analysis.faultText);
    case FileAnalysis::Outcome::Predicted:
        return pointsSignal(row, analysis.mode, analysis.labels.buyPoint, analysis.labels.sellPoint);
    }
    return notWorthSignal(row);
}
