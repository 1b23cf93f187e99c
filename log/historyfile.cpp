#include "historyfile.h"

#include "durablefile.h"
#include "fileinput.h"
#include "linebreaks.h"
#include "platform/failure.h"

#include <QFileInfo>

namespace {

// The system's description of an error, without the trailing blanks,
// control characters and full stops that would clash with the message's
// own punctuation.
QString systemReason(int error)
{
    QString reason = qt_error_string(error);
    while (!reason.isEmpty()) {
        const QChar last = reason.back();
        if (!last.isSpace() && last.category() != QChar::Other_Control && last != u'.')
            break;
        reason.chop(1);
    }
    return reason;
}

[[noreturn]] void fail(const char *what, const QString &fileName, int error)
{
    throw Failure(QStringLiteral("Cannot %1 file \"%2\". %3")
                      .arg(QLatin1String(what), QFileInfo(fileName).absoluteFilePath(), systemReason(error)));
}

// The whole file, or a Failure.
QByteArray readWhole(const QString &fileName)
{
    FileInput input(fileName);
    if (const int error = input.openError())
        fail("open", fileName, error);
    QByteArray bytes;
    if (const int error = input.readAll(bytes))
        fail("read", fileName, error);
    return bytes;
}

// True when the piece is already its lines each followed by CR LF: only
// then is it as long as that, since every other break is shorter.
bool alreadyJoined(const QByteArray &piece, const QByteArrayList &lines)
{
    qsizetype joined = 0;
    for (const QByteArray &line : lines)
        joined += line.size() + 2;
    return joined == piece.size();
}

// The old lines, normalised, into the new file and the worklist, a piece at
// a time so that a long history is never held twice. False on a failure.
bool copyLines(FileInput &input, durablefile::Replacement &output, QByteArrayList &worklist)
{
    QByteArray piece;
    while (output.error() == 0 && input.nextPiece(piece)) {
        QByteArrayList lines = linebreaks::splitLines(piece);
        output.write(alreadyJoined(piece, lines) ? piece : linebreaks::joinLines(lines));
        worklist.append(std::move(lines));
    }
    return input.readError() == 0 && output.error() == 0;
}

} // namespace

HistoryFile::HistoryFile(QString fileName) : fileName_(std::move(fileName)) {}

void HistoryFile::save(QByteArrayList &worklist, const QByteArray &displayText) const noexcept
{
    try {
        worklist = QByteArrayList();
        FileInput input(fileName_);
        if (input.openError() != 0)
            return;
        durablefile::Replacement output(fileName_);
        if (!copyLines(input, output, worklist))
            return;
        const QByteArrayList block{kSeparator, displayText};
        output.write(linebreaks::joinLines(block));
        worklist.append(block);
        output.commit();
    } catch (...) {
        // A save never reports; whatever failed, the file is as it was.
    }
}

QByteArray HistoryFile::read() const
{
    return readWhole(fileName_);
}

void HistoryFile::clear(QByteArrayList &worklist) const
{
    worklist = QByteArrayList();
    if (const int error = durablefile::replace(fileName_, QByteArray()))
        fail("create", fileName_, error);
}
