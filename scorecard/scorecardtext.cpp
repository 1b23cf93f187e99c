/*
 * Puts the summary together from a finished Scorecard: the counts, the predictions' own rate and
 * mean return, and the backtest's beside them. The two means come in different units, the
 * predictions' in whole hundredths of a per cent and the backtest's as fractions, so they go
 * through percentText() and percent() respectively. A figure that does not exist is shown as
 * "none".
 */
#include "scorecardtext.h"

#include "scorecardcsv.h"

#include "backtest/statistics.h"
#include "bars/bar.h"
#include "events/exrightsevent.h"

#include <QCoreApplication>

namespace {

// Gives the free functions here a tr() and a translation context without a QObject.
struct ScorecardText
{
    Q_DECLARE_TR_FUNCTIONS(ScorecardText)
};

constexpr int kPercentDecimals = 2;

QString percent(double fraction)
{
    return QString::number(fraction * 100, 'f', kPercentDecimals) + u'%';
}

// "55.00% (95% interval 40.12% - 68.90%)", or none without a closed one.
QString rateText(std::int64_t reached, std::int64_t closed)
{
    // The division below relies on there being no interval when closed is 0.
    const std::optional<Interval> interval = wilsonInterval(reached, closed);
    if (!interval)
        return ScorecardText::tr("none");
    // All three texts go in with one arg() call, so the per cent signs they bring are not searched
    // for place markers.
    return ScorecardText::tr("%1 (95% interval %2 - %3)")
        .arg(percent(double(reached) / double(closed)), percent(interval->low), percent(interval->high));
}

QString countsText(const Scorecard &card)
{
    // Equals the sum of the six outcomes on the second line, since every line that is no duplicate
    // has one entry: 10 read with 2 duplicates leaves 8.
    const qint64 distinct = card.linesRead - card.duplicates;
    return ScorecardText::tr("Prediction lines read: %1, distinct: %2, duplicates: %3\n")
               .arg(card.linesRead)
               .arg(distinct)
               .arg(card.duplicates)
           + ScorecardText::tr("Reached %1, expired %2, unfilled %3, open %4, no data %5, unreadable %6\n")
                 .arg(card.reached())
                 .arg(card.count(Scored::Expired))
                 .arg(card.count(Scored::Unfilled))
                 .arg(card.count(Scored::Open))
                 .arg(card.count(Scored::NoData))
                 .arg(card.count(Scored::Unreadable));
}

QString ownText(const Scorecard &card)
{
    const std::optional<qint64> mean = meanReturn(card);
    return ScorecardText::tr("Your predictions: success rate %1 over %2 closed, mean return %3\n")
        .arg(rateText(card.reached(), card.closed()))
        .arg(card.closed())
        .arg(mean ? QString::fromLatin1(percentText(*mean)) + u'%' : ScorecardText::tr("none"));
}

QString ruleText(const Scorecard &card)
{
    // first is set only when at least one prediction was worked on a stock, so it tells whether
    // there was anything to compare.
    if (!card.first.isValid())
        return ScorecardText::tr("The rule's backtest: no stock to compare with\n");
    const std::optional<double> ruleMean = mean(card.rule.returns);
    return ScorecardText::tr("The rule's backtest on the same stocks, %1 to %2: success rate %3 over %4 closed, "
                             "mean return %5\n")
        .arg(card.first.toString(Qt::ISODate), card.last.toString(Qt::ISODate),
             rateText(card.rule.reached, card.rule.closed()))
        .arg(card.rule.closed())
        .arg(ruleMean ? percent(*ruleMean) : ScorecardText::tr("none"));
}

} // namespace

std::optional<qint64> meanReturn(const Scorecard &card)
{
    // Summed as integers and rounded once: 105 and 200 give 305 / 2 = 152.5, so 153, or 1.53%. A
    // closed prediction without a return is left out of both sum and count.
    qint64 sum = 0;
    qint64 count = 0;
    for (const ScoredPrediction &scored : card.predictions) {
        if (scored.returnHundredths) {
            sum += *scored.returnHundredths;
            ++count;
        }
    }
    if (count == 0)
        return std::nullopt;
    return qint64(events::roundHalfUp(sum, count));
}

QString scorecardSummary(const Scorecard &card, int horizon)
{
    return ScorecardText::tr("Scorecard of the saved predictions, orders valid for %1\n").arg(rowsText(horizon))
           + countsText(card) + ownText(card) + ruleText(card)
           + ScorecardText::tr("Success rate = reached / (reached + expired); duplicates count once.\n");
}
