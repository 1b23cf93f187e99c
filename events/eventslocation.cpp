#include "eventslocation.h"

#include "eventsfile.h"
#include "eventsfileerror.h"
#include "folderlistings.h"
#include "gbbqfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace {

const QString kEventsFolder = QStringLiteral("xdxr");
const QString kGbbqFolder = QStringLiteral("T0002/hq_cache");
const QString kGbbqName = QStringLiteral("gbbq");

// Where a day file's events may lie, in the order they are looked in: the
// folder the user names, or the gbbq file named instead; else xdxr/ beside
// the nearest vipdoc/ the file lies under (worked out on the path's text),
// then xdxr/ inside each folder named that holds the file, then the gbbq in
// T0002/hq_cache/ beside that vipdoc/. path: the day file's absolute path;
// the folders come absolute and clean. They depend on the day file's
// folder alone.
struct Places
{
    QStringList folders; // of CSV files
    QString gbbqFolder;  // holding the gbbq file
    QString gbbqName;
};

Places placesOf(const QString &path, const events::Location &where)
{
    if (!where.folder.isEmpty()) {
        const QFileInfo named(where.folder);
        if (named.isFile())
            return {{}, named.absolutePath(), named.fileName()};
        return {{QDir(where.folder).absolutePath()}, {}, {}};
    }
    Places places;
    const qsizetype vipdoc = path.lastIndexOf(QStringLiteral("/vipdoc/"), -1, Qt::CaseInsensitive);
    if (vipdoc >= 0)
        places.folders << path.left(vipdoc + 1) + kEventsFolder;
    for (const QString &each : where.marketFolders) {
        const QDir folder(each);
        if (path.startsWith(folder.absolutePath() + u'/'))
            places.folders << folder.absoluteFilePath(kEventsFolder);
    }
    if (vipdoc >= 0) {
        places.gbbqFolder = path.left(vipdoc + 1) + kGbbqFolder;
        places.gbbqName = kGbbqName;
    }
    return places;
}

// In a batch each thread works the places out once for each folder of day
// files: most day files have no events file, and for them this is all the
// work there is besides looking in the listings.
Places placesOf(const QString &dayFileName, qsizetype slash, const events::Location &where)
{
    struct Worked
    {
        quint64 batch = 0;
        events::Location where;
        QHash<QString, Places> byFolder; // the day files' folder as written
    };
    thread_local Worked worked;
    const quint64 batch = events::batchAtWork();
    if (batch == 0)
        return placesOf(QFileInfo(dayFileName).absoluteFilePath(), where);
    if (worked.batch != batch || !(worked.where == where))
        worked = {batch, where, {}};
    const QString folder = dayFileName.left(slash + 1);
    auto found = worked.byFolder.constFind(folder);
    if (found == worked.byFolder.constEnd())
        found = worked.byFolder.insert(folder, placesOf(QFileInfo(dayFileName).absoluteFilePath(), where));
    return *found;
}

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

struct LastSource
{
    quint64 batch = 0;
    QString dayFileName;
    events::Location where;
    events::EventsSource source;
};

// sh600000.day: sh600000.csv in the first of its folders that holds one,
// else its records in the gbbq file, if there is one.
events::EventsSource eventsSourceFound(const QString &dayFileName, const events::Location &where)
{
    const qsizetype slash = dayFileName.lastIndexOf(u'/');
    const QStringView file = QStringView(dayFileName).mid(slash + 1);
    const qsizetype dot = file.lastIndexOf(u'.');
    const QString name = (dot < 0 ? file : file.left(dot)).toString() + QStringLiteral(".csv");
    const Places places = placesOf(dayFileName, slash, where);
    for (const QString &folder : places.folders) {
        if (events::isFileIn(folder, name))
            return events::readEventsFile(joined(folder, name));
    }
    if (places.gbbqName.isEmpty() || !events::isFileIn(places.gbbqFolder, places.gbbqName))
        return {};
    const QString gbbq = joined(places.gbbqFolder, places.gbbqName);
    const std::shared_ptr<const events::GbbqBook> book = events::gbbqBookOf(gbbq);
    const auto stock = book->constFind(events::stockKeyOf(dayFileName));
    if (stock == book->constEnd())
        return {};
    return {gbbq, stock->csv, std::shared_ptr<const events::StockRecords>(book, &*stock)};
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
    EventsSource source = eventsSourceFound(dayFileName, where);
    if (batch != 0)
        last = {batch, dayFileName, where, source};
    return source;
}

EventsSource readEventsFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw EventsFileError(fileName, file.errorString());
    return {fileName, file.readAll(), nullptr};
}

std::vector<Event> eventsOf(const EventsSource &source)
{
    if (source.records)
        return source.records->events;
    return source.fileName.isEmpty() ? std::vector<Event>() : parseEvents(source.bytes, source.fileName);
}

std::vector<Event> eventsOf(const QString &dayFileName, const Location &where)
{
    return eventsOf(eventsSourceOf(dayFileName, where));
}

} // namespace events
