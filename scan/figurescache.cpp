/*
 * Gives a file's backtest figures for one horizon, from the database when the file is unchanged
 * and by running the backtest otherwise. figures() takes a snapshot of the file and compares it
 * with the loaded entry; a day file that only grew is continued from its kept state instead of run
 * from the start. New results gather in fresh_ and reach the database on save(), while the
 * evenings of day files run whole go to evenings_. Without a usable database each call simply runs
 * the backtest.
 */
#include "figurescache.h"

#include "cachedatabase.h"
#include "filechecksum.h"
#include "scanrow.h"

#include "bars/barreader.h"
#include "bars/dayfile.h"
#include "bars/eventwindow.h"
#include "bars/readnotes.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStandardPaths>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kSelect = QStringLiteral(
    "SELECT path, size, modified, checksum, events, records, settled, settled_closed, settled_reached, settled_returns, "
    "settled_sum, closed, reached, returns, sum FROM figures WHERE horizon = ?");
// One place for each of the table's sixteen columns, in the order they were created; write() binds
// them in that order.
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

// A regular file's size, modification time and bytes, read through one
// descriptor; false when the reader would refuse it, which then says why.
bool readSnapshot(const QString &fileName, FiguresCache::Entry &entry, QByteArray &bytes)
{
    // O_NONBLOCK keeps the open from hanging on a named pipe without a writer; the check for a
    // regular file then turns the pipe away.
    const int fd = ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= barreader::kMaxFileSize;
    if (ok) {
        entry.size = st.st_size;
        // Whole nanoseconds in one number: 2 seconds and 5 nanoseconds become 2000000005.
        entry.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        bytes.resize(entry.size);
        qint64 done = 0;
        while (ok && done < entry.size) {
            const ssize_t got = ::read(fd, bytes.data() + done, size_t(entry.size - done));
            // A read may give fewer bytes than asked for, so the loop goes on until all are there.
            // Zero means the file became shorter since its size was taken, and the snapshot is
            // given up.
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
    // The four columns must lie side by side in the order bindFigures() writes them; the select
    // puts the settled figures at 7 and the others at 11.
    return {query.value(first).toLongLong(), query.value(first + 1).toLongLong(), query.value(first + 2).toLongLong(),
            doubleOf(query.value(first + 3).toLongLong())};
}

} // namespace

QString FiguresCache::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/org.vorelan.Project1/scan.sqlite");
}

FiguresCache::FiguresCache(const QString &databasePath, int horizon)
    : databasePath_(databasePath), horizon_(horizon), evenings_(databasePath)
{
    cachedatabase::Connection connection(databasePath_);
    usable_ = connection.isOpen() && prepare(connection) && load(connection.database());
    // Only damage leads to an emptied database and a second try. A database that is merely busy or
    // not writable keeps its entries and is left unused this time.
    if (!usable_ && damaged_) {
        damaged_ = false;
        usable_ = connection.reopenEmpty() && prepare(connection) && load(connection.database());
    }
}

bool FiguresCache::failed(const QSqlQuery &query)
{
    // Notes whether the error was damage, for the constructor to act on, and returns false so that
    // a caller can return the call itself.
    damaged_ = cachedatabase::isDamage(query.lastError());
    return false;
}

bool FiguresCache::prepare(cachedatabase::Connection &connection)
{
    const QSqlError error = connection.prepareTables();
    damaged_ = error.isValid() && cachedatabase::isDamage(error);
    return !error.isValid();
}

bool FiguresCache::load(const QSqlDatabase &database)
{
    QSqlQuery query(database);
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
    // next() also returns false when reading breaks off, so the error must be asked for to tell
    // the end of the rows from a damaged page.
    return query.lastError().type() == QSqlError::NoError || failed(query);
}

