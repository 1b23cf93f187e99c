// Opens the scan window from the main window: Ctrl+L asks for a folder
// (starting in the last one scanned), a folder dropped on the window is
// scanned at once. The scan window's rows come back here: Enter fills the
// ten fields as Ctrl+O does and brings the main window forward,
// 加入显示记录 runs 分析 on each selected file, Ctrl+B opens a row's
// backtest. The main window itself gains no control.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class BacktestLauncher;
struct ChartedPrediction;
class PriceFileLoader;
class QDropEvent;
class ScanWindow;
class TForm1;

class ScanLauncher : public QObject
{
    Q_OBJECT

public:
    ScanLauncher(TForm1 &form, PriceFileLoader &loader, BacktestLauncher &backtests);
    ~ScanLauncher() override;
    ScanLauncher(const ScanLauncher &) = delete;
    ScanLauncher &operator=(const ScanLauncher &) = delete;

    // The scan window, opened on the folder; one window serves every scan.
    ScanWindow *open(const QString &folder);
    // Asks for a folder first; nullptr when the user cancels.
    ScanWindow *ask();
    // The scan window, brought forward on the folder with the scorecard's
    // prediction on its chart.
    ScanWindow *showPrediction(const QString &folder, const ChartedPrediction &charted);
    ScanWindow *window() const;
    // The folder the window shows, as the market folder of the files the
    // main window reads; none before a scan.
    QStringList marketFolders() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QString droppedFolder(const QDropEvent &event);
    ScanWindow *windowForScans();
    void fillFields(const QString &fileName);
    void addToLog(const QStringList &fileNames);

    TForm1 &form_;
    PriceFileLoader &loader_;
    BacktestLauncher &backtests_;
    QPointer<ScanWindow> window_;
};
