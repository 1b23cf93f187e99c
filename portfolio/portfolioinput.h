// The stocks a portfolio trades, read from their files on all cores: each
// file's rows and predictions as the account reads them, and its track
// records from the backtest with each horizon asked for, both from one
// analysis of the file (fileevenings.h). With a cache, a file analysed
// before, by the portfolio or by the scan, is only read; a file analysed
// now is kept in it. Day files of no A share, index files and the
// benchmark's file are left out; a
// file that cannot be read fails alone. Stocks come out in order of market
// and code, each with today's name and industry from its market folder.
#pragma once

#include "calendar.h"
#include "portfoliorun.h"

#include "events/eventslocation.h"

#include <QStringList>
#include <QThreadPool>
#include <functional>

class EveningsCache;

struct PortfolioMarket
{
    std::vector<PortfolioStock> stocks;
    std::vector<std::vector<TrackRecord>> records; // per horizon asked, per stock
    CalendarBuilder calendar;
    QStringList errors; // of the files that failed
    QStringList warnings; // of the name and industry files that could not be used
};

// Files read so far and in all, called from the working threads.
using LoadProgress = std::function<void(qsizetype done, qsizetype total)>;

// The files that are traded: day files of A shares and price files, not
// index files, not the benchmark's. passedOver: how many day files were
// left out as no A shares (the account's rules are those of A shares).
QStringList tradedFiles(const QStringList &files, const QString &benchmarkFile, qsizetype *passedOver = nullptr);
// where: of the day files' events. cache: made for these files and horizons;
// saved by the caller. The files are read on the pool's threads.
PortfolioMarket loadMarket(const QStringList &files, const std::vector<int> &horizons, const events::Location &where,
                           const LoadProgress &progress = {}, EveningsCache *cache = nullptr,
                           QThreadPool *pool = QThreadPool::globalInstance());
