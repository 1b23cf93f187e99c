#include "eventslocation.h"

#include "eventsfile.h"
#include "eventsfileerror.h"
#include "folderlistings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kEventsFolder = QStringLiteral("xdxr");

events::Location &configured()
{
    static events::Location location;
    return location;
}

// xdxr/ beside the nearest vipdoc/ the file lies under; worked out on the
// path's text, so that a file without events costs one look at the disk (or
// at the folder's listing, in a batch).
QString besideVipdoc(const QString &path, const QString &name)
{
    const qsizetype vipdoc = path.lastIndexOf(QStringLiteral("/vipdoc/"), -1, Qt::CaseInsensitive);
    if (vipdoc < 0)
        return QString();
    const QString folder = path.left(vipdoc + 1) + kEventsFolder;
    return events::isFileIn(folder, name) ? folder + u'/' + name : QString();
}

QString inMarketFolder(const QString &path, const QString &name, const QStringList &folders)
{
    for (const QString &each : folders) {
        const QDir folder(each);
        if (!path.startsWith(folder.absolutePath() + u'/'))
            continue;
        const QString eventsFolder = folder.absoluteFilePath(kEventsFolder);
        if (events::isFileIn(eventsFolder, name))
            return QFileInfo(eventsFolder + u'/' + name).absoluteFilePath();
    }
    return QString();
}

struct LastSource
{
    quint64 batch = 0;
    QString dayFileName;
    events::Location where;
    events::EventsSource source;
};

QString eventsFileName(const QString &dayFileName, const events::Location &where)
{
    const QFileInfo dayFile(dayFileName);
    const QString name = dayFile.completeBaseName() + QStringLiteral(".csv");
    if (!where.folder.isEmpty()) {
        const QDir folder(where.folder);
        return events::isFileIn(folder.absolutePath(), name) ? folder.absoluteFilePath(name) : QString();
    }
    const QString path = dayFile.absoluteFilePath();
    const QString beside = besideVipdoc(path, name);
    return beside.isEmpty() ? inMarketFolder(path, name, where.marketFolders) : beside;
}

} // namespace

namespace events {

void setLocation(const Location &location)
{
    configured() = location;
}

const Location &location()
{
    return configured();
}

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
