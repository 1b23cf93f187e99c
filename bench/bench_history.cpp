// Save and view of the history file, with histories of 1, 16 and 64 MiB of
// prediction lines (about 80 bytes each, GBK words, CR LF), and 1 GiB for
// save and read when PROJECT1_BENCH_GIB=1 (it takes a while to write).
//
// - save (read in chunks to see that the history is already in the form a
//   save writes, then append the block in place and fsync) against reading
//   the same file once through a 1 MiB buffer. Goal: save at most 1x the
//   read, and at most 16 MiB of added memory.
// - save against a plain copy of the same bytes (QFile read all, write all
//   to another file, fsync it and its directory), the older yardstick.
//   Goal: save at most 2x the copy.
// - view's own work (read, decode, normalise through DisplayLog::replace
//   into a StringSurface) against a QPlainTextEdit taking the decoded text
//   with setPlainText. Goal: view at most 0.25x the box.
//
// Peak memory: counter peakMiB is the peak resident memory that one run of
// the operation added to a fresh process (forked before the benchmarks, so
// earlier runs do not hide it); procMiB is that process's whole peak.
#include "log/displaylog.h"
#include "log/historyfile.h"
#include "log/textsurface.h"
#include "platform/ansicodec.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kSizesMiB[] = {1, 16, 64};
constexpr int kGiBInMiB = 1024;
constexpr qsizetype kReadBuffer = qsizetype(1) << 20;

// The sizes this run covers: 1 GiB only when asked for.
std::vector<int> sizesMiB()
{
    std::vector<int> sizes(std::begin(kSizesMiB), std::end(kSizesMiB));
    if (qEnvironmentVariableIntValue("PROJECT1_BENCH_GIB") == 1)
        sizes.push_back(kGiBInMiB);
    return sizes;
}

// GBK: 模式 买点 卖点 振幅 差价
const QByteArray kMode = "\xc4\xa3\xca\xbd";
const QByteArray kBuy = "\xc2\xf2\xb5\xe3";
const QByteArray kSell = "\xc2\xf4\xb5\xe3";
const QByteArray kSwing = "\xd5\xf1\xb7\xf9";
const QByteArray kGap = "\xb2\xee\xbc\xdb";

QByteArray predictionLine(int i)
{
    const QByteArray price = QByteArray::number(10 + i % 2000) + '.' + QByteArray::number(10 + i % 89);
    return "2024-" + QByteArray::number(1 + i % 12) + '-' + QByteArray::number(1 + i % 28) + '\t' + kMode
        + QByteArray::number(1 + i % 2) + '\t' + QByteArray::number(600000 + i % 1000) + '\t' + kBuy + ' '
        + price + '\t' + kSell + ' ' + price + '5' + '\t' + kSwing + " 3." + QByteArray::number(i % 97) + "%\t"
        + kGap + " 0." + QByteArray::number(i % 91) + "\r\n";
}

// A history as saves leave it: blocks of a few prediction lines each.
QByteArray historyOf(qsizetype bytes)
{
    QByteArray history;
    history.reserve(bytes + 1024);
    for (int i = 0; history.size() < bytes; ++i) {
        if (i % 8 == 0)
            history += (i == 0 ? "" : "\r\n") + QByteArray("------------------\r\n");
        history += predictionLine(i);
    }
    return history;
}

QString historyName(int mib)
{
    return QStringLiteral("log-%1.txt").arg(mib);
}

void syncDirectoryOf(const QString &path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    ::fsync(fd);
    ::close(fd);
}

// The baseline for save: the same bytes read and written once, synced.
void plainCopy(const QString &from, const QString &to)
{
    QFile in(from);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    QFile out(to);
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    out.write(bytes);
    out.flush();
    ::fsync(out.handle());
    out.close();
    syncDirectoryOf(to);
}

// The operations, each on the history of `mib` MiB in the current directory.
struct Operation
{
    const char *name;
    void (*prepare)(int mib); // outside the timing
    void (*run)(int mib);
    bool onGiB; // also runs on the 1 GiB history
};

const QByteArray kDisplay = predictionLine(7) + predictionLine(8);
QString gDecoded;                     // the box's input
std::unique_ptr<QPlainTextEdit> gBox; // created once QApplication exists
StringSurface gSurface;

void noPreparation(int) {}

void save(int mib)
{
    QByteArrayList worklist;
    HistoryFile(historyName(mib)).save(worklist, kDisplay);
}

// The baseline for save: the file read once to its end, as cat does.
void readOnce(int mib)
{
    QFile file(historyName(mib));
    file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    QByteArray buffer(kReadBuffer, Qt::Uninitialized);
    while (file.read(buffer.data(), buffer.size()) > 0) {
    }
}

void copy(int mib)
{
    plainCopy(historyName(mib), QStringLiteral("copy.txt"));
}

