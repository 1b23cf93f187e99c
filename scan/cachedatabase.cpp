/*
 * Opens the scan's SQLite file under a connection name of its own and brings its tables to the
 * current version. A caller makes a Connection, checks isOpen(), and calls prepareTables() before
 * relying on the tables. When the error it returns is damage by isDamage(), reopenEmpty() starts
 * over with a new file, after which the tables must be prepared again.
 */
#include "cachedatabase.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>

namespace cachedatabase {

namespace {

// Raised whenever what an entry holds or how it is worked out changes; the
// database's version is this and the program's version together.
constexpr int kSchemaVersion = 4;
// The schema number sits above the low 24 bits: 4 << 24 is 67108864, and the program's version is
// added below it. That version must stay under 16777216, or it would run into the schema number.
constexpr int kDatabaseVersion = (kSchemaVersion << 24) | PROJECT1_PROGRAM_VERSION;
// A second scan holding the database is waited for this long, then passed by.
constexpr int kBusyTimeoutMs = 2000;

// Each table made in kCreate must be named here too, or making it anew would fail on the old one
// still there.
const QStringList kTables = {QStringLiteral("figures"), QStringLiteral("evenings"), QStringLiteral("resolutions")};

const QStringList kCreate = {
    QStringLiteral(
        "CREATE TABLE figures (path TEXT NOT NULL, horizon INTEGER NOT NULL, size INTEGER NOT NULL, "
        "modified INTEGER NOT NULL, checksum INTEGER NOT NULL, events INTEGER NOT NULL, records INTEGER NOT NULL, "
        "settled INTEGER NOT NULL, "
        "settled_closed INTEGER NOT NULL, settled_reached INTEGER NOT NULL, settled_returns INTEGER NOT NULL, "
        "settled_sum INTEGER NOT NULL, closed INTEGER NOT NULL, reached INTEGER NOT NULL, returns INTEGER NOT NULL, "
        "sum INTEGER NOT NULL, PRIMARY KEY (path, horizon))"),
    QStringLiteral("CREATE TABLE evenings (path TEXT NOT NULL PRIMARY KEY, checksum INTEGER NOT NULL, "
                   "events INTEGER NOT NULL, first_row INTEGER NOT NULL, predictions BLOB NOT NULL, "
                   "entry_sum INTEGER NOT NULL)"),
    QStringLiteral("CREATE TABLE resolutions (path TEXT NOT NULL, horizon INTEGER NOT NULL, checksum INTEGER NOT NULL, "
                   "events INTEGER NOT NULL, rows BLOB NOT NULL, entry_sum INTEGER NOT NULL, "
                   "PRIMARY KEY (path, horizon))"),
};

} // namespace

Connection::Connection(const QString &databasePath) : path_(databasePath)
{
    static QAtomicInteger<quint64> connections;
    // Qt finds connections by name across the whole process, so the atomic counter keeps two
    // threads from sharing one.
    name_ = QStringLiteral("scancache-%1").arg(++connections);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    database.setDatabaseName(databasePath);
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    // SQLite makes a missing file but not a missing folder, so the folder comes first.
    open_ = QDir().mkpath(QFileInfo(databasePath).absolutePath()) && database.open();
}

Connection::~Connection()
{
    {
        // The inner scope ends this handle before removeDatabase(), which must not find the
        // connection still in use.
        QSqlDatabase database = QSqlDatabase::database(name_, false);
        database.close();
    }
    QSqlDatabase::removeDatabase(name_);
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(name_, false);
}

QSqlError Connection::prepareTables()
{
    QSqlDatabase db = database();
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return query.lastError().isValid() ? query.lastError() : QSqlError(QString(), QString(), QSqlError::UnknownError);
    if (query.value(0).toInt() == kDatabaseVersion)
        return {};
    query.finish();
    if (!db.transaction())
        return db.lastError();
    // After the first failure the remaining statements are skipped, so the query's last error is
    // still that of the one that failed.
    bool ok = true;
    for (const QString &table : kTables)
        ok = ok && query.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table));
    for (const QString &create : kCreate)
        ok = ok && query.exec(create);
    // The version is written inside the same transaction as the tables, so a database never claims
    // this version with the old tables.
    if (ok && query.exec(QStringLiteral("PRAGMA user_version = %1").arg(kDatabaseVersion)) && db.commit())
        return {};
    // Read before the rollback, which could replace the database's last error with its own.
    const QSqlError error = query.lastError().isValid() ? query.lastError() : db.lastError();
    db.rollback();
    return error.isValid() ? error : QSqlError(QString(), QString(), QSqlError::UnknownError);
}

bool Connection::reopenEmpty()
{
    QSqlDatabase db = database();
    db.close();
    open_ = QFile::remove(path_) && db.open();
    return open_;
}

bool isDamage(const QSqlError &error)
{
    // SQLite's primary result codes SQLITE_CORRUPT and SQLITE_NOTADB.
    constexpr int kPrimaryCode = 0xff;
    constexpr int kCorrupt = 11;
    constexpr int kNotADatabase = 26;
    // Extended codes carry the primary one in their low byte: 267 & 255 is 11, a form of
    // corruption.
    const int code = error.nativeErrorCode().toInt() & kPrimaryCode;
    return code == kCorrupt || code == kNotADatabase;
}

} // namespace cachedatabase
