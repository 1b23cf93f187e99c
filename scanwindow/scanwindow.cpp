/*
 * Scans a folder's price files on a private thread pool and shows them as a filtered, sortable
 * table with a chart of the current row. scanFolder() drops the last folder's state and calls
 * startScan(); finished rows come through watcher_ into pending_, and a timer moves them into the
 * model. finishScan() takes in the rest, saves the cache and leaves showTopCandidate() to end the
 * scan, so isScanning() stays true until then. Changed files gather in changed_ and pass through
 * startScan() again, which must not be called while workers still run.
 */
#include "scanwindow.h"

#include "scanchart.h"
#include "scantablemodel.h"
#include "guide/guidewindow.h"
#include "widgets/keyshelp.h"
#include "widgets/menuitems.h"
#include "settings/exrightssetting.h"
#include "settings/recentplaces.h"
#include "settings/settingsfile.h"
#include "portfoliowindow/portfoliowindow.h"

#include "backtest/backtest.h"
#include "backtest/filebacktest.h"
#include "bars/marketfolders.h"
#include "scan/figurescache.h"
#include "scan/scan.h"
#include "scan/scannames.h"
#include "scan/scantable.h"
#include "scorecard/predictionmarks.h"

#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Rows reach the table at this pace, so a scan never floods the GUI thread.
constexpr int kFlushMilliseconds = 100;
// A file being written fires several changes; it is scanned once they end.
constexpr int kSettleMilliseconds = 500;
// Watching a file costs about 16 microseconds: a whole market's files are
// watched a batch at a time, so that the window answers in between.
constexpr int kWatchBatch = 250;
// About a long verdict's width: a fault's name, a short error.
constexpr int kWidestColumnChars = 40;
const QString kLastFolderKey = QStringLiteral("scan/lastFolder");

// The default choosers: real dialogs, which the set...Chooser() methods can replace. Each returns
// an empty string when the user cancels, and the callers then do nothing.
QString askFolder(QWidget &parent, const QString &start)
{
    return QFileDialog::getExistingDirectory(&parent, ScanWindow::tr("Scan market"), start);
}

QString askCsv(QWidget &parent, const QString &start)
{
    return QFileDialog::getSaveFileName(&parent, ScanWindow::tr("Export"), start,
                                        ScanWindow::tr("CSV files (*.csv)"));
}

QString askPng(QWidget &parent, const QString &start)
{
    return QFileDialog::getSaveFileName(&parent, ScanWindow::tr("Save chart"), start,
                                        ScanWindow::tr("PNG images (*.png)"));
}

// Kept apart from buildControls() because showChart() has to put it back after a prediction's own
// description has replaced it.
QString chartDescription()
{
    return ScanWindow::tr("The last 120 days as daily candles with the 5-, 20- and 60-day averages, tonight's buy "
                          "and sell points as level lines, the backtest's trades and each day's volume as a bar "
                          "beneath");
}

void describe(QWidget *widget, const QString &name, const QString &description)
{
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

} // namespace

ScanWindow::ScanWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), model_(new ScanTableModel(this)), proxy_(new ScanFilterProxy(this)),
      chooseFolder_(askFolder), chooseCsv_(askCsv), choosePng_(askPng)
{
    // Closing the window destroys it, so the waits in the destructor run at that point.
    setAttribute(Qt::WA_DeleteOnClose);
    proxy_->setSourceModel(model_);
    buildControls();
    flushTimer_.setInterval(kFlushMilliseconds);
    connect(&flushTimer_, &QTimer::timeout, this, &ScanWindow::flushResults);
    // One shot at zero milliseconds: showTopCandidate() runs after finishScan() has returned to
    // the event loop.
    topTimer_.setSingleShot(true);
    topTimer_.setInterval(0);
    connect(&topTimer_, &QTimer::timeout, this, &ScanWindow::showTopCandidate);
    // The watcher lives in the GUI thread and delivers its signals there, so these slots can touch
    // the model and the widgets without a lock.
    connect(&watcher_, &QFutureWatcher<ScanRow>::resultsReadyAt, this, &ScanWindow::takeResults);
    connect(&watcher_, &QFutureWatcher<ScanRow>::progressValueChanged, progress_, &QProgressBar::setValue);
    connect(&watcher_, &QFutureWatcher<ScanRow>::finished, this, &ScanWindow::finishScan);
    // No interval is set, so this timer has the default of zero and fires whenever the event loop
    // comes round, until watchBatch() stops it.
    connect(&watchTimer_, &QTimer::timeout, this, &ScanWindow::watchBatch);
    changedTimer_.setSingleShot(true);
    changedTimer_.setInterval(kSettleMilliseconds);
    connect(&changedTimer_, &QTimer::timeout, this, &ScanWindow::rescanChanged);
    // A file is noted once however often it changes, and each change starts the wait afresh:
    // changes at 0, 200 and 400 ms lead to one rescan at about 900 ms.
    connect(&files_, &QFileSystemWatcher::fileChanged, this, [this](const QString &fileName) {
        if (!changed_.contains(fileName))
            changed_ << fileName;
        changedTimer_.start();
    });
    resize(1100, 600);
}

