/*
 * Builds the window once, then moves it between idle and running. run() reads the options, locks
 * them and hands the folder's files to the runner; its signals move the progress bar and end in
 * showOutcome() or in the stopped handler, which both unlock the window. showOutcome() fills the
 * pages and keeps the outcome in outcome_, from which the save buttons and csvOf() work
 * afterwards. A cancelled run leaves outcome_ alone, so the earlier results stay shown and can
 * still be saved.
 */
#include "portfoliowindow.h"

#include "celltablemodel.h"
#include "orderspage.h"
#include "portfoliocharts.h"
#include "portfoliooptions.h"
#include "returntables.h"
#include "sweepheatmap.h"
#include "tradetables.h"

#include "charts/replacechart.h"
#include "guide/guidewindow.h"
#include "widgets/keyshelp.h"
#include "widgets/menuitems.h"

#include "bars/marketfolders.h"
#include "portfolio/nextdayorderscsv.h"
#include "portfolio/portfoliocsv.h"
#include "scan/figurescache.h"
#include "settings/exrightssetting.h"
#include "settings/settingsfile.h"

#include <QChartView>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The charts share the page's height 3 to 2: of 500 pixels to divide, the equity gets about 300
// and the drawdowns 200.
constexpr int kEquityStretch = 3;
constexpr int kDrawdownStretch = 2;
constexpr int kMeasuredRows = 100;

QString askCsv(QWidget &parent, const QString &start)
{
    return QFileDialog::getSaveFileName(&parent, PortfolioWindow::tr("Save table as CSV"), start,
                                        PortfolioWindow::tr("CSV files (*.csv)"));
}

QString askPng(QWidget &parent, const QString &start)
{
    return QFileDialog::getSaveFileName(&parent, PortfolioWindow::tr("Save page as PNG"), start,
                                        PortfolioWindow::tr("PNG images (*.png)"));
}

void describe(QWidget *widget, const QString &name, const QString &description)
{
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

QChartView *chartView(const QString &name, const QString &description, QWidget *parent)
{
    auto *view = new QChartView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    // Dragging over a chart zooms along the days only; the value axis keeps its range.
    view->setRubberBand(QChartView::HorizontalRubberBand);
    describe(view, name, description);
    return view;
}

} // namespace

