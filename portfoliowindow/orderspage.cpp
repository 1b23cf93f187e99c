/*
 * Shows the next day's orders as a table and prints the same orders to PDF. setOrders is the one
 * way in: it stores the orders and their evening, rebuilds the table and switches the buttons.
 * Printing builds HTML from the stored orders, not from the view, while export only emits a signal
 * and leaves the writing to whoever is connected.
 */
#include "orderspage.h"

#include "celltablemodel.h"

#include "portfolio/nextdayorderstext.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The chooser used until another is set. A cancelled dialog gives an empty name, which the print
// button takes as nothing to print.
QString askPdf(QWidget &parent, const QString &start)
{
    return QFileDialog::getSaveFileName(&parent, OrdersPage::tr("Print orders to PDF"), start,
                                        OrdersPage::tr("PDF files (*.pdf)"));
}

void describe(QWidget *widget, const QString &name, const QString &description)
{
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(description);
}

// Headings and cells come from the same two functions that html() calls, so screen and print show
// the same columns. The cells get neither sort key nor background.
CellTable tableOf(const std::vector<NextDayOrder> &orders)
{
    CellTable table{nextDayOrderHeadings(), {}};
    for (const NextDayOrder &order : orders) {
        QList<Cell> row;
        for (const QString &text : nextDayOrderCells(order))
            row << Cell{text, {}, {}};
        table.rows << row;
    }
    return table;
}

} // namespace

OrdersPage::OrdersPage(QWidget *parent) : QWidget(parent), choosePdf_(askPdf)
{
    model_ = new CellTableModel(this);
    auto *view = new QTableView(this);
    view->setModel(model_);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setAlternatingRowColors(true);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    describe(view, tr("Orders for the next trading day"),
             tr("A sell for each stock held, then a buy for each live order, in the order the day works them"));
    exportButton_ = new QPushButton(tr("Export CSV…"), this);
    describe(exportButton_, tr("Export orders as CSV"),
             tr("Writes the orders as the portfolio command's --orders file (Ctrl+E)"));
    printButton_ = new QPushButton(tr("Print to PDF…"), this);
    describe(printButton_, tr("Print orders"), tr("Prints the orders to a PDF file to take to the broker's terminal"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(exportButton_);
    buttons->addWidget(printButton_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view, 1);
    layout->addLayout(buttons);
    connect(exportButton_, &QPushButton::clicked, this, &OrdersPage::exportRequested);
    // The chooser and the start name are read at the click, so values set after construction
    // count.
    connect(printButton_, &QPushButton::clicked, this, [this] {
        const QString fileName = choosePdf_(*this, pdfStart_);
        if (!fileName.isEmpty())
            printPdf(fileName);
    });
    // Starts with headings alone and both buttons off, as a null date is not valid.
    setOrders({}, QDate());
}

// The evening, not the number of orders, enables the buttons: a run that leaves no orders can
// still be exported and printed as an empty list.
void OrdersPage::setOrders(std::vector<NextDayOrder> orders, const QDate &evening)
{
    orders_ = std::move(orders);
    evening_ = evening;
    // Built from the member, since the parameter has been moved from by now.
    model_->setTable(tableOf(orders_));
    exportButton_->setEnabled(evening_.isValid());
    printButton_->setEnabled(evening_.isValid());
}

QString OrdersPage::html() const
{
    // Texts are escaped before they go into the markup, so that a "&" or "<" in a translation or a
    // cell prints as itself. Both places are filled by a single arg() call, so a "%1" within an
    // inserted text is not replaced in turn.
    QString text = QStringLiteral("<h2>%1</h2><p>%2</p>")
                       .arg(tr("Orders for the next trading day").toHtmlEscaped(),
                            tr("Left by the evening of %1").arg(evening_.toString(Qt::ISODate)).toHtmlEscaped());
    const auto row = [](const QStringList &cells, const char *tag) {
        QString line = QStringLiteral("<tr>");
        for (const QString &cell : cells)
            line += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), cell.toHtmlEscaped());
        return line + QStringLiteral("</tr>");
    };
    text += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">") + row(nextDayOrderHeadings(), "th");
    for (const NextDayOrder &order : orders_)
        text += row(nextDayOrderCells(order), "td");
    return text + QStringLiteral("</table>");
}

bool OrdersPage::printPdf(const QString &fileName)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    QTextDocument document;
    document.setHtml(html());
    // The printer says nothing of a file it could not write: an old one
    // goes first, so that what is there afterwards is the print.
    QFile::remove(fileName);
    document.print(&printer);
    // The file is looked up only after the print. One that is missing has size 0 just as an empty
    // one has, so both end in the warning.
    if (QFileInfo(fileName).size() > 0)
        return true;
    QMessageBox::warning(this, tr("Print orders to PDF"), tr("Cannot write %1.").arg(QDir::toNativeSeparators(fileName)));
    return false;
}
