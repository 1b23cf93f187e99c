// The day-file reader on any bytes, under the name of a market's file with
// 1/100 or 1/1000 yuan prices (the first byte chooses it).
//
// Either the whole records read as rows, in record order, each with a date
// that exists and comes after the one before, low <= open, close <= high,
// prices written with exactly the scale's decimals and valued as the number
// reading values those texts; or reading fails with an error naming a
// record of the file. Never a crash, and no fault flag is left raised.
#include "analysis/numberreading.h"
#include "bars/barfileerror.h"
#include "bars/barreader.h"
#include "bars/dayfile.h"
#include "bars/exrights.h"
#include "fuzzcheck.h"
#include "platform/localesettings.h"

#include <QByteArray>
#include <cstdint>
#include <cstring>

namespace {

using fuzzcheck::expect;

constexpr std::size_t kValueBytes = 10; // an extended real without padding
const QStringList kFileNames = {QStringLiteral("sh600000.day"), QStringLiteral("sh510300.day"),
                                QStringLiteral("sz159919.day"), QStringLiteral("bj830799.day")};

bool readsAs(const QString &text, Extended value)
{
    try {
        const Extended expected = readNumber(text, u'.');
        return std::memcmp(&expected, &value, kValueBytes) == 0;
    } catch (const ReadingError &) {
        return false;
    }
}

bool hasDecimals(const QString &text, int decimals)
{
    const qsizetype point = text.indexOf(u'.');
    return point > 0 && text.size() - point - 1 == decimals;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    localesettings::setCurrent(FormatSettings::defaults());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    fpenv::reset();
    const QString fileName = kFileNames[data[0] % kFileNames.size()];
    const int decimals = dayfile::priceDecimals(dayfile::marketCodeOf(fileName));
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const qint64 records = dayfile::wholeRecords(bytes.size());
    qint64 previousRecord = 0;
    QDate previousDate;
    std::vector<exrights::PriceRow> rows;
    try {
        const QString code = barreader::readBytes(bytes, fileName, [&](const Bar &bar) {
            expect(bar.line == previousRecord + 1, "rows come one per record, in order");
            previousRecord = bar.line;
            expect(bar.date.isValid() && (!previousDate.isValid() || bar.date > previousDate),
                   "a row's date exists and comes after the one before");
            previousDate = bar.date;
            for (const QString &price : {bar.open, bar.high, bar.low, bar.close})
                expect(hasDecimals(price, decimals), "a price has exactly the scale's decimals");
            expect(readsAs(bar.open, bar.openValue) && readsAs(bar.high, bar.highValue)
                       && readsAs(bar.low, bar.lowValue) && readsAs(bar.close, bar.closeValue)
                       && readsAs(bar.volume, bar.volumeValue),
                   "a row's values are what the number reading gives for its texts");
            expect(bar.lowValue <= bar.openValue && bar.openValue <= bar.highValue && bar.lowValue <= bar.closeValue
                       && bar.closeValue <= bar.highValue,
                   "open and close lie within low and high");
            rows.push_back({bar.date, exrights::ticks(bar.openValue), exrights::ticks(bar.closeValue)});
        });
        expect(previousRecord == records && records >= kRowsNeeded, "every whole record is a row, 60 at least");
        expect(code == dayfile::marketCodeOf(fileName).code, "the code is the file name's");
        for (const qsizetype gap : exrights::gapRows(dayfile::marketCodeOf(fileName), rows))
            expect(gap >= 1 && gap < qsizetype(rows.size()), "a gap is a row with one before it");
    } catch (const BarFileError &error) {
        expect(error.line() >= 0 && error.line() <= records
                   && error.message().contains(QStringLiteral(", record %1: ").arg(error.line())),
               "an error names a record of the file");
    }
    expect((extended::flags() & fpflags::kFaults) == 0, "reading leaves no fault flag raised");
    return 0;
}
