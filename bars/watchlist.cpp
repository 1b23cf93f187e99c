#include "watchlist.h"

#include "barfileerror.h"
#include "barparser.h"
#include "pricefile.h"

#include "log/displaylog.h"
#include "log/textsurface.h"

#include <QtConcurrent/QtConcurrentMap>

#include <atomic>

namespace {

const QString kNotWorth = QStringLiteral("不值得做");
const QChar kFieldSeparator = u'\t';

WatchResult analyseFile(const QString &fileName, int traceflag)
{
    // The control word and the fault flags belong to each thread.
    fpenv::reset();
    WatchResult result;
    result.fileName = fileName;
    try {
        const PriceFile file = loadPriceFile(fileName);
        result.stockCode = file.stockCode;
        result.analysis = analyseFields(file.fields, file.stockCode, traceflag);
    } catch (const BarFileError &error) {
        result.stockCode = stockCodeFromFileName(fileName);
        result.readError = error.message();
        fpenv::reset();
    }
    return result;
}

} // namespace

std::vector<WatchResult> analyseWatchList(const QStringList &files, int traceflag, const WatchProgress &progress)
{
    std::atomic<qsizetype> done{0};
    const qsizetype total = files.size();
    const std::function<WatchResult(const QString &)> work = [&](const QString &fileName) {
        WatchResult result = analyseFile(fileName, traceflag);
        const qsizetype count = ++done;
        if (progress)
            progress(count, total);
        return result;
    };
    const QList<WatchResult> results = QtConcurrent::blockingMapped<QList<WatchResult>>(files, work);
    return {results.begin(), results.end()};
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

QByteArray displayText(const std::vector<WatchResult> &results, int traceflag)
{
    StringSurface surface;
    DisplayLog log(surface, traceflag);
    for (const WatchResult &result : results) {
        QStringList lines = result.analysis.lines;
        const bool predicted = result.readError.isEmpty() && result.analysis.outcome == FileAnalysis::Outcome::Predicted;
        const QString prediction = predicted ? lines.takeLast() : QString();
        for (const QString &line : lines)
            log.mylog(line);
        if (predicted)
            log.mylog2(prediction);
    }
    return log.wholeText();
}
