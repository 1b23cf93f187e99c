// Work on many price files at once, on all cores, for the commands that
// take FILE|FOLDER...: each file's result in the order of the files, either
// collected with progress as files finish, or reported one at a time so
// that a report may print or write without locks (only a few finished
// results wait for their turn).
#pragma once

#include "barfileerror.h"

#include "events/folderlistings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>
#include <functional>
#include <new>
#include <vector>

namespace filesinparallel {

// Files done so far and in all, called from the working threads.
using Progress = std::function<void(qsizetype done, qsizetype total)>;

template <typename Result>
std::vector<Result> mapped(const QStringList &files, const std::function<Result(const QString &)> &work,
                           const Progress &progress = {})
{
    // The events folders are listed once for all the files.
    const events::ListedFolders listed;
    std::atomic<qsizetype> done{0};
    const qsizetype total = files.size();
    const std::function<Result(const QString &)> counted = [&](const QString &fileName) {
        Result result = work(fileName);
        const qsizetype count = ++done;
        if (progress)
            progress(count, total);
        return result;
    };
    const QList<Result> results = QtConcurrent::blockingMapped<QList<Result>>(files, counted);
    return {results.begin(), results.end()};
}

template <typename Result>
struct Outcome
{
    QString fileName;
    Result result;
    QString error; // the reader's error; empty when the file was read
};

// A file that cannot be read (work throws Failure), or that runs out of
// memory, fails alone: its outcome carries the error and the others go on.
// A window passes a pool of its own, leaving Qt's global pool to painting.
template <typename Result>
void reportedInOrder(const QStringList &files, const std::function<Result(const QString &)> &work,
                     const std::function<void(const Outcome<Result> &)> &report,
                     QThreadPool *pool = QThreadPool::globalInstance())
{
    const auto workOrFail = [&work](const QString &fileName) {
        Outcome<Result> outcome{fileName, {}, {}};
        try {
            outcome.result = work(fileName);
        } catch (const Failure &failure) {
            outcome.error = failure.message();
        } catch (const std::bad_alloc &) {
            outcome.error = BarFileError::outOfMemory(fileName).message();
        }
        return outcome;
    };
    const auto reportOne = [&report](int &reported, const Outcome<Result> &outcome) {
        report(outcome);
        ++reported;
    };
    // The events folders are listed once for all the files.
    const events::ListedFolders listed;
    QtConcurrent::blockingMappedReduced<int>(pool, files, workOrFail, reportOne,
                                             QtConcurrent::OrderedReduce | QtConcurrent::SequentialReduce);
}

} // namespace filesinparallel
