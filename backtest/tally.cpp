/*
 * Keeps the running counts of one group of days. A day is counted by its kind and its trade, if it
 * has one, separately by outcome, so a prediction needs both calls. Groups are joined by adding
 * the counts and appending the returns.
 */
#include "tally.h"

void Tally::addDay(const DaySignal &signal)
{
    ++days;
    switch (signal.kind) {
    case DayKind::NotWorth:
        ++notWorth;
        break;
    case DayKind::Error:
        ++errors;
        break;
    case DayKind::Inverted:
        ++inverted;
        break;
    case DayKind::Prediction:
        ++predictions;
        break;
    }
}

void Tally::addTrade(const Trade &trade)
{
    switch (trade.outcome) {
    // Unfilled and open trades return early, so rows held and returns come from closed trades
    // only.
    case Outcome::Unfilled:
        ++unfilled;
        return;
    case Outcome::Open:
        ++open;
        return;
    case Outcome::Reached:
        ++reached;
        break;
    case Outcome::Expired:
        ++expired;
        break;
    }
    rowsHeld += trade.rowsHeld();
    // A closed trade entered at a price of 0 has no gain, so returns can be shorter than closed().
    if (const std::optional<Extended> gain = trade.gain())
        returns.push_back(double(*gain));
}

void Tally::merge(const Tally &other)
{
    days += other.days;
    notWorth += other.notWorth;
    errors += other.errors;
    inverted += other.inverted;
    predictions += other.predictions;
    unfilled += other.unfilled;
    reached += other.reached;
    expired += other.expired;
    open += other.open;
    rowsHeld += other.rowsHeld;
    // The single returns are kept because a median cannot be worked out from the medians of the
    // parts.
    returns.insert(returns.end(), other.returns.begin(), other.returns.end());
}
