#include "figurescache.h"

#include "filechecksum.h"
#include "scanrow.h"

#include "bars/barreader.h"
#include "bars/dayfile.h"
#include "bars/eventwindow.h"
#include "bars/readnotes.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Raised whenever what an entry holds or how it is worked out changes; the
// database's version is this and the program's version together.
constexpr int kSchemaVersion = 3;
constexpr int kDatabaseVersion = (kSchemaVersion << 24) | PROJECT1_PROGRAM_VERSION;
// A second scan holding the database is waited for this long, then passed by.
constexpr int kBusyTimeoutMs = 2000;

const QString kCreate = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS figures (path TEXT NOT NULL, horizon INTEGER NOT NULL, size INTEGER NOT NULL, "
    "modified INTEGER NOT NULL, checksum INTEGER NOT NULL, events INTEGER NOT NULL, records INTEGER NOT NULL, "
    "settled INTEGER NOT NULL, "
    "settled_closed INTEGER NOT NULL, settled_reached INTEGER NOT NULL, settled_returns INTEGER NOT NULL, "
    "settled_sum INTEGER NOT NULL, closed INTEGER NOT NULL, reached INTEGER NOT NULL, returns INTEGER NOT NULL, "
    "sum INTEGER NOT NULL, PRIMARY KEY (path, horizon))");
const QString kSelect = QStringLiteral(
    "SELECT path, size, modified, checksum, events, records, settled, settled_closed, settled_reached, settled_returns, "
    "settled_sum, closed, reached, returns, sum FROM figures WHERE horizon = ?");
