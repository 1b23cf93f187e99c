/*
 * Checks that a scan which takes its backtest figures from a cache database gives byte for byte
 * the scan that works them out anew. The fixture builds a market of price files in a temporary
 * folder. A test then scans once to fill the database, alters the price files, the events or the
 * database itself, and compares cached with uncached output. Equal output cannot tell a reused
 * entry from a recomputed one, so some tests also add a mark to the stored figures from outside
 * and look for it in what the cache returns.
 */
#include "cachedatabase.h"
#include "gbbqwriter.h"
#include "scanfiles.h"

#include "bars/marketfolders.h"
#include "platform/localesettings.h"
#include "scan/figurescache.h"
#include "scan/scan.h"
#include "scan/scantable.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// Shared by the caches, the uncached scans and the direct backtests: figures for different
// horizons could not be compared.
const int kHorizon = 10;

// Joins the CSV and the terminal table, so one comparison covers both. A null cache sends each
// file straight to backtestFigures. With a cache the horizon passed to the lambda is ignored,
// since the cache got its own when it was built; build it with kHorizon.
QByteArray scanText(const QStringList &files, FiguresCache *cache)
{
    const FiguresSource figures = cache ? FiguresSource([cache](const QString &f, int, const events::Location &where) {
                                              return cache->figures(f, where);
                                          })
                                        : FiguresSource(backtestFigures);
    const std::vector<ScanRow> rows = scanFiles(files, kHorizon, {}, figures);
    // Saving comes after the scan, when the figures have been asked for; the next cache on this
    // database depends on it.
    if (cache)
        cache->save();
    return scanCsv(rows) + scanTable(rows).toUtf8();
}

class CacheFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        localesettings::setCurrent(FormatSettings::defaults());
        scanfiles::makeMarket(dir.path());
        // Listed once, before a test changes anything: a file deleted later stays in the list, and
        // both kinds of scan must report it alike.
        files = priceFilesOf({dir.path()});
        // makeMarket creates no cache folder, so the first scan starts with neither database nor
        // folder.
        database = dir.filePath(QStringLiteral("cache/org.vorelan.Project1/scan.sqlite"));
    }

    // Builds a new cache on each call, so whatever a second call reuses has come through the
    // database and not from memory.
    QByteArray cachedScan()
    {
        FiguresCache cache(database, kHorizon);
        return scanText(files, &cache);
    }

    // Scans twice with the cache: the first scan meets the entries as the change left them, the
    // second meets what the first one saved. An entry wrongly updated by the first would show only
    // in the second.
    void expectSameAsWithoutCache(const char *when)
    {
        const QByteArray withoutCache = scanText(files, nullptr);
        EXPECT_EQ(cachedScan(), withoutCache) << when;
        EXPECT_EQ(cachedScan(), withoutCache) << when << ", from the cache";
    }

    QString path(const char *relative) const { return dir.filePath(QString::fromLatin1(relative)); }

    // A failed ASSERT returns from this helper alone; the test is marked failed but runs on.
    void append(const char *relative, const QByteArray &bytes)
    {
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(bytes);
    }

    QTemporaryDir dir;
    QStringList files;
    QString database;
};

struct Change
{
    const char *name;
    // Takes the base fixture because CacheAfterChange, which has Change as its parameter type, is
    // not declared yet. The lambdas in the table capture nothing, so they convert to this plain
    // function pointer.
    void (*apply)(CacheFixture &fixture);
};

// GoogleTest finds this by argument type and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const Change &change, std::ostream *os)
{
    *os << change.name;
}

// The lambdas of the table are not members, so the using declarations make the fixture's protected
// helpers public for them.
class CacheAfterChange : public CacheFixture, public testing::WithParamInterface<Change>
{
public:
    using CacheFixture::append;
    using CacheFixture::cachedScan;
    using CacheFixture::path;

