// Start of the program with its main window (application, create, show,
// first paint, quit) against the same start with a bare QWidget window of
// the same size. Each start is a fresh process, so both time and peak
// memory are what a user's start costs; the child's peak resident memory
// comes from wait4.
#include "mainwindow/Unit1.h"
#include "platform/fpenv.h"
#include "platform/localesettings.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <string>

extern char **environ;

namespace {

const char kChildVariable[] = "PROJECT1_STARTUP_CHILD";

class PaintWatcher : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

void showUntilPaintedAndQuit(QWidget &window)
{
    PaintWatcher watcher;
    window.installEventFilter(&watcher);
    window.show();
    while (!watcher.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window.close();
}

int runChild(int argc, char **argv, const std::string &which)
{
    fpenv::reset();
    QApplication app(argc, argv);
    localesettings::reload();
    if (which == "form") {
        TForm1 form;
        showUntilPaintedAndQuit(form);
    } else {
        QWidget bare;
        bare.resize(811, 376);
        showUntilPaintedAndQuit(bare);
    }
    return 0;
}

// Starts this program as a child that does one start; returns its peak KiB.
long startChild(const char *which)
{
    std::string variable = std::string(kChildVariable) + "=" + which;
    std::vector<char *> env;
    for (char **e = environ; *e; ++e)
        env.push_back(*e);
    env.push_back(variable.data());
    env.push_back(nullptr);
    char self[] = "/proc/self/exe";
    char *args[] = {self, nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, self, nullptr, nullptr, args, env.data()) != 0)
        return -1;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss;
}

void startBenchmark(benchmark::State &state, const char *which)
{
    long peak = 0;
    for (auto _ : state)
        peak = std::max(peak, startChild(which));
    state.counters["peak_KiB"] = double(peak);
}

void BM_StartMainWindow(benchmark::State &state)
{
    startBenchmark(state, "form");
}
BENCHMARK(BM_StartMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartBareWindow(benchmark::State &state)
{
    startBenchmark(state, "bare");
}
BENCHMARK(BM_StartBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const char *which = std::getenv(kChildVariable))
        return runChild(argc, argv, which);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
