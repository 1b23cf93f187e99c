// The portfolio's analyses kept in the scan's database: a market loaded
// through the cache equals the one analysed without it, and an entry is
// taken only while its file, its events file and its own contents are as
// they were. Entries are marked from outside (their predictions emptied,
// with a checksum that fits) to see which ones a load took.
#include "portfoliomarkets.h"
#include "scan/cachedatabase.h"

#include "bars/bar.h"
#include "portfolio/portfolioinput.h"
#include "scan/eveningscache.h"
#include "scan/figurescache.h"
#include "scan/filechecksum.h"
#include "scan/scan.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

const std::vector<int> kHorizons = {5, 10};
const QStringList kStocks = {QStringLiteral("sh600000"), QStringLiteral("sh600031"), QStringLiteral("sh600048")};

void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QString &name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), to + u'/' + name);
    for (const QString &name : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copyFolder(source.filePath(name), to + u'/' + name);
}

// What a load with horizons gives, in words: each stock's predictions and
// its records as of every 50th row, then a run of two slots with each
// horizon.
QStringList marketText(const PortfolioMarket &market, const std::vector<int> &horizons = kHorizons)
{
    QStringList lines = market.errors;
    for (std::size_t s = 0; s < market.stocks.size(); ++s) {
        const PortfolioStock &stock = market.stocks[s];
        QString line = QStringLiteral("%1 first %2 rows %3 events %4 gaps %5:")
                           .arg(stock.name())
                           .arg(stock.firstRow)
                           .arg(stock.rows.size())
                           .arg(stock.exRights.size())
                           .arg(stock.gapRows.size());
        for (const DatedPrediction &p : stock.rows.predictions())
            line += QStringLiteral(" %1:%2/%3").arg(p.row).arg(p.points.buy).arg(p.points.sell);
        for (std::size_t h = 0; h < market.records.size(); ++h) {
            line += QStringLiteral(" |");
            for (std::size_t row = 0; row < stock.rows.size(); row += 50) {
                const RecordCount count = market.records[h][s].asOf(int(row));
                line += QStringLiteral(" %1/%2").arg(count.reached).arg(count.closed);
            }
        }
        lines << line;
    }
    for (std::size_t h = 0; h < horizons.size(); ++h) {
        PortfolioRules rules;
        rules.positions = 2;
        rules.minTrades = 0;
        rules.account.horizon = horizons[h];
        const PortfolioResult result =
            runPortfolio(market.stocks, market.records[h], market.calendar.calendar(), {}, rules);
        lines << tradesText(market.stocks, result) << daysText(result).mid(0, 300);
    }
    return lines;
}

class PortfolioCache : public ::testing::Test
{
public:
    void SetUp() override
    {
        copyFolder(QStringLiteral(EVENTS_MARKET_DATA), dir.path());
        for (const QString &code : kStocks)
            files << path(QStringLiteral("vipdoc/sh/lday/%1.day").arg(code));
        database = dir.filePath(QStringLiteral("cache/scan.sqlite"));
    }

    PortfolioMarket load(const std::vector<int> &horizons = kHorizons)
    {
        EveningsCache cache(database, files, horizons);
        PortfolioMarket market = loadMarket(files, horizons, events::Location(), {}, &cache);
        cache.save();
        return market;
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }

    void append(const QString &relative, const QByteArray &bytes)
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(bytes);
    }

    // Every entry's predictions emptied, each with a checksum that fits:
    // a load that takes an entry finds no prediction in its stock.
    void markEntries()
    {
        const qint64 firstRow = kRowsNeeded - 1;
        const QByteArray sumOfEmpty = QByteArray(reinterpret_cast<const char *>(&firstRow), sizeof firstRow);
        ASSERT_EQ(cachedatabase::run(database, QStringLiteral("UPDATE evenings SET predictions = ?, entry_sum = ?"),
                                     {QByteArray(""), fileChecksum(sumOfEmpty)})
                      .toInt(),
                  kStocks.size());
    }

    // The stocks a load took from the marked cache.
    static QStringList taken(const PortfolioMarket &market)
    {
        QStringList names;
        for (const PortfolioStock &stock : market.stocks) {
            if (stock.rows.predictions().empty())
                names << stock.name();
        }
        return names;
    }

    QTemporaryDir dir;
    QStringList files;
    QString database;
};

TEST_F(PortfolioCache, WarmEqualsColdAndWithout)
{
    const QStringList without = marketText(loadMarket(files, kHorizons, events::Location()));
    ASSERT_FALSE(without.isEmpty());
    EXPECT_EQ(marketText(load()), without) << "empty cache";
    EXPECT_EQ(marketText(load()), without) << "from the cache";
    EXPECT_EQ(marketText(load({10}), {10}), marketText(loadMarket(files, {10}, events::Location()), {10}))
        << "one horizon of the cache";
}

// A scan of the files with the same horizon leaves what the portfolio
// needs: a load after it takes every entry, and equals one without.
TEST_F(PortfolioCache, AfterAScanOfTheFilesOnlyReadsThem)
{
    {
        FiguresCache figures(database, 10);
        scanFiles(files, 10, {}, [&](const QString &file, int, const events::Location &where) { return figures.figures(file, where); });
        figures.save();
    }
    EXPECT_EQ(marketText(load({10}), {10}), marketText(loadMarket(files, {10}, events::Location()), {10}));
    markEntries();
    EXPECT_EQ(taken(load({10})), kStocks);
    EXPECT_EQ(taken(load({5, 10})), QStringList()) << "a horizon the scan did not work out";
}