ScanWindow::~ScanWindow()
{
    delete portfolio_; // it trades the folder shown here
    // The workers reach the cache through a plain pointer, so they have to end before the members
    // go. Cancelling first keeps the files still queued from starting; the second wait lets a
    // cache being written reach the disk. A future that was never started counts as finished.
    cancel();
    watcher_.waitForFinished();
    saving_.waitForFinished();
}

void ScanWindow::buildControls()
{
    setWindowTitle(tr("Scan market"));
    describe(this, tr("Scan market"), tr("The scan of a folder of price files: one row per file"));
    onlyPredictions_ = new QCheckBox(tr("Only predictions"), this);
    describe(onlyPredictions_, tr("Only predictions"), tr("Shows only the rows with buy and sell points"));
    QWidget *filters = buildFilters();
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(tr("Code, name or initials"));
    search_->setClearButtonEnabled(true);
    describe(search_, tr("Search code, name or initials"),
             tr("Shows only the rows whose code, name or the name's pinyin initials start with this text"));
    auto *addToLog = new QPushButton(tr("Add to display log"), this);
    describe(addToLog, tr("Add to display log"),
             tr("Analyses the selected rows' files and adds their lines to the main window's display log"));
    auto *exportButton = new QPushButton(tr("Export"), this);
    describe(exportButton, tr("Export"), tr("Writes the table as shown to a CSV file"));
    progress_ = new QProgressBar(this);
    describe(progress_, tr("Scan progress"), tr("Files scanned so far"));
    cancel_ = new QPushButton(tr("Cancel"), this);
    describe(cancel_, tr("Cancel"), tr("Stops the scan; the rows scanned so far stay"));
    count_ = new QLabel(this);
    describe(count_, tr("Rows shown"), tr("How many rows are shown and how many files could not be read"));
    namesWarning_ = new QLabel(this);
    namesWarning_->setWordWrap(true);
    namesWarning_->hide();
    describe(namesWarning_, tr("Names warning"),
             tr("The market folder's name or industry files that could not be used; their cells stay empty"));
    table_ = new QTableView(this);
    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    // Switching sorting on sorts at once by the header's current section; column -1 takes that off
    // again, so the rows have no sort until a header is clicked.
    table_->sortByColumn(-1, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A file's long error text is cut short in its cell, not spread over
    // the table; the cell's tooltip and accessible text keep all of it.
    table_->horizontalHeader()->setMaximumSectionSize(fontMetrics().averageCharWidth() * kWidestColumnChars);
    describe(table_, tr("Scan table"),
             tr("One row per price file: verdict, buy and sell point and backtest figures. Enter fills the ten "
                "fields, Ctrl+B opens the backtest"));

    chartView_ = new QChartView(this);
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setMinimumHeight(220);
    describe(chartView_, tr("Chart and volume of the selected stock"), chartDescription());
    auto *saveChartButton = new QPushButton(tr("Save chart as PNG"), this);
    describe(saveChartButton, tr("Save chart as PNG"), tr("Writes the chart of the selected stock to a PNG image"));
    auto *portfolioButton = new QPushButton(tr("Portfolio…"), this);
    describe(portfolioButton, tr("Portfolio"),
             tr("Opens the portfolio window: the folder's stocks traded as one account against a benchmark (Ctrl+P)"));
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(table_);
    splitter->addWidget(chartView_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);

    auto *controls = new QHBoxLayout;
    controls->addWidget(onlyPredictions_);
    controls->addWidget(filters);
    controls->addWidget(search_, 1);
    controls->addWidget(addToLog);
    controls->addWidget(exportButton);
    controls->addWidget(saveChartButton);
    controls->addWidget(portfolioButton);
    auto *status = new QHBoxLayout;
    status->addWidget(count_, 1);
    status->addWidget(progress_);
    status->addWidget(cancel_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(splitter, 1);
    layout->addWidget(namesWarning_);
    layout->addLayout(status);

    // A changed filter changes how many rows the proxy shows, so each filter's handler ends by
    // refreshing the count.
    connect(onlyPredictions_, &QCheckBox::toggled, this, [this](bool only) {
        proxy_->setOnlyPredictions(only);
        updateCount();
    });
    connect(search_, &QLineEdit::textChanged, this, [this](const QString &text) {
        proxy_->setSearchText(text);
        updateCount();
    });
    connect(addToLog, &QPushButton::clicked, this, [this] {
        if (!selectedFiles().isEmpty())
            emit addToLogRequested(selectedFiles());
    });
    connect(exportButton, &QPushButton::clicked, this, [this] {
        const QString fileName = chooseCsv_(*this, folder_);
        if (!fileName.isEmpty())
            exportCsv(fileName);
    });
    connect(saveChartButton, &QPushButton::clicked, this, [this] {
        const QString fileName = choosePng_(*this, folder_);
        if (!fileName.isEmpty())
            saveChart(fileName);
    });
    connect(portfolioButton, &QPushButton::clicked, this, &ScanWindow::openPortfolio);
    // The selection model is made by setModel(), so this connection has to come after it. Moving
    // between cells of one row does not emit currentRowChanged, so the file is not read again for
    // that.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &ScanWindow::showChart);
    connect(cancel_, &QPushButton::clicked, this, &ScanWindow::cancel);
    // The view's indexes belong to the proxy, and sorting and filtering give its rows other
    // numbers than the model's: each lookup goes through mapToSource() first. With the model's row
    // 0 filtered out, row 0 on screen may be the model's row 1.
    connect(table_, &QTableView::activated, this, [this](const QModelIndex &index) {
        emit fileChosen(model_->row(proxy_->mapToSource(index).row()).fileName);
    });
    // Ctrl+B, Open and Find are shortcuts made here, and createMenus() hands them to
    // addShowingKey(); the keys without a QShortcut here go through add(). Two active shortcuts
    // for one key would be ambiguous in Qt, and neither would act as usual.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this), &QShortcut::activated, this, [this] {
        if (!currentFile().isEmpty())
            emit backtestRequested(currentFile());
    });
    connect(new QShortcut(QKeySequence::Open, this), &QShortcut::activated, this, &ScanWindow::chooseFolder);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this,
            [this] { search_->setFocus(Qt::ShortcutFocusReason); });
    // Comes after the buttons, since the menu entries click them.
    layout->setMenuBar(createMenus(addToLog, exportButton, saveChartButton, portfolioButton));
    progress_->hide();
    cancel_->hide();
    updateCount();
}

