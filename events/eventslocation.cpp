#include "eventslocation.h"

#include "eventsfile.h"
#include "eventsfileerror.h"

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

// xdxr/ beside the nearest vipdoc/ the file lies under.
QString besideVipdoc(const QFileInfo &dayFile, const QString &name)
{
    QDir folder = dayFile.absoluteDir();
    do {
        if (folder.dirName().compare(QStringLiteral("vipdoc"), Qt::CaseInsensitive) == 0) {
            const QFileInfo candidate(folder.absoluteFilePath(QStringLiteral("../%1/%2").arg(kEventsFolder, name)));
            if (candidate.isFile())
                return candidate.absoluteFilePath();
        }
    } while (folder.cdUp());
    return QString();
}

QString inMarketFolder(const QFileInfo &dayFile, const QString &name, const QStringList &folders)
{
    const QString path = dayFile.absoluteFilePath();
    for (const QString &each : folders) {
        const QDir folder(each);
        if (!path.startsWith(folder.absolutePath() + u'/'))
            continue;
        const QFileInfo candidate(folder.absoluteFilePath(kEventsFolder + u'/' + name));
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return QString();
}

QString eventsFileName(const QString &dayFileName, const events::Location &where)
{
    const QFileInfo dayFile(dayFileName);
    const QString name = dayFile.completeBaseName() + QStringLiteral(".csv");
    if (!where.folder.isEmpty()) {
        const QFileInfo candidate(QDir(where.folder).absoluteFilePath(name));
        return candidate.isFile() ? candidate.filePath() : QString();
    }
    const QString beside = besideVipdoc(dayFile, name);
    return beside.isEmpty() ? inMarketFolder(dayFile, name, where.marketFolders) : beside;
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
