/*
 * Derives a buy and a sell point from two averages and the last close, or finds the trade not
 * worth doing. decide() lays a grid of price levels around ma60, finds the interval the close
 * falls in and narrows it by offsets taken from the gap between the averages. The mode and points
 * stay in members, so figures() and predict() rely on a decide() that returned Predicted. Values
 * stay extended until rounddec brings them to two decimals.
 */
#include "bandanalysis.h"

#include "datetext.h"
#include "numberreading.h"
#include "numbertext.h"
#include "rounddec.h"

#include <QStringList>

using fpenv::add;
using fpenv::div;
using fpenv::mul;
using fpenv::sub;
using fpenv::toDouble;

namespace {

// The extended reals nearest to 0.02 and 0.04, as bits.
const Extended kLowerRatioBound = extended::scaled(0xA3D70A3D70A3D70A, -69); // the gap must exceed 2% of the close
const Extended kUpperRatioBound = extended::scaled(0xA3D70A3D70A3D70A, -68); // from 4% on the wide-gap mode
constexpr int kDecimals = 2;
const Extended kPercent = 100;
const Extended kHalf = 2;    // mode steps: d / 2
const Extended kQuarter = 4; // wide-mode buy offset: d / 4
constexpr int kFirstInterval = 1;
constexpr int kLastInterval = 5; // grid[6] is never compared

const QChar kFieldSeparator = u'\t';

Extended larger(Extended a, Extended b)
{
    return a > b ? a : b;
}

Extended smaller(Extended a, Extended b)
{
    return a < b ? a : b;
}

} // namespace

Verdict BandAnalysis::decide(const AnalysisInput &input, AnalysisSink &log, AnalysisLabels &labels)
{
    try {
        ma5 = readNumber(input.ma5Text);
        ma60 = readNumber(input.ma60Text);
        lastclose = readNumber(input.closeText);
        gap = sub(ma5, ma60);
        const Extended ratio = div(gap, lastclose);
        // A ratio of exactly the bound is already refused, and so is ma5 below ma60 with a
        // positive close.
        if (!(ratio > kLowerRatioBound)) {
            mode = 0;
            return Verdict::NotWorth;
        }
        // Replaces gap by the mode's own value, so the ratio has to be taken before and selllevel
        // after this call.
        layGrid(ratio);
        // Trace texts are only written when shown; writing them touches
        // none of the arithmetic.
        if (log.tracing()) {
            for (int i = 0; i < kGridLevels; ++i)
                log.mylog(QStringLiteral("mmsss") + integerText(i) + u':' + numberText(grid[i]));
        }
        const int interval = findInterval(log);
        if (interval == 0) {
            mode = 0;
            return Verdict::NotWorth;
        }
        selllevel = add(lastclose, gap);
        if (log.tracing())
            log.mylog(QStringLiteral("抛:") + numberText(selllevel));
        buylevel = sub(lastclose, subgap);
        if (log.tracing())
            log.mylog(QStringLiteral("买:") + numberText(buylevel));
        // Takes the tighter bound on each side. With ma5 10.80, ma60 10.00 and close 10.30, gap is
        // 0.40 and subgap 0.20; the interval is 10.00 to 10.40 and the levels 10.10 and 10.70, so
        // the points are 10.10 and 10.40. The labels are written only from here on; an earlier
        // return leaves them as they were.
        buypoint_ = rounddec(kDecimals, toDouble(larger(grid[interval - 1], buylevel)));
        sellpoint_ = rounddec(kDecimals, toDouble(smaller(grid[interval], selllevel)));
        labels.buyPoint = numberText(buypoint_);
        labels.sellPoint = numberText(sellpoint_);
        return Verdict::Predicted;
    } catch (const std::exception &) {
        // Whatever went wrong before the points exist, the trader only
        // needs to know the trade is not worth doing.
        mode = 0;
        return Verdict::NotWorth;
    }
}

void BandAnalysis::layGrid(Extended ratio)
{
    const Extended d = sub(ma5, ma60);
    // Both modes step by d / 2. The wide one starts a step below ma60, the other two steps below,
    // so ma60 is grid[1] or grid[2]. In the wide mode gap is halved as well, which brings
    // selllevel closer to the close.
    if (!(ratio < kUpperRatioBound)) {
        gap = div(d, kHalf);
        subgap = div(d, kQuarter);
        grid[0] = sub(ma60, gap);
        grid[1] = ma60;
        for (int j = 2; j < kGridLevels; ++j)
            grid[j] = add(grid[j - 1], gap);
        mode = 1;
    } else {
        gap = d;
        subgap = div(d, kHalf);
        grid[2] = ma60;
        grid[1] = sub(ma60, subgap);
        grid[0] = sub(grid[1], subgap);
        for (int j = 3; j < kGridLevels; ++j)
            grid[j] = add(grid[j - 1], subgap);
        mode = 2;
    }
}

int BandAnalysis::findInterval(AnalysisSink &log) const
{
    // Finds the first level not below the close, so a close equal to a level belongs to the
    // interval under it. A close beneath grid[0] still gives 1.
    for (int j = kFirstInterval; j <= kLastInterval; ++j) {
        if (!(lastclose > grid[j])) {
            if (log.tracing())
                log.mylog(QStringLiteral("区间:") + numberText(Extended(j)));
            return j;
        }
    }
    // The close lies above grid[5], which is ma60 + 2d in the wide mode and ma60 + 1.5d in the
    // other; 0 is free to say so because intervals start at 1.
    return 0;
}

PredictionFigures BandAnalysis::figures() const
{
    // Works from the rounded points, so the figures agree with the labels shown: 10.10 and 10.40
    // give a difference of 0.30 and an amplitude of 2.97.
    const Extended buy = buypoint_;
    const Extended sell = sellpoint_;
    PredictionFigures figures;
    figures.amplitude = rounddec(kDecimals, toDouble(mul(div(sub(sell, buy), buy), kPercent)));
    figures.pricediff = rounddec(kDecimals, toDouble(sub(sell, buy)));
    return figures;
}

void BandAnalysis::predict(const AnalysisInput &input, const AnalysisLabels &labels, AnalysisSink &log)
{
    const PredictionFigures figures = this->figures();
    // Without a valid date in the input the line carries today's.
    const QDate lineDate = input.lineDate.isValid() ? input.lineDate : QDate::currentDate();
    QStringList fields;
    // The points are taken from the labels and not written anew, so the caller must pass the ones
    // decide() filled.
    fields << QStringLiteral("预测") << dateText(lineDate) << QStringLiteral("模式:") + integerText(mode)
           << input.stockCode << QStringLiteral("买点") << labels.buyPoint << QStringLiteral("卖点")
           << labels.sellPoint << QStringLiteral("震幅") << numberText(figures.amplitude)
           << QStringLiteral("差价") << numberText(figures.pricediff);
    log.mylog2(fields.join(kFieldSeparator));
}
