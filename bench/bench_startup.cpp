// Start of the main window (create, show, first paint, close) against a
// bare QWidget window of the same size, in time and in peak memory. Peak
// memory is a per-process figure, so each side is measured in a child
// process of its own before the benchmarks run.
#include "app/Unit1.h"
#include "platform/fpenv.h"
#include "platform/localesettings.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Shows the window and spins the event loop until it has been painted.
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

void showUntilPainted(QWidget &window)
{
    PaintWatcher watcher;
    window.installEventFilter(&watcher);
    window.show();
    while (!watcher.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    window.removeEventFilter(&watcher);
    window.close();
}

void startForm()
{
    TForm1 form;
    showUntilPainted(form);
}

void startBare()
{
    QWidget bare;
    bare.resize(811, 376);
    showUntilPainted(bare);
}

void BM_StartMainWindow(benchmark::State &state)
{
    for (auto _ : state)
        startForm();
}
BENCHMARK(BM_StartMainWindow)->Unit(benchmark::kMillisecond);

void BM_StartBareWindow(benchmark::State &state)
{
    for (auto _ : state)
        startBare();
}
BENCHMARK(BM_StartBareWindow)->Unit(benchmark::kMillisecond);

// Peak resident memory, in KiB, of a fresh process that starts the window once.
long peakMemoryOfChild(int argc, char **argv, const std::function<void()> &start)
{
    int fds[2];
    if (pipe(fds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        QApplication app(argc, argv);
        localesettings::reload();
        start();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const long kib = usage.ru_maxrss;
        (void)!write(fds[1], &kib, sizeof kib);
        _exit(0);
    }
    close(fds[1]);
    long kib = -1;
    (void)!read(fds[0], &kib, sizeof kib);
    close(fds[0]);
    waitpid(pid, nullptr, 0);
    return kib;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    fpenv::reset();
    const long formKib = peakMemoryOfChild(argc, argv, startForm);
    const long bareKib = peakMemoryOfChild(argc, argv, startBare);
    std::printf("peak memory: main window %ld KiB, bare window %ld KiB, ratio %.3f\n", formKib, bareKib,
                double(formKib) / double(bareKib));

    QApplication app(argc, argv);
    localesettings::reload();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
