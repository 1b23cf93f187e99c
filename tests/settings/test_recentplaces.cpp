// The recent files and folders of the File menu.
#include "settings/recentplaces.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// Fixture with a settings file in a temporary folder. The member order matters: file takes its
// path from folder, and being destroyed first it can still flush its changes before the folder is
// deleted.
struct RecentPlacesTest : ::testing::Test
{
    QTemporaryDir folder;
    QSettings file{QDir(folder.path()).filePath(QStringLiteral("Project1.conf")), QSettings::IniFormat};

    // Creates the folder as well as naming it, so a call for a removed place brings it back.
    QString place(int number) const
    {
        const QString path = QDir(folder.path()).filePath(QStringLiteral("market%1").arg(number));
        QDir().mkpath(path);
        return path;
    }
};

TEST_F(RecentPlacesTest, KeepsTheTenNewestFirst)
{
    RecentPlaces folders(file, RecentPlaces::Kind::Folders);
    // Twelve are added and ten kept: 12 down to 3 remain, while 1 and 2 drop off the end.
    for (int number = 1; number <= 12; ++number)
        folders.add(place(number));
    const QStringList places = folders.places();
    ASSERT_EQ(places.size(), RecentPlaces::kMost);
    EXPECT_EQ(places.first(), place(12));
    EXPECT_EQ(places.last(), place(3));
}

TEST_F(RecentPlacesTest, APlaceOpenedAgainMovesToTheTopOnce)
{
    RecentPlaces folders(file, RecentPlaces::Kind::Folders);
    folders.add(place(1));
    folders.add(place(2));
    // Another spelling of the first folder's path. It must be cleaned before the comparison, or
    // the list would hold the folder twice.
    folders.add(place(1) + QStringLiteral("/../market1"));
    EXPECT_EQ(folders.places(), QStringList({place(1), place(2)}));
}

TEST_F(RecentPlacesTest, AVanishedFolderIsRemovedAndNamedOnce)
{
    RecentPlaces folders(file, RecentPlaces::Kind::Folders);
    // The paths are stored because calling place(2) again after the removal would recreate the
    // folder.
    const QStringList places = {place(1), place(2), place(3)};
    for (const QString &folder : places)
        folders.add(folder);
    ASSERT_TRUE(QDir(places[1]).removeRecursively());
    EXPECT_EQ(folders.removeVanished(), QStringList({places[1]}));
    EXPECT_EQ(folders.places(), QStringList({places[2], places[0]}));
    // The first call also took the folder off the list, so a second one has nothing to report.
    EXPECT_EQ(folders.removeVanished(), QStringList());
}

TEST_F(RecentPlacesTest, FilesAndFoldersAreKeptApart)
{
    RecentPlaces files(file, RecentPlaces::Kind::Files);
    RecentPlaces folders(file, RecentPlaces::Kind::Folders);
    // Both objects share one QSettings, so the kind alone keeps the two lists from mixing.
    files.add(place(1));
    EXPECT_EQ(folders.places(), QStringList());
    files.clear();
    EXPECT_EQ(files.places(), QStringList());
}

} // namespace