// The class (A shares at first), hiding ST stocks and the industry.
QWidget *ScanWindow::buildFilters()
{
    auto *filters = new QWidget(this);
    class_ = new QComboBox(filters);
    // Each entry carries its class as an int in the item data, which the handler below casts back;
    // the visible text is free to be translated.
    class_->addItem(tr("All classes"), int(InstrumentClass::None));
    for (const InstrumentClass kind : {InstrumentClass::AShare, InstrumentClass::BShare, InstrumentClass::Fund,
                                       InstrumentClass::Bond, InstrumentClass::Index, InstrumentClass::Other})
        class_->addItem(instrumentClassText(kind), int(kind));
    // The combo's handler is not connected yet, so choosing A shares here does not reach the
    // proxy; the next line tells it directly. The two must name the same class.
    class_->setCurrentIndex(class_->findData(int(InstrumentClass::AShare)));
    proxy_->setInstrumentClass(InstrumentClass::AShare);
    describe(class_, tr("Class"),
             tr("Shows only the day files of this class; a file whose name gives no market shows in every class"));
    hideSpeciallyTreated_ = new QCheckBox(tr("Hide ST"), filters);
    describe(hideSpeciallyTreated_, tr("Hide ST stocks"),
             tr("Hides the stocks whose names mark special treatment today: ST, *ST, S*ST, SST"));
    industry_ = new QComboBox(filters);
    // This entry stays at index 0: addIndustries() inserts after it, and scanFolder() removes only
    // what follows it.
    industry_->addItem(tr("All industries"), QString());
    industry_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    describe(industry_, tr("Industry"), tr("Shows only the stocks of this industry, as the market folder lists it today"));
    auto *layout = new QHBoxLayout(filters);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(class_);
    layout->addWidget(hideSpeciallyTreated_);
    layout->addWidget(industry_);
    connect(class_, &QComboBox::currentIndexChanged, this, [this] {
        proxy_->setInstrumentClass(InstrumentClass(class_->currentData().toInt()));
        updateCount();
    });
    connect(hideSpeciallyTreated_, &QCheckBox::toggled, this, [this](bool hide) {
        proxy_->setHidingSpeciallyTreated(hide);
        updateCount();
    });
    connect(industry_, &QComboBox::currentIndexChanged, this, [this] {
        proxy_->setIndustry(industry_->currentData().toString());
        updateCount();
    });
    return filters;
}

