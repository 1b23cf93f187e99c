// The ex-rights file gbbq on real records (tests/events/data/gbbq/gbbq: the
// real file's records of the sample market's stocks and of two stocks whose
// figures need seven decimals, byte for byte, with the count rewritten).
#include "events/eventsfileerror.h"
#include "events/eventslocation.h"
#include "events/folderlistings.h"
#include "events/gbbqfile.h"
#include "gbbqwriter.h"
#include "rowname.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using events::Event;

const QString kRealGbbq = QStringLiteral(EVENTS_TEST_DATA "/gbbq/gbbq");
// One whole unit in nanos; it serves for share counts as well as for money.
constexpr events::Nanos kYuan = events::kNanosPerUnit;

// A file that cannot be opened gives empty bytes, not an error, so a missing fixture shows up only
// in the checks that follow.
QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT leaves this function alone: the calling test goes on after a failed write.
void writeFile(const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(name).absolutePath());
    // Closed at the end of the function, so the bytes are on disk before the code under test opens
    // the file.
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Returns a reference into the book, which must outlive it. A key the book lacks gives one shared
// empty entry, static so that the reference stays valid.
const events::StockRecords &stock(const events::GbbqBook &book, const char *key)
{
    static const events::StockRecords none;
    const auto found = book.constFind(QLatin1String(key));
    return found == book.constEnd() ? none : *found;
}

TEST(GbbqFileTest, TheFirstRealRecordDeciphersToItsPublishedValues)
{
    // The first four bytes of the file are the record count. The slice is changed in place below
    // without touching the file.
    QByteArray record = fileBytes(kRealGbbq).mid(4, events::kGbbqRecordSize);
    ASSERT_EQ(record.size(), events::kGbbqRecordSize);
    events::decipherRecord(record.data());
    EXPECT_EQ(record[0], 0);
    EXPECT_EQ(record.mid(1, 7), QByteArray("000001\0", 7));
    // The numbers are little-endian and the floats start at the odd offset 13, so they are read
    // through qFromLittleEndian, which needs no alignment, and not through a cast pointer.
    EXPECT_EQ(qFromLittleEndian<quint32>(record.constData() + 8), 19900301u);
    EXPECT_EQ(record[12], 1);
    EXPECT_EQ(qFromLittleEndian<float>(record.constData() + 13), 0.0f);
    EXPECT_EQ(qFromLittleEndian<float>(record.constData() + 17), 3.56f);
    EXPECT_EQ(qFromLittleEndian<float>(record.constData() + 21), 0.0f);
    EXPECT_EQ(qFromLittleEndian<float>(record.constData() + 25), 1.0f);

    // Enciphering the clear record must give the file's own bytes back. The fixtures built with
    // enciphered() depend on this.
    events::encipherRecord(record.data());
    EXPECT_EQ(record, fileBytes(kRealGbbq).mid(4, events::kGbbqRecordSize));
}

