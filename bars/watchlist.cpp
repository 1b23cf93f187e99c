#include "watchlist.h"

#include "barfileerror.h"
#include "barparser.h"
#include "filesinparallel.h"
#include "pricefile.h"

#include <new>

namespace {

const QString kNotWorth = QStringLiteral("不值得做");
const QChar kFieldSeparator = u'\t';

// A failed file's error goes under the stock code the file gave, if it got
// that far, else under the one its name gives.
void fail(WatchResult &result, const BarFileError &error)
{
    if (!error.stockCode().isEmpty())
        result.stockCode = error.stockCode();
    if (result.stockCode.isEmpty())
        result.stockCode = stockCodeFromFileName(result.fileName);
    result.readError = error.message();
    fpenv::reset();
}

WatchResult analyseFile(const QString &fileName, int traceflag, const events::Location &where,
                        const PriceFileLoader &load)
{
    // The control word and the fault flags belong to each thread.
    fpenv::reset();
    WatchResult result;
    result.fileName = fileName;
    try {
        const PriceFile file = load(fileName, where);
        result.stockCode = file.stockCode;
        result.analysis = analyseFields(file.fields, file.stockCode, traceflag);
    } catch (const BarFileError &error) {
        fail(result, error);
    } catch (const std::bad_alloc &) {
        // One file too large for memory fails alone; the others go on.
        fail(result, BarFileError::outOfMemory(fileName));
    }
    return result;
}

} // namespace

std::vector<WatchResult> analyseWatchList(const QStringList &files, int traceflag, const events::Location &where,
                                          const WatchProgress &progress, const PriceFileLoader &load)
{
    return filesinparallel::mapped<WatchResult>(
        files, [&](const QString &fileName) { return analyseFile(fileName, traceflag, where, load); }, progress);
}

QStringList resultLines(const WatchResult &result)
{
    if (!result.readError.isEmpty())
        return {result.stockCode + kFieldSeparator + result.readError};
    QStringList lines = result.analysis.lines;
    switch (result.analysis.outcome) {
    case FileAnalysis::Outcome::Predicted:
        break;
    case FileAnalysis::Outcome::NotWorth:
        lines << result.stockCode + kFieldSeparator + kNotWorth;
        break;
    case FileAnalysis::Outcome::Fault:
        lines << result.stockCode + kFieldSeparator + result.analysis.faultText;
        break;
    }
    return lines;
}