// Each industry of the rows once, in the combo's sorted order.
void ScanWindow::addIndustries(const std::vector<ScanRow> &rows)
{
    // Looks for the first entry that does not sort before the new one. With "All industries, Bank,
    // Steel" and a row in "Coal", the search passes Bank at 1, stops at Steel at 2 and inserts
    // there. Rows without an industry and industries already listed are skipped, so rescans add no
    // duplicates.
    for (const ScanRow &row : rows) {
        if (row.industry.isEmpty() || industry_->findData(row.industry) >= 0)
            continue;
        int at = 1; // after "all"
        while (at < industry_->count() && industry_->itemText(at).localeAwareCompare(row.industry) < 0)
            ++at;
        industry_->insertItem(at, row.industry, row.industry);
    }
}

void ScanWindow::scanFolder(const QString &folder)
{
    folder_ = folder;
    QSettings settings = settingsfile::open();
    settings.setValue(kLastFolderKey, folder);
    RecentPlaces(settings, RecentPlaces::Kind::Folders).add(folder);
    setWindowTitle(tr("Scan market") + QStringLiteral(" - ") + folder);
    // The old workers must be done before anything below is replaced: startScan() destroys the
    // cache they read through a plain pointer. The wait holds the GUI thread for as long as the
    // files under way take.
    cancel();
    watcher_.waitForFinished();
    // The settings as they are now, for this scan and its rescans.
    const Preferences preferences = settingsfile::readPreferences();
    // Kept in members because rescans and the charts use them too: a setting changed meanwhile
    // takes effect with the next scanFolder(), and the table and chart stay on one horizon.
    horizon_ = preferences.account.horizon;
    eventsLocation_ = exrightssetting::location(preferences, {folder});
    // Rows and changes left from the old folder would otherwise turn up in the new folder's table.
    pending_.clear();
    changed_.clear();
    // Qt prints a warning when removePaths() gets an empty list.
    if (!files_.files().isEmpty())
        files_.removePaths(files_.files());
    unwatched_.clear();
    model_->clear();
    table_->sortByColumn(-1, Qt::AscendingOrder);
    // Choosing the first entry resets the proxy's industry through the combo's handler, before the
    // old entries go. The other filters and the search text stay as the user set them.
    industry_->setCurrentIndex(0);
    while (industry_->count() > 1)
        industry_->removeItem(1);
    // A new object for each folder; startScan() gives the workers a share in it, and rescans go on
    // using it.
    names_ = std::make_shared<StockNames>();
    namesWarning_->hide();
    const QStringList files = priceFilesOf({folder});
    unwatched_ = files;
    watchTimer_.start();
    startScan(files);
}

