/*
 * Stores each file's predictions and resolutions as blobs and gives them back only for a file
 * whose checksums still match. The cache loads the wanted entries in its constructor; a caller
 * then reads a file with bytesOf(), makes its key with keyOf() and tries take(), and on a miss
 * hands its own result to add(). Added entries gather in the writer, which stores a full batch at
 * once and the rest on save(). Loaded entries and waiting ones are kept apart, so what was added
 * is not seen by take() in the same cache.
 */
#include "eveningscache.h"

#include "cachedatabase.h"
#include "filechecksum.h"

#include "bars/barreader.h"
#include "bars/dayfile.h"
#include "bars/eventwindow.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlQuery>

#include <cstring>

namespace {

const QString kSelectEvenings =
    QStringLiteral("SELECT path, checksum, events, first_row, predictions, entry_sum FROM evenings");
const QString kSelectResolutions =
    QStringLiteral("SELECT path, horizon, checksum, events, rows, entry_sum FROM resolutions");
const QString kInsertEvenings = QStringLiteral("INSERT OR REPLACE INTO evenings VALUES (?, ?, ?, ?, ?, ?)");
const QString kInsertResolutions = QStringLiteral("INSERT OR REPLACE INTO resolutions VALUES (?, ?, ?, ?, ?, ?)");

// Blobs hold fixed-size records in the machine's byte order: a prediction
// as its row, buy and sell; a resolution as row × 2 + reached.
constexpr qsizetype kPredictionBytes = sizeof(std::int32_t) + 2 * sizeof(Price);
constexpr qsizetype kResolutionBytes = sizeof(std::int32_t);
// Entries kept in the database as they come, so few wait in memory.
constexpr std::size_t kBatch = 64;

template <typename T>
void put(QByteArray &bytes, T value)
{
    bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
}

template <typename T>
T get(const char *at)
{
    // Copied instead of read through a cast pointer, because a record in a blob need not be
    // aligned for its type: the second prediction's buy price starts at byte 24, its sell price at
    // byte 32 and its row at byte 20.
    T value{};
    std::memcpy(&value, at, sizeof value);
    return value;
}

QByteArray predictionsBlob(const std::vector<DatedPrediction> &predictions)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(predictions.size()) * kPredictionBytes);
    for (const DatedPrediction &p : predictions) {
        put(bytes, std::int32_t(p.row));
        put(bytes, p.points.buy);
        put(bytes, p.points.sell);
    }
    return bytes;
}

// Rows strictly increasing from the first analysed row on, buy below sell.
std::optional<std::vector<DatedPrediction>> predictionsOf(const QByteArray &bytes, int firstRow)
{
    if (bytes.size() % kPredictionBytes != 0)
        return std::nullopt;
    std::vector<DatedPrediction> predictions;
    predictions.reserve(std::size_t(bytes.size() / kPredictionBytes));
    // One below the first analysed row, so that this row itself passes. With a first row of 60,
    // row 60 is accepted and moves the bound to 60, after which a second 60 or a 59 rejects the
    // whole blob.
    int after = firstRow - 1;
    for (const char *at = bytes.constData(); at < bytes.constEnd(); at += kPredictionBytes) {
        // The offsets follow the order predictionsBlob() writes: row at 0, buy at 4, sell at 12.
        // They need a Price of eight bytes, which makes a record 20 bytes long.
        const DatedPrediction p{get<std::int32_t>(at), {get<Price>(at + 4), get<Price>(at + 12)}};
        if (p.row <= after || p.points.buy >= p.points.sell)
            return std::nullopt;
        after = p.row;
        predictions.push_back(p);
    }
    return predictions;
}

QByteArray resolutionsBlob(const std::vector<Resolution> &resolutions)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(resolutions.size()) * kResolutionBytes);
    // Row 7 reached is stored as 15 and row 7 not reached as 14; reading back, 15 / 2 gives 7 and
    // the remainder 1 means reached.
    for (const Resolution &r : resolutions)
        put(bytes, std::int32_t(r.row * 2 + (r.reached ? 1 : 0)));
    return bytes;
}