    // An events file for a day file of the market, its one event on the
    // date of the record given (from 0).
    void writeEvents(const char *dayFile, int record, const QByteArray &amounts)
    {
        QFile day(path(dayFile));
        ASSERT_TRUE(day.open(QIODevice::ReadOnly));
        // Records are 32 bytes and begin with the date as a little-endian number such as 19961111;
        // record 2995 starts at byte 95840.
        ASSERT_TRUE(day.seek(32 * qint64(record)));
        const QByteArray date = QByteArray::number(qFromLittleEndian<quint32>(day.read(4).constData()));
        // Named after the day file: sh600006.day gives xdxr/sh600006.csv. The amounts fill the
        // last four columns, so "1.5,0,3,0" sets FenHong to 1.5 and SongZhuanGu to 3. The file is
        // replaced whole, so a second call changes the event and does not add one.
        scanfiles::write(path("xdxr/") + QFileInfo(dayFile).completeBaseName() + QStringLiteral(".csv"),
                         "Date,Category,FenHong,PeiGuJia,SongZhuanGu,PeiGu\n" + date + ",1," + amounts + '\n');
    }
};

// The cast holds because the table's functions are called from the TEST_P below, whose fixture is
// a CacheAfterChange. Another fixture must not be passed in.
CacheAfterChange &changing(CacheFixture &fixture)
{
    return static_cast<CacheAfterChange &>(fixture);
}

TEST_P(CacheAfterChange, ScanIsTheScanWithoutCache)
{
    // Run only to fill the database; without it the change would meet an empty cache and prove
    // nothing.
    cachedScan();
    GetParam().apply(*this);
    expectSameAsWithoutCache(GetParam().name);
}

// Records of the real bars after the 3000 of sh600006.day.
QByteArray nextRecords(int count)
{
    // Starts at the same row on each call, so two calls with 1 give the same record twice.
    return scanfiles::realDayRecords(3000, count);
}

