// The scan and backtest windows read the horizon and the ex-rights folder
// of the settings as they are when each opens: settings changed while the
// program runs hold for the next window. Checked on a real day file
// (sh600000) whose events file lies in a folder of its own.
#include "app/programwindows.h"
#include "backtestwindow/backtestwindow.h"
#include "charts/figuretable.h"
#include "frontdata.h"
#include "scanwindow/scantablemodel.h"
#include "scanwindow/scanwindow.h"
#include "scopedcachehome.h"
#include "settings/settingsfile.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {

const QString kEventsFolder = QStringLiteral(EVENTS_MARKET_DATA "/xdxr");

struct WindowCase
{
    const char *name;
    QString horizon;        // the setting; none when empty
    QString exRightsFolder; // the setting; none when empty
    int shownHorizon;
    qint64 closed; // reached + expired of sh600000 at that horizon, with its events or without
};

class WindowSettingsTest : public ::testing::Test
{
public:
    WindowSettingsTest()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(settingsfile::path());
        QDir().mkpath(market());
        EXPECT_TRUE(QFile::copy(kDayFile, dayFile()));
    }
    ~WindowSettingsTest() override
    {
        QFile::remove(settingsfile::path());
    }

    QString market() const { return workDir.filePath(QStringLiteral("market")); }
    QString dayFile() const { return workDir.filePath(QStringLiteral("market/sh600000.day")); }

    static void writeSettings(const WindowCase &row)
    {
        QSettings file = settingsfile::open();
        file.clear();
        if (!row.horizon.isEmpty())
            file.setValue(QStringLiteral("account/horizon"), row.horizon);
        if (!row.exRightsFolder.isEmpty())
            file.setValue(QStringLiteral("exRights/folder"), row.exRightsFolder);
    }

    // The closed predictions of the backtest window's summary line "all".
    static qint64 closedShown(const BacktestWindow &window)
    {
        const QAbstractItemModel *model = window.summary->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() == QLatin1String("all"))
                return model->index(row, 7).data().toLongLong() + model->index(row, 8).data().toLongLong();
        }
        return -1;
    }

    TemporaryWorkDir workDir;
    ScopedCacheHome cacheHome{workDir.filePath(QStringLiteral("cache"))};
};

TEST_F(WindowSettingsTest, EachWindowOpensWithTheSettingsAsTheyAreThen)
{
    const WindowCase cases[] = {
        {"no settings", QString(), QString(), 10, 193},
        {"a horizon and the events folder", QStringLiteral("20"), kEventsFolder, 20, 222},
        {"a horizon alone", QStringLiteral("1"), QString(), 1, 117},
        {"an events folder that has gone", QStringLiteral("10"), workDir.filePath(QStringLiteral("gone")), 10, 193},
        {"the events folder again", QStringLiteral("5"), kEventsFolder, 5, 191},
    };
    ProgramWindows windows;
    for (const WindowCase &row : cases) {
        SCOPED_TRACE(row.name);
        writeSettings(row);

        QPointer<ScanWindow> scan = windows.scans.open(market());
        QSignalSpy finished(scan.data(), &ScanWindow::scanFinished);
        ASSERT_TRUE(finished.wait(60000));
        ASSERT_EQ(scan->model()->rowCount(), 1);
        const ScanRow &scanned = scan->model()->row(0);
        ASSERT_TRUE(scanned.backtest.has_value()) << scanned.error.toStdString();
        EXPECT_EQ(scanned.backtest->closed, row.closed);
        scan->close();

        QPointer<BacktestWindow> backtest = windows.backtests.openFile(dayFile());
        ASSERT_FALSE(backtest.isNull());
        const QString rows = row.shownHorizon == 1 ? QStringLiteral("1 row") : QStringLiteral("%1 rows").arg(row.shownHorizon);
        EXPECT_TRUE(backtest->headline->text().contains(QStringLiteral("orders valid for ") + rows))
            << backtest->headline->text().toStdString();
        EXPECT_EQ(closedShown(*backtest), row.closed);
        delete backtest;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The folder the scan window shows is a market folder for the other windows
// too: a day file of it has its events in its xdxr/, as in the scan.
TEST_F(WindowSettingsTest, TheFolderScannedHoldsTheEventsOfItsFilesForEveryWindow)
{
    writeSettings({"a horizon alone", QStringLiteral("20"), QString(), 20, 222});
    QDir(market()).mkpath(QStringLiteral("xdxr"));
    ASSERT_TRUE(QFile::copy(kEventsFolder + QStringLiteral("/sh600000.csv"),
                            workDir.filePath(QStringLiteral("market/xdxr/sh600000.csv"))));
    ProgramWindows windows;
    QPointer<BacktestWindow> before = windows.backtests.openFile(dayFile());
    ASSERT_FALSE(before.isNull());
    EXPECT_EQ(closedShown(*before), 207) << "no folder scanned: no events";
    delete before;

    QPointer<ScanWindow> scan = windows.scans.open(market());
    QSignalSpy finished(scan.data(), &ScanWindow::scanFinished);
    ASSERT_TRUE(finished.wait(60000));
    ASSERT_EQ(scan->model()->rowCount(), 1);
    ASSERT_TRUE(scan->model()->row(0).backtest.has_value());
    EXPECT_EQ(scan->model()->row(0).backtest->closed, 222);

    QPointer<BacktestWindow> after = windows.backtests.openFile(dayFile());
    ASSERT_FALSE(after.isNull());
    EXPECT_EQ(closedShown(*after), 222);
    delete after;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
