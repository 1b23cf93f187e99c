// The portfolio's counted settings, each with its default and the values
// taken, for every front alike: the preferences, the command's options and
// the portfolio window read them against the same rows and refuse a value
// outside them with the same words.
#pragma once

#include "account/account.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

struct CountBound
{
    int lowest;
    int byDefault;
    int highest;
    // What a value refused needed, in context PortfolioBounds: "%1" is the
    // lowest, "%2" the highest. A list, such as a sweep takes; null when none is.
    const char *need;
    const char *listNeed;

    constexpr bool takes(int value) const { return value >= lowest && value <= highest; }
};

namespace portfoliobounds {

// Stocks held at most.
constexpr CountBound kPositions{
    1, 5, 1000, QT_TRANSLATE_NOOP("PortfolioBounds", "a whole number of stocks from %1 to %2"),
    QT_TRANSLATE_NOOP("PortfolioBounds", "whole numbers of stocks from %1 to %2, separated by commas")};
// Rows after a prediction that its order stays valid.
constexpr CountBound kHorizon{
    1, AccountRules::kDefaultHorizon, 1000, QT_TRANSLATE_NOOP("PortfolioBounds", "a whole number of rows from %1 to %2"),
    QT_TRANSLATE_NOOP("PortfolioBounds", "whole numbers of rows from %1 to %2, separated by commas")};
// Closed predictions a stock needs in its track record to be bought.
constexpr CountBound kMinimumTrades{
    0, 20, 100000, QT_TRANSLATE_NOOP("PortfolioBounds", "a whole number of trades from %1 to %2"), nullptr};

// What a refused value needed, in the user's language.
QString need(const CountBound &bound);
QString listNeed(const CountBound &bound);
// A whole number within the bound; false, value untouched, for anything else.
bool readCount(const QString &text, const CountBound &bound, int &value);
// Numbers within the bound separated by commas ("1,3,5"); false, values
// untouched, for anything else.
bool readCountList(const QString &text, const CountBound &bound, std::vector<int> &values);

} // namespace portfoliobounds
