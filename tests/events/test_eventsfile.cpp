/*
 * Checks how ex-rights events get from a CSV file to the program, in two stages. Parsing is tested
 * on bytes in memory: columns found by name, fixed-point amounts, date order, and errors that name
 * file and line. Finding and reading the file is tested on a temporary folder tree, where a day
 * file's path and a location lead to the events file. While a ListedFolders object lives, folder
 * listings and file contents are remembered, so the tests open and close such batches around
 * changes on disk to show when an old answer holds and when a new one is read.
 */
#include "events/eventsfile.h"
#include "events/eventsfileerror.h"
#include "events/eventslocation.h"
#include "events/folderlistings.h"

#include "platform/ansicodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using events::Event;

// Only a label for error messages in the parsing tests; the parser is handed the bytes and no such
// file is opened.
const QString kFile = QStringLiteral("sh600000.csv");

TEST(EventsFileTest, ReadsColumnsByNameInAnyOrder)
{
    // Mixed case, a Code column, share counts, both date forms, a GBK name,
    // and a category-2 row (a share-count change) that is passed by.
    const QByteArray bytes = ansicodec::encode(QStringLiteral(
        "code,NAME,songzhuangu,Date,category,PEIGU,peigujia,fenhong,qianzongguben\r\n"
        "600000,浦发银行,3,20110603,1,0,0,1.6,0\r\n"
        "600000,浦发银行,0,2010-01-04,2,0,0,0,100\r\n"
        "\r\n"
        "600000,浦发银行,0.5,2010-06-10,1,2,8.05,1.5,0\r\n"));
    // Five lines of text give two events: the header, the category-2 row and the blank line yield
    // none.
    const std::vector<Event> read = events::parseEvents(bytes, kFile);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].exDate, QDate(2010, 6, 10)); // date order
    // The line number is that of the source text, with the blank line counted, and it stays with
    // the event when the events are sorted by date.
    EXPECT_EQ(read[0].line, 5);
    // Amounts are whole numbers of billionths, so 1.5 becomes 1500000000 without rounding. A price
    // such as 8.05 becomes 8050000000, which no longer fits in 32 bits.
    EXPECT_EQ(read[0].cashPer10, 1'500'000'000);
    EXPECT_EQ(read[0].bonusPer10, 500'000'000);
    EXPECT_EQ(read[0].rightsPer10, 2'000'000'000);
    EXPECT_EQ(read[0].rightsPrice, 8'050'000'000);
    EXPECT_EQ(read[1].exDate, QDate(2011, 6, 3));
    EXPECT_EQ(read[1].line, 2);
    EXPECT_EQ(read[1].bonusPer10, 3'000'000'000);
}

TEST(EventsFileTest, ReadsUtf8WithItsMark)
{
    // Differs from the GBK case in several ways at once: a byte order mark before the first column
    // name, LF line ends, a quoted name with a comma in it, and empty number fields. If the mark
    // stayed on "Date", that column would not be found.
    const QByteArray bytes = QStringLiteral("\uFEFFDate,Category,Name,FenHong,PeiGuJia,SongZhuanGu,PeiGu\n"
                                            "2015-05-05,1,\"浦发银行, A\",0.75,,,\n")
                                 .toUtf8();
    const std::vector<Event> read = events::parseEvents(bytes, kFile);
    ASSERT_EQ(read.size(), 1u);
    // Reading 0.75 here shows that the comma inside the quotes did not shift the columns after the
    // name.
    EXPECT_EQ(read[0].cashPer10, 750'000'000);
    // An empty field counts as zero, not as a bad number.
    EXPECT_EQ(read[0].bonusPer10, 0);
}

TEST(EventsFileTest, ABadFileNamesItsLine)
{
    const QString header = QStringLiteral("Date,Category,Name,FenHong,PeiGuJia,SongZhuanGu,PeiGu\n");
    // Each text has a single fault. The bad number stands in the second row, so the line reported
    // must be 3 and not just the first data line. 1.234567891 has only nine decimals and is
    // refused for its ten significant digits, which separates that limit from the one on decimals.
    struct Case
    {
        const char *name;
        QString text;
        QString where;
        // The offending text the message must quote. Where it is left empty, the check on it
        // passes for any message, and only the file and line are tested.
        QString what;
    } const cases[] = {
        {"missing column", QStringLiteral("Date,Category,Name,FenHong,PeiGuJia,PeiGu\n2015-05-05,1,x,1,0,0\n"),
         QStringLiteral("line 1"), QStringLiteral("SongZhuanGu")},
        {"bad number", header + QStringLiteral("2015-05-05,1,x,1,0,0,0\n2016-05-05,1,x,1.2.3,0,0,0\n"),
         QStringLiteral("line 3"), QStringLiteral("1.2.3")},
        {"negative number", header + QStringLiteral("2015-05-05,1,x,-1,0,0,0\n"), QStringLiteral("line 2"),
         QStringLiteral("-1")},
        {"ten decimals", header + QStringLiteral("2015-05-05,1,x,0.0000000001,0,0,0\n"), QStringLiteral("line 2"),
         QStringLiteral("0.0000000001")},
        {"ten significant digits", header + QStringLiteral("2015-05-05,1,x,1.234567891,0,0,0\n"),
         QStringLiteral("line 2"), QStringLiteral("1.234567891")},
        {"ten digits before the point", header + QStringLiteral("2015-05-05,1,x,1000000000,0,0,0\n"),
         QStringLiteral("line 2"), QStringLiteral("1000000000")},
        {"bad date", header + QStringLiteral("2015-02-30,1,x,1,0,0,0\n"), QStringLiteral("line 2"),
         QStringLiteral("2015-02-30")},
        {"short row", header + QStringLiteral("2015-05-05,1,x\n"), QStringLiteral("line 2"), QString()},
        {"bad category", header + QStringLiteral("2015-05-05,one,x,1,0,0,0\n"), QStringLiteral("line 2"),
         QStringLiteral("one")},
        {"empty", QString(), QStringLiteral("line"), QString()},
    };
    for (const Case &c : cases) {
        try {
            events::parseEvents(c.text.toUtf8(), kFile);
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const EventsFileError &error) {
            const QString message = error.message();
            EXPECT_TRUE(message.contains(QStringLiteral("\"%1\", %2").arg(kFile, c.where))) << c.name << ": "
                                                                                             << message.toStdString();
            EXPECT_TRUE(message.contains(c.what)) << c.name << ": " << message.toStdString();
        }
    }
}

class EventsLocationTest : public ::testing::Test
{
protected:
    // Creates the file with any folders it needs and returns its path. An existing file is
    // replaced, which the batch tests use to change a file already read. The contents are flushed
    // when the local QFile is destroyed, before the caller goes on.
    QString make(const QString &path, const QByteArray &bytes = "Date,Category,FenHong,PeiGuJia,SongZhuanGu,PeiGu\n")
    {
        const QString full = dir_.filePath(path);
        QDir().mkpath(QFileInfo(full).absolutePath());
        QFile file(full);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return full;
    }
    // Only forms the absolute path and creates nothing, so it also serves for names that must not
    // exist.
    QString path(const QString &relative) const { return QFileInfo(dir_.filePath(relative)).absoluteFilePath(); }

    QTemporaryDir dir_;
};

TEST_F(EventsLocationTest, FindsTheFileWhereTheLayoutPutsIt)
{
    // Two layouts: this day file lies in a vipdoc tree, whose events belong in xdxr beside vipdoc.
    // The next one lies in a plain folder, which has to be named as a market folder before its
    // xdxr counts.
    const QString day = make(QStringLiteral("tdx/vipdoc/sh/lday/sh600000.day"));
    const QString loose = make(QStringLiteral("days/sh600001.day"));
    make(QStringLiteral("tdx/xdxr/sh600000.csv"));
    make(QStringLiteral("days/xdxr/sh600001.csv"));
    make(QStringLiteral("own/sh600000.csv"));
    // A location holds the events folder named by the user, then the market folders. A named
    // folder is final: own has no sh600001.csv, and the one in days/xdxr is not used instead. A
    // market folder serves only day files inside it, and without one the loose file finds nothing
    // although days/xdxr lies beside it.
    struct Case
    {
        const char *name;
        QString dayFile;
        events::Location where;
        QString found;
    } const cases[] = {
        {"beside vipdoc", day, {}, path(QStringLiteral("tdx/xdxr/sh600000.csv"))},
        {"the folder named wins", day, {path(QStringLiteral("own")), {}}, path(QStringLiteral("own/sh600000.csv"))},
        {"the folder named only", loose, {path(QStringLiteral("own")), {path(QStringLiteral("days"))}}, QString()},
        {"in a market folder named", loose, {QString(), {path(QStringLiteral("days"))}},
         path(QStringLiteral("days/xdxr/sh600001.csv"))},
        {"a market folder not holding the file", loose, {QString(), {path(QStringLiteral("tdx"))}}, QString()},
        {"none", loose, {}, QString()},
    };
    for (const Case &c : cases) {
        const QString found = events::eventsSourceOf(c.dayFile, c.where).fileName;
        // When nothing is expected, an empty name goes through the same QFileInfo call on both
        // sides, so the comparison does not depend on what that call returns for it.
        EXPECT_EQ(QFileInfo(found).absoluteFilePath(),
                  c.found.isEmpty() ? QFileInfo(QString()).absoluteFilePath() : c.found)
            << c.name;
        // A batch looks in the folders' listings and names the very same file.
        const events::ListedFolders listed;
        EXPECT_EQ(events::eventsSourceOf(c.dayFile, c.where).fileName, found) << c.name;
    }
}

// A batch reads a day file's events once however often it is asked, each
// day file its own and each location its own; the next batch reads afresh.
TEST_F(EventsLocationTest, ABatchReadsEachEventsFileOnce)
{
    const QString first = make(QStringLiteral("tdx/vipdoc/sh/lday/sh600000.day"));
    const QString second = make(QStringLiteral("tdx/vipdoc/sh/lday/sh600001.day"));
    make(QStringLiteral("tdx/xdxr/sh600000.csv"), "first");
    make(QStringLiteral("tdx/xdxr/sh600001.csv"), "second");
    make(QStringLiteral("own/sh600000.csv"), "own");
    // Names a different folder for the same day file, to show that the remembered contents are
    // kept by location as well as by file.
    const events::Location own{path(QStringLiteral("own")), {}};
    {
        // The inner scope sets the batch's life; leaving it is what drops the remembered contents.
        const events::ListedFolders batch;
        EXPECT_EQ(events::eventsSourceOf(first, {}).bytes, "first");
        // Changed on disk while the batch is open, so the next lookup can return "first" only from
        // memory.
        make(QStringLiteral("tdx/xdxr/sh600000.csv"), "changed");
        EXPECT_EQ(events::eventsSourceOf(first, {}).bytes, "first");
        EXPECT_EQ(events::eventsSourceOf(second, {}).bytes, "second");
        EXPECT_EQ(events::eventsSourceOf(first, own).bytes, "own");
    }
    // No batch is open here, so the file is read from disk as it now stands.
    EXPECT_EQ(events::eventsSourceOf(first, {}).bytes, "changed");
    const events::ListedFolders next;
    // A new batch must not bring back "first" from the earlier one.
    EXPECT_EQ(events::eventsSourceOf(first, {}).bytes, "changed");
}

// In a batch a folder's listing answers what the disk answers, and keeps
// answering so until the last batch ends.
TEST_F(EventsLocationTest, AFoldersListingAnswersAsTheDiskDoes)
{
    // The folder gets one entry of each kind that could mislead a listing: a hidden file, a folder
    // named like a file, a link to a file, and a link whose target does not exist.
    make(QStringLiteral("xdxr/sh600000.csv"));
    make(QStringLiteral("xdxr/.sh600001.csv"));
    QDir(dir_.path()).mkpath(QStringLiteral("xdxr/sh600002.csv"));
    QFile::link(path(QStringLiteral("xdxr/sh600000.csv")), path(QStringLiteral("xdxr/sh600003.csv")));
    QFile::link(path(QStringLiteral("xdxr/gone.csv")), path(QStringLiteral("xdxr/sh600004.csv")));
    const QString folder = path(QStringLiteral("xdxr"));
    const QString missing = path(QStringLiteral("none"));
    // Files, hidden or reached through a link, count; the folder, the dead link, an absent name,
    // another letter case and a missing folder do not.
    const struct
    {
        QString folder;
        QString name;
        bool isFile;
    } cases[] = {
        {folder, QStringLiteral("sh600000.csv"), true},  {folder, QStringLiteral(".sh600001.csv"), true},
        {folder, QStringLiteral("sh600002.csv"), false}, {folder, QStringLiteral("sh600003.csv"), true},
        {folder, QStringLiteral("sh600004.csv"), false}, {folder, QStringLiteral("sh600005.csv"), false},
        {folder, QStringLiteral("SH600000.csv"), false}, {missing, QStringLiteral("sh600000.csv"), false},
    };
    for (const auto &c : cases) {
        // Tests the table against the disk first. On a file system that ignores letter case the
        // SH600000 row would stop here, and isFileIn would not be blamed for it.
        ASSERT_EQ(QFileInfo(c.folder + u'/' + c.name).isFile(), c.isFile) << c.name.toStdString();
        // Asked twice, first with no batch open and then with one, and both must agree with the
        // disk.
        EXPECT_EQ(events::isFileIn(c.folder, c.name), c.isFile) << c.name.toStdString();
        const events::ListedFolders listed;
        EXPECT_EQ(events::isFileIn(c.folder, c.name), c.isFile) << c.name.toStdString();
    }
    {
        const events::ListedFolders outer;
        // This question makes the batch take its listing of the folder, before the file below is
        // created.
        EXPECT_FALSE(events::isFileIn(folder, QStringLiteral("sh600005.csv")));
        make(QStringLiteral("xdxr/sh600005.csv"));
        {
            const events::ListedFolders inner;
            // A nested batch shares the listing already taken and does not look afresh.
            EXPECT_FALSE(events::isFileIn(folder, QStringLiteral("sh600005.csv")));
        }
        // The end of the inner batch must not clear the listing while the outer one is still open.
        EXPECT_FALSE(events::isFileIn(folder, QStringLiteral("sh600005.csv")));
    }
    const events::ListedFolders next;
    // Both batches have ended, so the folder is listed again and the new file is seen.
    EXPECT_TRUE(events::isFileIn(folder, QStringLiteral("sh600005.csv")));
}

} // namespace
