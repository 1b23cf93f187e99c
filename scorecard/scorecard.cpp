/*
 * Builds one Scorecard in three steps: the history's lines become predictions, these are grouped
 * by price file and worked, and the backtest then runs on the files that gave a result. The order
 * matters, as each step chooses its predictions by the outcome the step before left on them. An
 * unreadable history ends the run after the first step, while a price file that fails only leaves
 * a note or an entry in ruleErrors.
 */
#include "scorecard.h"

#include "historylines.h"
#include "stockhistory.h"

#include "backtest/batch.h"
#include "bars/dayfile.h"
#include "platform/ansicodec.h"
#include "platform/failure.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>

namespace {

// The price files by market and code; a file whose name gives no market
// under an empty one. The first file of a code wins.
class PriceFileIndex
{
public:
    explicit PriceFileIndex(const QStringList &files)
    {
        for (const QString &file : files) {
            const dayfile::MarketCode stock = dayfile::marketCodeOf(file);
            files_.insert(key(stock.market, stock.code), file);
            if (!stock.market.isEmpty())
                anyMarket_.insert(stock.code, file);
        }
    }

    // The code's file in its market, else a file of the code with no
    // market; a code whose market is not known takes any market's.
    QString find(const Prediction &prediction) const
    {
        QString file = files_.value(key(prediction.market, prediction.code));
        if (file.isEmpty())
            file = files_.value(key(QString(), prediction.code));
        // Only a code without a market may take any market's file; one known as sh never gets the
        // sz file of the same digits.
        if (file.isEmpty() && prediction.market.isEmpty())
            file = anyMarket_.value(prediction.code);
        return file;
    }

private:
    // "sh:600000" for a file with a market, ":600000" for one without.
    static QString key(const QString &market, const QString &code) { return market + u':' + code; }

    QHash<QString, QString> files_;
    QHash<QString, QString> anyMarket_;
};

// Line number and mode are left out, so the same orders saved under another mode count as a
// duplicate. Points are compared as text: 10.5 and 10.50 are two predictions.
QString duplicateKey(const Prediction &p)
{
    return p.date.toString(Qt::ISODate) + u'\t' + p.market + p.code + u'\t' + p.buyText + u'\t' + p.sellText;
}

// The prediction lines of the history, each distinct one once.
void readPredictions(const ScorecardRequest &request, Scorecard &card)
{
    QSet<QString> seen;
    // A line cut short by the reader is passed over without being counted. Unreadable prediction
    // lines skip the duplicate check, so each of them keeps its own row.
    card.error = historylines::read(request.historyFile, [&](qint64 line, const QByteArray &bytes, bool whole) {
        if (!whole)
            return;
        std::optional<Prediction> prediction =
            readPredictionLine(ansicodec::decode(bytes), line, request.dateSettings);
        if (!prediction)
            return;
        ++card.linesRead;
        if (prediction->problem.isEmpty()) {
            const QString key = duplicateKey(*prediction);
            if (seen.contains(key)) {
                ++card.duplicates;
                return;
            }
            seen.insert(key);
        }
        ScoredPrediction scored;
        scored.prediction = std::move(*prediction);
        // NoData also serves as "still to be worked": workPredictions() takes up just these.
        scored.outcome = scored.prediction.problem.isEmpty() ? Scored::NoData : Scored::Unreadable;
        scored.note = scored.prediction.problem;
        card.predictions.push_back(std::move(scored));
    });
}

// Every readable prediction worked on its stock's file, each file read once.
void workPredictions(const ScorecardRequest &request, Scorecard &card)
{
    const PriceFileIndex index(request.priceFiles);
    // Holds pointers into card.predictions, so that vector must not grow or shrink until the loops
    // below are done.
    std::map<QString, std::vector<ScoredPrediction *>> byFile;
    for (ScoredPrediction &scored : card.predictions) {
        if (scored.outcome != Scored::NoData)
            continue;
        const QString file = index.find(scored.prediction);
        if (file.isEmpty())
            scored.note = QStringLiteral("no price file for the code");
        else
            byFile[file].push_back(&scored);
    }
    for (const auto &[file, predictions] : byFile) {
        try {
            const StockHistory stock = readStockHistory(file, request.eventsLocation);
            // Replaces the whole entry; workPrediction() copies the prediction into its result, so
            // nothing read from the line is lost.
            for (ScoredPrediction *scored : predictions)
                *scored = workPrediction(stock, scored->prediction, request.horizon, request.sameDay);
        } catch (const Failure &failure) {
            // The outcome stays NoData, which also keeps the file out of rateRule(). The other
            // files are still worked.
            for (ScoredPrediction *scored : predictions) {
                scored->fileName = file;
                scored->note = failure.message();
            }
        }
    }
}

// The backtest on the stocks the predictions were worked on, its trades
// counted from the first to the last day of those predictions.
void rateRule(const ScorecardRequest &request, Scorecard &card)
{
    QStringList files;
    // This loop must finish first, since the callback below compares each trade with the final
    // first and last day.
    for (const ScoredPrediction &scored : card.predictions) {
        if (scored.outcome == Scored::NoData || scored.outcome == Scored::Unreadable)
            continue;
        if (!files.contains(scored.fileName))
            files << scored.fileName;
        const QDate date = scored.prediction.date;
        card.first = card.first.isValid() ? std::min(card.first, date) : date;
        card.last = card.last.isValid() ? std::max(card.last, date) : date;
    }
    backtestFiles(files, request.horizon, request.eventsLocation, [&](const FileBacktest &file) {
        if (!file.error.isEmpty()) {
            card.ruleErrors << file.error;
            return;
        }
        for (const Trade &trade : file.result.trades) {
            // A trade is dated by its signal row, not its entry, because a prediction's date is
            // likewise the day its orders were given. Both end days count.
            const QDate day = file.result.rows[std::size_t(trade.signalRow)].date;
            if (day >= card.first && day <= card.last)
                card.rule.addTrade(trade);
        }
    });
}

} // namespace

qint64 Scorecard::count(Scored outcome) const
{
    return std::count_if(predictions.begin(), predictions.end(),
                         [outcome](const ScoredPrediction &scored) { return scored.outcome == outcome; });
}

Scorecard runScorecard(const ScorecardRequest &request)
{
    Scorecard card;
    readPredictions(request, card);
    if (!card.error.isEmpty())
        return card;
    workPredictions(request, card);
    rateRule(request, card);
    return card;
}
