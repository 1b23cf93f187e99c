/*
 * Turns one file into one row: reads it, analyses its last day, then asks the figures source for
 * the backtest, filling the row as it goes. A BarFileError at one stage keeps what the earlier
 * stages filled in, and the fields still empty decide how the row is marked. The default source
 * runs the whole backtest and reduces its summary to the figures.
 */
#include "scanrow.h"

#include "backtest/filebacktest.h"
#include "bars/barfileerror.h"
#include "bars/dayfile.h"
#include "bars/fileanalysis.h"
#include "bars/pricefile.h"

#include "analysis/numberreading.h"
#include "platform/ansicodec.h"
#include "platform/localesettings.h"

#include <QFile>

namespace {

constexpr int kTracingOff = 0;
constexpr int kPercentDecimals = 2;
// The prediction line's fields after 震幅 and after 差价.
constexpr int kAmplitudeField = 9;
constexpr int kSpreadField = 11;
const QString kNotWorth = QStringLiteral("不值得做");

// A number as the window shows it, with "." as its decimal point.
QString withPoint(const QString &text)
{
    return QString(text).replace(localesettings::current().decimalSeparator, u'.');
}

// A text export starts with the code, the name and the period.
QString exportName(const QString &fileName, const QString &code)
{
    if (dayfile::isDayFile(fileName))
        return QString();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The second word counts as the name only when the first equals the code already read from the
    // file; with any other first line the name stays empty.
    const QStringList words = ansicodec::decode(file.readLine(4096).trimmed()).split(u' ', Qt::SkipEmptyParts);
    return words.size() > 1 && words.first() == code ? words[1] : QString();
}

// Needs row.lastClose set beforehand, for the distance to the buy point. Only a prediction gets
// past the switch, so the other outcomes leave the price fields empty.
void takeAnalysis(ScanRow &row, const FileAnalysis &analysis)
{
    switch (analysis.outcome) {
    case FileAnalysis::Outcome::NotWorth:
        row.kind = ScanRow::Kind::NotWorth;
        row.verdict = kNotWorth;
        return;
    case FileAnalysis::Outcome::Fault:
        row.kind = ScanRow::Kind::Fault;
        row.verdict = analysis.faultText;
        return;
    case FileAnalysis::Outcome::Predicted:
        break;
    }
    row.kind = ScanRow::Kind::Prediction;
    row.verdict = QStringLiteral("模式%1").arg(analysis.mode);
    row.buyPoint = withPoint(analysis.labels.buyPoint);
    row.sellPoint = withPoint(analysis.labels.sellPoint);
    // Fields count from 0, and value() gives an empty text for an index past the end, so a short
    // line leaves the amplitude or spread blank. There must be at least one line.
    const QStringList line = analysis.lines.last().split(u'\t');
    row.amplitude = withPoint(line.value(kAmplitudeField));
    row.spread = withPoint(line.value(kSpreadField));
    const double buy = fpenv::toDouble(readNumber(row.buyPoint, u'.'));
    const double close = fpenv::toDouble(readNumber(row.lastClose, u'.'));
    // A close of 10.50 over a buy point of 10.00 gives 5.00; a close below it gives a negative
    // figure. A buy point that is not positive leaves the cell empty, which also avoids dividing
    // by zero.
    if (buy > 0)
        row.aboveBuy = QString::number((close / buy - 1) * 100, 'f', kPercentDecimals);
}

} // namespace

BacktestFigures backtestFigures(const QString &fileName, int horizon, const events::Location &where)
{
    return figuresOf(backtestFile(fileName, horizon, where).summary);
}

ScanRow scanFile(const QString &fileName, int horizon, const events::Location &where, const FiguresSource &figures)
{
    fpenv::reset();
    ScanRow row;
    row.fileName = fileName;
    const dayfile::MarketCode stock = dayfile::isDayFile(fileName) ? dayfile::marketCodeOf(fileName)
                                                                   : dayfile::MarketCode{QString(), QString()};
    row.market = stock.market;
    row.instrumentClass = instrumentClassOf(stock);
    try {
        const PriceFile file = readPriceFile(fileName, where);
        row.code = file.stockCode;
        row.name = exportName(fileName, file.stockCode);
        row.lastDate = file.lastDate;
        row.lastClose = file.lastClose;
        row.exRightsGap = file.exRightsGap;
        takeAnalysis(row, analyseFields(file.fields, file.stockCode, kTracingOff));
        row.backtest = figures(fileName, horizon, where);
    } catch (const BarFileError &error) {
        // Still empty when reading the file itself failed; the code then comes from the file name.
        if (row.code.isEmpty())
            row.code = stockCodeFromFileName(fileName);
        row.error = error.message();
        // An empty verdict means the analysis was not reached or not finished. If only the figures
        // failed, the row keeps its kind and verdict, has no backtest, and carries the message in
        // error alone.
        if (row.verdict.isEmpty()) {
            row.kind = ScanRow::Kind::Error;
            row.verdict = error.message();
        }
        fpenv::reset();
    }
    return row;
}
