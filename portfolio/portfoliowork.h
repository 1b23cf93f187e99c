// A portfolio run from the files to its figures, for every front: the
// market's files read once (through the scan's cache, when one is given),
// the run of the first combination with its report, and with lists, a
// split date or a sweep asked for, the sweep over every combination. The
// caller may stop it: the work ends soon after, at the next file read or
// between combinations.
#pragma once

#include "portfolioreport.h"
#include "portfoliorequest.h"
#include "portfoliostop.h"
#include "portfoliosweep.h"

#include "events/eventslocation.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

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
    qsizetype passedOver = 0;     // day files of no A share, not traded
    QString problem;              // why there is no result
};

struct PortfolioControl
{
    // Files read and in all, from the working threads.
    std::function<void(qsizetype done, qsizetype total)> progress;
    StopHook stopped;
};

// files: the folder's price files, index files among them. cachePath: the
// scan's cache; empty for none. where: of the day files' events. request:
// one portfolioRefusal() takes, its counts within their bounds. Throws
// PortfolioStopped.
PortfolioOutcome workPortfolio(const QStringList &files, const PortfolioRequest &request, const QString &cachePath,
                               const events::Location &where, const PortfolioControl &control);
