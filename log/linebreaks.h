// Line structure of history bytes: CR LF, lone CR and lone LF each end a
// line (LF CR is two breaks), the first NUL ends the content, a break at
// the very end starts no further line. Bytes other than CR, LF and NUL are
// never interpreted.
#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace linebreaks {

// The content before the first NUL.
QByteArray cutAtNul(const QByteArray &bytes);
// Lines of the content (no break bytes in them).
QByteArrayList splitLines(const QByteArray &bytes);
// The content with every break written as CR LF; no break is added or removed.
QByteArray normaliseBreaks(const QByteArray &bytes);
// Every line followed by CR LF.
QByteArray joinLines(const QByteArrayList &lines);

} // namespace linebreaks
