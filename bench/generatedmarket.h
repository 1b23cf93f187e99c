// A whole market in the charting software's layout for the benchmarks:
// day files of 4,000 rows (vipdoc/{sh,sz,bj}/lday), written once into a
// temporary folder (TMPDIR) before any timing. 5,000 files, or as many as
// PROJECT1_BENCH_MARKET_FILES asks for: a smaller market for a busy machine.
// A tenth of the stocks have one to three ex-rights events (bonus shares,
// cash dividends, rights issues) in xdxr/ beside vipdoc/, and their prices
// drop on each ex-date to the event's reference price.
#pragma once

#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace generatedmarket {

struct Market
{
    QTemporaryDir dir;
    QStringList files;
    std::vector<quint32> lastClose; // per file, for the appended rows
    int rows = 0;
};

// Written at the first call; aborts when the folder cannot be written.
Market &market();
// One more day at the end of every file.
void appendOneRow();

// The same events in one gbbq file, enciphered as the charting software
// writes it, with a share-count record (category 5) of each stock with
// events beside them; written at the first call, in a folder of its own so
// that the market's default lookup stays with xdxr/.
QString gbbqFile();
// The gbbq file rewritten with one more event of each of count stocks that
// are not in the market, as the software rewrites it for any new event.
void addOtherStocksEvents(int count);

} // namespace generatedmarket
