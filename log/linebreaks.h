// Line structure of history bytes: CR LF, lone CR and lone LF each end a
// line (LF CR is two breaks), the first NUL ends the content, a break at
// the very end starts no further line. Bytes other than CR, LF and NUL are
// never interpreted.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>

namespace linebreaks {

// The content before the first NUL.
QByteArray cutAtNul(const QByteArray &bytes);
// Lines of the content (no break bytes in them).
QByteArrayList splitLines(const QByteArray &bytes);
// The content with every break written as CR LF; no break is added or removed.
QByteArray normaliseBreaks(const QByteArray &bytes);
// Every line followed by CR LF.
QByteArray joinLines(const QByteArrayList &lines);

// Whether a content read in chunks is already what a save writes for it:
// every break CR LF and no NUL, so that the save only has to add to it.
class NormalFormCheck
{
public:
    void feed(QByteArrayView chunk);
    bool normal() const { return normal_ && !crPending_; }
    // The content's last line has no break yet (a save adds CR LF to it).
    bool lastLineOpen() const { return last_ != '\n' && last_ != '\r' && last_ != '\0'; }

private:
    bool normal_ = true;
    bool crPending_ = false; // the chunk so far ended with a CR
    char last_ = '\0';      // the last byte fed; NUL while nothing was
};

// The save's form of a content read in chunks, the same as joinLines of the
// whole content's splitLines: every line followed by CR LF, nothing from the
// first NUL on. Memory stays that of one chunk, however long the lines.
class SavedForm
{
public:
    // Appends the form of the next chunk to `out`; false once a NUL ended
    // the content, after which no chunk adds anything.
    bool append(QByteArrayView chunk, QByteArray &out);
    // The CR LF that a last line without a break still needs.
    void finish(QByteArray &out) const;

private:
    bool afterCr_ = false;  // an LF now is the second half of CR LF
    bool lineOpen_ = false; // a line has begun and no break has ended it
    bool ended_ = false;
};

} // namespace linebreaks