// Each case runs on a freshly built market. The names become part of the test names, so they may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, CacheAfterChange,
    testing::Values(
        Change{"nothing", [](CacheFixture &) {}},
        Change{"events_file_added", [](CacheFixture &f) { changing(f).writeEvents("vipdoc/sh/lday/sh600006.day", 2995, "1.5,0,3,0"); }},
        Change{"events_explain_a_gap", [](CacheFixture &f) { changing(f).writeEvents("vipdoc/sz/lday/sz000001.day", 180, "0,0,10,0"); }},
        Change{"events_file_changed",
               [](CacheFixture &f) {
                   changing(f).writeEvents("vipdoc/sh/lday/sh600006.day", 2995, "1.5,0,3,0");
                   changing(f).cachedScan();
                   // The new text is as long as the old one (3 becomes 5), so the size of the
                   // events file does not give the change away. The scan before it stored figures
                   // made with the old event.
                   changing(f).writeEvents("vipdoc/sh/lday/sh600006.day", 2995, "1.5,0,5,0");
               }},
        Change{"events_file_removed",
               [](CacheFixture &f) {
                   changing(f).writeEvents("vipdoc/sh/lday/sh600006.day", 2995, "1.5,0,3,0");
                   changing(f).cachedScan();
                   // The stored figures were worked out with an event that no longer exists, while
                   // the day file is untouched.
                   QFile::remove(changing(f).path("xdxr/sh600006.csv"));
               }},
        Change{"events_kept_and_one_record_appended",
               [](CacheFixture &f) {
                   changing(f).writeEvents("vipdoc/sh/lday/sh600006.day", 2995, "1.5,0,3,0");
                   changing(f).cachedScan();
                   changing(f).append("vipdoc/sh/lday/sh600006.day", nextRecords(1));
               }},
        Change{"one_record_appended",
               [](CacheFixture &f) { static_cast<CacheAfterChange &>(f).append("vipdoc/sh/lday/sh600006.day", nextRecords(1)); }},
        Change{"many_records_appended",
               [](CacheFixture &f) { static_cast<CacheAfterChange &>(f).append("vipdoc/sh/lday/sh600006.day", nextRecords(250)); }},
        Change{"partial_record_appended",
               [](CacheFixture &f) { static_cast<CacheAfterChange &>(f).append("vipdoc/sh/lday/sh600006.day", nextRecords(2).left(50)); }},
        Change{"old_record_rewritten_same_size",
               [](CacheFixture &f) {
                   const QString p = static_cast<CacheAfterChange &>(f).path("vipdoc/sh/lday/sh600006.day");
                   QFile file(p);
                   ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                   // Byte 95848: the high is the third 4-byte field of a record. The bytes written
                   // are 9999 in little-endian order, in hundredths.
                   file.seek(32 * 2995 + 8); // record 2996's high
                   file.write(QByteArray::fromHex("0f270000")); // 99.99 instead
               }},
        Change{"old_record_rewritten_and_one_appended",
               [](CacheFixture &f) {
                   auto &c = static_cast<CacheAfterChange &>(f);
                   QFile file(c.path("vipdoc/sh/lday/sh600006.day"));
                   ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                   // The file also grows by one record below, so by its size it looks like a plain
                   // append although an older record differs.
                   file.seek(32 * 2990 + 8);
                   file.write(QByteArray::fromHex("0f270000")); // record 2991's high: 99.99
                   file.close();
                   c.append("vipdoc/sh/lday/sh600006.day", nextRecords(1));
               }},
        Change{"truncated",
               [](CacheFixture &f) {
                   QFile file(static_cast<CacheAfterChange &>(f).path("vipdoc/sh/lday/sh600006.day"));
                   // Leaves 2500 of 3000 records, so the entry covers more than the file now
                   // holds.
                   ASSERT_TRUE(file.resize(32 * 2500));
               }},
        Change{"replaced_by_other_rows",
               [](CacheFixture &f) {
                   // Rows 1000 to 2999: the file ends on the same record as before but starts
                   // elsewhere, so its last bar is no sign that the rest is unchanged.
                   scanfiles::write(static_cast<CacheAfterChange &>(f).path("vipdoc/sh/lday/sh600006.day"),
                                    scanfiles::realDayRecords(1000, 2000));
               }},
        Change{"old_record_made_bad",
               [](CacheFixture &f) {
                   QFile file(static_cast<CacheAfterChange &>(f).path("vipdoc/sh/lday/sh600006.day"));
                   ASSERT_TRUE(file.open(QIODevice::ReadWrite));
                   file.seek(32 * 1500 + 16);
                   file.write(QByteArray::fromHex("e8030000")); // record 1501's close 10.00, above its high
               }},
        Change{"bad_record_appended",
               [](CacheFixture &f) {
                   // Dated 1980, after bars that run past 1996.
                   static_cast<CacheAfterChange &>(f).append("vipdoc/sz/lday/sz399001.day",
                                                             dayfiles::recordBytes({19800101, 1, 1, 1, 1}));
               }},
        Change{"export_rewritten",
               [](CacheFixture &f) {
                   scanfiles::write(static_cast<CacheAfterChange &>(f).path("exports/600007.txt"),
                                    barfiles::exportFile(90));
               }},
        Change{"file_removed",
               [](CacheFixture &f) {
                   // The path is still in the list, so the scan has to deal with a file that is
                   // gone.
                   QFile::remove(static_cast<CacheAfterChange &>(f).path("vipdoc/sz/lday/sz000001.day"));
               }}),
    [](const testing::TestParamInfo<Change> &info) { return std::string(info.param.name); });

