// The prediction history "log.txt": a save appends the display log's bytes
// as one block behind a separator line, a view reads the whole file, a
// clear empties it. Symbolic links are followed, permissions kept, and the
// file is locked against other programs for each command (LockedFile). A
// save streams the old content, so its memory does not grow with the
// history: a history already in the form a save writes only gets the block
// appended in place; any other is rewritten into a copy that replaces it,
// or, where the disk has no room for the copy, gets the block in place.
#pragma once

#include "lockedfile.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <limits>

class HistoryFile
{
public:
    static constexpr char kSeparator[] = "------------------";
    static constexpr qsizetype kNoLimit = std::numeric_limits<qsizetype>::max() / 2;
    // Old lines cost the worklist this many bytes at most (with their list
    // entries); a longer history leaves only the new block's lines in it.
    static constexpr qsizetype kWorklistBudget = qsizetype(8) << 20;

    static constexpr char kFileName[] = "log.txt";

    // pause passes the time while another program holds the file's lock.
    explicit HistoryFile(QString fileName = QString::fromLatin1(kFileName), LockPause pause = sleepPause);

    // Appends a block; does nothing when the file is missing. Every failure
    // is silent and leaves the old content as it was.
    void save(QByteArrayList &worklist, const QByteArray &displayText) const noexcept;
    // The file's bytes, or its first maxBytes + 1 when it is longer; fails
    // with "Cannot open file "<path>". <reason>".
    QByteArray read(qsizetype maxBytes = kNoLimit) const;
    // Empties (or creates) the file; fails with
    // "Cannot create file "<path>". <reason>".
    void clear(QByteArrayList &worklist) const;

private:
    QString fileName_;
    LockPause pause_;
};
