// The whole Analyse command on four texts cut from the input at line feeds:
// 5-day, 60-day, close and stock code.
//
// Each run ends in exactly one of three ways: not worth (mode 0, labels
// untouched, no prediction line); a prediction line of twelve TAB-separated
// fields (mode 1 or 2, labels and numbers that read back); or a fault with
// one of the three fault texts after the labels were decided (mode 1 or 2,
// no prediction line). Trace lines come in their fixed order and only with
// tracing on; tracing changes nothing else. The traced interval is the first
// grid level from 1 to 5 not below the close, and a run that traces the grid
// but no interval had the close above all five. No fault flag is left raised.
#include "analysis/bandanalysis.h"
#include "analysis/datetext.h"
#include "analysis/numberreading.h"
#include "analysis/numbertext.h"
#include "fuzzcheck.h"
#include "log/displaylog.h"
#include "log/textsurface.h"
#include "platform/localesettings.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

using fuzzcheck::expect;

constexpr int kPredictionFields = 12;
const QString kUntouched = QStringLiteral("untouched");
const QStringList kFaultTexts = {QStringLiteral("Invalid floating point operation"),
                                 QStringLiteral("Floating point division by zero"),
                                 QStringLiteral("Floating point overflow")};
// Trace lines of one run begin with these, in this order; a run that ends
// early has written a prefix of them.
const QStringList kTracePrefixes = {QStringLiteral("mmsss0:"), QStringLiteral("mmsss1:"), QStringLiteral("mmsss2:"),
                                    QStringLiteral("mmsss3:"), QStringLiteral("mmsss4:"), QStringLiteral("mmsss5:"),
                                    QStringLiteral("mmsss6:"), QStringLiteral("区间:"),   QStringLiteral("抛:"),
                                    QStringLiteral("买:")};

struct Outcome
{
    Verdict verdict = Verdict::NotWorth;
    std::int32_t mode = 0;
    AnalysisLabels labels{kUntouched, kUntouched};
    QStringList traceLines;
    std::optional<QString> predictionLine;
    std::optional<QString> faultText;
    std::array<Extended, BandAnalysis::kGridLevels> grid{};
    Extended lastclose = 0;
};

void expectNoFaultFlag(const char *property)
{
    expect((extended::flags() & fpflags::kFaults) == 0, property);
}

QStringList linesOf(const StringSurface &surface)
{
    QStringList lines = surface.plainText().split(u'\n');
    lines.removeLast(); // every appended line ends with a break
    return lines;
}

Outcome analyse(const AnalysisInput &input, int traceflag)
{
    fpenv::reset();
    Outcome outcome;
    StringSurface surface;
    DisplayLog log(surface, traceflag);
    BandAnalysis analysis;
    outcome.verdict = analysis.decide(input, log, outcome.labels);
    expectNoFaultFlag("decide leaves no fault flag raised");
    outcome.traceLines = linesOf(surface);
    if (outcome.verdict == Verdict::Predicted) {
        try {
            analysis.predict(input, outcome.labels, log);
            const QStringList lines = linesOf(surface);
            expect(lines.size() == outcome.traceLines.size() + 1, "predict appends exactly one line");
            outcome.predictionLine = lines.last();
        } catch (const FpError &error) {
            outcome.faultText = error.message();
            expect(linesOf(surface) == outcome.traceLines, "a fault writes no prediction line");
        }
        expectNoFaultFlag("predict leaves no fault flag raised");
    }
    outcome.mode = analysis.mode;
    outcome.grid = analysis.grid;
    outcome.lastclose = analysis.lastclose;
    return outcome;
}

void expectTraceOrder(const QStringList &lines)
{
    expect(lines.size() <= kTracePrefixes.size(), "at most ten trace lines");
    for (qsizetype i = 0; i < lines.size(); ++i)
        expect(lines[i].startsWith(kTracePrefixes[i]), "trace lines come in their fixed order");
}

// The levels from 1 up to the interval (or all five when none was found)
// that the close lies above; the interval's own level is not below it.
void expectInterval(const Outcome &outcome)
{
    constexpr qsizetype kGridTraceLines = BandAnalysis::kGridLevels;
    constexpr int kLastInterval = 5;
    if (outcome.traceLines.size() < kGridTraceLines)
        return;
    int interval = kLastInterval + 1;
    if (outcome.traceLines.size() > kGridTraceLines) {
        interval = outcome.traceLines[kGridTraceLines].mid(kTracePrefixes[kGridTraceLines].size()).toInt();
        expect(interval >= 1 && interval <= kLastInterval, "the interval lies from 1 to 5");
        expect(!(outcome.lastclose > outcome.grid[interval]), "the close is not above its interval's level");
    }
    for (int j = 1; j < interval; ++j)
        expect(outcome.lastclose > outcome.grid[j], "the interval is the first level not below the close");
}