std::optional<std::vector<Resolution>> resolutionsOf(const QByteArray &bytes)
{
    if (bytes.size() % kResolutionBytes != 0)
        return std::nullopt;
    std::vector<Resolution> resolutions;
    resolutions.reserve(std::size_t(bytes.size() / kResolutionBytes));
    for (const char *at = bytes.constData(); at < bytes.constEnd(); at += kResolutionBytes) {
        const auto value = get<std::int32_t>(at);
        // Rows count from zero, so a negative value cannot come from resolutionsBlob(), and the
        // whole blob is turned down.
        if (value < 0)
            return std::nullopt;
        resolutions.push_back({value / 2, value % 2 == 1});
    }
    return resolutions;
}

// The checksum of an entry's contents, its number beside its blob.
qint64 entrySum(const QByteArray &blob, qint64 number)
{
    // The number is the first row for predictions and the horizon for resolutions. Including it
    // means that a blob standing beside the wrong number fails the check just as a changed blob
    // does.
    QByteArray bytes = blob;
    put(bytes, number);
    return fileChecksum(bytes);
}

} // namespace

EveningsCache::EveningsCache(const QString &databasePath, const QStringList &files, const std::vector<int> &horizons)
    : horizons_(horizons), writer_(databasePath)
{
    cachedatabase::Connection connection(databasePath);
    // When the tables cannot be prepared nothing is loaded, so take() finds no entry and add()
    // drops what it gets; the callers need no case of their own for it.
    usable_ = connection.isOpen() && !connection.prepareTables().isValid();
    if (usable_)
        load(connection.database(), files);
}