// A market's evenings take hundreds of megabytes: a scan keeps them in the
// database as they come, not all in memory until it saves its figures.
TEST_F(PortfolioCache, AScanKeepsEveningsAsTheyComeNotAllAtTheEnd)
{
    constexpr int kCopies = 150;
    QStringList many;
    for (int i = 0; i < kCopies; ++i) {
        const QString copy = path(QStringLiteral("vipdoc/sh/lday/sh601%1.day").arg(i, 3, 10, QLatin1Char('0')));
        ASSERT_TRUE(QFile::copy(files[i % files.size()], copy));
        many << copy;
    }
    FiguresCache figures(database, 10);
    scanFiles(many, 10, {}, [&](const QString &file, int, const events::Location &where) { return figures.figures(file, where); });
    const int kept = cachedatabase::run(database, QStringLiteral("SELECT COUNT(*) FROM evenings")).toInt();
    EXPECT_GE(kept, kCopies / 2) << "before the save";
    figures.save();
    EXPECT_EQ(cachedatabase::run(database, QStringLiteral("SELECT COUNT(*) FROM evenings")).toInt(), kCopies);
}

struct Change
{
    const char *name;
    void (*apply)(PortfolioCache &fixture);
    QStringList taken; // the entries the load still takes
};

void PrintTo(const Change &change, std::ostream *os)
{
    *os << change.name;
}

class PortfolioCacheAfterChange : public PortfolioCache, public testing::WithParamInterface<Change>
{
};

// A whole record of sh600000 again at its end, one day later.
void appendRecord(PortfolioCache &fixture)
{
    QFile file(fixture.path(QStringLiteral("vipdoc/sh/lday/sh600000.day")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek(file.size() - 32);
    QByteArray record = file.read(32);
    const quint32 date = 20140901;
    std::memcpy(record.data(), &date, sizeof date);
    file.write(record);
}

const Change kChanges[] = {
    {"nothing", [](PortfolioCache &) {}, kStocks},
    {"a_record_appended", appendRecord, {QStringLiteral("sh600031"), QStringLiteral("sh600048")}},
    {"a_partial_record_appended",
     [](PortfolioCache &f) { f.append(QStringLiteral("vipdoc/sh/lday/sh600031.day"), QByteArray(5, '\0')); },
     kStocks},
    {"its_events_file_changed",
     [](PortfolioCache &f) { f.append(QStringLiteral("xdxr/sh600048.csv"), "2014-06-03,2,x,0,0,0,0,130,131\r\n"); },
     {QStringLiteral("sh600000"), QStringLiteral("sh600031")}},
    {"its_events_file_removed",
     [](PortfolioCache &f) { QFile::remove(f.path(QStringLiteral("xdxr/sh600031.csv"))); },
     {QStringLiteral("sh600000"), QStringLiteral("sh600048")}},
    {"predictions_damaged",
     [](PortfolioCache &f) {
         cachedatabase::run(f.database, QStringLiteral("UPDATE evenings SET predictions = ? WHERE path LIKE ?"),
                            {QByteArray(20, 'x'), QStringLiteral("%sh600000.day")});
     },
     {QStringLiteral("sh600031"), QStringLiteral("sh600048")}},
    {"resolutions_damaged",
     [](PortfolioCache &f) {
         cachedatabase::run(f.database, QStringLiteral("UPDATE resolutions SET rows = ? WHERE path LIKE ? AND horizon = 5"),
                            {QByteArray(3, 'x'), QStringLiteral("%sh600031.day")});
     },
     {QStringLiteral("sh600000"), QStringLiteral("sh600048")}},
    {"a_horizon_missing",
     [](PortfolioCache &f) {
         cachedatabase::run(f.database, QStringLiteral("DELETE FROM resolutions WHERE path LIKE ? AND horizon = 10"),
                            {QStringLiteral("%sh600048.day")});
     },
     {QStringLiteral("sh600000"), QStringLiteral("sh600031")}},
    {"another_version",
     [](PortfolioCache &f) { cachedatabase::run(f.database, QStringLiteral("PRAGMA user_version = 999")); },
     {}},
    {"no_database", [](PortfolioCache &f) { QFile::remove(f.database); }, {}},
};

// Entries taken are those marked; the others are worked out again and
// come out as without a cache.
TEST_P(PortfolioCacheAfterChange, TakesOnlyEntriesThatStillFit)
{
    load();
    markEntries();
    GetParam().apply(*this);
    const PortfolioMarket market = load();
    EXPECT_EQ(taken(market), GetParam().taken);
    PortfolioMarket without = loadMarket(files, kHorizons, events::Location());
    for (std::size_t s = 0; s < market.stocks.size(); ++s) {
        if (GetParam().taken.contains(market.stocks[s].name()))
            continue;
        EXPECT_EQ(market.stocks[s].rows.predictions().size(), without.stocks[s].rows.predictions().size())
            << market.stocks[s].name().toStdString();
    }
    EXPECT_EQ(taken(load()), GetParam().taken) << "what was worked out again is kept";
}

INSTANTIATE_TEST_SUITE_P(Changes, PortfolioCacheAfterChange, testing::ValuesIn(kChanges),
                         [](const testing::TestParamInfo<Change> &info) { return std::string(info.param.name); });

} // namespace
