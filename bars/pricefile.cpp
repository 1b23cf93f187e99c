#include "pricefile.h"

#include "barfileerror.h"
#include "barreader.h"
#include "exrights.h"
#include "readnotes.h"

#include <vector>

namespace {

QDate latestGap(const QString &fileName, const std::vector<exrights::PriceRow> &rows)
{
    const std::vector<qsizetype> gaps = exrights::gapRows(dayfile::marketCodeOf(fileName), rows);
    return gaps.empty() ? QDate() : rows[gaps.back()].date;
}

template <typename Read>
PriceFile load(const QString &fileName, Read read)
{
    FieldWindow window;
    qint64 lastLine = 0;
    PriceFile file;
    // Only day files hold unadjusted prices.
    const bool dayFile = dayfile::isDayFile(fileName);
    std::vector<exrights::PriceRow> lastRows;
    file.stockCode = read([&](const Bar &bar) {
        window.add(bar);
        lastLine = bar.line;
        file.lastDate = bar.date;
        file.lastClose = bar.close;
        if (!dayFile)
            return;
        if (lastRows.size() == kRowsNeeded)
            lastRows.erase(lastRows.begin());
        lastRows.push_back({bar.date, exrights::ticks(bar.openValue), exrights::ticks(bar.closeValue)});
    });
    try {
        file.fields = window.fields();
    } catch (const FpError &error) {
        throw BarFileError(fileName, lastLine,
                           PriceFileError::tr("the averages cannot be computed: %1").arg(error.message()),
                           file.stockCode);
    }
    if (dayFile)
        file.exRightsGap = latestGap(fileName, lastRows);
    return file;
}

PriceFile posted(PriceFile file, const QString &fileName)
{
    if (file.exRightsGap.isValid())
        readnotes::post(exrights::gapWarning(fileName, file.exRightsGap));
    return file;
}

} // namespace

PriceFile readPriceFile(const QString &fileName)
{
    return load(fileName, [&](const BarSink &sink) { return barreader::readFileTail(fileName, sink, kRowsNeeded); });
}

PriceFile loadPriceFile(const QString &fileName)
{
    return posted(readPriceFile(fileName), fileName);
}

PriceFile loadPriceBytes(const QByteArray &bytes, const QString &fileName)
{
    return posted(load(fileName, [&](const BarSink &sink) { return barreader::readBytes(bytes, fileName, sink); }),
                  fileName);
}
