/*
 * Presents a finished backtest on one tab and the account of the same file on another. The
 * constructor takes over the result, builds the first page from it and passes the account input on
 * to an AccountPage. The year box steers the chart: its entries carry their year as data, which
 * showSelectedYear() hands to the chart. Saving from the menu clicks the page's own button, so
 * both ways share one path through the file dialog, the picture of the chart view and the message
 * on failure.
 */
#include "backtestwindow.h"

#include "accountpage.h"
#include "widgets/application.h"
#include "backtest/summarytext.h"
#include "platform/messageboxes.h"
#include "charts/figuretable.h"
#include "charts/tradechart.h"
#include "guide/guidewindow.h"
#include "widgets/keyshelp.h"
#include "widgets/menuitems.h"

#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace {

const QSize kWindowSize(1100, 800);
// Caps the table, so that extra height goes to the chart, the one item of the page with a stretch.
constexpr int kSummaryHeight = 240;

} // namespace

// The result is moved into result_ before the body runs, so the body must read the member and not
// the parameter. The folder is made absolute at once, so a later change of the working directory
// does not alter where saving starts.
BacktestWindow::BacktestWindow(BacktestResult result, AccountInput account, const QString &fileName,
                               const QString &stockName, int horizon, QWidget *parent)
    : QWidget(parent, Qt::Window), result_(std::move(result)), folder_(QFileInfo(fileName).absolutePath())
{
    const QString file = QFileInfo(fileName).fileName();
    setWindowTitle(tr("Backtest - %1").arg(stockName.isEmpty() ? file : file + u' ' + stockName));
    // Closing destroys the window with its children; a pointer kept elsewhere is then dangling.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kWindowSize);

    headline = new QLabel(fileHeadline(fileName, result_, horizon).trimmed(), this);
    headline->setTextInteractionFlags(Qt::TextSelectableByMouse);
    summary = new FigureTable(summaryTable(result_.summary), this);
    summary->setMaximumHeight(kSummaryHeight);
    summary->setAccessibleName(tr("Backtest summary"));
    summary->setAccessibleDescription(headline->text());
    notes = new QLabel(summaryNotes().trimmed(), this);
    notes->setTextInteractionFlags(Qt::TextSelectableByMouse);

    yearBox = new QComboBox(this);
    yearBox->addItem(tr("All years"), kAllYears);
    // Selecting the last entry below gives the latest year only as long as byYear runs in
    // ascending order. Without any year the last entry is the one for all years, so the box is
    // never empty.
    for (const auto &[year, tally] : result_.summary.byYear)
        yearBox->addItem(QString::number(year), year);
    yearBox->setAccessibleName(tr("Year shown"));
    auto *yearLabel = new QLabel(tr("&Show:"), this);
    yearLabel->setBuddy(yearBox);

    saveButton = new QPushButton(tr("Save chart as &PNG..."), this);
    saveButton->setAccessibleName(tr("Save chart as PNG"));

    chart_ = tradeChart(result_);
    // The view takes ownership of the chart; chart_ is a plain pointer for showYear() and must not
    // be deleted here.
    chartView = new QChartView(chart_, this);
    chartView->setRenderHint(QPainter::Antialiasing);
    chartView->setRubberBand(QChartView::HorizontalRubberBand);
    chartView->setAccessibleName(tr("Daily prices with entries and exits"));

    auto *controls = new QHBoxLayout;
    controls->addWidget(yearLabel);
    controls->addWidget(yearBox);
    controls->addStretch();
    controls->addWidget(saveButton);
    auto *backtestPage = new QWidget(this);
    auto *backtestLayout = new QVBoxLayout(backtestPage);
    backtestLayout->addWidget(headline);
    backtestLayout->addWidget(summary);
    backtestLayout->addWidget(notes);
    backtestLayout->addLayout(controls);
    backtestLayout->addWidget(chartView, 1);

    accountPage = new AccountPage(std::move(account), folder_, this);
    pages = new QTabWidget(this);
    pages->addTab(backtestPage, tr("&Backtest"));
    pages->addTab(accountPage, tr("&Account"));
    pages->setAccessibleName(tr("Backtest and account pages"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    // A plain QWidget has no place for a menu bar as a main window has, so the layout puts it
    // above the tabs.
    layout->setMenuBar(createMenus());

    // A year's candles are legible; the latest year is where a trader looks first.
    yearBox->setCurrentIndex(yearBox->count() - 1);
    // Needed because the signals are connected only afterwards, so setting the index has shown
    // nothing yet.
    showSelectedYear();
    // Picking a different year by hand emits both this signal and the one below, and the year is
    // shown twice; picking the same year emits only the other. A change made by code emits only
    // this one.
    connect(yearBox, &QComboBox::currentIndexChanged, this, &BacktestWindow::showSelectedYear);
    // Choosing the shown year again undoes a zoom by dragging.
    connect(yearBox, &QComboBox::activated, this, &BacktestWindow::showSelectedYear);
    // The exception is stopped here, as Qt does not support one that leaves a slot.
    connect(saveButton, &QPushButton::clicked, this, [this] {
        try {
            askAndSaveChart();
        } catch (const std::exception &) {
            reportHandlerError();
        }
    });
}

// The window's own commands in menus, each with its key.
QMenuBar *BacktestWindow::createMenus()
{
    auto *menus = new QMenuBar(this);
    menus->setAccessibleName(tr("Menu bar"));
    QMenu *file = menus->addMenu(tr("&File"));
    // The first page is brought forward before the click, so the user sees the chart that is about
    // to be saved.
    menuitems::add(file, "SaveChart", tr("Save the chart as &PNG…"), QKeySequence(), this, [this] {
        pages->setCurrentIndex(0);
        saveButton->click();
    });
    file->addSeparator();
    menuitems::add(file, "Close", tr("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W), this, [this] { close(); });
    QMenu *view = menus->addMenu(tr("&View"));
    // The page numbers here, in the save command and in the next entry follow the order of the
    // addTab() calls; moving a tab means changing them too.
    menuitems::add(view, "BacktestPage", tr("The &backtest"), QKeySequence(Qt::CTRL | Qt::Key_1), this,
                   [this] { pages->setCurrentIndex(0); });
    menuitems::add(view, "AccountPage", tr("The &account"), QKeySequence(Qt::CTRL | Qt::Key_2), this,
                   [this] { pages->setCurrentIndex(1); });
    QMenu *help = menus->addMenu(tr("&Help"));
    menuitems::add(help, "Keys", tr("&Keys"), QKeySequence(Qt::Key_F1), this, [this] {
        // The Alt keys come from the & marks in the tab titles, the year label and the button
        // text, so a changed mark needs a change here, in translations as well.
        keyshelp::show(*this, {tr("Alt+B\tthe backtest page"), tr("Alt+A\tthe account page"),
                               tr("Alt+S\tthe year shown"), tr("Alt+P\tsave the chart as PNG"),
                               tr("Ctrl+C\tcopy the selected figures")});
    });
    menuitems::add(help, "Guide", tr("User &guide"), QKeySequence(), this, [this] { GuideWindow::showFor(*this); });
    return menus;
}

void BacktestWindow::showSelectedYear()
{
    // The value for all years travels the same way as a real year, so no case is needed for it
    // here.
    chart_->showYear(yearBox->currentData().toInt());
}

bool BacktestWindow::saveChart(const QString &pngFile) const
{
    // A picture of the view as it stands: its size on screen and a zoom by dragging both show in
    // the file.
    return chartView->grab().save(pngFile, "PNG");
}

void BacktestWindow::askAndSaveChart()
{
    const QString file = QFileDialog::getSaveFileName(this, tr("Save chart"),
                                                      QDir(folder_).filePath(result_.code + QStringLiteral("-backtest.png")),
                                                      tr("PNG images (*.png)"));
    // A cancelled dialog gives an empty name, and the method ends without a message.
    if (!file.isEmpty() && !saveChart(file))
        MessageBoxes::current().showError(tr("Cannot write %1.").arg(QDir::toNativeSeparators(file)));
}