TEST(GbbqFileTest, AStocksCategoryOneRecordsAreItsEvents)
{
    const events::GbbqBook book = events::readGbbq(fileBytes(kRealGbbq), kRealGbbq);
    const std::vector<Event> &events = stock(book, "sz000001").events;
    // 65 records of sz000001, 24 of them of category 1; the second record
    // (1991-04-03) is of category 5.
    ASSERT_EQ(events.size(), 24u);
    EXPECT_EQ(events[0].exDate, QDate(1990, 3, 1));
    EXPECT_EQ(events[0].line, 1);
    EXPECT_TRUE(events[0].isRecord);
    EXPECT_EQ(events[0].cashPer10, 0);
    EXPECT_EQ(events[0].rightsPrice, 3'560'000'000);
    EXPECT_EQ(events[0].bonusPer10, 0);
    EXPECT_EQ(events[0].rightsPer10, kYuan);
    EXPECT_EQ(events[1].exDate, QDate(1991, 5, 2));
    EXPECT_EQ(events[1].line, 3);
    EXPECT_TRUE(stock(book, "sh000300").events.empty());
}

// A float is turned into the shortest decimal that names it before it is scaled. Widened directly,
// 1.7f is 1.70000004768, which would give 1'700'000'048 nanos where 1'700'000'000 is wanted.
TEST(GbbqFileTest, FiguresAreTheShortestDecimalsOfTheirFloats)
{
    const events::GbbqBook book = events::readGbbq(fileBytes(kRealGbbq), kRealGbbq);
    const events::StockRecords &sh600186 = stock(book, "sh600186");
    ASSERT_FALSE(sh600186.events.empty());
    const Event &rights = sh600186.events.back(); // 2020-01-21: 2.9933367 at 1.7
    EXPECT_EQ(rights.exDate, QDate(2020, 1, 21));
    EXPECT_EQ(rights.rightsPrice, 1'700'000'000);
    EXPECT_EQ(rights.rightsPer10, 2'993'336'700);
    // The csv columns are date, category, dividend, rights price, bonus and rights, so the price
    // of 1.7 stands before the zero bonus.
    EXPECT_TRUE(sh600186.csv.endsWith("\n20200121,1,0,1.7,0,2.9933367\n"));

    const events::StockRecords &sh600297 = stock(book, "sh600297");
    const auto first = std::find_if(sh600297.events.begin(), sh600297.events.end(),
                                    [](const Event &e) { return e.exDate == QDate(2006, 11, 21); });
    // Checked before the iterator is dereferenced.
    ASSERT_NE(first, sh600297.events.end());
    EXPECT_EQ(first->cashPer10, 68'938'500);
    EXPECT_EQ(first->bonusPer10, 1'913'043'500);
    EXPECT_TRUE(sh600297.csv.contains("\n20061121,1,0.0689385,0,1.9130435,0\n"));

    const events::StockRecords &sh600000 = stock(book, "sh600000");
    EXPECT_TRUE(sh600000.csv.startsWith("Date,Category,FenHong,PeiGuJia,SongZhuanGu,PeiGu\n"));
    // Two rows in one string, so they must also be neighbours; the leading line break ties the
    // match to the start of a row.
    EXPECT_TRUE(sh600000.csv.contains("\n20100610,1,1.5,0,3,0\n20110603,1,1.6,0,3,0\n"));
}

// A copy of the real file with one record changed or its size cut.
struct DamageCase
{
    const char *name;
    // Takes the intact file's bytes and returns a damaged copy. A plain function pointer is
    // enough, as the lambdas below capture nothing.
    QByteArray (*damage)(const QByteArray &file);
    // The part of the message that locates the damage.
    const char *where;
    const char *what;
};

// The index counts from 0 while messages count records from 1: index 9 is reported as "record 10".
// The new record is as long as the one it replaces, so the others keep their places.
QByteArray withRecord(const QByteArray &file, qsizetype index, const GbbqRecord &clear)
{
    QByteArray damaged = file;
    damaged.replace(4 + index * events::kGbbqRecordSize, events::kGbbqRecordSize, enciphered(clear));
    return damaged;
}

// The file holds 678 records, so a missing byte spoils record 678 and an extra one would begin
// record 679. Two bytes are too few for the four-byte count; there is no record to name then, and
// the message follows the file name directly. The bad code of category 5 and the bad date of
// category 2 show that records which yield no events are checked as well.
const DamageCase kDamages[] = {
    {"short by a byte", [](const QByteArray &file) { return file.chopped(1); }, "record 678", "cut short"},
    {"a byte after the last record", [](const QByteArray &file) { return file + 'x'; }, "record 679", "after"},
    {"no count", [](const QByteArray &) { return QByteArray("\1\0", 2); }, "gbbq\":", "count"},
    {"a code with a letter",
     [](const QByteArray &file) { return withRecord(file, 9, {1, "60000A", 20100610, 5, {}}); }, "record 10",
     "code"},
    {"a five-digit code", [](const QByteArray &file) { return withRecord(file, 2, {0, "00001", 20100610, 1, {}}); },
     "record 3", "code"},
    {"the 30th of February",
     [](const QByteArray &file) { return withRecord(file, 99, {1, "600000", 20150230, 2, {}}); }, "record 100",
     "20150230"},
    {"a negative dividend",
     [](const QByteArray &file) { return withRecord(file, 4, {1, "600000", 20150605, 1, {-1.5f, 0, 0, 0}}); },
     "record 5", "-1.5"},
};

class GbbqDamage : public ::testing::TestWithParam<DamageCase>
{
};

TEST_P(GbbqDamage, IsRefusedNamingTheFileAndTheRecord)
{
    const DamageCase &c = GetParam();
    try {
        // The name given here is the one the message has to quote.
        events::readGbbq(c.damage(fileBytes(kRealGbbq)), QStringLiteral("gbbq"));
        ADD_FAILURE() << "no error";
    } catch (const EventsFileError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("\"gbbq\"")) ) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QLatin1String(c.where))) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QLatin1String(c.what))) << error.message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Gbbq, GbbqDamage, ::testing::ValuesIn(kDamages), rowName<DamageCase>);

// A market folder of the software's layout in a temporary folder.
class GbbqLocationTest : public ::testing::Test
{
protected:
    QString path(const char *relative) const { return dir_.filePath(QLatin1String(relative)); }
    // An empty file is enough: the tests ask for the stock's events and never for its prices.
    QString dayFile(const char *stock) const
    {
        const QString name = path("tdx/vipdoc/sh/lday/") + QLatin1String(stock) + QStringLiteral(".day");
        writeFile(name, QByteArray());
        return name;
    }
    QString gbbq() const { return path("tdx/T0002/hq_cache/gbbq"); }

