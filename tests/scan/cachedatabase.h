// A scan cache's database worked on from outside the cache, as another
// program would: tests mark the figures it holds to see which path a scan
// took, or count its entries.
#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace cachedatabase {

// The statement's first value, its bound values in order: invalid when the
// database cannot be opened or the statement fails.
inline QVariant run(const QString &database, const QString &statement, const QVariantList &bound = {})
{
    const QString connection = QStringLiteral("cachedatabase-test");
    QVariant result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(database);
        QSqlQuery query(db);
        if (db.open() && query.prepare(statement)) {
            for (const QVariant &value : bound)
                query.addBindValue(value);
            if (query.exec())
                result = query.next() ? query.value(0) : QVariant(query.numRowsAffected());
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return result;
}

// Adds to every entry's closed trades (and to its settled ones): a scan
// that shows the mark took the entry as it was. The entries marked.
inline int markClosed(const QString &database, int added, bool settledToo = false)
{
    const QString settled = settledToo ? QStringLiteral(", settled_closed = settled_closed + %1").arg(added) : QString();
    return run(database, QStringLiteral("UPDATE figures SET closed = closed + %1%2").arg(added).arg(settled)).toInt();
}

} // namespace cachedatabase
