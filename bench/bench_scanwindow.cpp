// The scan window on the generated market (generatedmarket.h), offscreen,
// wall-clock time, median of three. Goals: the first rows shown at most
// 0.5 s after the window opens on a warm cache; the GUI thread never
// stalled for more than 50 ms during a scan with an empty cache; the open
// window at most 100 MiB of resident memory above the main window's alone.
// The memory is a child process's, so that no earlier benchmark's freed
// heap hides what the window takes.
#include "generatedmarket.h"

#include "mainwindow/Unit1.h"
#include "scanwindow/scantablemodel.h"
#include "scanwindow/scanwindow.h"
#include "platform/fpenv.h"
#include "platform/localesettings.h"
#include "scan/figurescache.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

const char kMemoryChild[] = "PROJECT1_SCANWINDOW_MEMORY_CHILD";
constexpr double kMebibyte = 1024.0 * 1024.0;

QString folder()
{
    return generatedmarket::market().dir.path();
}

void scanToEnd(ScanWindow &window)
{
    QEventLoop loop;
    QObject::connect(&window, &ScanWindow::scanFinished, &loop, &QEventLoop::quit);
    window.scanFolder(folder());
    loop.exec();
}

void removeCache()
{
    const QString path = FiguresCache::defaultPath();
    for (const char *suffix : {"", "-journal", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
}

double residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

double peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) * 1024.0;
    return 0;
}

void WarmCacheFirstRowsShown(benchmark::State &state)
{
    {
        ScanWindow warming;
        scanToEnd(warming);
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        ScanWindow window;
        window.show();
        window.scanFolder(folder());
        while (window.model()->rowCount() == 0)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents(); // the rows painted
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (window.isScanning()) {
            QEventLoop loop;
            QObject::connect(&window, &ScanWindow::scanFinished, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    state.counters["files"] = double(generatedmarket::market().files.size());
}

// The time reported is the longest interval between two ticks of a 1 ms
// timer while the scan runs; last_stall_ms is the one from the last tick to
// the scan's end (the rows' last flush, the cache written, the top row's
// chart).
void ColdScanLongestStall(benchmark::State &state)
{
    generatedmarket::market();
    double scanSeconds = 0;
    double lastStall = 0;
    for (auto _ : state) {
        removeCache();
        ScanWindow window;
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
        scanToEnd(window);
        tick.stop();
        lastStall = double(sinceTick.nsecsElapsed()) / 1e6;
        longest = std::max(longest, sinceTick.nsecsElapsed());
        scanSeconds = double(clock.nsecsElapsed()) / 1e9;
        state.SetIterationTime(double(longest) / 1e9);
    }
    state.counters["scan_s"] = scanSeconds;
    state.counters["last_stall_ms"] = lastStall;
}

// Starts this program as a child that opens the main window, then the scan
// window on the warm cache; gives what the child printed.
std::string memoryChild()
{
    const std::string command = std::string(kMemoryChild) + "='" + folder().toStdString() + "' /proc/" +
                                std::to_string(getpid()) + "/exe";
    FILE *child = popen(command.c_str(), "r");
    if (child == nullptr)
        return {};
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, child) != nullptr)
        output += buffer;
    pclose(child);
    return output;
}

void OpenWindowMemoryAboveMainWindow(benchmark::State &state)
{
    {
        ScanWindow warming;
        scanToEnd(warming);
    }
    double resident = 0;
    double peak = 0;
    double scanSeconds = 0;
    for (auto _ : state) {
        const std::string output = memoryChild();
        if (std::sscanf(output.c_str(), "%lf %lf %lf", &resident, &peak, &scanSeconds) != 3) {
            state.SkipWithError("the child printed no memory figures");
            return;
        }
    }
    state.counters["above_main_MiB"] = resident;
    state.counters["peak_above_main_MiB"] = peak;
    state.counters["child_scan_s"] = scanSeconds;
}

// Prints the resident and the peak memory above the main window's, MiB,
// and the seconds from opening the window to the scan's end.
int runMemoryChild(int argc, char **argv, const QString &marketFolder)
{
    fpenv::reset();
    QApplication app(argc, argv);
    localesettings::reload();
    TForm1 form;
    form.show();
    QCoreApplication::processEvents();
    const double before = residentBytes();
    const double peakBefore = peakResidentBytes();
    QElapsedTimer clock;
    clock.start();
    ScanWindow window;
    window.show();
    QEventLoop loop;
    QObject::connect(&window, &ScanWindow::scanFinished, &loop, &QEventLoop::quit);
    window.scanFolder(marketFolder);
    loop.exec();
    QCoreApplication::processEvents(); // the rows and the chart painted
    std::printf("%f %f %f\n", (residentBytes() - before) / kMebibyte,
                (peakResidentBytes() - std::max(before, peakBefore)) / kMebibyte, double(clock.elapsed()) / 1e3);
    return 0;
}

} // namespace

BENCHMARK(WarmCacheFirstRowsShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(ColdScanLongestStall)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(OpenWindowMemoryAboveMainWindow)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (const char *marketFolder = std::getenv(kMemoryChild))
        return runMemoryChild(argc, argv, QString::fromLocal8Bit(marketFolder));
    // The scan cache and the last folder in the market's own temporary
    // folder, not the user's.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(folder() + QStringLiteral("/cache")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder() + QStringLiteral("/config")));
    fpenv::reset();
    QApplication app(argc, argv);
    localesettings::reload();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