PortfolioWindow::PortfolioWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), chooseCsv_(askCsv), choosePng_(askPng)
{
    // Closing deletes the window, so it must be created with new. Closed in the middle of a run,
    // it waits in the runner's destructor until the work has noticed the stop.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Portfolio"));
    describe(this, tr("Portfolio"), tr("The folder's stocks traded as one account against a benchmark"));
    options_ = new PortfolioOptions(this);
    runButton_ = new QPushButton(tr("Run"), this); // F5: Alt+R opens the Run menu
    describe(runButton_, tr("Run"), tr("Trades the folder's stocks as one account with the options shown (F5)"));
    cancelButton_ = new QPushButton(tr("Cancel"), this);
    describe(cancelButton_, tr("Cancel"), tr("Stops the run (Esc)"));
    progress_ = new QProgressBar(this);
    describe(progress_, tr("Run progress"), tr("Files read so far"));
    // Plain fills: the style's own bar draws its stripes with the help of
    // the global thread pool, which the files being read fill, so each of
    // its repaints would wait for the reading to end.
    progress_->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid palette(mid); text-align: center; }"
                                            "QProgressBar::chunk { background: palette(highlight); }"));
    status_ = new QLabel(this);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    describe(status_, tr("Run status"), tr("What the last run traded, or why it could not run"));
    savePngButton_ = new QPushButton(tr("Save as PN&G…"), this);
    describe(savePngButton_, tr("Save page as PNG"), tr("Writes the page shown as a PNG image (Ctrl+S)"));
    saveCsvButton_ = new QPushButton(tr("Save as C&SV…"), this);
    describe(saveCsvButton_, tr("Save table as CSV"),
             tr("Writes the table of the page shown as the portfolio command's CSV (Ctrl+E)"));

    auto *controls = new QHBoxLayout;
    controls->addWidget(runButton_);
    controls->addWidget(cancelButton_);
    controls->addWidget(progress_, 2);
    controls->addStretch(1); // the buttons keep their size while no run shows its progress
    controls->addWidget(savePngButton_);
    controls->addWidget(saveCsvButton_);
    auto *layout = new QVBoxLayout(this);
    // The menus are made before the pages exist. That works because their handlers capture this
    // and look up pages_ only when an item is chosen; the save, run and cancel buttons they click
    // are also looked up then.
    layout->setMenuBar(createMenus());
    layout->addWidget(options_);
    layout->addLayout(controls);
    layout->addWidget(status_);
    layout->addWidget(createResults(), 1);

    connect(runButton_, &QPushButton::clicked, this, &PortfolioWindow::run);
    // Unlike the Run button, this signal is not tied to an enabled state here, so it is checked:
    // run() during a run would make the runner stop the one going and start again.
    connect(options_, &PortfolioOptions::runRequested, this, [this] {
        if (!isRunning())
            run();
    });
    connect(cancelButton_, &QPushButton::clicked, this, &PortfolioWindow::cancel);
    connect(savePngButton_, &QPushButton::clicked, this, [this] { askAndSave(false); });
    connect(saveCsvButton_, &QPushButton::clicked, this, [this] { askAndSave(true); });
    // Connected after createResults(), so the tab change sent as the first page is added goes
    // unheard. The call to updateSaveButtons() below sets the first state instead.
    connect(pages_, &QTabWidget::currentChanged, this, &PortfolioWindow::updateSaveButtons);
    connect(&runner_, &PortfolioRunner::progress, this, [this](int done, int total) {
        progress_->setRange(0, total);
        progress_->setValue(done);
    });
    connect(&runner_, &PortfolioRunner::finished, this, &PortfolioWindow::showOutcome);
    // The window leaves its running state here, when the work has really ended, and not already in
    // cancel(), which only asks for it.
    connect(&runner_, &PortfolioRunner::stopped, this, [this] {
        setRunning(false);
        status_->setText(tr("Run cancelled."));
        emit runStopped();
    });
    setRunning(false);
    updateSaveButtons();
    resize(1100, 760);
}

PortfolioWindow::~PortfolioWindow() = default;

