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
    EventsSource source{eventsFileName(dayFileName, where), QByteArray()};
    if (source.fileName.isEmpty())
        return source;
    QFile file(source.fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EventsFileError(source.fileName, file.errorString());
    source.bytes = file.readAll();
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
