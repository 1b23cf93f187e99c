// The backtest window's account page, its controls found by their
// accessible names as a screen reader finds them.
#include "backtestwindow/accountpage.h"
#include "backtestwindow/backtestlauncher.h"
#include "backtestwindow/backtestwindow.h"
#include "frontdata.h"
#include "mainwindow/Unit1.h"
#include "mainwindow/pricefileloader.h"
#include "recordingboxes.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QChartView>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QXYSeries>

namespace {

// On kPriceFile with 100000 yuan the account ends at 122297.24,
// buy-and-hold at 133945.04.

class AccountPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        loader.load(kPriceFile);
        // The launcher opens the file the loader read last, so the load has to come first. The
        // fatal assertion after it keeps the test bodies from running with a null window.
        window = launcher.open();
        ASSERT_NE(window, nullptr);
    }

    // Matches type and accessible name together, so a control of another type counts as missing.
    // It records a failure and returns null without stopping the test, so callers check the
    // pointer before they use it.
    template <typename Control>
    Control *control(const QString &accessibleName) const
    {
        for (Control *candidate : window->findChildren<Control *>()) {
            if (candidate->accessibleName() == accessibleName)
                return candidate;
        }
        ADD_FAILURE() << "no control named " << accessibleName.toStdString();
        return nullptr;
    }

    // The table's row of a figure: its header's text.
    QStringList figure(const QString &label) const
    {
        // The loop condition tests the pointer too, so a missing table gives an empty list after
        // control's failure, and so does an unknown label. Column 0 is the account, column 1
        // buy-and-hold.
        auto *table = control<QTableWidget>(QStringLiteral("Account report"));
        for (int row = 0; table && row < table->rowCount(); ++row) {
            if (table->verticalHeaderItem(row)->text() == label)
                return {table->item(row, 0)->text(), table->item(row, 1)->text()};
        }
        return {};
    }

    TemporaryWorkDir workDir;
    RecordingBoxes boxes;
    // The loader and the launcher are built on the form, so it is declared before them and
    // destroyed after them.
    TForm1 form;
    PriceFileLoader loader{form};
    BacktestLauncher launcher{form, loader};
    // Handed out by the launcher; the fixture does not delete it.
    BacktestWindow *window = nullptr;
};

TEST_F(AccountPageTest, SecondPageReportsTheAccountBesideBuyAndHold)
{
    auto *pages = control<QTabWidget>(QStringLiteral("Backtest and account pages"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->count(), 2);
    EXPECT_EQ(figure(QStringLiteral("Final equity")), QStringList({"122297.24", "133945.04"}));
    EXPECT_EQ(figure(QStringLiteral("Trades")), QStringList({"20", "1"}));
    auto *table = control<QTableWidget>(QStringLiteral("Account report"));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->item(0, 0)->textAlignment() & Qt::AlignRight);
}

TEST_F(AccountPageTest, ChartsShowEveryRowOfBothSeries)
{
    for (const char *name :
         {"Equity of the account and of buy-and-hold", "Drawdowns of the account and of buy-and-hold"}) {
        auto *view = control<QChartView>(QString::fromLatin1(name));
        ASSERT_NE(view, nullptr);
        const QList<QAbstractSeries *> series = view->chart()->series();
        ASSERT_EQ(series.size(), 2) << name;
        // One point for each counted day: the file's 300 rows less the 59 that come before the
        // first of them.
        for (QAbstractSeries *line : series)
            EXPECT_EQ(static_cast<QXYSeries *>(line)->count(), 241) << name;
    }
}

TEST_F(AccountPageTest, ChangingTheCapitalRunsTheAccountAgain)
{
    auto *capital = control<QSpinBox>(QStringLiteral("Capital in yuan"));
    ASSERT_NE(capital, nullptr);
    EXPECT_EQ(capital->value(), 100000);
    // The figures are read straight after setValue, with no event loop in between, so the page has
    // to run the account again within the spin box's change signal.
    capital->setValue(1000);
    // The same 20 trades in lots of 200 or 300 shares: the 5-yuan minimum
    // commission on each side turns the gain into a loss.
    EXPECT_EQ(figure(QStringLiteral("Start equity")), QStringList({"1000.00", "1000.00"}));
    EXPECT_EQ(figure(QStringLiteral("Final equity")), QStringList({"967.70", "1222.99"}));
}

TEST_F(AccountPageTest, EveryControlHasAnAccessibleName)
{
    QList<QWidget *> controls;
    // The search takes in nested widgets, so it also meets the parts Qt puts inside a table or a
    // chart view; those whose direct parent is a scroll area are skipped.
    for (QWidget *widget : window->accountPage->findChildren<QWidget *>()) {
        // A table's own parts (headers, corner button) speak for the table.
        const bool partOfTable = qobject_cast<QAbstractScrollArea *>(widget->parentWidget()) != nullptr;
        const bool control = qobject_cast<QAbstractButton *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
                             || qobject_cast<QAbstractScrollArea *>(widget);
        if (control && !partOfTable)
            controls << widget;
    }
    // A fixed count, since the loop below would pass on an empty list. A control added to the page
    // has to be counted here.
    EXPECT_EQ(controls.size(), 5); // capital, save, table, two charts
    for (QWidget *control : controls)
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
}

TEST_F(AccountPageTest, SavesTheChartsAsPng)
{
    ASSERT_NE(control<QPushButton>(QStringLiteral("Save account charts as PNG")), nullptr);
    const QString png = workDir.filePath(QStringLiteral("account.png"));
    ASSERT_TRUE(window->accountPage->saveCharts(png));
    QImage image;
    ASSERT_TRUE(image.load(png, "PNG"));
    EXPECT_FALSE(image.isNull());
    // The folder does not exist, so the file cannot be written, and saveCharts has to report that
    // by returning false.
    EXPECT_FALSE(window->accountPage->saveCharts(workDir.filePath(QStringLiteral("missing/account.png"))));
}

} // namespace