void prepareView(int)
{
    gSurface.setPlainText(QString());
}

void view(int mib)
{
    const int traceflag = 0;
    DisplayLog(gSurface, traceflag).replace(HistoryFile(historyName(mib)).read());
}

void prepareBox(int mib)
{
    if (!gBox)
        gBox = std::make_unique<QPlainTextEdit>();
    gBox->clear();
    gDecoded = QString();
    QFile file(historyName(mib));
    file.open(QIODevice::ReadOnly);
    gDecoded = ansicodec::decode(file.readAll()).remove(u'\r');
}

void box(int)
{
    gBox->setPlainText(gDecoded);
}

const Operation kOperations[] = {
    {"save", noPreparation, save, true},
    {"read", noPreparation, readOnce, true},
    {"copy", noPreparation, copy, false},
    {"view", prepareView, view, false},
    {"box", prepareBox, box, false},
};

long peakKiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Peak memory of one run in a fresh child: what the run added, and the
// child's whole peak, in KiB.
struct Peak
{
    long added = -1;
    long whole = -1;
};

Peak peakOfChild(int argc, char **argv, const Operation &operation, int mib)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        QApplication app(argc, argv);
        operation.prepare(mib);
        const long before = peakKiB();
        operation.run(mib);
        const Peak peak{peakKiB() - before, peakKiB()};
        (void)!::write(fds[1], &peak, sizeof peak);
        ::_exit(0);
    }
    ::close(fds[1]);
    Peak peak;
    (void)!::read(fds[0], &peak, sizeof peak);
    ::close(fds[0]);
    ::waitpid(pid, nullptr, 0);
    return peak;
}

std::map<std::string, Peak> gPeaks;

std::string benchmarkName(const Operation &operation, int mib)
{
    return std::string(operation.name) + '/' + std::to_string(mib) + "MiB";
}

void runOperation(benchmark::State &state, const Operation &operation, int mib)
{
    for (auto _ : state) {
        state.PauseTiming();
        operation.prepare(mib);
        state.ResumeTiming();
        operation.run(mib);
    }
    state.SetBytesProcessed(state.iterations() * (qint64(mib) << 20));
    const Peak &peak = gPeaks[benchmarkName(operation, mib)];
    state.counters["peakMiB"] = double(peak.added) / 1024;
    state.counters["procMiB"] = double(peak.whole) / 1024;
}

// Seconds per iteration of each benchmark, for the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                seconds_[run.run_name.function_name] = run.real_accumulated_time / double(run.iterations);
        }
    }

    void printRatio(const std::string &top, const std::string &bottom, double goal) const
    {
        const auto t = seconds_.find(top);
        const auto b = seconds_.find(bottom);
        if (t == seconds_.end() || b == seconds_.end())
            return;
        const double ratio = t->second / b->second;
        std::printf("%-14s / %-14s = %.3f (goal <= %.2f) %s\n", top.c_str(), bottom.c_str(), ratio, goal,
                    ratio <= goal ? "met" : "MISSED");
    }

private:
    std::map<std::string, double> seconds_;
};

void writeHistories(const std::vector<int> &sizes)
{
    for (const int mib : sizes) {
        QFile file(historyName(mib));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        const QByteArray mebibyte = historyOf(qsizetype(1) << 20);
        for (int i = 0; i < mib; ++i)
            file.write(mebibyte);
        // On disk before any timing: the first save must not pay for it.
        file.flush();
        ::fsync(file.handle());
    }
}

bool runsOn(const Operation &operation, int mib)
{
    return mib < kGiBInMiB || operation.onGiB;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    if (!dir.isValid() || !QDir::setCurrent(dir.path()))
        return 1;
    const std::vector<int> sizes = sizesMiB();
    writeHistories(sizes);
    for (const int mib : sizes) {
        for (const Operation &operation : kOperations) {
            if (runsOn(operation, mib))
                gPeaks[benchmarkName(operation, mib)] = peakOfChild(argc, argv, operation, mib);
        }
    }

    QApplication app(argc, argv);
    for (const int mib : sizes) {
        for (const Operation &operation : kOperations) {
            if (!runsOn(operation, mib))
                continue;
            benchmark::RegisterBenchmark(benchmarkName(operation, mib).c_str(), runOperation, operation, mib)
                ->Unit(benchmark::kMillisecond)
                ->MinTime(1.0)
                ->UseRealTime();
        }
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const int mib : sizes) {
        const std::string size = '/' + std::to_string(mib) + "MiB";
        reporter.printRatio("save" + size, "read" + size, 1.0);
        reporter.printRatio("save" + size, "copy" + size, 2.0);
        reporter.printRatio("view" + size, "box" + size, 0.25);
    }
    benchmark::Shutdown();
    gBox.reset();
    return 0;
}
