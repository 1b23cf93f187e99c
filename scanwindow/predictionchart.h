// The chart of a saved prediction from the scorecard: its stock's rows
// around the prediction as the file writes them (as the scorecard worked
// them), its buy and sell points as lines over its valid rows, stepping
// where an ex-date scaled them, the valid rows shaded, and the entry and
// exit of a closed one marked as the backtest's trades are.
#pragma once

#include "charts/candlechart.h"

#include "backtest/backtest.h"
#include "scorecard/predictionmarks.h"
#include "scorecard/scoredprediction.h"

#include <QString>

// A prediction chosen in the scorecard with the rules it was scored by.
struct ChartedPrediction
{
    ScoredPrediction scored;
    int horizon = kDefaultHorizon;
    bool sameDay = false;
};

// unadjusted: the file's rows and the events placed on them, as
// backtestFile gives them; marks: the prediction's on those rows.
CandleChart *predictionChart(const BacktestResult &unadjusted, const ChartedPrediction &charted,
                             const PredictionMarks &marks, const MarketColours &colours = MarketColours::current());

// What the chart shows, for its accessible description.
QString predictionChartDescription(const BacktestResult &unadjusted, const ChartedPrediction &charted,
                                   const PredictionMarks &marks);
