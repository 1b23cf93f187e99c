// The whole market in the charting software's layout: 5,000 day files of
// 4,000 rows (vipdoc/{sh,sz,bj}/lday), written once into a temporary folder
// (TMPDIR) before any timing. Goals on two cores, wall-clock time, median
// of three: tonight's verdicts of every file (analyse) at most 1 s; a scan
// with an empty cache at most 20 s; the same scan again with nothing
// changed at most 0.5 s; after one row appended to every file at most 2 s.
#include "bars/marketfolders.h"
#include "bars/watchlist.h"
#include "scan/figurescache.h"
#include "scan/scan.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <array>
#include <vector>

namespace {

constexpr int kFiles = 5000;
constexpr int kRows = 4000;
constexpr int kHorizon = 10;
constexpr quint32 kStartCents = 2000;
constexpr quint32 kMinCents = 200;
const QDate kFirstDay(1995, 1, 2);

struct Market
{
    QTemporaryDir dir;
    QStringList files;
    std::vector<quint32> lastClose; // per file, for the appended rows
    int rows = kRows;
};

// Day i's date as a record writes it; worked out once for all files.
quint32 yyyymmdd(int day)
{
    static const std::vector<quint32> dates = [] {
        std::vector<quint32> all;
        for (int i = 0; i < 2 * kRows; ++i) {
            const QDate date = kFirstDay.addDays(i);
            all.push_back(quint32(date.year() * 10000 + date.month() * 100 + date.day()));
        }
        return all;
    }();
    return dates[std::size_t(day)];
}

// A random walk of one file, moves within 2 % a day: no ex-rights gaps.
class Walk
{
public:
    explicit Walk(quint32 seed) : state_(seed * 2654435761U + 1) {}

    QByteArray record(int day, quint32 &close)
    {
        const quint32 open = step(close, 1);
        close = step(close, 2);
        const quint32 high = std::max(open, close) + next() % 10;
        const quint32 low = std::max(kMinCents / 2, std::min(open, close) - next() % 10);
        const std::array<quint32, 8> fields = {yyyymmdd(day), open, high, low, close, 0,
                                               1000000 + next() % 9000000, 0};
        QByteArray bytes(32, Qt::Uninitialized);
        for (std::size_t i = 0; i < fields.size(); ++i)
            qToLittleEndian(fields[i], bytes.data() + 4 * i);
        return bytes;
    }

private:
    quint32 next()
    {
        state_ = state_ * 1664525U + 1013904223U;
        return state_ >> 8;
    }
    quint32 step(quint32 price, quint32 percent)
    {
        const quint32 range = price * percent / 100 + 1;
        return std::max(kMinCents, price + next() % (2 * range + 1) - range);
    }

    quint32 state_;
};

QString fileName(int i)
{
    // 45 % Shanghai, 45 % Shenzhen, 10 % Beijing, A shares all.
    if (i % 20 < 9)
        return QStringLiteral("vipdoc/sh/lday/sh%1.day").arg(600000 + i);
    if (i % 20 < 18)
        return QStringLiteral("vipdoc/sz/lday/sz%1.day").arg(i, 6, 10, QLatin1Char('0'));
    return QStringLiteral("vipdoc/bj/lday/bj%1.day").arg(830000 + i);
}

Market &market()
{
    static Market m;
    static const bool written = [] {
        const QDir root(m.dir.path());
        for (const char *market : {"sh", "sz", "bj"})
            root.mkpath(QStringLiteral("vipdoc/%1/lday").arg(QLatin1String(market)));
        m.lastClose.resize(kFiles);
        QByteArray bytes;
        for (int i = 0; i < kFiles; ++i) {
            Walk walk{quint32(i)};
            quint32 close = kStartCents;
            bytes.clear();
            for (int day = 0; day < kRows; ++day)
                bytes += walk.record(day, close);
            m.lastClose[std::size_t(i)] = close;
            QFile file(root.filePath(fileName(i)));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                return false;
        }
        m.files = priceFilesOf({m.dir.path()});
        return m.files.size() == kFiles;
    }();
    if (!written)
        std::abort();
    return m;
}

QString cachePath()
{
    return market().dir.filePath(QStringLiteral("cache/scan.sqlite"));
}

std::size_t scan()
{
    FiguresCache cache(cachePath(), kHorizon);
    const FiguresSource figures = [&](const QString &file, int) { return cache.figures(file); };
    const std::vector<ScanRow> rows = scanFiles(market().files, kHorizon, figures);
    cache.save();
    return rows.size();
}

void appendOneRow()
{
    Market &m = market();
    for (int i = 0; i < kFiles; ++i) {
        Walk walk{quint32(i) + 7919U * quint32(m.rows)};
        QFile file(QDir(m.dir.path()).filePath(fileName(i)));
        if (!file.open(QIODevice::Append) || file.write(walk.record(m.rows, m.lastClose[std::size_t(i)])) != 32)
            std::abort();
    }
    ++m.rows;
}

void AnalyseMarket(benchmark::State &state)
{
    const QStringList &files = market().files;
    for (auto _ : state)
        benchmark::DoNotOptimize(analyseWatchList(files, 0).size());
    state.counters["files"] = double(files.size());
}

void ScanEmptyCache(benchmark::State &state)
{
    market();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(cachePath());
        state.ResumeTiming();
        benchmark::DoNotOptimize(scan());
    }
}

void ScanUnchanged(benchmark::State &state)
{
    scan();
    for (auto _ : state)
        benchmark::DoNotOptimize(scan());
}

void ScanAfterOneRowAppended(benchmark::State &state)
{
    scan();
    for (auto _ : state) {
        state.PauseTiming();
        appendOneRow();
        state.ResumeTiming();
        benchmark::DoNotOptimize(scan());
    }
}

} // namespace

BENCHMARK(AnalyseMarket)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(ScanEmptyCache)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(ScanUnchanged)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(ScanAfterOneRowAppended)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

BENCHMARK_MAIN();
