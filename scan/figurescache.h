// The scan's backtest figures kept in a SQLite database, so that an evening's
// scan works out only what changed. Each entry is keyed by the file's
// absolute path and the horizon, and holds the file's size, modification
// time and a checksum of its bytes (of a day file: of its whole records),
// and a checksum of its events file's bytes (0 for none). All equal: the
// figures are taken as they are. A day file whose
// old records are still there with the same checksum was appended to: its
// settled days' figures are kept and the rest worked out again, unless its
// events changed. Anything
// else: the whole file again. The cache is only a speed-up: a database that
// is missing, damaged, from another version, read-only or held by another
// scan is rebuilt or passed by, and the answer is always that of
// backtestFigures. A day file worked out whole leaves its evenings for the
// portfolio beside its figures (eveningscache.h), kept as they come.
// Loading (at construction) and save() may run in different threads;
// figures() may be called from any thread, but not while save() runs.
#pragma once

#include "eveningscache.h"
#include "tailbacktest.h"

#include <QHash>
#include <QMutex>
#include <QString>

#include <vector>

class QSqlDatabase;
class QSqlQuery;
namespace cachedatabase {
class Connection;
}

class FiguresCache
{
public:
    // $XDG_CACHE_HOME (or ~/.cache) /org.vorelan.Project1/scan.sqlite
    static QString defaultPath();

    FiguresCache(const QString &databasePath, int horizon);
    FiguresCache(const FiguresCache &) = delete;
    FiguresCache &operator=(const FiguresCache &) = delete;

    // What backtestFigures(fileName, horizon, where) gives; throws as it
    // does. A day file's events checksum is of its events file there.
    BacktestFigures figures(const QString &fileName, const events::Location &where);
    // Keeps what figures() worked out; a failure leaves the database as it was.
    void save();

    struct Entry
    {
        QString path;
        qint64 size = 0;
        qint64 modified = 0; // nanoseconds since the epoch
        qint64 checksum = 0;
        qint64 eventsChecksum = 0;
        TailState state; // records 0: no day file, figures only
    };

private:
    bool prepare(cachedatabase::Connection &connection);
    bool load(const QSqlDatabase &database);
    bool failed(const QSqlQuery &query);
    void write(QSqlDatabase database);
    BacktestFigures dayFileFigures(const QString &fileName, Entry entry, const QByteArray &bytes,
                                   const events::Location &where);

    QString databasePath_;
    int horizon_;
    bool usable_ = false;
    bool damaged_ = false;
    QHash<QString, Entry> loaded_;
    QMutex mutex_;
    std::vector<Entry> fresh_;
    EveningsWriter evenings_;
};