TEST_F(CacheFixture, DamagedDatabaseIsRebuilt)
{
    cachedScan();
    QFile file(database);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Opening with WriteOnly has emptied the file; these 5000 equal bytes are no SQLite database.
    file.write(QByteArray(5000, '\x5a'));
    file.close();
    append("vipdoc/sh/lday/sh600006.day", nextRecords(3));
    expectSameAsWithoutCache("damaged");
    QFile rebuilt(database);
    ASSERT_TRUE(rebuilt.open(QIODevice::ReadOnly));
    // A SQLite file begins with this text, so the damaged file was replaced and not merely passed
    // by.
    EXPECT_TRUE(rebuilt.read(16).startsWith("SQLite format 3"));
}

TEST_F(CacheFixture, DatabaseOfAnotherVersionIsRebuilt)
{
    cachedScan();
    // If entries of the other version were still read, their closed trades would be 7 too many and
    // the comparison would fail.
    ASSERT_GT(cachedatabase::markClosed(database, 7), 0);
    ASSERT_TRUE(cachedatabase::run(database, QStringLiteral("PRAGMA user_version = 999")).isValid());
    expectSameAsWithoutCache("other version");
}

TEST_F(CacheFixture, ReadOnlyOrUnreachableDatabaseIsPassedBy)
{
    cachedScan();
    // Gives the cache something new to store, so the scan runs into the database it may not write.
    append("vipdoc/sh/lday/sh600006.day", nextRecords(2));
    QFile::setPermissions(database, QFileDevice::ReadOwner);
    expectSameAsWithoutCache("read-only");
    database = dir.filePath(QStringLiteral("exports/600007.txt/scan.sqlite")); // under a file
    expectSameAsWithoutCache("unreachable");
}

// Two caches work on one database at the same time. In round 0 neither finds a database; in round
// 1 both find entries that lack the newest record.
TEST_F(CacheFixture, TwoScansAtOnceBothGiveTheScanWithoutCache)
{
    for (int round = 0; round < 2; ++round) {
        const QByteArray withoutCache = scanText(files, nullptr);
        QByteArray other;
        std::thread second([&] {
            FiguresCache cache(database, kHorizon);
            other = scanText(files, &cache);
        });
        const QByteArray first = cachedScan();
        // The other thread writes its result into a local of this one, so it must end before that
        // is read.
        second.join();
        EXPECT_EQ(first, withoutCache) << round;
        EXPECT_EQ(other, withoutCache) << round;
        // Keeps the last record only: row 3000 in round 0 and row 3001 in round 1, so the bars
        // follow on without a repeat.
        append("vipdoc/sh/lday/sh600006.day", nextRecords(1 + round).right(32));
    }
}

// Marked figures in the database show which path a file took: taken as
// they are, carried forward after an append, or worked out anew.
TEST_F(CacheFixture, AppendCarriesTheSettledFiguresForwardAndAnyOtherChangeStartsAnew)
{
    cachedScan();
    const QString file = path("vipdoc/sh/lday/sh600006.day");
    // Marks the settled figures too, because those are what is carried forward after an append.
    const auto mark = [&] { ASSERT_GT(cachedatabase::markClosed(database, 1000, true), 0); };
    const std::int64_t closed = backtestFigures(file, kHorizon, {}).closed;
    mark();
    EXPECT_EQ(FiguresCache(database, kHorizon).figures(file, {}).closed, closed + 1000) << "unchanged";
    append("vipdoc/sh/lday/sh600006.day", nextRecords(5));
    const std::int64_t appended = backtestFigures(file, kHorizon, {}).closed;
    {
        FiguresCache cache(database, kHorizon);
        // Tells three outcomes apart: the old entry would give closed + 1000, a fresh backtest
        // appended, and settled figures carried forward appended + 1000.
        EXPECT_EQ(cache.figures(file, {}).closed, appended + 1000) << "appended";
        cache.save();
    }
    mark();
    QFile rewritten(file);
    ASSERT_TRUE(rewritten.open(QIODevice::ReadWrite));
    // Byte 344, in the part of the file the settled figures cover. Any mark left in the result
    // would put it at least 1000 above the fresh backtest.
    rewritten.seek(32 * 10 + 24); // record 11's volume
    rewritten.write(QByteArray::fromHex("e8030000"));
    rewritten.close();
    EXPECT_EQ(FiguresCache(database, kHorizon).figures(file, {}).closed, backtestFigures(file, kHorizon, {}).closed)
        << "rewritten";
}

