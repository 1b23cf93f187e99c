/*
 * Resolves a benchmark's name to a file, then turns that file's rows into dated closes, leaving
 * parsing and its failures to the account's reader.
 */
#include "benchmarkfile.h"

#include "account/fileaccount.h"

#include <QFileInfo>

QString benchmarkFile(const QString &name, const QStringList &files)
{
    // An existing path wins over a code, so a file of that very name hides a traded one.
    if (QFileInfo(name).isFile())
        return name;
    for (const QString &file : files) {
        if (QFileInfo(file).baseName().compare(name, Qt::CaseInsensitive) == 0)
            return file;
    }
    return QString();
}

std::vector<DatedClose> closesOfFile(const QString &fileName, const events::Location &where)
{
    std::vector<DatedClose> closes;
    for (const AccountRow &row : accountInputOfFile(fileName, where).rows)
        closes.push_back({row.date, row.close});
    return closes;
}
