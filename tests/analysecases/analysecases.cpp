/*
 * Makes reproducible random inputs for the band analysis and boils each run down to one line of
 * text. A seed and an index fix the engine, which picks one of four kinds of input: plausible
 * prices, gaps near a deciding bound, numbers of extreme size, or prices with one broken field.
 * Running a case passes the input through the verdict and, where that allows, the prediction, then
 * joins input, labels, log lines, fault text and exact bit patterns into the record. The draws
 * come from one engine in sequence, so adding or reordering a draw changes the cases.
 */
#include "analysecases.h"

#include "log/displaylog.h"
#include "log/textsurface.h"
#include "platform/extended.h"

#include <QStringList>

#include <array>
#include <random>

namespace analysecases {

namespace {

using Engine = std::mt19937_64;

constexpr std::uint64_t kMaxCloseCents = 100000; // closes up to 1000.00
constexpr int kCentDecimals = 2;
constexpr int kMilliDecimals = 3;
constexpr int kMicroDecimals = 6;
constexpr std::int64_t kMicrosPerCent = 10000;
constexpr std::int64_t kPercent = 100;
constexpr std::int64_t kRatioBoundsPercent[] = {2, 4}; // the verdict's and the mode's
constexpr std::int64_t kBoundaryNudges = 5;            // -2 .. +2 millionths around a bound
// The largest number of 19 digits is below 2^64, so the digits alone fit a 64-bit significand.
constexpr int kMaxMantissaDigits = 19;
constexpr std::uint64_t kMaxExponent = 5000; // beyond both ends of the extended range
constexpr int kMaxGarbageLength = 12;
const QString kGarbageAlphabet = QStringLiteral(" 0123456789.+-eE,x");
constexpr std::uint64_t kStockCodes = 1000000;
constexpr int kStockCodeDigits = 6;
const QString kRecordSeparator = QStringLiteral(" | ");
const QString kDatePlaceholder = QStringLiteral("<date>");
constexpr int kDateField = 1;

// Gives 0 to bound - 1; the bound must not be 0. The engine's output is fixed by the C++ standard
// while that of the library's distributions is not, so the plain remainder gives the same cases
// with each standard library.
std::uint64_t below(Engine &engine, std::uint64_t bound)
{
    return engine() % bound;
}

std::int64_t signedBelow(Engine &engine, std::int64_t bound)
{
    return static_cast<std::int64_t>(below(engine, static_cast<std::uint64_t>(bound)));
}

// value / 10^decimals in plain notation.
QString fixedText(std::int64_t value, int decimals)
{
    // The sign comes off first, so that the padding zeros go between it and the digits.
    const bool negative = value < 0;
    QString digits = QString::number(negative ? -value : value);
    if (decimals > 0) {
        // One digit more than the decimals keeps a zero before the point: 5 with two decimals
        // becomes 005, then 0.05.
        digits = digits.rightJustified(decimals + 1, u'0');
        digits.insert(digits.size() - decimals, u'.');
    }
    return negative ? u'-' + digits : digits;
}

// Trading prices: a close in cents, the 60-day average within 10% of it and
// the 5-day average from 10% below to 30% above that.
AnalysisInput tradingCase(Engine &engine)
{
    // Starts at 1 so that the close is never zero.
    const std::int64_t closeCents = 1 + signedBelow(engine, kMaxCloseCents);
    // A cent is 10 thousandths, so closeCents read as thousandths is 10% of the close. For 10.00
    // this gives 10000 - 1000 to 10000 + 1000, an average of 9.000 to 11.000.
    const std::int64_t ma60Millis = closeCents * 10 + signedBelow(engine, 2 * closeCents + 1) - closeCents;
    // Draws from a span of 40% and takes 10% off: an average of 10.000 gives 9.000 to 13.000.
    const std::int64_t ma5Millis = ma60Millis + signedBelow(engine, ma60Millis * 4 / 10 + 1) - ma60Millis / 10;
    return {fixedText(ma5Millis, kMilliDecimals), fixedText(ma60Millis, kMilliDecimals),
            fixedText(closeCents, kCentDecimals), QString()};
}

// A gap of just about 2% or 4% of the close: the comparisons that decide the
// verdict and the mode.
AnalysisInput boundaryCase(Engine &engine)
{
    const std::int64_t closeMicros = (1 + signedBelow(engine, kMaxCloseCents)) * kMicrosPerCent;
    const std::int64_t ma60Micros = closeMicros + signedBelow(engine, closeMicros / 5 + 1) - closeMicros / 10;
    const std::int64_t bound = kRatioBoundsPercent[below(engine, std::size(kRatioBoundsPercent))];
    const std::int64_t nudge = signedBelow(engine, kBoundaryNudges) - kBoundaryNudges / 2;
    // For a close of 10.00 and the 2% bound the gap is 200000 millionths, moved by -2 to +2. The
    // close is a whole number of cents, so the division by 100 leaves no remainder and the nudge
    // alone decides the side.
    const std::int64_t ma5Micros = ma60Micros + closeMicros * bound / kPercent + nudge;
    return {fixedText(ma5Micros, kMicroDecimals), fixedText(ma60Micros, kMicroDecimals),
            fixedText(closeMicros, kMicroDecimals), QString()};
}

// Any sign, up to 19 digits, a decimal point anywhere and an exponent from
// far below the denormals to far above overflow.
QString wideNumberText(Engine &engine)
{
    const int digitCount = 1 + static_cast<int>(below(engine, kMaxMantissaDigits));
    QString text;
    for (int i = 0; i < digitCount; ++i)
        text += QChar(u'0' + static_cast<char16_t>(below(engine, 10)));
    // The point may land before the first digit or after the last. It goes in before the exponent
    // is added, so it stays among the digits.
    text.insert(static_cast<qsizetype>(below(engine, digitCount + 1)), u'.');
    // Half of the texts get an exponent, and half of those a negative one, of 0 to 4999 in size.
    if (below(engine, 2) == 0) {
        text += below(engine, 2) == 0 ? QStringLiteral("E-") : QStringLiteral("E");
        text += QString::number(below(engine, kMaxExponent));
    }
    return below(engine, 8) == 0 ? u'-' + text : text;
}

AnalysisInput wideCase(Engine &engine)
{
    AnalysisInput input;
    input.ma5Text = wideNumberText(engine);
    input.ma60Text = wideNumberText(engine);
    input.closeText = wideNumberText(engine);
    return input;
}

QString garbageText(Engine &engine)
{
    // A length of 0 is possible, so a field can also be left empty.
    const int length = static_cast<int>(below(engine, kMaxGarbageLength + 1));
    QString text;
    for (int i = 0; i < length; ++i)
        text += kGarbageAlphabet[static_cast<qsizetype>(below(engine, kGarbageAlphabet.size()))];
    return text;
}

// Trading prices with one field typed wrong.
AnalysisInput garbageCase(Engine &engine)
{
    AnalysisInput input = tradingCase(engine);
    // The right side of an assignment is evaluated first since C++17, so the garbage is drawn
    // before the field that receives it.
    QString *fields[] = {&input.ma5Text, &input.ma60Text, &input.closeText};
    *fields[below(engine, std::size(fields))] = garbageText(engine);
    return input;
}

// As the x87 stores it: sign and exponent, then the 64-bit significand.
QString bitPattern(Extended value)
{
    // Fixed widths of 4 and 16 hex digits make each value 20 characters long. Unlike decimal text,
    // the bits also tell apart values that differ in the last place or in the sign of a zero.
    const extended::Bits bits = extended::bitsOf(value);
    return QStringLiteral("%1%2")
        .arg(bits.signExponent, 4, 16, QChar(u'0'))
        .arg(bits.significand, 16, 16, QChar(u'0'));
}

QString bitPatterns(const BandAnalysis &analysis)
{
    QStringList patterns;
    for (Extended value : {analysis.ma5, analysis.ma60, analysis.lastclose, analysis.gap, analysis.subgap,
                           analysis.selllevel, analysis.buylevel})
        patterns << bitPattern(value);
    for (Extended level : analysis.grid)
        patterns << bitPattern(level);
    return patterns.join(u' ');
}

QStringList linesWithoutDate(const StringSurface &surface, Outcome outcome)
{
    QStringList lines = surface.plainText().split(u'\n');
    lines.removeLast(); // every appended line ends with a break
    if (outcome == Outcome::Predicted) {
        // The prediction is the last line logged, with its fields separated by tabs. Without the
        // placeholder the same case would give another record on another day.
        QStringList fields = lines.last().split(u'\t');
        fields[kDateField] = kDatePlaceholder; // the only field that depends on the day
        lines.last() = fields.join(u'\t');
    }
    return lines;
}

} // namespace

// Each case gets an engine of its own, so it can be repeated from seed and index alone, without
// running the cases before it.
AnalysisInput randomCase(std::uint64_t seed, std::uint64_t index)
{
    constexpr int kHalf = 32; // seed_seq takes 32-bit words
    std::seed_seq seeds{seed, seed >> kHalf, index, index >> kHalf};
    Engine engine(seeds);
    AnalysisInput input;
    // Out of ten cases, on average four are trading prices, two boundary, three wide and one
    // garbage.
    switch (below(engine, 10)) {
    case 0: case 1: case 2: case 3: input = tradingCase(engine); break;
    case 4: case 5: input = boundaryCase(engine); break;
    case 6: case 7: case 8: input = wideCase(engine); break;
    default: input = garbageCase(engine); break;
    }
    // Must follow the switch, which assigns the whole input and would overwrite the code. Short
    // numbers are padded: 42 becomes 000042.
    input.stockCode = QString::number(below(engine, kStockCodes)).rightJustified(kStockCodeDigits, u'0');
    return input;
}

CaseResult runCase(const AnalysisInput &input)
{
    // Comes before any calculation, so that a case doesn't depend on the floating-point state left
    // by the one before.
    fpenv::reset();
    StringSurface surface;
    const int traceflag = 1;
    DisplayLog log(surface, traceflag);
    BandAnalysis analysis;
    AnalysisLabels labels;
    CaseResult result;
    QString faultText;
    // The prediction runs only after a verdict that allows it; otherwise the outcome keeps its
    // initial value and the fault text stays empty.
    if (analysis.decide(input, log, labels) == Verdict::Predicted) {
        try {
            analysis.predict(input, labels, log);
            result.outcome = Outcome::Predicted;
        } catch (const FpError &error) {
            // The lines logged before the fault remain on the surface and enter the record, with
            // the date left as it is.
            result.outcome = Outcome::Fault;
            faultText = error.message();
        }
    }
    result.mode = analysis.mode;
    // The order of the fields is the record's format, so a change here makes new records differ
    // from stored ones.
    const QStringList fields = {input.ma5Text,
                                input.ma60Text,
                                input.closeText,
                                input.stockCode,
                                QString::number(analysis.mode),
                                labels.buyPoint,
                                labels.sellPoint,
                                linesWithoutDate(surface, result.outcome).join(kRecordSeparator),
                                faultText,
                                bitPatterns(analysis)};
    result.record = fields.join(kRecordSeparator);
    return result;
}

} // namespace analysecases