// The window's own commands in menus, each with its key.
QMenuBar *ScanWindow::createMenus(QPushButton *addToLog, QPushButton *exportButton, QPushButton *saveChartButton,
                                  QPushButton *portfolioButton)
{
    // The entries for export, chart, portfolio and log click the buttons instead of repeating
    // their work, so both ways run the same handler. The buttons are children of this window, as
    // the menus are, which keeps the captured pointers valid.
    auto *menus = new QMenuBar(this);
    menus->setAccessibleName(tr("Menu bar"));
    QMenu *file = menus->addMenu(tr("&File"));
    menuitems::addShowingKey(file, "ScanAnotherFolder", tr("&Scan another folder…"), QKeySequence::Open, this,
                             [this] { chooseFolder(); });
    menuitems::add(file, "Portfolio", tr("&Portfolio of the folder…"), QKeySequence(Qt::CTRL | Qt::Key_P), this,
                   [portfolioButton] { portfolioButton->click(); });
    menuitems::add(file, "Export", tr("&Export the table…"), QKeySequence(), this, [exportButton] { exportButton->click(); });
    menuitems::add(file, "SaveChart", tr("Save the &chart as PNG…"), QKeySequence(), this,
                   [saveChartButton] { saveChartButton->click(); });
    file->addSeparator();
    menuitems::add(file, "Close", tr("&Close"), QKeySequence(Qt::CTRL | Qt::Key_W), this, [this] { close(); });
    QMenu *rows = menus->addMenu(tr("&Rows"));
    menuitems::addShowingKey(rows, "Backtest", tr("&Backtest of the current row"), QKeySequence(Qt::CTRL | Qt::Key_B),
                             this, [this] {
                                 if (!currentFile().isEmpty())
                                     emit backtestRequested(currentFile());
                             });
    menuitems::add(rows, "AddToLog", tr("&Add the selected rows to the display log"), QKeySequence(), this,
                   [addToLog] { addToLog->click(); });
    menuitems::addShowingKey(rows, "Search", tr("&Search code or name"), QKeySequence::Find, this,
                             [this] { search_->setFocus(Qt::ShortcutFocusReason); });
    QMenu *help = menus->addMenu(tr("&Help"));
    menuitems::add(help, "Keys", tr("&Keys"), QKeySequence(Qt::Key_F1), this, [this] {
        keyshelp::show(*this, {tr("Enter, double-click\tfill the main window's ten fields from the row's file"),
                               tr("Shift+arrows, Ctrl+click\tselect several rows")});
    });
    menuitems::add(help, "Guide", tr("User &guide"), QKeySequence(), this, [this] { GuideWindow::showFor(*this); });
    return menus;
}

// Empty when no folder has been saved yet.
QString ScanWindow::lastFolder()
{
    return settingsfile::open().value(kLastFolderKey).toString();
}

void ScanWindow::chooseFolder()
{
    // The dialog starts in the folder shown, or in the one remembered from an earlier session when
    // none is shown. Cancelling leaves the present scan as it is.
    const QString folder = chooseFolder_(*this, folder_.isEmpty() ? lastFolder() : folder_);
    if (!folder.isEmpty())
        scanFolder(folder);
}

// Serves both a whole folder and a few changed files; it leaves the rows already in the table
// alone. Callers make sure that no worker of an earlier scan is running, since the cache is
// replaced here.
void ScanWindow::startScan(const QStringList &files)
{
    // Loaded here; its figures() serves the workers.
    cache_ = std::make_unique<FiguresCache>(FiguresCache::defaultPath(), horizon_);
    FiguresCache *cache = cache_.get();
    // The cache was built for horizon_, so the int passed in is not needed.
    const FiguresSource figures = [cache](const QString &fileName, int, const events::Location &where) {
        return cache->figures(fileName, where);
    };
    // A range of 0 to 0 would show as an endless busy bar, so the bar is hidden when there are no
    // files.
    progress_->setRange(0, int(files.size()));
    progress_->setValue(0);
    progress_->setVisible(!files.isEmpty());
    cancel_->setVisible(!files.isEmpty());
    topTimer_.stop(); // a scan cut short has no end to show
    // The function takes copies of the horizon and the location and a share in the names, so
    // workers never read this window's members. Only the cache is shared by plain pointer, and it
    // stays in cache_ until finishScan(). An empty list finishes at once and ends through the same
    // signal.
    watcher_.setFuture(QtConcurrent::mapped(&pool_, files, std::function<ScanRow(const QString &)>(
                                                       [figures, horizon = horizon_, where = eventsLocation_,
                                                        names = names_](const QString &fileName) {
                                                           ScanRow row = scanFile(fileName, horizon, where, figures);
                                                           nameScanRow(row, *names);
                                                           return row;
                                                       })));
    scanning_ = true;
    flushTimer_.start();
}

// Files not yet started are dropped, while those under way run to their end. After the Cancel
// button the finished signal still comes, so finishScan() shows the rows taken in and saves the
// cache as after a full scan.
void ScanWindow::cancel()
{
    watcher_.cancel();
}

// The range excludes end: 10 and 13 mean results 10, 11 and 12. Files finish in any order, so the
// ranges need not follow one another. Rows are only collected here; flushResults() shows them.
void ScanWindow::takeResults(int begin, int end)
{
    for (int at = begin; at < end; ++at)
        pending_.push_back(watcher_.resultAt(at));
}