std::optional<QByteArray> EveningsCache::bytesOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    QFile file(fileName);
    if (!info.isFile() || info.size() > barreader::kMaxFileSize || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll() returns what it got even when reading fails midway, so only the file's error tells
    // a cut-off read from a whole one.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

EveningsKey EveningsCache::keyOf(const QString &fileName, const QByteArray &bytes, const events::Location &where)
{
    EveningsKey key{QFileInfo(fileName).absoluteFilePath(), 0, 0};
    if (dayfile::isDayFile(fileName)) {
        // An unfinished record at the end is left out, so a file of ten and a half records has the
        // same checksum as its first ten alone.
        key.checksum = fileChecksum(QByteArrayView(bytes).first(dayfile::wholeRecords(bytes.size()) * dayfile::kRecordSize));
        const events::EventsSource events = EventWindow::sourceOf(fileName, where);
        // A missing events file gives 0, while an empty one that exists gives the checksum of no
        // bytes. Files of other kinds keep the 0 from the key's start.
        key.eventsChecksum = events.fileName.isEmpty() ? 0 : fileChecksum(events.bytes);
    } else {
        key.checksum = fileChecksum(bytes);
    }
    return key;
}

void EveningsCache::load(const QSqlDatabase &database, const QStringList &files)
{
    QSet<QString> wanted;
    for (const QString &file : files)
        wanted.insert(QFileInfo(file).absoluteFilePath());
    QSqlQuery query(database);
    query.setForwardOnly(true);
    if (!query.exec(kSelectEvenings))
        return;
    while (query.next()) {
        const QString path = query.value(0).toString();
        const int firstRow = query.value(3).toInt();
        const QByteArray blob = query.value(4).toByteArray();
        // Entries of files not asked for are dropped before their blobs are decoded, and a failed
        // checksum is passed over like a missing entry.
        if (!wanted.contains(path) || firstRow < 0 || query.value(5).toLongLong() != entrySum(blob, firstRow))
            continue;
        std::optional<std::vector<DatedPrediction>> predictions = predictionsOf(blob, firstRow);
        if (predictions)
            loaded_[path] = {{path, query.value(1).toLongLong(), query.value(2).toLongLong()},
                             {firstRow, std::move(*predictions), {}}};
    }
    // The second pass must follow the first, since resolutions are attached only to evenings
    // already loaded. If this query fails, the entries stay without resolutions and take() refuses
    // them whenever a horizon is asked for.
    if (!query.exec(kSelectResolutions))
        return;
    while (query.next()) {
        const auto found = loaded_.find(query.value(0).toString());
        const int horizon = query.value(1).toInt();
        const QByteArray blob = query.value(4).toByteArray();
        // Resolutions carry the checksums again because storing a changed file replaces its
        // evenings but only the horizons worked out then. A row of another horizon can still
        // belong to the file's earlier bytes and must not be joined to the new predictions.
        if (found == loaded_.end() || found->second.key.checksum != query.value(2).toLongLong()
            || found->second.key.eventsChecksum != query.value(3).toLongLong()
            || std::find(horizons_.begin(), horizons_.end(), horizon) == horizons_.end()
            || query.value(5).toLongLong() != entrySum(blob, horizon))
            continue;
        if (std::optional<std::vector<Resolution>> resolutions = resolutionsOf(blob))
            found->second.evenings.resolutions[horizon] = std::move(*resolutions);
    }
}

std::optional<FileEvenings> EveningsCache::take(const EveningsKey &key)
{
    const auto found = loaded_.find(key.path);
    if (found == loaded_.end() || found->second.key.checksum != key.checksum
        || found->second.key.eventsChecksum != key.eventsChecksum)
        return std::nullopt;
    FileEvenings &evenings = found->second.evenings;
    for (const int horizon : horizons_) {
        // One missing horizon refuses the whole entry, before anything is moved out of it.
        if (evenings.resolutions.count(horizon) == 0)
            return std::nullopt;
    }
    // The explicit move is needed because evenings is a reference, which a plain return would
    // copy. The entry stays in the map emptied of its contents, so the map's structure does not
    // change while other threads look up their own files.
    return std::move(evenings);
}

void EveningsCache::add(const EveningsKey &key, const FileEvenings &evenings)
{
    if (usable_)
        writer_.add({key, evenings});
}

void EveningsCache::save()
{
    writer_.flush();
}

void EveningsWriter::add(KeyedEvenings entry)
{
    std::vector<KeyedEvenings> batch;
    {
        const QMutexLocker locker(&mutex_);
        waiting_.push_back(std::move(entry));
        if (waiting_.size() < kBatch)
            return;
        // The 64th entry takes the whole batch out under the lock, and the writing happens after
        // the lock is released. Other threads can go on adding while this one waits for the
        // database.
        batch.swap(waiting_);
    }
    write(batch);
}

void EveningsWriter::flush()
{
    std::vector<KeyedEvenings> batch;
    {
        const QMutexLocker locker(&mutex_);
        batch.swap(waiting_);
    }
    write(batch);
}

void EveningsWriter::write(const std::vector<KeyedEvenings> &batch) const
{
    if (batch.empty())
        return;
    // The connection is made here because the thread that fills a batch is the one that writes it,
    // and a connection must stay in its thread. If it does not open, the batch is given up and
    // those files are worked out again another time.
    cachedatabase::Connection connection(databasePath_);
    if (connection.isOpen())
        writeEvenings(connection.database(), batch);
}

std::vector<Resolution> resolutionsOf(const std::vector<Trade> &trades)
{
    std::vector<Resolution> resolutions;
    for (const Trade &trade : trades) {
        // Open trades have no exit to record, so the list can be shorter than the trades.
        if (trade.closed())
            resolutions.push_back({trade.exitRow, trade.outcome == Outcome::Reached});
    }
    return resolutions;
}

void writeEvenings(QSqlDatabase database, const std::vector<KeyedEvenings> &entries)
{
    if (!database.transaction())
        return;
    QSqlQuery evenings(database);
    QSqlQuery resolutions(database);
    bool ok = evenings.prepare(kInsertEvenings) && resolutions.prepare(kInsertResolutions);
    for (auto entry = entries.begin(); ok && entry != entries.end(); ++entry) {
        const EveningsKey &key = entry->key;
        const QByteArray predictions = predictionsBlob(entry->evenings.predictions);
        // The insert names no columns, so the values must be bound in the order in which the
        // table's columns were created.
        for (const QVariant &value : {QVariant(key.path), QVariant(key.checksum), QVariant(key.eventsChecksum),
                                      QVariant(entry->evenings.firstRow), QVariant(predictions),
                                      QVariant(entrySum(predictions, entry->evenings.firstRow))})
            evenings.addBindValue(value);
        ok = evenings.exec();
        // Each horizon becomes a row of its own under the same two checksums, which load()
        // compares with those of the evenings.
        for (auto h = entry->evenings.resolutions.begin(); ok && h != entry->evenings.resolutions.end(); ++h) {
            const QByteArray rows = resolutionsBlob(h->second);
            for (const QVariant &value : {QVariant(key.path), QVariant(h->first), QVariant(key.checksum),
                                          QVariant(key.eventsChecksum), QVariant(rows), QVariant(entrySum(rows, h->first))})
                resolutions.addBindValue(value);
            ok = resolutions.exec();
        }
    }
    // Both statements are finished before the commit, so that neither is still active when the
    // transaction ends.
    evenings.finish();
    resolutions.finish();
    if (!ok || !database.commit())
        database.rollback();
}
