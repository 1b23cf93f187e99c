#include "historyfile.h"

#include "durablefile.h"
#include "fileinput.h"
#include "linebreaks.h"
#include "lockedfile.h"
#include "platform/failure.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The system's description of an error, without the trailing blanks,
// control characters and full stops that would clash with the message's
// own punctuation.
QString systemReason(int error)
{
    QString reason = errorDescription(error);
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

// A save may change the file only where it could also replace it: the
// directory must let a new file in.
bool directoryWritable(const QString &path)
{
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::faccessat(AT_FDCWD, dir.constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

// What one pass over the old content tells a save.
struct OldContent
{
    linebreaks::NormalFormCheck form;
    QByteArray kept; // the whole content while it fits the worklist's budget
    bool keptWhole = false;
};

void keep(OldContent &old, const QByteArray &chunk)
{
    if (!old.keptWhole)
        return;
    old.keptWhole = old.kept.size() + chunk.size() <= HistoryFile::kWorklistBudget;
    if (old.keptWhole)
        old.kept += chunk;
    else
        old.kept = QByteArray();
}

bool scan(FileInput &input, OldContent &old)
{
    const qsizetype size = qsizetype(input.file().status().st_size);
    old.keptWhole = size <= HistoryFile::kWorklistBudget;
    if (old.keptWhole)
        old.kept.reserve(size);
    QByteArray chunk;
    while (input.nextChunk(chunk)) {
        old.form.feed(chunk);
        keep(old, chunk);
    }
    return input.readError() == 0;
}

// The old lines go into the worklist too while that costs little; nothing
// reads them back, so a long history is not held in memory once more for
// them.
QByteArrayList oldLines(const OldContent &old)
{
    if (!old.keptWhole)
        return {};
    const qsizetype entries = old.kept.count('\n') + old.kept.count('\r') + 1;
    if (old.kept.size() + entries * qsizetype(sizeof(QByteArray)) > HistoryFile::kWorklistBudget)
        return {};
    return linebreaks::splitLines(old.kept);
}

// The old content normalised and then the block, in a copy that replaces
// the file.
int rewrite(FileInput &input, const QByteArray &block)
{
    LockedFile &file = input.file();
    durablefile::Replacement output(file.path(), &file.status());
    if (!input.rewind())
        return input.readError();
    linebreaks::SavedForm form;
    QByteArray chunk;
    QByteArray out;
    while (output.error() == 0 && input.nextChunk(chunk)) {
        out.clear();
        const bool more = form.append(chunk, out);
        output.write(out);
        if (!more)
            break;
    }
    if (input.readError() != 0)
        return input.readError();
    out.clear();
    form.finish(out);
    output.write(out + block);
    return output.commit();
}

// Adds the block in place behind old content that is not in the saved
// form, since there is no room for a copy of it.
int appendBehind(FileInput &input, const linebreaks::NormalFormCheck &form, const QByteArray &block)
{
    return durablefile::appendInPlace(input.file().fd(), form.lastLineOpen() ? "\r\n" + block : block);
}

} // namespace

HistoryFile::HistoryFile(QString fileName, LockPause pause) : fileName_(std::move(fileName)), pause_(std::move(pause))
{
}

void HistoryFile::save(QByteArrayList &worklist, const QByteArray &displayText) const noexcept
{
    try {
        worklist = QByteArrayList();
        FileInput input(fileName_, FileInput::kPieceSize, LockedFile::Use::ReadWrite, pause_);
        if (input.openError() != 0 || !directoryWritable(input.file().path()))
            return;
        // Under the lock no other save is under way, so a copy is a stale one.
        durablefile::removeStaleCopies(input.file().path());
        OldContent old;
        if (!scan(input, old))
            return;
        const QByteArrayList block{kSeparator, displayText};
        const QByteArray blockBytes = linebreaks::joinLines(block);
        int error = 0;
        if (old.form.normal()) {
            error = appendBehind(input, old.form, blockBytes);
        } else {
            error = rewrite(input, blockBytes);
            if (durablefile::isLackOfRoom(error))
                error = appendBehind(input, old.form, blockBytes);
        }
        if (error == 0)
            worklist = oldLines(old) + block;
    } catch (...) {
        // A save never reports; whatever failed, the old content is as it was.
    }
}

QByteArray HistoryFile::read(qsizetype maxBytes) const
{
    FileInput input(fileName_, FileInput::kPieceSize, LockedFile::Use::Read, pause_);
    if (const int error = input.openError())
        fail("open", fileName_, error);
    QByteArray bytes;
    if (const int error = input.readAll(bytes, maxBytes))
        fail("read", fileName_, error);
    return bytes;
}

void HistoryFile::clear(QByteArrayList &worklist) const
{
    worklist = QByteArrayList();
    LockedFile file(fileName_, LockedFile::Use::Write, pause_);
    const bool missing = file.error() == ENOENT;
    if (file.error() != 0 && !missing)
        fail("create", fileName_, file.error());
    if (!missing)
        durablefile::removeStaleCopies(file.path());
    durablefile::Replacement output(file.path(), missing ? nullptr : &file.status());
    if (const int error = output.commit())
        fail("create", fileName_, error);
}
