// The evening's candidates at a glance: the scan of a folder as a sortable
// table, worked out off the GUI thread with rows coming in as files finish,
// filtered to predictions, a class (A shares at first), an industry or
// stocks not specially treated, searched from the start of a code, a name
// or its pinyin initials, exported as CSV. Names and industries are
// today's, from the market folder's files.
// Rows go into the trader's routine through the signals: Enter or a
// double-click fills the ten fields, 加入显示记录 analyses the selected
// files, Ctrl+B opens a row's backtest. Files that change while the window
// is open are scanned again and their rows updated in place. Ctrl+P opens
// the portfolio window on the folder shown.
#pragma once

#include "predictionchart.h"

#include "scan/scanrow.h"

#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class FiguresCache;
class QChartView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QProgressBar;
class PortfolioWindow;
class QPushButton;
class QTableView;
class ScanFilterProxy;
class ScanTableModel;
class StockNames;

class ScanWindow : public QWidget
{
    Q_OBJECT

public:
    // Asks for a folder to scan, starting in the given one; empty when the
    // user cancels. Tests replace it, as they do the CSV file chooser.
    using Chooser = std::function<QString(QWidget &parent, const QString &start)>;

    explicit ScanWindow(QWidget *parent = nullptr);
    ~ScanWindow() override;
    ScanWindow(const ScanWindow &) = delete;
    ScanWindow &operator=(const ScanWindow &) = delete;

    void setFolderChooser(Chooser chooser) { chooseFolder_ = std::move(chooser); }
    void setCsvChooser(Chooser chooser) { chooseCsv_ = std::move(chooser); }

    // Starts the scan of the folder's price files; a scan running is
    // cancelled first.
    void scanFolder(const QString &folder);
    // The folder last scanned, remembered between sessions.
    static QString lastFolder();
    // The folder shown; empty before the first scan.
    const QString &folder() const { return folder_; }
    // Asks for another folder (Ctrl+O).
    void chooseFolder();
    void cancel();
    // Until every row of the scan is in the table and the top row chosen.
    bool isScanning() const { return scanning_; }
    // Writes the table as shown, with the columns of scan --csv.
    bool exportCsv(const QString &fileName);

    QTableView *table() const { return table_; }
    ScanTableModel *model() const { return model_; }
    ScanFilterProxy *proxy() const { return proxy_; }
    QChartView *chartView() const { return chartView_; }
    // Writes the chart of the current row as a PNG image.
    bool saveChart(const QString &fileName);
    void setPngChooser(Chooser chooser) { choosePng_ = std::move(chooser); }
    // The files of the selected rows, in the order shown.
    QStringList selectedFiles() const;
    // The portfolio window of the folder shown (Ctrl+P); one window serves
    // every folder. None before a folder is shown.
    PortfolioWindow *openPortfolio();
    // The scorecard's prediction on the chart: the folder scanned unless
    // shown, the stock's row selected once it is in the table, the
    // prediction's points and valid rows marked while it stays selected.
    void showPrediction(const QString &folder, const ChartedPrediction &charted);

signals:
    void fileChosen(const QString &fileName);
    void addToLogRequested(const QStringList &fileNames);
    void backtestRequested(const QString &fileName);
    // Every file of the last scan is in the table.
    void scanFinished();

private:
    QMenuBar *createMenus(QPushButton *addToLog, QPushButton *exportButton, QPushButton *saveChartButton,
                          QPushButton *portfolioButton);
    void buildControls();
    void startScan(const QStringList &files);
    void takeResults(int begin, int end);
    void flushResults();
    void finishScan();
    void saveCache();
    void showTopCandidate();
    void watchBatch();
    void rescanChanged();
    void updateCount();
    void addIndustries(const std::vector<ScanRow> &rows);
    QWidget *buildFilters();
    QString currentFile() const;
    bool selectRowOf(const QString &fileName);
    void showChart();
    void chartPrediction();

    ScanTableModel *model_;
    ScanFilterProxy *proxy_;
    QTableView *table_ = nullptr;
    QCheckBox *onlyPredictions_ = nullptr;
    QComboBox *class_ = nullptr;
    QCheckBox *hideSpeciallyTreated_ = nullptr;
    QComboBox *industry_ = nullptr;
    QLineEdit *search_ = nullptr;
    QLabel *namesWarning_ = nullptr;
    QProgressBar *progress_ = nullptr;
    QPushButton *cancel_ = nullptr;
    QLabel *count_ = nullptr;
    QChartView *chartView_ = nullptr;
    QPointer<PortfolioWindow> portfolio_;
    std::optional<ChartedPrediction> prediction_; // shown while its file is the current row
    QString folder_;
    int horizon_ = 0; // the settings' when the scan began
    events::Location eventsLocation_; // likewise, with the folder
    Chooser chooseFolder_;
    Chooser chooseCsv_;
    Chooser choosePng_;
    std::unique_ptr<FiguresCache> cache_;
    // The folder's names, read once for a scan and its rescans.
    std::shared_ptr<StockNames> names_;
    // The scan's own threads: Qt's painting hands parts of large fills to
    // the global pool and waits for them, so a scan filling that pool would
    // hold up every repaint until it ends.
    QThreadPool pool_;
    QFutureWatcher<ScanRow> watcher_;
    QFuture<void> saving_;
    bool scanning_ = false;
    std::vector<ScanRow> pending_;
    QTimer flushTimer_;
    QTimer topTimer_;
    QFileSystemWatcher files_;
    QStringList unwatched_; // of the files scanned, those not yet watched
    QTimer watchTimer_;
    QStringList changed_;
    QTimer changedTimer_;
};