// A rounded point: reads back to a value whose text it is; below 1E13 it is
// a whole number or one with one or two decimals, no trailing zero.
Extended expectPointText(const QString &text)
{
    static const QRegularExpression kHundredths(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]?[1-9])?$"));
    Extended value = 0;
    try {
        value = readNumber(text, u'.');
    } catch (const ReadingError &) {
        expect(false, "a point's text reads back");
    }
    expectNoFaultFlag("reading a point back leaves no fault flag raised");
    expect(numberText(value, u'.') == text, "a point's text is the text of its value");
    if (std::fabs(value) < 1e13L)
        expect(kHundredths.match(text).hasMatch(), "a point below 1E13 shows at most two decimals");
    return value;
}

void expectPredictionLine(const QString &line, const Outcome &outcome, const AnalysisInput &input,
                          const QStringList &dates)
{
    const QStringList fields = line.split(u'\t');
    expect(fields.size() == kPredictionFields, "the prediction line has twelve fields");
    expect(fields[0] == QStringLiteral("预测"), "field 1 is the prediction word");
    expect(dates.contains(fields[1]), "field 2 is today's date");
    expect(fields[2] == QStringLiteral("模式:") + QString::number(outcome.mode), "field 3 is the mode");
    expect(fields[3] == input.stockCode, "field 4 is the stock code");
    expect(fields[4] == QStringLiteral("买点") && fields[5] == outcome.labels.buyPoint, "fields 5, 6: buy point");
    expect(fields[6] == QStringLiteral("卖点") && fields[7] == outcome.labels.sellPoint, "fields 7, 8: sell point");
    expect(fields[8] == QStringLiteral("震幅"), "field 9 is the amplitude word");
    expectPointText(fields[9]);
    expect(fields[10] == QStringLiteral("差价"), "field 11 is the price difference word");
    expectPointText(fields[11]);
}

void expectOneOutcome(const Outcome &outcome, const AnalysisInput &input, const QStringList &dates)
{
    expectTraceOrder(outcome.traceLines);
    expectInterval(outcome);
    if (outcome.verdict == Verdict::NotWorth) {
        expect(outcome.mode == 0, "not worth sets mode 0");
        expect(outcome.labels.buyPoint == kUntouched && outcome.labels.sellPoint == kUntouched,
               "not worth leaves the labels as they were");
        expect(!outcome.predictionLine && !outcome.faultText, "not worth writes no prediction line");
        return;
    }
    expect(outcome.mode == 1 || outcome.mode == 2, "a decided run has mode 1 or 2");
    expect(outcome.traceLines.size() == 0 || outcome.traceLines.size() == kTracePrefixes.size(),
           "a decided run traces all ten lines or none");
    const Extended buy = expectPointText(outcome.labels.buyPoint);
    const Extended sell = expectPointText(outcome.labels.sellPoint);
    expect(outcome.predictionLine.has_value() != outcome.faultText.has_value(),
           "a decided run ends in a prediction line or a fault, not both");
    // The amplitude divides by the buy point: 0 / 0 is invalid, x / 0 a division by zero.
    if (buy == 0)
        expect(outcome.faultText == kFaultTexts[sell == 0 ? 0 : 1], "a zero buy point ends in its fault");
    if (outcome.faultText)
        expect(kFaultTexts.contains(*outcome.faultText), "a fault carries one of the three fault texts");
    else
        expectPredictionLine(*outcome.predictionLine, outcome, input, dates);
}

AnalysisInput inputFrom(const QByteArray &bytes)
{
    QStringList texts;
    for (const QByteArray &piece : bytes.split('\n'))
        texts << QString::fromUtf8(piece);
    while (texts.size() < 4)
        texts << QString();
    // A one-line field holds no break, and a TAB in the code would make the
    // line's fields uncountable.
    QString code = texts[3];
    code.remove(u'\t').remove(u'\r');
    return {texts[0], texts[1], texts[2], code};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    localesettings::setCurrent(FormatSettings::defaults());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const AnalysisInput input =
        inputFrom(QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    const QString dateBefore = dateText();
    const Outcome quiet = analyse(input, 0);
    const Outcome traced = analyse(input, 1);
    const QStringList dates = {dateBefore, dateText()}; // the day may turn during the run

    expect(quiet.traceLines.isEmpty(), "no trace lines while tracing is off");
    expectOneOutcome(quiet, input, dates);
    expectOneOutcome(traced, input, dates);
    expect(quiet.verdict == traced.verdict && quiet.mode == traced.mode &&
               quiet.labels.buyPoint == traced.labels.buyPoint &&
               quiet.labels.sellPoint == traced.labels.sellPoint && quiet.faultText == traced.faultText,
           "tracing changes nothing but the trace lines");
    expect(quiet.predictionLine.has_value() == traced.predictionLine.has_value(),
           "tracing does not decide whether a prediction line is written");
    return 0;
}
