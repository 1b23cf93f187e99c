/*
 * Keeps one sink for the whole process behind a mutex that is held while the sink runs, so a sink
 * must not call post or setSink itself: it would deadlock.
 */
#include "readnotes.h"

#include <QMutex>

namespace {

QMutex &lock()
{
    static QMutex mutex;
    return mutex;
}

readnotes::NoteSink &sink()
{
    static readnotes::NoteSink current;
    return current;
}

} // namespace

namespace readnotes {

void setSink(NoteSink newSink)
{
    const QMutexLocker locker(&lock());
    sink() = std::move(newSink);
}

void post(const QString &note)
{
    const QMutexLocker locker(&lock());
    if (sink())
        sink()(note);
}

} // namespace readnotes