BacktestFigures FiguresCache::figures(const QString &fileName, const events::Location &where)
{
    Entry entry;
    QByteArray bytes;
    // A file the snapshot refuses goes to the ordinary backtest, which reads it itself and reports
    // what is wrong.
    if (!usable_ || !readSnapshot(fileName, entry, bytes))
        return backtestFigures(fileName, horizon_, where);
    entry.path = QFileInfo(fileName).absoluteFilePath();
    if (dayfile::isDayFile(fileName))
        return dayFileFigures(fileName, std::move(entry), bytes, where);
    entry.checksum = fileChecksum(bytes);
    const auto old = loaded_.constFind(entry.path);
    // Size and time alone are not enough: a file rewritten with other bytes at the same size and
    // time still differs in its checksum.
    if (old != loaded_.constEnd() && old->size == entry.size && old->modified == entry.modified
        && old->checksum == entry.checksum)
        return old->state.figures;
    entry.state.figures = backtestFigures(fileName, horizon_, where);
    // Only the push needs the lock, so the backtest before it can run in several threads at once.
    const QMutexLocker locker(&mutex_);
    fresh_.push_back(entry);
    return entry.state.figures;
}

BacktestFigures FiguresCache::dayFileFigures(const QString &fileName, Entry entry, const QByteArray &bytes,
                                             const events::Location &where)
{
    // The view covers whole records only, so the checksum stays comparable when an unfinished last
    // record is later completed.
    const QByteArrayView records(bytes.constData(), dayfile::wholeRecords(bytes.size()) * dayfile::kRecordSize);
    entry.checksum = fileChecksum(records);
    const events::EventsSource events = EventWindow::sourceOf(fileName, where);
    entry.eventsChecksum = events.fileName.isEmpty() ? 0 : fileChecksum(events.bytes);
    const auto old = loaded_.constFind(entry.path);
    // Changed events rule out both the kept figures and a continuation, even when the records are
    // the same.
    const bool sameEvents = old != loaded_.constEnd() && old->eventsChecksum == entry.eventsChecksum;
    if (sameEvents && old->size == entry.size && old->modified == entry.modified && old->checksum == entry.checksum)
        return old->state.figures;
    TailState from;
    // The kept checksum covers exactly the records counted then. With 1000 kept and 1003 now, the
    // first 1000 are summed again: if equal, the run continues from the kept state, and if one of
    // them changed, it starts from nothing. The length is compared first because first() needs
    // that many bytes to be there.
    if (sameEvents && old->state.records > 0
        && old->state.records * dayfile::kRecordSize <= records.size()
        && fileChecksum(records.first(old->state.records * dayfile::kRecordSize)) == old->checksum)
        from = old->state;
    if (records.size() != bytes.size())
        readnotes::post(dayfile::partialTailNote(fileName, bytes.size()));
    // A file worked out whole also gives the portfolio its evenings.
    FileEvenings evenings;
    const bool whole = from.records == 0;
    entry.state = continueBacktest(records, fileName, horizon_, from, events, whole ? &evenings : nullptr);
    // The key has the same three parts as EveningsCache::keyOf() makes for a day file, which is
    // what lets take() find the entry later.
    if (whole)
        evenings_.add({{entry.path, entry.checksum, entry.eventsChecksum}, std::move(evenings)});
    const QMutexLocker locker(&mutex_);
    fresh_.push_back(entry);
    return entry.state.figures;
}

void FiguresCache::save()
{
    // Each entry given to evenings_ is followed by one in fresh_, so with fresh_ empty there is
    // nothing to flush either. fresh_ is read here without the lock, so the calls of figures()
    // must have ended.
    if (!usable_ || fresh_.empty())
        return;
    cachedatabase::Connection connection(databasePath_);
    if (connection.isOpen())
        write(connection.database());
    // Cleared even when the writing failed: those figures are then worked out again in a later
    // scan.
    fresh_.clear();
    evenings_.flush();
}

void FiguresCache::write(QSqlDatabase database)
{
    if (!database.transaction())
        return;
    QSqlQuery query(database);
    bool ok = query.prepare(kInsert);
    // All entries share one transaction, so a failure at any of them leaves the earlier figures as
    // they were.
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
