/*
 * Keeps one run at a time on a private thread and turns its QFuture into progress, finished and
 * stopped signals. start() ends and waits out the earlier run, then launches the work with a
 * control that reports and polls through the promise. The watcher brings the future's events back
 * to the runner's own thread, where end() picks the closing signal.
 */
#include "portfoliorunner.h"

#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

namespace {

using Shared = std::shared_ptr<const PortfolioOutcome>;

} // namespace

PortfolioRunner::PortfolioRunner(QObject *parent) : QObject(parent)
{
    pool_.setMaxThreadCount(1);
    connect(&watcher_, &QFutureWatcher<Shared>::progressValueChanged, this,
            [this](int done) { emit progress(done, watcher_.progressMaximum()); });
    connect(&watcher_, &QFutureWatcher<Shared>::finished, this, &PortfolioRunner::end);
}

PortfolioRunner::~PortfolioRunner()
{
    stop();
    watcher_.waitForFinished();
}

void PortfolioRunner::start(const QStringList &files, const PortfolioRequest &request, const events::Location &where)
{
    stop();
    watcher_.waitForFinished();
    watcher_.setFuture(QtConcurrent::run(&pool_, [files, request, where](QPromise<Shared> &promise) {
        PortfolioControl control;
        control.progress = [&promise](qsizetype done, qsizetype total) {
            promise.setProgressRange(0, int(total));
            promise.setProgressValue(int(done));
        };
        control.stopped = [&promise] { return promise.isCanceled(); };
        try {
            promise.addResult(std::make_shared<const PortfolioOutcome>(workPortfolio(files, request, where, control)));
        } catch (const PortfolioStopped &) {
            // No result: the watcher tells of the stop.
        }
    }));
}

void PortfolioRunner::stop()
{
    watcher_.cancel();
}

void PortfolioRunner::end()
{
    // A cancel wins even when the result is already in. The count is checked before result(),
    // which needs one to return.
    if (watcher_.isCanceled() || watcher_.future().resultCount() == 0)
        emit stopped();
    else
        emit finished(watcher_.future().result());
}