const QString kInsert = QStringLiteral("INSERT OR REPLACE INTO figures VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// Doubles go in as their bits: the sum must come back as it went in.
qint64 bitsOf(double value)
{
    qint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double doubleOf(qint64 bits)
{
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A file that is no database or a damaged one, as SQLite says (its primary
// result codes SQLITE_CORRUPT and SQLITE_NOTADB): rebuilt. Anything else,
// such as another scan holding it or no right to write, is passed by.
bool isDamage(const QSqlError &error)
{
    constexpr int kPrimaryCode = 0xff;
    const int code = error.nativeErrorCode().toInt() & kPrimaryCode;
    return code == 11 || code == 26;
}


// A regular file's size, modification time and bytes, read through one
// descriptor; false when the reader would refuse it, which then says why.
bool readSnapshot(const QString &fileName, FiguresCache::Entry &entry, QByteArray &bytes)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= barreader::kMaxFileSize;
    if (ok) {
        entry.size = st.st_size;
        entry.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        bytes.resize(entry.size);
        qint64 done = 0;
        while (ok && done < entry.size) {
            const ssize_t got = ::read(fd, bytes.data() + done, size_t(entry.size - done));
            ok = got > 0;
            done += ok ? got : 0;
        }
    }
    ::close(fd);
    return ok;
}

void bindFigures(QSqlQuery &query, const BacktestFigures &figures)
{
    query.addBindValue(qint64(figures.closed));
    query.addBindValue(qint64(figures.reached));
    query.addBindValue(qint64(figures.returns));
    query.addBindValue(bitsOf(figures.returnSum));
}

BacktestFigures readFigures(const QSqlQuery &query, int first)
{
    return {query.value(first).toLongLong(), query.value(first + 1).toLongLong(), query.value(first + 2).toLongLong(),
            doubleOf(query.value(first + 3).toLongLong())};
}

} // namespace

QString FiguresCache::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/org.vorelan.Project1/scan.sqlite");
}

FiguresCache::FiguresCache(const QString &databasePath, int horizon) : databasePath_(databasePath), horizon_(horizon)
{
    usable_ = open() && load();
    if (!usable_ && damaged_)
        usable_ = rebuild() && load();
    disconnect();
}

// Each use of the database has a connection of its own, made in the thread
// that uses it: the figures can be loaded in one thread and saved from
// another, as Qt's connections belong to the thread that made them.
bool FiguresCache::connect()
{
    static QAtomicInteger<quint64> connections;
    connection_ = QStringLiteral("figurescache-%1").arg(++connections);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    database.setDatabaseName(databasePath_);
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    return database.open();
}

void FiguresCache::disconnect()
{
    {
        QSqlDatabase database = QSqlDatabase::database(connection_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

bool FiguresCache::open()
{
    if (!QDir().mkpath(QFileInfo(databasePath_).absolutePath()))
        return false;
    return connect() && prepareTable();
}

// A damaged file makes way for a new database.
bool FiguresCache::rebuild()
{
    damaged_ = false;
    QSqlDatabase database = QSqlDatabase::database(connection_, false);
    database.close();
    return QFile::remove(databasePath_) && database.open() && prepareTable();
}

bool FiguresCache::failed(const QSqlQuery &query)
{
    damaged_ = isDamage(query.lastError());
    return false;
}

bool FiguresCache::prepareTable()
{
    QSqlDatabase database = QSqlDatabase::database(connection_, false);
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failed(query);
    if (query.value(0).toInt() == kDatabaseVersion)
        return true;
    query.finish();
    if (!database.transaction())
        return false;
    if (query.exec(QStringLiteral("DROP TABLE IF EXISTS figures")) && query.exec(kCreate)
        && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kDatabaseVersion)) && database.commit())
        return true;
    database.rollback();
    return failed(query);
}

bool FiguresCache::load()
{
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    query.setForwardOnly(true);
    if (!query.prepare(kSelect))
        return failed(query);
    query.addBindValue(horizon_);
    if (!query.exec())
        return failed(query);
    while (query.next()) {
        Entry entry;
        entry.path = query.value(0).toString();
        entry.size = query.value(1).toLongLong();
        entry.modified = query.value(2).toLongLong();
        entry.checksum = query.value(3).toLongLong();
        entry.eventsChecksum = query.value(4).toLongLong();
        entry.state.records = query.value(5).toLongLong();
        entry.state.settled = query.value(6).toLongLong();
        entry.state.settledFigures = readFigures(query, 7);
        entry.state.figures = readFigures(query, 11);
        loaded_.insert(entry.path, entry);
    }
    return query.lastError().type() == QSqlError::NoError || failed(query);
}

BacktestFigures FiguresCache::figures(const QString &fileName)
{
    Entry entry;
    QByteArray bytes;
    if (!usable_ || !readSnapshot(fileName, entry, bytes))
        return backtestFigures(fileName, horizon_);
    entry.path = QFileInfo(fileName).absoluteFilePath();
    if (dayfile::isDayFile(fileName))
        return dayFileFigures(fileName, std::move(entry), bytes);
    entry.checksum = fileChecksum(bytes);
    const auto old = loaded_.constFind(entry.path);
    if (old != loaded_.constEnd() && old->size == entry.size && old->modified == entry.modified
        && old->checksum == entry.checksum)
        return old->state.figures;
    entry.state.figures = backtestFigures(fileName, horizon_);
    const QMutexLocker locker(&mutex_);
    fresh_.push_back(entry);
    return entry.state.figures;
}

BacktestFigures FiguresCache::dayFileFigures(const QString &fileName, Entry entry, const QByteArray &bytes)
{
    const QByteArrayView records(bytes.constData(), dayfile::wholeRecords(bytes.size()) * dayfile::kRecordSize);
    entry.checksum = fileChecksum(records);
    const events::EventsSource events = EventWindow::sourceOf(fileName);
    entry.eventsChecksum = events.fileName.isEmpty() ? 0 : fileChecksum(events.bytes);
    const auto old = loaded_.constFind(entry.path);
    const bool sameEvents = old != loaded_.constEnd() && old->eventsChecksum == entry.eventsChecksum;
    if (sameEvents && old->size == entry.size && old->modified == entry.modified && old->checksum == entry.checksum)
        return old->state.figures;
    TailState from;
    if (sameEvents && old->state.records > 0
        && old->state.records * dayfile::kRecordSize <= records.size()
        && fileChecksum(records.first(old->state.records * dayfile::kRecordSize)) == old->checksum)
        from = old->state;
    if (records.size() != bytes.size())
        readnotes::post(dayfile::partialTailNote(fileName, bytes.size()));
    entry.state = continueBacktest(records, fileName, horizon_, from, events);
    const QMutexLocker locker(&mutex_);
    fresh_.push_back(entry);
    return entry.state.figures;
}

void FiguresCache::save()
{
    if (!usable_ || fresh_.empty())
        return;
    if (connect())
        write();
    disconnect();
    fresh_.clear();
}

void FiguresCache::write()
{
    QSqlDatabase database = QSqlDatabase::database(connection_, false);
    if (!database.transaction())
        return;
    QSqlQuery query(database);
    bool ok = query.prepare(kInsert);
    for (auto entry = fresh_.begin(); ok && entry != fresh_.end(); ++entry) {
        for (const QVariant &value : {QVariant(entry->path), QVariant(horizon_), QVariant(entry->size),
                                      QVariant(entry->modified), QVariant(entry->checksum),
                                      QVariant(entry->eventsChecksum),
                                      QVariant(entry->state.records), QVariant(entry->state.settled)})
            query.addBindValue(value);
        bindFigures(query, entry->state.settledFigures);
        bindFigures(query, entry->state.figures);
        ok = query.exec();
    }
    query.finish();
    if (!ok || !database.commit())
        database.rollback();
}
