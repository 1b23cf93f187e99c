// Each file's evenings as the portfolio needs them, kept in the scan's
// database beside its figures, so that a portfolio over a folder analysed
// before reads only the rows: the first analysed row, every predicting
// evening's points, and per horizon the row each closed prediction of the
// backtest resolves on and whether it reached its sell point. An entry is
// keyed by the file's absolute path, and holds the checksum of its bytes
// (of a day file: of its whole records) and of its events file's bytes (0
// for none); both equal, it is taken. Each entry carries a checksum of its
// own contents: a damaged one is worked out again. The cache is only a
// speed-up: a database that is missing, damaged, from another version,
// read-only or held by another program is passed by. take(), add() and
// save() may be called from any thread.
#pragma once

#include "account/compactrows.h"
#include "backtest/trade.h"
#include "events/eventslocation.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <map>
#include <unordered_map>
#include <optional>
#include <vector>

class QSqlDatabase;

struct Resolution
{
    int row = 0;
    bool reached = false;
};

struct FileEvenings
{
    int firstRow = 0;
    std::vector<DatedPrediction> predictions;          // by row
    std::map<int, std::vector<Resolution>> resolutions; // by horizon, by prediction
};

struct EveningsKey
{
    QString path; // absolute
    qint64 checksum = 0;
    qint64 eventsChecksum = 0;
};

struct KeyedEvenings
{
    EveningsKey key;
    FileEvenings evenings;
};

// The closed trades' resolutions, in trade order.
std::vector<Resolution> resolutionsOf(const std::vector<Trade> &trades);
// Keeps the entries in one transaction; a failure leaves the database as
// it was.
void writeEvenings(QSqlDatabase database, const std::vector<KeyedEvenings> &entries);

// Entries kept in the database a batch at a time as they come, so that few
// wait in memory: a market's evenings would take hundreds of megabytes.
// add() may be called from any thread.
class EveningsWriter
{
public:
    explicit EveningsWriter(const QString &databasePath) : databasePath_(databasePath) {}
    EveningsWriter(const EveningsWriter &) = delete;
    EveningsWriter &operator=(const EveningsWriter &) = delete;

    void add(KeyedEvenings entry);
    // Keeps what is still waiting; a failure leaves the database as it was.
    void flush();

private:
    void write(const std::vector<KeyedEvenings> &batch) const;

    QString databasePath_;
    QMutex mutex_;
    std::vector<KeyedEvenings> waiting_;
};

class EveningsCache
{
public:
    // The entries of files with every horizon, loaded now.
    EveningsCache(const QString &databasePath, const QStringList &files, const std::vector<int> &horizons);
    EveningsCache(const EveningsCache &) = delete;
    EveningsCache &operator=(const EveningsCache &) = delete;

    // A regular file's bytes, none when the reader would refuse it (it then
    // says why).
    static std::optional<QByteArray> bytesOf(const QString &fileName);
    // The file's key from its bytes as read and its events file where
    // they are looked for; throws BarFileError when that cannot be read.
    static EveningsKey keyOf(const QString &fileName, const QByteArray &bytes, const events::Location &where);
    // The entry of the file as it is, with every horizon asked for, handed
    // over: each file is taken once.
    std::optional<FileEvenings> take(const EveningsKey &key);
    void add(const EveningsKey &key, const FileEvenings &evenings);
    // Keeps what add() was given and has not kept yet; a failure leaves the
    // database as it was.
    void save();

private:
    void load(const QSqlDatabase &database, const QStringList &files);

    std::vector<int> horizons_;
    bool usable_ = false;
    // Filled once, then only its entries handed over, each by one thread.
    std::unordered_map<QString, KeyedEvenings> loaded_;
    EveningsWriter writer_;
};