void ScanWindow::flushResults()
{
    if (pending_.empty())
        return;
    // Has to read the rows before they are moved away on the next line.
    addIndustries(pending_);
    model_->addRows(std::move(pending_));
    // A vector that was moved from is valid but its content is unspecified; clearing makes it
    // surely empty for the next results.
    pending_.clear();
    updateCount();
}

void ScanWindow::finishScan()
{
    flushTimer_.stop();
    // Takes in the rows that came after the timer's last tick.
    flushResults();
    saveCache();
    // Asked for only now, when no worker is using the names any more.
    const QStringList warnings = names_->warnings();
    namesWarning_->setText(warnings.join(u'\n'));
    namesWarning_->setVisible(!warnings.isEmpty());
    progress_->hide();
    cancel_->hide();
    updateCount();
    // The top candidate's chart shows at once, but as an event of its own:
    // the GUI thread is never held up for the rows and the chart together.
    topTimer_.start();
}

// Writing thousands of entries takes longer than a frame, so the cache is
// saved on the scan's threads, which have finished with it.
void ScanWindow::saveCache()
{
    if (!cache_)
        return;
    // Moving empties cache_, so a cache is written at most once. The task holds the only share
    // from here on, and the cache lives until save() has returned, whatever the window does
    // meanwhile.
    std::shared_ptr<FiguresCache> cache(std::move(cache_));
    saving_ = QtConcurrent::run(&pool_, [cache] { cache->save(); });
}

void ScanWindow::showTopCandidate()
{
    // A row the user chose during the scan is kept. Otherwise a prediction waiting for its stock
    // gets its row, and failing that the first row shown is selected; with no rows shown nothing
    // is.
    if (!table_->currentIndex().isValid() && !(prediction_ && selectRowOf(prediction_->scored.fileName))
        && proxy_->rowCount() > 0)
        table_->selectRow(0);
    // Cleared before the signal, so that receivers find isScanning() false. Files that changed
    // during the scan were left in changed_, and the timer is started again for them.
    scanning_ = false;
    emit scanFinished();
    if (!changed_.isEmpty())
        changedTimer_.start();
}

// Takes the next files from the front of the list: 600 files go as 250, 250 and 100, and the third
// call stops the timer. With an empty list the first call does so, and the check on count spares
// addPaths() an empty list.
void ScanWindow::watchBatch()
{
    const qsizetype count = std::min<qsizetype>(kWatchBatch, unwatched_.size());
    if (count > 0)
        files_.addPaths(unwatched_.first(count));
    unwatched_.remove(0, count);
    if (unwatched_.isEmpty())
        watchTimer_.stop();
}

void ScanWindow::rescanChanged()
{
    // Returns without clearing changed_, so no change is lost.
    if (isScanning())
        return; // showTopCandidate comes back for them
    QStringList files;
    for (const QString &fileName : std::as_const(changed_)) {
        files << fileName;
        // A file replaced by a new one is no longer watched.
        if (!files_.files().contains(fileName))
            files_.addPath(fileName);
    }
    changed_.clear();
    startScan(files);
}

void ScanWindow::updateCount()
{
    // The first number counts the rows that pass the filters, the second comes from the whole
    // model, so it includes faulty files that are filtered out.
    count_->setText(tr("%n row(s) shown", nullptr, proxy_->rowCount()) + QStringLiteral(", ")
                    + tr("%n file(s) with errors", nullptr, model_->errorCount()));
}

// QSaveFile writes to a temporary file and puts it in place on commit(), so a failure at any step
// leaves an existing file as it was. The user is told here; callers need only the result.
bool ScanWindow::exportCsv(const QString &fileName)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(scanCsv(proxy_->shownRows())) >= 0 && file.commit())
        return true;
    QMessageBox::warning(this, tr("Export"), tr("Cannot write %1: %2").arg(fileName, file.errorString()));
    return false;
}

