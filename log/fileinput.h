// Reading the history file, locked for the reading (see LockedFile): whole
// up to a limit, or in chunks of bounded size. Failures are errno values:
// the messages need the system's own reason.
#pragma once

#include "lockedfile.h"

#include <QByteArray>
#include <QString>

class FileInput
{
public:
    static constexpr qsizetype kPieceSize = qsizetype(1) << 20;

    explicit FileInput(const QString &fileName, qsizetype pieceSize = kPieceSize,
                       LockedFile::Use use = LockedFile::Use::Read, const LockPause &pause = sleepPause);

    // 0 when the file is open for reading; a directory, a FIFO, a socket
    // or a device counts as not openable, as does a file locked by another
    // program for longer than the wait.
    int openError() const { return file_.error(); }
    LockedFile &file() { return file_; }

    // The content to its end, or the first `limit` + 1 bytes of a longer
    // one: enough to tell that it is longer. 0 or the errno value.
    int readAll(QByteArray &bytes, qsizetype limit);

    // The next bytes of the file, at most the piece size; false at the end
    // of the file, or when reading failed (readError()).
    bool nextChunk(QByteArray &chunk);
    int readError() const { return readError_; }
    // Back to the start of the file for another pass.
    bool rewind();

private:
    LockedFile file_;
    qsizetype pieceSize_;
    int readError_ = 0;
};
