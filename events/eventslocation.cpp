#include "eventslocation.h"

#include "eventsfile.h"
#include "eventsfileerror.h"
#include "folderlistings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

const QString kEventsFolder = QStringLiteral("xdxr");

// The folders a day file's events file may lie in, in the order they are
// looked in: the folder the user names; else xdxr/ beside the nearest
// vipdoc/ the file lies under (worked out on the path's text), then xdxr/
// inside each folder named that holds the file. path: the day file's
// absolute path; the folders come absolute and clean. They depend on the
// day file's folder alone.
QStringList eventsFolders(const QString &path, const events::Location &where)
{
    if (!where.folder.isEmpty())
        return {QDir(where.folder).absolutePath()};
    QStringList folders;
    const qsizetype vipdoc = path.lastIndexOf(QStringLiteral("/vipdoc/"), -1, Qt::CaseInsensitive);
    if (vipdoc >= 0)
        folders << path.left(vipdoc + 1) + kEventsFolder;
    for (const QString &each : where.marketFolders) {
        const QDir folder(each);
        if (path.startsWith(folder.absolutePath() + u'/'))
            folders << folder.absoluteFilePath(kEventsFolder);
    }
    return folders;
}

// In a batch each thread works the folders out once for each folder of day
// files: most day files have no events file, and for them this is all the
// work there is besides looking in the listings.
QStringList eventsFoldersOf(const QString &dayFileName, qsizetype slash, const events::Location &where)
{
    struct Worked
    {
        quint64 batch = 0;
        events::Location where;
        QHash<QString, QStringList> byFolder; // the day files' folder as written
    };
    thread_local Worked worked;
    const quint64 batch = events::batchAtWork();
    if (batch == 0)
        return eventsFolders(QFileInfo(dayFileName).absoluteFilePath(), where);
    if (worked.batch != batch || !(worked.where == where))
        worked = {batch, where, {}};
    const QString folder = dayFileName.left(slash + 1);
    auto found = worked.byFolder.constFind(folder);
    if (found == worked.byFolder.constEnd())
        found = worked.byFolder.insert(folder, eventsFolders(QFileInfo(dayFileName).absoluteFilePath(), where));
    return *found;
}

struct LastSource
{
    quint64 batch = 0;
    QString dayFileName;
    events::Location where;
    events::EventsSource source;
};

// sh600000.day: sh600000.csv in the first of its folders that holds one.
QString eventsFileName(const QString &dayFileName, const events::Location &where)
{
    const qsizetype slash = dayFileName.lastIndexOf(u'/');
    const QStringView file = QStringView(dayFileName).mid(slash + 1);
    const qsizetype dot = file.lastIndexOf(u'.');
    const QString name = (dot < 0 ? file : file.left(dot)).toString() + QStringLiteral(".csv");
    for (const QString &folder : eventsFoldersOf(dayFileName, slash, where)) {
        if (events::isFileIn(folder, name))
            return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
    }
    return QString();
}

} // namespace

namespace events {

EventsSource eventsSourceOf(const QString &dayFileName, const Location &where)
{
    // The analysis and the backtest of a file in a batch both ask for its
    // events, one after the other on one thread: it is looked for once.
    thread_local LastSource last;
    const quint64 batch = batchAtWork();
    if (batch != 0 && last.batch == batch && last.dayFileName == dayFileName && last.where == where)
        return last.source;
    EventsSource source{eventsFileName(dayFileName, where), QByteArray()};
    if (!source.fileName.isEmpty()) {
        QFile file(source.fileName);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            throw EventsFileError(source.fileName, file.errorString());
        source.bytes = file.readAll();
    }
    if (batch != 0)
        last = {batch, dayFileName, where, source};
    return source;
}

std::vector<Event> eventsOf(const EventsSource &source)
{
    return source.fileName.isEmpty() ? std::vector<Event>() : parseEvents(source.bytes, source.fileName);
}

std::vector<Event> eventsOf(const QString &dayFileName, const Location &where)
{
    return eventsOf(eventsSourceOf(dayFileName, where));
}

} // namespace events
