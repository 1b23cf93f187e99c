// The backtest of one price file in a window of its own: the summary with
// its notes, and the chart of closes with the closed trades marked, shown
// whole or one year at a time and saveable as PNG. A second page holds the
// account of the same file.
#pragma once

#include "account/account.h"
#include "backtest/backtest.h"

#include <QWidget>

class AccountPage;
class QChartView;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class BacktestWindow : public QWidget
{
    Q_OBJECT

public:
    BacktestWindow(BacktestResult result, AccountInput account, const QString &fileName, int horizon,
                   QWidget *parent = nullptr);

    // Writes the chart as it is shown; false when the file cannot be written.
    bool saveChart(const QString &pngFile) const;

    QPlainTextEdit *summary;
    QComboBox *yearBox;
    QPushButton *saveButton;
    QChartView *chartView;
    QTabWidget *pages;
    AccountPage *accountPage;

private:
    void showSelectedYear();
    void askAndSaveChart();

    BacktestResult result_;
    QString folder_; // the price file's: the chart is offered to be saved there
};
