// Reading a file whole, or in pieces that each end after a line feed, so
// that every piece splits into whole lines on its own and a long file is
// never held twice. Failures are errno values: the messages need the
// system's own reason.
#pragma once

#include <QByteArray>
#include <QString>

class FileInput
{
public:
    static constexpr qsizetype kPieceSize = qsizetype(1) << 20;

    explicit FileInput(const QString &fileName, qsizetype pieceSize = kPieceSize);
    ~FileInput();
    FileInput(const FileInput &) = delete;
    FileInput &operator=(const FileInput &) = delete;

    // 0 when the file is open for reading. A directory opens on this
    // system; it counts as not openable (EISDIR), as where the open refuses.
    int openError() const { return openError_; }

    // Everything to the end of the file: 0 or the errno value.
    int readAll(QByteArray &bytes);

    // The next piece of the content, which ends before the first NUL: up to
    // and including the last line feed read so far, or the rest at the end.
    // False when nothing is left, or when reading failed (readError()).
    bool nextPiece(QByteArray &piece);
    int readError() const { return readError_; }

private:
    int inspect();
    bool fill();

    int fd_;
    qsizetype sizeHint_ = 0; // set by inspect(), so declared before openError_
    int openError_;
    qsizetype pieceSize_;
    QByteArray pending_; // read, not handed out yet; no line feed after a fill
    bool ended_ = false;
    int readError_ = 0;
};
