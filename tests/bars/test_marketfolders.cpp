/*
 * Checks how named files and folders expand into a list of price files, in which order, and what a
 * market filter removes. Each test gets a fresh temporary tree, passes paths inside it to
 * priceFilesOf and compares the answer as paths relative to that tree. The files are empty, so the
 * results depend on names and places alone.
 */
#include "bars/marketfolders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// An install folder of the charting software with a few day files, and a
// plain folder of exports beside it.
class MarketFolders : public testing::Test
{
protected:
    void SetUp() override
    {
        // The files are created out of order, sz before sh and b.txt before a.csv, so a sorted
        // result cannot come from creation order. notes.txt, the fzline file and d.xls are decoys
        // that a folder's expansion must leave out.
        for (const char *file : {"vipdoc/sz/lday/sz300750.day", "vipdoc/sz/lday/sz000001.day",
                                 "vipdoc/sz/lday/sz159919.day", "vipdoc/bj/lday/bj830799.day",
                                 "vipdoc/sh/lday/sh688001.day", "vipdoc/sh/lday/sh600000.day",
                                 "vipdoc/sh/lday/sh510300.day", "vipdoc/sh/lday/notes.txt",
                                 "vipdoc/ds/lday/ds000001.day", "vipdoc/sh/fzline/sh600000.lc5",
                                 "exports/b.txt", "exports/a.csv", "exports/c.day", "exports/d.xls"})
            touch(QString::fromLatin1(file));
    }

    void touch(const QString &relative)
    {
        const QString path = dir_.filePath(relative);
        // The parent folder must exist first, since QFile creates a file but not its directories.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QStringList files(const QStringList &names, const MarketFilter &filter = {})
    {
        QStringList paths;
        // An empty name yields the temporary folder itself, which is how the tests name the
        // install folder.
        for (const QString &name : names)
            paths << dir_.filePath(name);
        QStringList relative;
        for (const QString &file : priceFilesOf(paths, filter))
            relative << QDir(dir_.path()).relativeFilePath(file);
        return relative;
    }

    // Deletes the whole tree when the fixture is destroyed, after each test.
    QTemporaryDir dir_;
};

// Markets come as sh, sz, bj and then the remaining ds, which is not alphabetical; within a market
// the codes ascend.
const QStringList kWholeMarket = {
    QStringLiteral("vipdoc/sh/lday/sh510300.day"), QStringLiteral("vipdoc/sh/lday/sh600000.day"),
    QStringLiteral("vipdoc/sh/lday/sh688001.day"), QStringLiteral("vipdoc/sz/lday/sz000001.day"),
    QStringLiteral("vipdoc/sz/lday/sz159919.day"), QStringLiteral("vipdoc/sz/lday/sz300750.day"),
    QStringLiteral("vipdoc/bj/lday/bj830799.day"), QStringLiteral("vipdoc/ds/lday/ds000001.day")};

TEST_F(MarketFolders, InstallFolderAndVipdocStandForEveryDayFileByMarketThenCode)
{
    EXPECT_EQ(files({QString()}), kWholeMarket);
    EXPECT_EQ(files({QStringLiteral("vipdoc")}), kWholeMarket);
}

TEST_F(MarketFolders, OneMarketsFolderOrItsLdayStandsForItsDayFilesByCode)
{
    const QStringList shenzhen = {QStringLiteral("vipdoc/sz/lday/sz000001.day"),
                                  QStringLiteral("vipdoc/sz/lday/sz159919.day"),
                                  QStringLiteral("vipdoc/sz/lday/sz300750.day")};
    EXPECT_EQ(files({QStringLiteral("vipdoc/sz/lday")}), shenzhen);
    EXPECT_EQ(files({QStringLiteral("vipdoc/sz")}), shenzhen);
}

// c.day is taken although its name carries no market prefix; d.xls is passed over because of its
// ending.
TEST_F(MarketFolders, AnyOtherFolderStandsForItsPriceFilesByName)
{
    EXPECT_EQ(files({QStringLiteral("exports")}),
              (QStringList{QStringLiteral("exports/a.csv"), QStringLiteral("exports/b.txt"),
                           QStringLiteral("exports/c.day")}));
}

// A file named outright is kept even with an ending that a folder's expansion skips, and arguments
// are not sorted among themselves: exports stays ahead of the market folder.
TEST_F(MarketFolders, FilesStayAsNamedInTheirOrder)
{
    EXPECT_EQ(files({QStringLiteral("exports/d.xls"), QStringLiteral("vipdoc/bj/lday")}),
              (QStringList{QStringLiteral("exports/d.xls"), QStringLiteral("vipdoc/bj/lday/bj830799.day")}));
}

TEST_F(MarketFolders, FilterKeepsChosenMarketsAndASharesOfDayFilesOnly)
{
    // The funds sh510300 and sz159919 drop out, and so does ds000001. a.csv stays, because the
    // filter judges day files and leaves other named files alone.
    MarketFilter aShares;
    aShares.aSharesOnly = true;
    EXPECT_EQ(files({QString(), QStringLiteral("exports/a.csv")}, aShares),
              (QStringList{QStringLiteral("vipdoc/sh/lday/sh600000.day"), QStringLiteral("vipdoc/sh/lday/sh688001.day"),
                           QStringLiteral("vipdoc/sz/lday/sz000001.day"), QStringLiteral("vipdoc/sz/lday/sz300750.day"),
                           QStringLiteral("vipdoc/bj/lday/bj830799.day"), QStringLiteral("exports/a.csv")}));
    MarketFilter markets;
    // Listed as bj, sh but answered as sh, bj: the filter selects markets and does not set their
    // order.
    markets.markets = {QStringLiteral("bj"), QStringLiteral("sh")};
    EXPECT_EQ(files({QString()}, markets),
              (QStringList{QStringLiteral("vipdoc/sh/lday/sh510300.day"), QStringLiteral("vipdoc/sh/lday/sh600000.day"),
                           QStringLiteral("vipdoc/sh/lday/sh688001.day"), QStringLiteral("vipdoc/bj/lday/bj830799.day")}));
    // Both conditions now apply together, so sh510300 goes although its market is chosen.
    markets.aSharesOnly = true;
    EXPECT_EQ(files({QStringLiteral("vipdoc")}, markets),
              (QStringList{QStringLiteral("vipdoc/sh/lday/sh600000.day"), QStringLiteral("vipdoc/sh/lday/sh688001.day"),
                           QStringLiteral("vipdoc/bj/lday/bj830799.day")}));
}

} // namespace
