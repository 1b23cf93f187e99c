// Progress of a long command on a terminal: "n of m files" on standard
// error, rewritten in place, once the run has taken a while. Safe to
// update from worker threads.
#pragma once

#include <QElapsedTimer>
#include <QtGlobal>
#include <mutex>

class ProgressLine
{
public:
    ProgressLine();

    void update(qsizetype done, qsizetype total);
    // Clears the line, if one was written.
    void finish();

private:
    bool shown_;
    QElapsedTimer clock_;
    std::mutex mutex_;
    qint64 lastMs_ = 0;
    bool written_ = false;
};