QMenuBar *PortfolioWindow::createMenus()
{
    auto *menus = new QMenuBar(this);
    menus->setAccessibleName(tr("Menu bar"));
    QMenu *file = menus->addMenu(tr("&File"));
    // The items click the buttons rather than call the methods. A disabled button ignores click(),
    // so each shortcut obeys the same rules as its button and needs no state of its own: F5 does
    // nothing during a run, Esc nothing outside one.
    menuitems::add(file, "SavePng", tr("Save the page as &PNG…"), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                   [this] { savePngButton_->click(); });
    menuitems::add(file, "SaveCsv", tr("Save the table as &CSV…"), QKeySequence(Qt::CTRL | Qt::Key_E), this,
                   [this] { saveCsvButton_->click(); });
    file->addSeparator();
    menuitems::add(file, "Close", tr("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W), this, [this] { close(); });
    QMenu *runMenu = menus->addMenu(tr("&Run"));
    menuitems::add(runMenu, "Run", tr("&Run"), QKeySequence(Qt::Key_F5), this, [this] { runButton_->click(); });
    menuitems::add(runMenu, "Cancel", tr("&Cancel the run"), QKeySequence(Qt::Key_Escape), this,
                   [this] { cancelButton_->click(); });
    // The pages by number: the tabs' own letters would clash with the options'.
    QMenu *pagesMenu = menus->addMenu(tr("&View"));
    // The index serves both as the row in kPortfolioPages and as the tab's position, since
    // createResults() adds the tabs in the same order. It is captured by value, as the loop
    // variable is gone when the item is chosen.
    for (int index = 0; index < kPortfolioPageCount; ++index) {
        const PortfolioPageRow &row = kPortfolioPages[index];
        const QByteArray name = "Page" + QByteArray::number(index + 1);
        menuitems::add(pagesMenu, name.constData(), pageText(row.menuItem), QKeySequence(Qt::CTRL | row.key), this,
                       [this, index] {
                           // The sweep's tab is disabled after a run without a sweep, and its
                           // shortcut must not open it then.
                           if (pages_->isTabEnabled(index))
                               pages_->setCurrentIndex(index);
                       });
    }
    QMenu *help = menus->addMenu(tr("&Help"));
    menuitems::add(help, "Keys", tr("&Keys"), QKeySequence(Qt::Key_F1), this,
                   [this] { keyshelp::show(*this, {tr("Enter in an option\trun")}); });
    menuitems::add(help, "Guide", tr("User &guide"), QKeySequence(), this, [this] { GuideWindow::showFor(*this); });
    return menus;
}

// Makes an empty table and hands its model back through the reference, so the caller's member
// points to what showOutcome() fills later. The view is returned for the caller to place, which
// also gives it its final parent. Monthly returns and the report are not sortable, as their rows
// only make sense in their own order.
QTableView *PortfolioWindow::addTable(const QString &name, const QString &description, CellTableModel *&model,
                                      bool sortable)
{
    model = new CellTableModel(this);
    auto *view = new QTableView(this);
    if (sortable) {
        // Sorting happens in the proxy alone: the model keeps the run's order, and so does a saved
        // CSV, which is made from the outcome and not from the view. The sort role compares the
        // cells by something other than their displayed text.
        auto *proxy = new QSortFilterProxyModel(view);
        proxy->setSourceModel(model);
        proxy->setSortRole(CellTableModel::kSortRole);
        view->setModel(proxy);
        view->setSortingEnabled(true);
        view->sortByColumn(-1, Qt::AscendingOrder); // the run's own order until a header is clicked
    } else {
        view->setModel(model);
    }
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setAlternatingRowColors(sortable); // shaded tables keep their colours
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Columns fit the first rows: measuring a whole market's trades would
    // hold up the GUI thread.
    view->horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);
    describe(view, name, description);
    return view;
}

QWidget *PortfolioWindow::createResults()
{
    pages_ = new QTabWidget(this);
    QStringList titles;
    // Adds the tabs in the order of kPortfolioPages, which currentPage() and the View menu rely on
    // to turn a tab's position into a page and back.
    for (const PortfolioPageRow &row : kPortfolioPages) {
        pages_->addTab(createPage(row.page), pageText(row.title));
        titles << pageText(row.title).toLower();
    }
    describe(pages_, tr("Results"), tr("The run's pages: %1").arg(titles.join(tr(", "))));
    return pages_;
}

QWidget *PortfolioWindow::createPage(Page page)
{
    switch (page) {
    case Page::Equity: return createEquityPage();
    case Page::Monthly:
        return addTable(tr("Monthly returns"),
                        tr("Each month's return in percent, a year a row, with the whole year's; rises and falls "
                           "in the market's colours"),
                        monthly_, false);
    case Page::Report:
        return addTable(tr("Report"), tr("The run's figures, the portfolio's beside the benchmark's"), report_, false);
    case Page::Positions:
        return addTable(tr("Open positions"),
                        tr("The stocks held at the end, each valued at its last close; click a header to sort"),
                        positions_, true);
    case Page::Trades:
        return addTable(tr("Trades"), tr("Every position bought, and sold or still open; click a header to sort"),
                        trades_, true);
    case Page::Sweep: return createSweepPage();
    case Page::Orders: return createOrdersPage();
    }
    return nullptr;
}

// Both charts sit in one widget, which is the page itself, so saving the page as PNG takes them
// together in one image.
QWidget *PortfolioWindow::createEquityPage()
{
    charts_ = new QWidget(this);
    equityView_ = chartView(tr("Equity of the portfolio and of the benchmark"),
                            tr("Each day's equity in yuan, the portfolio's beside the benchmark's"), charts_);
    drawdownView_ = chartView(tr("Drawdowns of the portfolio and of the benchmark"),
                              tr("Each day's fall from the highest equity before it, in percent"), charts_);
    auto *chartLayout = new QVBoxLayout(charts_);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(equityView_, kEquityStretch);
    chartLayout->addWidget(drawdownView_, kDrawdownStretch);
    return charts_;
}

QWidget *PortfolioWindow::createSweepPage()
{
    sweepPage_ = new QWidget(this);
    heatMap_ = new SweepHeatMap(sweepPage_);
    auto *sweepSplitter = new QSplitter(Qt::Vertical, sweepPage_);
    sweepSplitter->addWidget(heatMap_);
    // The splitter becomes the table's parent. The map and the table show the same sweep lines,
    // and the user shares out the height between them.
    sweepSplitter->addWidget(addTable(tr("Sweep"),
                                      tr("Each combination of positions and horizon: total and annualised return, "
                                         "maximum drawdown, Sharpe ratio and trades; click a header to sort"),
                                      sweep_, true));
    auto *sweepLayout = new QVBoxLayout(sweepPage_);
    sweepLayout->setContentsMargins(0, 0, 0, 0);
    sweepLayout->addWidget(sweepSplitter);
    return sweepPage_;
}

QWidget *PortfolioWindow::createOrdersPage()
{
    ordersPage_ = new OrdersPage(this);
    // askAndSave() works on the page in front, so the request must come while this page is the
    // current one.
    connect(ordersPage_, &OrdersPage::exportRequested, this, [this] { askAndSave(true); });
    return ordersPage_;
}

// Sets the files for the next run. A run already going keeps the list it was started with, since
// the runner's task holds a copy, and the results shown stay until another run ends.
void PortfolioWindow::setFolder(const QString &folder)
{
    folder_ = folder;
    files_ = priceFilesOf({folder});
    options_->setFiles(files_);
    setWindowTitle(tr("Portfolio") + QStringLiteral(" - ") + QDir::toNativeSeparators(folder));
    status_->setText(tr("%n price file(s) in the folder.", nullptr, int(files_.size())));
}

// The options are read before anything changes: if one is refused, the window stays idle, the
// earlier results stay, and only the status line differs. True means started, not finished; the
// end is told by runFinished() or runStopped().
bool PortfolioWindow::run()
{
    PortfolioRequest request;
    const QString problem = options_->read(request);
    if (!problem.isEmpty()) {
        status_->setText(problem);
        return false;
    }
    setRunning(true);
    status_->setText(tr("Reading the folder's files…"));
    // A bar, never the busy indicator, for the same reason as its style.
    progress_->setRange(0, int(files_.size()));
    progress_->setValue(0);
    // The options greyed out are painted now: larger fills borrow threads
    // of the pool that the reading is about to fill.
    if (isVisible())
        repaint();
    // The ex-rights folder as the settings have it now, else the folder's own.
    runner_.start(files_, request, FiguresCache::defaultPath(),
                  exrightssetting::location(settingsfile::readPreferences(), {folder_}));
    return true;
}

// Returns at once. The window still counts as running until the runner's stopped signal arrives.
void PortfolioWindow::cancel()
{
    if (isRunning())
        runner_.stop();
}

// The one place that switches between idle and running. Run and Cancel are never enabled together,
// and the menu's shortcuts follow them through click(). The save buttons are left as they are, so
// the last outcome can be saved while a new run goes on.
void PortfolioWindow::setRunning(bool running)
{
    runButton_->setEnabled(!running);
    options_->setEnabled(!running);
    cancelButton_->setEnabled(running);
    progress_->setVisible(running);
}

// Replaces all pages with the new outcome's. outcome_ is set early because disabling a tab that is
// in front can change the current page, which calls updateSaveButtons(), and that reads it.
// runFinished() goes out last, so whoever listens finds the pages, the status and the buttons up
// to date.
void PortfolioWindow::showOutcome(const std::shared_ptr<const PortfolioOutcome> &outcome)
{
    setRunning(false);
    outcome_ = outcome;
    const PortfolioOutcome &o = *outcome;
    const PortfolioResult &result = o.result;
    const MarketColours colours = MarketColours::current();
    // An outcome without days carries no figures, only reasons. The charts are then replaced by
    // empty ones and the tables are still set, so nothing of the earlier run is left beside the
    // new status.
    const bool traded = !result.days.empty();
    replaceChart(*equityView_, traded ? portfolioEquityChart(result, o.withBenchmark) : new QChart);
    replaceChart(*drawdownView_, traded ? portfolioDrawdownChart(result, o.withBenchmark) : new QChart);
    monthly_->setTable(monthlyTable(o.report.figures.monthly, colours));
    showReport(o);
    positions_->setTable(openPositionsTable(o.stocks, result));
    trades_->setTable(tradesTable(o.stocks, result));
    sweep_->setTable(sweepTable(o.sweep));
    heatMap_->setLines(o.sweep, colours);
    // The tab is found by its widget, so this holds wherever the sweep stands among the pages.
    pages_->setTabEnabled(pages_->indexOf(sweepPage_), !o.sweep.empty());
    showOrders(o);
    // One line for each thing worth telling, the headline first. Of the files that could not be
    // read only the first error is quoted, after the count: with three errors the line says 3 and
    // gives the text of one, so a bad folder cannot flood the window.
    QStringList status;
    if (traded)
        status << portfolioHeadline(qsizetype(o.stocks.size()), result, o.rules);
    if (o.passedOver > 0)
        status << passedOverText(o.passedOver);
    if (!o.problem.isEmpty())
        status << o.problem;
    if (!o.errors.isEmpty())
        status << tr("%n file(s) could not be read: %1", nullptr, int(o.errors.size())).arg(o.errors.constFirst());
    status << o.warnings;
    status_->setText(status.join(u'\n'));
    updateSaveButtons();
    emit runFinished();
}

// The figures as the command prints them, a line a row.
void PortfolioWindow::showReport(const PortfolioOutcome &outcome)
{
    // Header and rows grow by the benchmark's column under the same condition, two columns without
    // it and three with it, so they stay in step. Without traded days only the header is shown.
    CellTable table{{tr("Figure"), tr("Portfolio")}, {}};
    if (outcome.withBenchmark)
        table.header << tr("Benchmark");
    if (!outcome.result.days.empty()) {
        for (const PortfolioReportLine &line : portfolioReportLines(outcome.result, outcome.report)) {
            QList<Cell> row = {{line.label.trimmed(), {}, {}}, {line.portfolio, {}, {}}};
            if (outcome.withBenchmark)
                row << Cell{line.benchmark, {}, {}};
            table.rows << row;
        }
    }
    report_->setTable(table);
}

// The first combination's: the run the other pages show.
void PortfolioWindow::showOrders(const PortfolioOutcome &outcome)
{
    // The page keeps the orders and csvOf() takes them back from it, so the table and its CSV come
    // from one list. The account's rules are those the run was made with, not the options as they
    // may stand now.
    const LastEvening &evening = outcome.result.evening;
    ordersPage_->setOrders(nextDayOrders(outcome.stocks, evening, outcome.rules.account), evening.date);
    // Set again with each outcome, because the suggested path depends on the folder.
    ordersPage_->setPdfStart(defaultName(Page::Orders, "pdf"));
}

QString PortfolioWindow::statusText() const
{
    return status_->text();
}

QWidget *PortfolioWindow::pageWidget(Page page) const
{
    return pages_->widget(pageIndex(page));
}

// Needs a current tab: with none, the index would be -1 and fall outside the array.
// createResults() has added the pages before this is first called.
PortfolioWindow::Page PortfolioWindow::currentPage() const
{
    return kPortfolioPages[pages_->currentIndex()].page;
}

// Builds the bytes from the stored outcome, whatever page is in front and however its table is
// sorted. Without an outcome, or with one that has no days, each page gives an empty array.
QByteArray PortfolioWindow::csvOf(Page page) const
{
    if (!outcome_ || outcome_->result.days.empty())
        return QByteArray();
    const PortfolioOutcome &o = *outcome_;
    switch (page) {
    case Page::Equity: return portfolioEquityCsv(o.result, o.withBenchmark);
    case Page::Monthly: return monthlyReturnsCsv(o.report.figures.monthly);
    // Open positions use the trades' format, fed with a result narrowed to the trades still open,
    // so both files have the same columns.
    case Page::Positions: return portfolioTradesCsv(o.stocks, withOpenTradesOnly(o.result));
    case Page::Trades: return portfolioTradesCsv(o.stocks, o.result);
    case Page::Sweep: return o.sweep.empty() ? QByteArray() : sweepCsv(o.sweep);
    case Page::Orders: return nextDayOrdersCsv(ordersPage_->orders());
    case Page::Report: break; // its labels are in the user's language: copied, not a machine format
    }
    return QByteArray();
}

bool PortfolioWindow::saveCsv(Page page, const QString &fileName)
{
    QSaveFile file(fileName);
    const QByteArray bytes = csvOf(page);
    // QSaveFile writes to a temporary file and puts it in place only on commit(), so a failure at
    // any of the three steps leaves an existing file as it was. Comparing the count written with
    // the size treats a short write as a failure too.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    QMessageBox::warning(this, tr("Save table as CSV"),
                         tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
    return false;
}

bool PortfolioWindow::savePng(Page page, const QString &fileName)
{
    // The image is the widget as it is laid out now: it has the page's present size, and table
    // rows scrolled out of sight are not in it.
    if (pageWidget(page)->grab().save(fileName, "PNG"))
        return true;
    QMessageBox::warning(this, tr("Save page as PNG"), tr("Cannot write %1.").arg(QDir::toNativeSeparators(fileName)));
    return false;
}

// Called whenever the page or the outcome changes, as both decide. A PNG needs only traded days; a
// CSV also needs a page with a table to write, which rules out the report, and the sweep when it
// has no lines. These conditions must agree with the cases in csvOf().
void PortfolioWindow::updateSaveButtons()
{
    const Page page = currentPage();
    const bool shown = outcome_ && !outcome_->result.days.empty();
    savePngButton_->setEnabled(shown);
    saveCsvButton_->setEnabled(shown && page != Page::Report && (page != Page::Sweep || !outcome_->sweep.empty()));
}

// With the folder /data/x, a stem of abc and the extension csv, this gives
// /data/x/portfolio-abc.csv. Both parts are put in by one arg() call, so a percent sign in the
// first is not taken for a placeholder.
QString PortfolioWindow::defaultName(Page page, const char *extension) const
{
    return QDir(folder_).filePath(QStringLiteral("portfolio-%1.%2").arg(QLatin1String(pageRow(page).stem),
                                                                       QLatin1String(extension)));
}

void PortfolioWindow::askAndSave(bool csv)
{
    // Taken once, before the dialog: events still run while it is open and may change the tab, yet
    // the page written must be the one the suggested name was made for.
    const Page page = currentPage();
    const QString fileName = csv ? chooseCsv_(*this, defaultName(page, "csv")) : choosePng_(*this, defaultName(page, "png"));
    if (fileName.isEmpty())
        return;
    if (csv)
        saveCsv(page, fileName);
    else
        savePng(page, fileName);
}