// Runs on each change of the current row and from showPrediction(). The backtest is worked out
// afresh from the file, on the GUI thread.
void ScanWindow::showChart()
{
    const QModelIndex index = table_->currentIndex();
    // The prediction stays on the chart while its own row is current or none is, which covers the
    // time before its row has arrived.
    if (prediction_ && (!index.isValid() || currentFile() == prediction_->scored.fileName)) {
        chartPrediction();
        return;
    }
    prediction_.reset(); // another row chosen
    chartView_->setAccessibleDescription(chartDescription());
    // setChart() hands the previous chart back to the caller, so it has to be deleted here, after
    // the new one is in place.
    QChart *old = chartView_->chart();
    if (!index.isValid()) {
        chartView_->setChart(new QChart);
    } else {
        const ScanRow &row = model_->row(proxy_->mapToSource(index).row());
        try {
            CandleChart *chart =
                scanChart(backtestFile(row.fileName, horizon_, eventsLocation_), row, lastVolumes(row.fileName));
            chart->setTitle(row.code + u' ' + row.name);
            chartView_->setChart(chart);
        } catch (const std::exception &) {
            chartView_->setChart(new QChart); // the row shows the file's error
        }
    }
    delete old;
}

// Uses the horizon stored with the prediction, which may differ from the window's horizon_; the
// location is that of the folder scanned, which showPrediction() has seen to beforehand.
void ScanWindow::chartPrediction()
{
    QChart *old = chartView_->chart();
    try {
        const BacktestResult unadjusted = backtestFile(prediction_->scored.fileName, prediction_->horizon, eventsLocation_);
        const PredictionMarks marks = predictionMarks(unadjusted.rows, unadjusted.placed, prediction_->scored.prediction,
                                                      prediction_->horizon, prediction_->sameDay);
        chartView_->setChart(predictionChart(unadjusted, *prediction_, marks));
        chartView_->setAccessibleDescription(predictionChartDescription(unadjusted, *prediction_, marks));
    } catch (const std::exception &) {
        chartView_->setChart(new QChart); // changed since the scorecard read it
    }
    delete old;
}

void ScanWindow::showPrediction(const QString &folder, const ChartedPrediction &charted)
{
    // Set before the scan and the selection, because both can change the current row and so call
    // showChart(), which has to find the prediction already there.
    prediction_ = charted;
    if (folder != folder_)
        scanFolder(folder);
    if (!selectRowOf(charted.scored.fileName)) {
        // Not in the table (yet): the chart shows it all the same.
        table_->setCurrentIndex(QModelIndex());
        table_->clearSelection();
    }
    // When the stock's row was current already, selecting it emits nothing, so the chart is drawn
    // explicitly.
    showChart();
}

// Searches only the rows the filters let through, so a file that is in the model but hidden gives
// false and leaves the selection unchanged.
bool ScanWindow::selectRowOf(const QString &fileName)
{
    for (int at = 0; at < proxy_->rowCount(); ++at) {
        if (model_->row(proxy_->mapToSource(proxy_->index(at, 0)).row()).fileName == fileName) {
            table_->selectRow(at);
            return true;
        }
    }
    return false;
}

bool ScanWindow::saveChart(const QString &fileName)
{
    // Grabs the widget as laid out now, so the image has the chart's present size. The format is
    // PNG whatever the file name ends in.
    if (chartView_->grab().save(fileName, "PNG"))
        return true;
    QMessageBox::warning(this, tr("Save chart"), tr("Cannot write %1.").arg(fileName));
    return false;
}

QStringList ScanWindow::selectedFiles() const
{
    QModelIndexList rows = table_->selectionModel()->selectedRows();
    // selectedRows() promises no order; sorting by the proxy's row numbers, before they are mapped
    // to the model, gives the order on screen.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList files;
    for (const QModelIndex &index : rows)
        files << model_->row(proxy_->mapToSource(index).row()).fileName;
    return files;
}

PortfolioWindow *ScanWindow::openPortfolio()
{
    if (folder_.isEmpty())
        return nullptr; // no folder shown yet
    // portfolio_ is a QPointer and turns null when that window is destroyed, so a new one is made
    // then. It has no parent, which is why the destructor deletes it.
    if (!portfolio_)
        portfolio_ = new PortfolioWindow; // a window of its own: either can be in front
    // A portfolio that is running keeps its folder, even if another is shown here; it is only
    // brought to the front.
    if (portfolio_->folder() != folder_ && !portfolio_->isRunning())
        portfolio_->setFolder(folder_);
    portfolio_->show();
    portfolio_->raise();
    portfolio_->activateWindow();
    return portfolio_;
}

QString ScanWindow::currentFile() const
{
    const QModelIndex index = table_->currentIndex();
    return index.isValid() ? model_->row(proxy_->mapToSource(index).row()).fileName : QString();
}
