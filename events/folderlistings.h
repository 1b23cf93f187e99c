// Whether a file lies in a folder, for the events files of many day files.
// While a batch of files is at work (a ListedFolders lives), each folder is
// listed once, at its first look, and its files are looked up in the
// listing: a market of day files costs one listing of its events folder
// instead of a look at the disk for every file, with or without an events
// file. Outside a batch every look goes to the disk. Files added to a folder
// while a batch is at work are seen from the next batch on.
#pragma once

#include <QString>

namespace events {

// true for a regular file or a link to one, as QFileInfo::isFile.
bool isFileIn(const QString &folder, const QString &name);
// The batch at work, numbered from 1 in the order they began; 0 outside one.
quint64 batchAtWork();

class ListedFolders
{
public:
    ListedFolders();
    ~ListedFolders();
    ListedFolders(const ListedFolders &) = delete;
    ListedFolders &operator=(const ListedFolders &) = delete;
};

} // namespace events
