#include "folderlistings.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>

#include <atomic>

namespace {

struct Listings
{
    QMutex mutex;
    int batches = 0; // ListedFolders alive; the listings go with the last
    quint64 batch = 0;               // the number of the last batch begun
    QHash<QString, QSet<QString>> files;
};

Listings &listings()
{
    static Listings shared;
    return shared;
}

// The number of the batch at work, 0 outside one: read without the lock.
std::atomic<quint64> &atWork()
{
    static std::atomic<quint64> number{0};
    return number;
}

// What QFileInfo::isFile takes: regular files and links to them, hidden
// ones too; no folders, devices or broken links.
QSet<QString> filesOf(const QString &folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    return {names.begin(), names.end()};
}

} // namespace

namespace events {

bool isFileIn(const QString &folder, const QString &name)
{
    Listings &shared = listings();
    {
        const QMutexLocker locker(&shared.mutex);
        if (shared.batches > 0) {
            auto listed = shared.files.constFind(folder);
            if (listed == shared.files.constEnd())
                listed = shared.files.insert(folder, filesOf(folder));
            return listed->contains(name);
        }
    }
    return QFileInfo(folder + u'/' + name).isFile();
}

quint64 batchAtWork()
{
    return atWork().load();
}

ListedFolders::ListedFolders()
{
    Listings &shared = listings();
    const QMutexLocker locker(&shared.mutex);
    if (shared.batches++ == 0)
        atWork() = ++shared.batch;
}

ListedFolders::~ListedFolders()
{
    Listings &shared = listings();
    const QMutexLocker locker(&shared.mutex);
    if (--shared.batches == 0) {
        atWork() = 0;
        shared.files.clear();
    }
}

} // namespace events
