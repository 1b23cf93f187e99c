// The backtest of one price file in a window of its own: the summary as a
// table with its notes, and the chart of daily candlesticks with the closed
// trades marked, one year at a time (the latest first) or the closes of all
// years, saveable as PNG. A second page holds the account of the same file.
#pragma once

#include "account/account.h"
#include "backtest/backtest.h"

#include <QWidget>

class AccountPage;
class CandleChart;
class FigureTable;
class QChartView;
class QComboBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QTabWidget;

class BacktestWindow : public QWidget
{
    Q_OBJECT

public:
    // stockName: today's, for the title; empty for none.
    BacktestWindow(BacktestResult result, AccountInput account, const QString &fileName, const QString &stockName,
                   int horizon, QWidget *parent = nullptr);

    // Writes the chart as it is shown; false when the file cannot be written.
    bool saveChart(const QString &pngFile) const;

    QLabel *headline;
    FigureTable *summary;
    QLabel *notes;
    QComboBox *yearBox;
    QPushButton *saveButton;
    QChartView *chartView;
    QTabWidget *pages;
    AccountPage *accountPage;

private:
    QMenuBar *createMenus();
    void showSelectedYear();
    void askAndSaveChart();

    BacktestResult result_;
    CandleChart *chart_;
    QString folder_; // the price file's: the chart is offered to be saved there
};