// The charting software rewrites its gbbq whenever any stock gets an event:
// a stock's entry is keyed by its own records, so it stays a hit (marked
// figures come back) until the stock's own events change.
TEST_F(CacheFixture, AGbbqGainingOtherStocksEventsLeavesAStocksEntryValid)
{
    const QString file = path("vipdoc/sh/lday/sh600006.day");
    QFile day(file);
    ASSERT_TRUE(day.open(QIODevice::ReadOnly));
    const auto dateOf = [&](qint64 record) {
        day.seek(32 * record);
        return qFromLittleEndian<quint32>(day.read(4).constData());
    };
    const quint32 date = dateOf(100);
    QList<QByteArray> records{enciphered({1, "600006", date, 1, {1.5f, 0, 3, 0}})};
    // Captures the list by reference, so each call writes the records as they stand by then.
    const auto writeGbbq = [&] { scanfiles::write(path("T0002/hq_cache/gbbq"), gbbqFile(records)); };
    writeGbbq();
    cachedScan();
    ASSERT_GT(cachedatabase::markClosed(database, 1000, true), 0);
    const std::int64_t closed = backtestFigures(file, kHorizon, {}).closed;

    // Put in front, so the stock's own record also moves within the file.
    records.prepend(enciphered({0, "000002", date, 1, {2, 0, 0, 0}}));
    // The last record is for 600006 itself but of category 5 and without amounts; the entry is
    // still expected to be a hit.
    records << enciphered({1, "600007", date, 1, {0, 0, 10, 0}}) << enciphered({1, "600006", date, 5, {}});
    writeGbbq();
    EXPECT_EQ(FiguresCache(database, kHorizon).figures(file, {}).closed, closed + 1000) << "other stocks' events";

    records << enciphered({1, "600006", dateOf(200), 1, {0.5f, 0, 0, 0}});
    writeGbbq();
    EXPECT_EQ(FiguresCache(database, kHorizon).figures(file, {}).closed, backtestFigures(file, kHorizon, {}).closed)
        << "its own event";
}

// The window loads the cache on its own thread and saves it on a worker.
TEST_F(CacheFixture, FiguresSavedFromAnotherThreadAreTakenNextTime)
{
    const QString file = path("vipdoc/sh/lday/sh600006.day");
    {
        FiguresCache cache(database, kHorizon);
        cache.figures(file, {});
        // Joined in the same statement, so the save is over before the cache goes out of scope.
        std::thread([&] { cache.save(); }).join();
    }
    // One file was asked for, so exactly one entry exists.
    ASSERT_EQ(cachedatabase::markClosed(database, 1000), 1);
    EXPECT_EQ(FiguresCache(database, kHorizon).figures(file, {}).closed, backtestFigures(file, kHorizon, {}).closed + 1000);
}

// Compares the figures themselves, which the scan's text shows rounded. After the append one file
// has grown while the others are as stored.
TEST_F(CacheFixture, EveryFilesFiguresAreThoseOfItsBacktest)
{
    cachedScan();
    append("vipdoc/sh/lday/sh600006.day", nextRecords(40));
    FiguresCache cache(database, kHorizon);
    for (const QString &file : files) {
        // A file that cannot be backtested throws and leaves its optional empty, so the cache must
        // fail on the same files as the backtest.
        std::optional<BacktestFigures> expected;
        std::optional<BacktestFigures> cached;
        try {
            expected = backtestFigures(file, kHorizon, {});
        } catch (const std::exception &) {
        }
        try {
            cached = cache.figures(file, {});
        } catch (const std::exception &) {
        }
        EXPECT_EQ(cached, expected) << file.toStdString();
    }
}

} // namespace
