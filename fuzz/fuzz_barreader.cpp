// The price-file reader on any bytes, as a CSV file or an export.
//
// Either the bytes read as rows, and then every row's values are what the
// number reading gives for its texts, and the ten fields of the last day
// are texts the window reads back as numbers, on which the Analyse command
// ends in not worth, a prediction line or a fault; or reading fails with an
// error naming a line of the file. Never a crash, and no fault flag is
// left raised.
#include "analysis/numberreading.h"
#include "bars/barfileerror.h"
#include "bars/barreader.h"
#include "bars/fieldwindow.h"
#include "bars/fileanalysis.h"
#include "fuzzcheck.h"
#include "platform/localesettings.h"

#include <QByteArray>
#include <cstdint>
#include <cstring>

namespace {

using fuzzcheck::expect;

constexpr std::size_t kValueBytes = 10; // an extended real without padding
const QString kFileName = QStringLiteral("SH600006.csv");

void expectNoFaultFlag(const char *property)
{
    expect((extended::flags() & fpflags::kFaults) == 0, property);
}

bool readsAs(const QString &text, Extended value)
{
    try {
        const Extended expected = readNumber(text, u'.');
        return std::memcmp(&expected, &value, kValueBytes) == 0;
    } catch (const ReadingError &) {
        return false;
    }
}

void expectRowValues(const Bar &bar)
{
    expect(bar.date.isValid(), "a row has a date that exists");
    expect(readsAs(bar.open, bar.openValue) && readsAs(bar.high, bar.highValue) && readsAs(bar.low, bar.lowValue)
               && readsAs(bar.close, bar.closeValue) && readsAs(bar.volume, bar.volumeValue),
           "a row's values are what the number reading gives for its texts");
    expect(bar.lowValue <= bar.closeValue && bar.closeValue <= bar.highValue, "a close lies within low and high");
}

bool readsBack(const QString &text)
{
    try {
        readNumber(text);
        return true;
    } catch (const ReadingError &) {
        return false;
    }
}

void expectAccepted(const TenFields &fields, const QString &code)
{
    expect(readsBack(fields.ma5) && readsBack(fields.ma20) && readsBack(fields.ma60) && readsBack(fields.close1)
               && readsBack(fields.close2) && readsBack(fields.close3),
           "the averages and closes read back as numbers");
    const FileAnalysis result = analyseFields(fields, code, 1);
    switch (result.outcome) {
    case FileAnalysis::Outcome::Predicted:
        expect(!result.lines.isEmpty() && result.lines.last().count(u'\t') == 11,
               "a prediction ends in a line of twelve fields");
        break;
    case FileAnalysis::Outcome::Fault:
        expect(!result.faultText.isEmpty(), "a fault has its text");
        break;
    case FileAnalysis::Outcome::NotWorth:
        break;
    }
    expectNoFaultFlag("the analysis leaves no fault flag raised");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    localesettings::setCurrent(FormatSettings::defaults());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fpenv::reset();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    FieldWindow window;
    qint64 previousLine = 0;
    try {
        const QString code = barreader::readBytes(bytes, kFileName, [&](const Bar &bar) {
            expect(bar.line > previousLine, "rows come in the order of their lines");
            previousLine = bar.line;
            expectRowValues(bar);
            window.add(bar);
        });
        expectNoFaultFlag("reading leaves no fault flag raised");
        expect(window.ready(), "a file that reads has enough rows");
        expect(!code.isEmpty() && !code.contains(u'\t'), "the stock code is one field");
        TenFields fields;
        try {
            fields = window.fields();
        } catch (const FpError &) {
            expectNoFaultFlag("a faulting average leaves no fault flag raised");
            return 0;
        }
        expectAccepted(fields, code);
    } catch (const BarFileError &error) {
        expectNoFaultFlag("a failed reading leaves no fault flag raised");
        expect(error.line() >= 1 && error.message().contains(QStringLiteral(", line %1: ").arg(error.line())),
               "an error names its line");
    }
    return 0;
}
