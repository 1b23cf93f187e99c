// Runs the window's portfolio on a thread of its own, so the window answers
// throughout: progress as files are read, a stop that ends the work soon,
// and the outcome handed back on the GUI thread. Destroying the runner
// stops a run and waits for it to end.
#pragma once

#include "portfoliojob.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <memory>

class PortfolioRunner : public QObject
{
    Q_OBJECT

public:
    explicit PortfolioRunner(QObject *parent = nullptr);
    ~PortfolioRunner() override;
    PortfolioRunner(const PortfolioRunner &) = delete;
    PortfolioRunner &operator=(const PortfolioRunner &) = delete;

    // A run still going is stopped first.
    void start(const QStringList &files, const PortfolioRequest &request, const events::Location &where);
    void stop();
    bool isRunning() const { return watcher_.isRunning(); }

signals:
    void progress(int done, int total);
    void finished(std::shared_ptr<const PortfolioOutcome> outcome);
    // Stopped before its end: no outcome.
    void stopped();

private:
    void end();

    // Its own thread: Qt's painting hands work to the global pool and waits
    // for it, which a long run there would hold up.
    QThreadPool pool_;
    // The outcome is shared, not copied: it holds every stock's rows.
    QFutureWatcher<std::shared_ptr<const PortfolioOutcome>> watcher_;
};
