// The history file's lines read as the history buttons read them: CR LF,
// a lone CR and a lone LF each end a line, the first NUL ends the content.
// The file is read in pieces and only the start of each line is kept, so a
// line of many megabytes costs no more memory than a short one; as for
// viewing the history, a FIFO, a socket or a device is never opened.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

namespace historylines {

// Longer lines are no prediction line (one holds about 80 bytes).
constexpr qsizetype kKeptBytes = 1024;

// line: from 1; bytes: the line's first kKeptBytes; whole: false when the
// line was longer.
using LineSink = std::function<void(qint64 line, const QByteArray &bytes, bool whole)>;

// Hands every line to sink in order; the error message ("Cannot read the
// history file ...") when the file cannot be opened or read, else empty.
QString read(const QString &fileName, const LineSink &sink);

} // namespace historylines
