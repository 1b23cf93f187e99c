// A portfolio run as a front asks for it: the rules with the lists of
// positions and horizons, the dates traded, a split date and the
// benchmark's file. The command and the window refuse the same requests
// with the same words before any file is read.
#pragma once

#include "portfoliorun.h"

#include <QDate>
#include <QString>
#include <vector>

struct PortfolioRequest
{
    PortfolioRules rules; // positions and horizon: the lists' first
    std::vector<int> positions;
    std::vector<int> horizons;
    QDate from; // null: the whole history
    QDate to;
    QDate split;           // null: no split
    QString benchmarkFile; // empty: none
    bool sweepAsked = false; // a sweep even of one combination
    bool firstRun = true;    // the run of the first combination and its report

    bool sweeps() const { return sweepAsked || positions.size() > 1 || horizons.size() > 1 || split.isValid(); }
};

// Why the request cannot run, or empty.
QString portfolioRefusal(const PortfolioRequest &request);
