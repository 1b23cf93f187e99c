/*
 * Finds the market folder a day file belongs to and answers from that folder's names, loaded on
 * first use and kept in a map under one lock.
 */
#include "stocknames.h"

#include <QFileInfo>

QString marketFolderOf(const QString &dayFileName)
{
    const QString path = QFileInfo(dayFileName).absoluteFilePath();
    const qsizetype vipdoc = path.lastIndexOf(QStringLiteral("/vipdoc/"), -1, Qt::CaseInsensitive);
    // The slash stays: /a/vipdoc/sh/lday/x.day gives /a/.
    return vipdoc < 0 ? QString() : path.left(vipdoc + 1);
}

StockInfo StockNames::of(const QString &dayFileName)
{
    if (!dayfile::isDayFile(dayFileName))
        return {};
    const QString folder = marketFolderOf(dayFileName);
    if (folder.isEmpty())
        return {};
    // Held while the files are read too, so two threads asking for a new folder cannot both load
    // it.
    const QMutexLocker locked(&lock_);
    auto found = folders_.find(folder);
    if (found == folders_.end())
        found = folders_.emplace(folder, std::make_unique<const MarketNames>(folder)).first;
    return found->second->of(dayfile::marketCodeOf(dayFileName));
}

QStringList StockNames::warnings() const
{
    const QMutexLocker locked(&lock_);
    QStringList all;
    for (const auto &[folder, names] : folders_)
        all << names->warnings();
    return all;
}
