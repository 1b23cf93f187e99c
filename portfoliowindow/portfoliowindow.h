// The market folder the scan window shows, traded as one account: the
// options, a run off the GUI thread with its progress and a Cancel that
// stops it soon, then the equity against the benchmark and the drawdowns,
// the monthly returns year by month in the market's colours, the report,
// the positions held at the end and every trade; with lists of positions
// or horizons (or a split date), the sweep as a heat map and a table; the
// next trading day's orders. Each page saves as a PNG image, and its table
// as the portfolio command's CSV.
#pragma once

#include "portfoliopages.h"
#include "portfoliorunner.h"

#include <QWidget>
#include <functional>
#include <memory>

class CellTableModel;
class OrdersPage;
class PortfolioOptions;
class QChartView;
class QLabel;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class SweepHeatMap;

class PortfolioWindow : public QWidget
{
    Q_OBJECT

public:
    using Page = PortfolioPage;

    // Asks for a file to write, starting with the one given; empty when
    // the user cancels. Tests replace them.
    using Chooser = std::function<QString(QWidget &parent, const QString &start)>;

    explicit PortfolioWindow(QWidget *parent = nullptr);
    ~PortfolioWindow() override;
    PortfolioWindow(const PortfolioWindow &) = delete;
    PortfolioWindow &operator=(const PortfolioWindow &) = delete;

    // The folder's price files are traded, its index the default benchmark.
    void setFolder(const QString &folder);
    QString folder() const { return folder_; }

    // Starts a run with the options shown; false when one is refused, the
    // reason in the status line.
    bool run();
    void cancel();
    bool isRunning() const { return runner_.isRunning(); }

    // What the page's table writes as CSV; empty when it has none.
    QByteArray csvOf(Page page) const;
    // False, with a message, when the file cannot be written.
    bool saveCsv(Page page, const QString &fileName);
    bool savePng(Page page, const QString &fileName);
    void setCsvChooser(Chooser chooser) { chooseCsv_ = std::move(chooser); }
    void setPngChooser(Chooser chooser) { choosePng_ = std::move(chooser); }

    PortfolioOptions *options() const { return options_; }
    QTabWidget *pages() const { return pages_; }
    SweepHeatMap *heatMap() const { return heatMap_; }
    OrdersPage *ordersPage() const { return ordersPage_; }
    QString statusText() const;

signals:
    // A run ended with its outcome shown (figures, or why there are none).
    void runFinished();
    void runStopped();

private:
    QMenuBar *createMenus();
    QWidget *createResults();
    QWidget *createPage(Page page);
    QWidget *createEquityPage();
    QWidget *createSweepPage();
    QWidget *createOrdersPage();
    Page currentPage() const;
    QTableView *addTable(const QString &name, const QString &description, CellTableModel *&model, bool sortable);
    void setRunning(bool running);
    void showOutcome(const std::shared_ptr<const PortfolioOutcome> &outcome);
    void showReport(const PortfolioOutcome &outcome);
    void showOrders(const PortfolioOutcome &outcome);
    void updateSaveButtons();
    QWidget *pageWidget(Page page) const;
    QString defaultName(Page page, const char *extension) const;
    void askAndSave(bool csv);

    QString folder_;
    QStringList files_;
    PortfolioOptions *options_ = nullptr;
    QPushButton *runButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QPushButton *savePngButton_ = nullptr;
    QPushButton *saveCsvButton_ = nullptr;
    QProgressBar *progress_ = nullptr;
    QLabel *status_ = nullptr;
    QTabWidget *pages_ = nullptr;
    QWidget *charts_ = nullptr;
    QChartView *equityView_ = nullptr;
    QChartView *drawdownView_ = nullptr;
    CellTableModel *monthly_ = nullptr;
    CellTableModel *report_ = nullptr;
    CellTableModel *positions_ = nullptr;
    CellTableModel *trades_ = nullptr;
    CellTableModel *sweep_ = nullptr;
    QWidget *sweepPage_ = nullptr;
    SweepHeatMap *heatMap_ = nullptr;
    OrdersPage *ordersPage_ = nullptr;
    Chooser chooseCsv_;
    Chooser choosePng_;
    std::shared_ptr<const PortfolioOutcome> outcome_;
    // Last, so it is the first to go: it stops a run and waits for it.
    PortfolioRunner runner_;
};
