// A portfolio run as the window asks for it, worked off the GUI thread:
// the market's files read once, the run of the first combination with its
// report, and with lists or a split date the sweep over every combination,
// as the portfolio command does. The caller may stop it at any time: the
// work ends soon after, at the next file read or between combinations.
#pragma once

#include "portfolio/portfolioinput.h"
#include "portfolio/portfolioreport.h"
#include "portfolio/portfoliosweep.h"

#include <QDate>
#include <QException>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct PortfolioRequest
{
    PortfolioRules rules; // positions and horizon: the lists' first
    std::vector<int> positions;
    std::vector<int> horizons;
    QDate from; // null: the whole history
    QDate to;
    QDate split; // null: no split
    QString benchmarkFile; // empty: none

    bool sweeps() const { return positions.size() > 1 || horizons.size() > 1 || split.isValid(); }
};

struct PortfolioOutcome
{
    PortfolioRules rules; // of the run of the first combination
    std::vector<PortfolioStock> stocks; // rows only of those traded
    PortfolioResult result; // no days when nothing could be traded
    PortfolioReport report;
    bool withBenchmark = false;
    std::vector<SweepLine> sweep; // empty unless the request sweeps
    QStringList errors;           // of the files that could not be read
    QStringList warnings;         // of the name and industry files that could not be used
    QString problem;              // why there is no result
};

// Thrown out of the work when the caller stops it.
class PortfolioStopped : public QException
{
public:
    void raise() const override { throw *this; }
    PortfolioStopped *clone() const override { return new PortfolioStopped(*this); }
};

struct PortfolioControl
{
    // Files read and in all, from the working threads.
    std::function<void(qsizetype done, qsizetype total)> progress;
    std::function<bool()> stopped;
};

// files: the folder's price files, index files among them. Throws
// PortfolioStopped.
PortfolioOutcome workPortfolio(const QStringList &files, const PortfolioRequest &request,
                               const PortfolioControl &control);
