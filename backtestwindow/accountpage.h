// The backtest window's second page: the account of the same price file
// under the A-share rules. Equity beside buy-and-hold, the drawdowns
// beneath, the report as a table; the capital can be changed and the
// charts saved as PNG.
#pragma once

#include "account/account.h"

#include <QWidget>

class QChartView;
class QPushButton;
class QSpinBox;
class QTableWidget;

class AccountPage : public QWidget
{
    Q_OBJECT

public:
    AccountPage(AccountInput input, const QString &folder, QWidget *parent = nullptr);

    // Writes both charts as shown; false when the file cannot be written.
    bool saveCharts(const QString &pngFile) const;

    QSpinBox *capitalBox;
    QTableWidget *reportTable;
    QChartView *equityView;
    QChartView *drawdownView;
    QPushButton *saveButton;

private:
    void simulate();
    void showReport(const AccountResult &result);
    void askAndSaveCharts();

    AccountInput input_;
    QString folder_;
    QWidget *charts_;
};
