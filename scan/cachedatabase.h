// The scan's SQLite database, which keeps both the scan's figures
// (figurescache.h) and each file's evenings for the portfolio
// (eveningscache.h): its tables, its version, and a connection of its own
// for each use, made in the thread that uses it (Qt's connections belong
// to the thread that made them).
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace cachedatabase {

class Connection
{
public:
    // Opens databasePath, its folder made when missing.
    explicit Connection(const QString &databasePath);
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    ~Connection();

    bool isOpen() const { return open_; }
    QSqlDatabase database() const;
    // Every table there, made anew (their entries gone) when the database
    // is of another version; the error of the statement that failed.
    QSqlError prepareTables();
    // The file removed and opened again, empty.
    bool reopenEmpty();

private:
    QString name_;
    QString path_;
    bool open_ = false;
};

// A file that is no database or a damaged one, as SQLite says: rebuilt.
// Anything else, such as another scan holding it or no right to write, is
// passed by.
bool isDamage(const QSqlError &error);

} // namespace cachedatabase