    // Each test gets its own fixture and so its own folder, removed when the test ends.
    QTemporaryDir dir_;
};

// The csv of sh600031 holds a single event and the gbbq holds more for that stock, so the number
// of events tells which source was used. sh600001 has neither a csv nor records.
TEST_F(GbbqLocationTest, TheStocksOwnCsvComesFirstThenTheGbbqBesideVipdoc)
{
    writeFile(gbbq(), fileBytes(kRealGbbq));
    writeFile(path("tdx/xdxr/sh600031.csv"), "Date,Category,FenHong,PeiGuJia,SongZhuanGu,PeiGu\n20100624,1,9,0,0,0\n");
    const QString sh600000 = dayFile("sh600000");
    const QString sh600031 = dayFile("sh600031");
    const QString sh600001 = dayFile("sh600001");

    const events::EventsSource fromGbbq = events::eventsSourceOf(sh600000, {});
    EXPECT_EQ(fromGbbq.fileName, QFileInfo(gbbq()).absoluteFilePath());
    EXPECT_EQ(events::eventsOf(fromGbbq).size(), 21u); // of category 1 among its 1999 to 2020 records
    EXPECT_EQ(events::eventsSourceOf(sh600031, {}).fileName, QFileInfo(path("tdx/xdxr/sh600031.csv")).absoluteFilePath());
    EXPECT_EQ(events::eventsOf(sh600031, {}).size(), 1u);
    EXPECT_TRUE(events::eventsSourceOf(sh600001, {}).fileName.isEmpty()); // no records of its own

    // Named with --ex-rights or the preference: only it.
    const events::Location named{kRealGbbq, {}};
    EXPECT_EQ(events::eventsSourceOf(sh600031, named).fileName, kRealGbbq);
    EXPECT_GT(events::eventsOf(sh600031, named).size(), 1u);
    // While this object lives, the same lookup has to give the same bytes as without it.
    const events::ListedFolders batch;
    EXPECT_EQ(events::eventsSourceOf(sh600000, {}).bytes, fromGbbq.bytes);
}

// The cut falls in the last record, but the whole file is refused, whichever records belong to the
// stock asked for. Only a stock with its own csv still gets its events.
TEST_F(GbbqLocationTest, ADamagedGbbqFailsTheStocksThatTakeTheirEventsFromItAlone)
{
    writeFile(gbbq(), fileBytes(kRealGbbq).chopped(3));
    writeFile(path("tdx/xdxr/sh600031.csv"), "Date,Category,FenHong,PeiGuJia,SongZhuanGu,PeiGu\n20100624,1,9,0,0,0\n");
    for (int pass = 0; pass < 2; ++pass) { // the second from the read kept
        try {
            events::eventsSourceOf(dayFile("sh600000"), {});
            ADD_FAILURE() << "no error";
        } catch (const EventsFileError &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("gbbq\", record 678:"))) << error.message().toStdString();
        }
    }
    EXPECT_EQ(events::eventsOf(dayFile("sh600031"), {}).size(), 1u);
}

TEST_F(GbbqLocationTest, AStocksKeyStaysWhenTheFileGainsOtherStocksEvents)
{
    const QByteArray real = fileBytes(kRealGbbq);
    writeFile(gbbq(), real);
    const QString sh600000 = dayFile("sh600000");
    const events::EventsSource before = events::eventsSourceOf(sh600000, {});

    // The record put in front moves the others down by one, and the one added for sh600000 is of
    // category 2, which is no event. So the bytes of sh600000 must stay equal, while its first
    // event's line grows by one; the new line also proves that the changed file was read again.
    QList<QByteArray> records = recordsOf(real);
    records.insert(0, enciphered({1, "600031", 20200601, 1, {2.5f, 0, 0, 0}}));
    records << enciphered({0, "000002", 20200601, 1, {1, 0, 0, 0}}) << enciphered({1, "600000", 20200601, 2, {}});
    writeFile(gbbq(), gbbqFile(records));
    const events::EventsSource after = events::eventsSourceOf(sh600000, {});
    EXPECT_EQ(after.bytes, before.bytes);
    EXPECT_EQ(events::eventsOf(after).front().line, events::eventsOf(before).front().line + 1);
    // The temporary book lives to the end of the statement, so the reference that stock() returns
    // into it is still valid during the comparison.
    EXPECT_NE(events::eventsSourceOf(dayFile("sh600031"), {}).bytes,
              stock(events::readGbbq(real, kRealGbbq), "sh600031").csv);
}

} // namespace
