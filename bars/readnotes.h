// Remarks of the readers that are no error, such as a day file being
// appended to or an ex-rights gap: the command line prints them on standard
// error, the window has nowhere to put them. Posted from any thread.
#pragma once

#include <QString>
#include <functional>

namespace readnotes {

using NoteSink = std::function<void(const QString &note)>;

// Called under a lock, so a sink may print without one. None: notes are dropped.
void setSink(NoteSink sink);
void post(const QString &note);

} // namespace readnotes
