// The backtest of real daily bars (ttrc.csv, 5,491 analysed days) and of a
// watch-list of 1,000 files of 5,000 rows each, read and analysed on all
// cores. The goal: the 1,000 files in at most 20 s on two cores. Wall-clock
// time; the files are written once, before the timing, to a temporary
// folder (TMPDIR).
#include "backtest/batch.h"
#include "backtest/filebacktest.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>

namespace {

constexpr int kFiles = 1000;
constexpr int kRows = 5000;
constexpr int kStartCents = 2000;
constexpr int kMaxMoveCents = 20; // a day's change of the close, either way
constexpr int kMinCents = 100;
const QDate kFirstDay(1990, 1, 1);

QByteArray cents(int value)
{
    return QByteArray::number(value / 100) + '.' + QByteArray::number(value % 100).rightJustified(2, '0');
}

// A random walk of two-decimal prices on consecutive days, its own per seed.
QByteArray priceFile(unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> move(-kMaxMoveCents, kMaxMoveCents);
    std::uniform_int_distribution<int> reach(0, kMaxMoveCents);
    QByteArray text = "Date,Open,High,Low,Close,Volume\n";
    int close = kStartCents;
    for (int i = 0; i < kRows; ++i) {
        const int open = std::max(kMinCents, close + move(random) / 2);
        close = std::max(kMinCents, close + move(random));
        const int high = std::max(open, close) + reach(random);
        const int low = std::max(kMinCents / 2, std::min(open, close) - reach(random));
        text += kFirstDay.addDays(i).toString(Qt::ISODate).toLatin1() + ',' + cents(open) + ',' + cents(high) + ','
                + cents(low) + ',' + cents(close) + ',' + QByteArray::number(1000000 + int(random() % 9000000)) + '\n';
    }
    return text;
}

const QTemporaryDir &watchList()
{
    static const QTemporaryDir dir;
    static const bool written = [] {
        for (int i = 0; i < kFiles; ++i) {
            QFile file(QDir(dir.path()).filePath(QStringLiteral("SH6%1.csv").arg(i, 5, 10, QLatin1Char('0'))));
            if (!file.open(QIODevice::WriteOnly) || file.write(priceFile(unsigned(i))) < 0)
                return false;
        }
        return true;
    }();
    if (!written)
        std::abort();
    return dir;
}

void BacktestTtrc(benchmark::State &state)
{
    const QString file = QStringLiteral(BACKTEST_DATA "/ttrc.csv");
    for (auto _ : state) {
        const BacktestResult result = backtestFile(file, kDefaultHorizon, {});
        benchmark::DoNotOptimize(result.summary.all.reached);
        state.SetItemsProcessed(state.items_processed() + result.summary.all.days);
    }
}
BENCHMARK(BacktestTtrc)->Unit(benchmark::kMillisecond)->UseRealTime();

void BacktestThousandFiles(benchmark::State &state)
{
    const QDir dir(watchList().path());
    QStringList files;
    for (const QString &name : dir.entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    for (auto _ : state) {
        std::int64_t days = 0;
        backtestFiles(files, kDefaultHorizon, {},
                      [&days](const FileBacktest &file) { days += file.result.summary.all.days; });
        state.SetItemsProcessed(state.items_processed() + days);
    }
}
BENCHMARK(BacktestThousandFiles)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1)->Repetitions(3);

} // namespace

BENCHMARK_MAIN();
