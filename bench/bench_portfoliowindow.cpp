// The portfolio window on the generated market (generatedmarket.h) with an
// index file, offscreen, wall-clock time, median of three. The run is off
// the GUI thread: the longest stall of the GUI thread during a whole run,
// its outcome shown at the end included; and how soon Cancel ends a run
// while it reads the files.
#include "generatedmarket.h"

#include "portfoliowindow/portfoliowindow.h"
#include "platform/fpenv.h"
#include "platform/localesettings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

namespace {

QString folder()
{
    static const QString path = [] {
        generatedmarket::Market &market = generatedmarket::market();
        // The first stock's rows again under an index's name: the benchmark.
        QFile::copy(market.files.constFirst(), market.dir.filePath(QStringLiteral("vipdoc/sh/lday/sh000300.day")));
        return market.dir.path();
    }();
    return path;
}

void waitFor(PortfolioWindow &window, void (PortfolioWindow::*signal)())
{
    QEventLoop loop;
    QObject::connect(&window, signal, &loop, &QEventLoop::quit);
    loop.exec();
}

// The time reported is the longest interval between two ticks of a 1 ms
// timer from the start of the run to its outcome shown.
void RunLongestStall(benchmark::State &state)
{
    folder();
    double runSeconds = 0;
    for (auto _ : state) {
        PortfolioWindow window;
        window.setFolder(folder());
        window.show();
        QCoreApplication::processEvents();
        qint64 longest = 0;
        QElapsedTimer sinceTick;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceTick.nsecsElapsed());
            sinceTick.restart();
        });
        QElapsedTimer clock;
        clock.start();
        sinceTick.start();
        tick.start();
        window.run();
        waitFor(window, &PortfolioWindow::runFinished);
        QCoreApplication::processEvents(); // the outcome painted
        tick.stop();
        longest = std::max(longest, sinceTick.nsecsElapsed());
        runSeconds = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(double(longest) / 1e9);
    }
    state.counters["run_s"] = runSeconds;
    state.counters["files"] = double(generatedmarket::market().files.size());
}

// From Cancel, pressed once a tenth of the files are read, to the window
// ready for another run.
void CancelToStopped(benchmark::State &state)
{
    folder();
    for (auto _ : state) {
        PortfolioWindow window;
        window.setFolder(folder());
        QProgressBar *progress = window.findChild<QProgressBar *>();
        window.run();
        while (progress->maximum() == 0 || progress->value() * 10 < progress->maximum())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QElapsedTimer clock;
        clock.start();
        window.cancel();
        waitFor(window, &PortfolioWindow::runStopped);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

} // namespace

BENCHMARK(RunLongestStall)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(CancelToStopped)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and caches in the market's own temporary folder, not the user's.
    for (const char *variable : {"XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        qputenv(variable, QFile::encodeName(folder() + QStringLiteral("/home")));
    fpenv::reset();
    QApplication app(argc, argv);
    localesettings::reload();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
