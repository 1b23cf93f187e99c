/*
 * Keeps a list of paths under one key of a QSettings that the caller owns and must keep alive as
 * long as this object. Nothing is cached: a change reads the list anew and stores it whole.
 */
#include "recentplaces.h"

#include <QDir>
#include <QFileInfo>

RecentPlaces::RecentPlaces(QSettings &file, Kind kind)
    : file_(file), key_(kind == Kind::Files ? QStringLiteral("recent/files") : QStringLiteral("recent/folders"))
{
}

QStringList RecentPlaces::places() const
{
    return file_.value(key_).toStringList();
}

void RecentPlaces::add(const QString &place)
{
    const QString absolute = QFileInfo(place).absoluteFilePath();
    QStringList list = places();
    // Taken out before the list is cut, so opening a listed place again moves it up without
    // pushing out the oldest.
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list.mid(0, kMost));
}

QStringList RecentPlaces::removeVanished()
{
    QStringList kept;
    QStringList vanished;
    for (const QString &place : places())
        (QFileInfo::exists(place) ? kept : vanished) << place;
    if (!vanished.isEmpty())
        store(kept);
    return vanished;
}

void RecentPlaces::clear()
{
    file_.remove(key_);
}

void RecentPlaces::store(const QStringList &places)
{
    if (places.isEmpty())
        file_.remove(key_);
    else
        file_.setValue(key_, places);
}
