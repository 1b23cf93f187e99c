// The portfolio window's page of the next trading day's orders: the rows
// the portfolio command's --orders writes, in the order the day would
// work them, with an export as that CSV and a print to a PDF file that
// the trader takes to his broker's terminal.
#pragma once

#include "portfolio/nextdayorders.h"

#include <QWidget>
#include <functional>

class CellTableModel;
class QPushButton;

class OrdersPage : public QWidget
{
    Q_OBJECT

public:
    // Asks for the PDF file to print to, starting with the one given;
    // empty when the user cancels. Tests replace it.
    using Chooser = std::function<QString(QWidget &parent, const QString &start)>;

    explicit OrdersPage(QWidget *parent = nullptr);

    // evening: the run's last day; null with no run shown.
    void setOrders(std::vector<NextDayOrder> orders, const QDate &evening);
    const std::vector<NextDayOrder> &orders() const { return orders_; }
    // Where the print starts asking.
    void setPdfStart(const QString &fileName) { pdfStart_ = fileName; }
    void setPdfChooser(Chooser chooser) { choosePdf_ = std::move(chooser); }
    // False, with a message, when the file cannot be written.
    bool printPdf(const QString &fileName);

signals:
    // The export button: the window saves the page's CSV as it saves others.
    void exportRequested();

private:
    QString html() const;

    CellTableModel *model_ = nullptr;
    QPushButton *exportButton_ = nullptr;
    QPushButton *printButton_ = nullptr;
    std::vector<NextDayOrder> orders_;
    QDate evening_;
    QString pdfStart_;
    Chooser choosePdf_;
};
