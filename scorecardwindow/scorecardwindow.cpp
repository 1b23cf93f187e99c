/*
 * Runs the scorecard once, while the window is constructed, and shows the result as a summary
 * above a sortable table. Each prediction becomes one row of items that carry a display text and,
 * under a role of their own, a sort key; the first item also carries the prediction's index in
 * card_. Sorting moves the rows but leaves card_ alone, so an activated row is traced back through
 * that index before its prediction is signalled. The export writes from card_ too, so the order on
 * screen has no effect on the CSV.
 */
#include "scorecardwindow.h"

#include "charts/marketcolours.h"
#include "scorecard/scorecardcsv.h"
#include "scorecard/scorecardtext.h"

#include "analysis/numbertext.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The value a column is ordered by, kept apart from the text shown: compared as texts, "10" would
// come before "9".
constexpr int kSortRole = Qt::UserRole + 1;
// On each row's first cell: the prediction's place in the scorecard, as
// sorting moves the rows.
constexpr int kPredictionRole = Qt::UserRole + 2;

// The switch has no default, so a compiler can warn when a new Scored value is left out.
// Unreadable shares the final return with a value outside the enum.
QString outcomeText(Scored outcome)
{
    switch (outcome) {
    case Scored::Reached:
        return ScorecardWindow::tr("reached");
    case Scored::Expired:
        return ScorecardWindow::tr("expired");
    case Scored::Unfilled:
        return ScorecardWindow::tr("unfilled");
    case Scored::Open:
        return ScorecardWindow::tr("open");
    case Scored::NoData:
        return ScorecardWindow::tr("no data");
    case Scored::Unreadable:
        break;
    }
    return ScorecardWindow::tr("unreadable");
}

// The caller owns the item until appendRow() hands it to the model. It is read-only because a
// table view would otherwise open an editor on a double-click, which here asks for the chart.
QStandardItem *cell(const QString &text, const QVariant &sortKey)
{
    auto *item = new QStandardItem(text);
    item->setData(sortKey, kSortRole);
    item->setEditable(false);
    return item;
}

QStandardItem *textCell(const QString &text)
{
    return cell(text, text);
}

// An invalid date shows as an empty cell but is still the sort key; it compares below real dates,
// so those rows come first in ascending order.
QStandardItem *dateCell(const QDate &date)
{
    return cell(date.isValid() ? date.toString(Qt::ISODate) : QString(), date);
}

// The date, not the price, decides whether there is anything to show. Without one the cell has no
// sort key at all, so it does not rank as a price of zero.
QStandardItem *priceCell(const QDate &date, Extended price)
{
    return date.isValid() ? cell(numberText(price, u'.'), double(price)) : cell(QString(), QVariant());
}

// Sorts by the whole number of hundredths, not by the rounded or formatted text. A missing return
// gives an empty cell, while a return of exactly 0 is shown in the default text colour.
QStandardItem *returnCell(const std::optional<qint64> &hundredths)
{
    if (!hundredths)
        return cell(QString(), QVariant());
    QStandardItem *item = cell(QString::fromLatin1(percentText(*hundredths)) + u'%', *hundredths);
    const MarketColours colours = MarketColours::current();
    if (*hundredths != 0)
        item->setForeground(*hundredths > 0 ? colours.rising : colours.falling);
    return item;
}

// The order must match the header labels in fillTable(). The line number must stay first, as
// fillTable() puts the prediction's index on that item and rowActivated() looks for it there. Buy
// and sell show the prediction's own texts but sort by its numbers.
QList<QStandardItem *> rowOf(const ScoredPrediction &scored)
{
    const Prediction &p = scored.prediction;
    return {cell(QString::number(p.line), p.line),
            dateCell(p.date),
            textCell(p.market + p.code),
            cell(p.buyText, double(p.buyPoint)),
            cell(p.sellText, double(p.sellPoint)),
            textCell(outcomeText(scored.outcome)),
            dateCell(scored.entryDate),
            priceCell(scored.entryDate, scored.entryPrice),
            dateCell(scored.exitDate),
            priceCell(scored.exitDate, scored.exitPrice),
            returnCell(scored.returnHundredths),
            textCell(scored.note)};
}

} // namespace

// The scorecard is worked in the initializer list, so the constructor returns only when it is
// done, and card_ is complete before the body reads it.
ScorecardWindow::ScorecardWindow(const ScorecardRequest &request, QWidget *parent)
    : QWidget(parent, Qt::Window), summary(new QLabel(this)), table(new QTableView(this)),
      exportButton(new QPushButton(tr("&Export CSV…"), this)), status(new QLabel(this)), card_(runScorecard(request)),
      model_(new QStandardItemModel(this))
{
    setWindowTitle(tr("Prediction scorecard"));
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summary->setAccessibleName(tr("Scorecard summary"));
    summary->setAccessibleDescription(tr("Counts, success rates and mean returns of the saved predictions and of "
                                         "the rule's backtest"));
    table->setAccessibleName(tr("Predictions"));
    exportButton->setAccessibleName(tr("Export CSV"));
    exportButton->setAccessibleDescription(tr("Writes the scorecard as the command line's CSV file"));
    status->setAccessibleName(tr("Scorecard status"));
    status->setAccessibleDescription(tr("What became of the last row asked for"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(table, 1);
    layout->addWidget(exportButton, 0, Qt::AlignLeft);
    layout->addWidget(status);
    // The error is tested first, since a failed run may also have read no line and would then pass
    // for an empty history.
    if (!card_.error.isEmpty())
        summary->setText(card_.error);
    else if (card_.linesRead == 0)
        summary->setText(tr("The history file holds no prediction line: nothing to score."));
    else
        summary->setText(scorecardSummary(card_, request.horizon).trimmed());
    exportButton->setEnabled(card_.error.isEmpty() && card_.linesRead > 0);
    connect(exportButton, &QPushButton::clicked, this, &ScorecardWindow::exportAsked);
    connect(table, &QTableView::activated, this, &ScorecardWindow::rowActivated);
    fillTable();
    resize(1000, 600);
}

// Appends to the model without clearing it, so it is called once only; a second call would double
// the rows.
void ScorecardWindow::fillTable()
{
    model_->setHorizontalHeaderLabels({tr("line"), tr("date"), tr("code"), tr("buy"), tr("sell"), tr("outcome"),
                                       tr("entry date"), tr("entry price"), tr("exit date"), tr("exit price"),
                                       tr("return"), tr("note")});
    model_->setSortRole(kSortRole);
    for (std::size_t at = 0; at < card_.predictions.size(); ++at) {
        const QList<QStandardItem *> row = rowOf(card_.predictions[at]);
        // The index is taken before any sorting, while row and place in card_ still agree.
        row.first()->setData(qulonglong(at), kPredictionRole);
        model_->appendRow(row);
    }
    table->setModel(model_);
    // Enabling sorting sorts at once by the header's current column and order, so the explicit
    // sort by line number has to come after it.
    table->setSortingEnabled(true);
    table->sortByColumn(0, Qt::AscendingOrder);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAccessibleDescription(tr("One row per saved prediction with its outcome; click a column's head to "
                                       "sort; Enter or a double-click shows the stock's chart with the prediction "
                                       "marked in the scan window"));
    table->horizontalHeader()->setStretchLastSection(true);
    table->resizeColumnsToContents();
}

// QSaveFile writes to a temporary file and replaces the target only in commit(). When a step fails
// the chain stops, the temporary file is dropped and an existing file keeps its old content.
bool ScorecardWindow::exportTo(const QString &fileName) const
{
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(scorecardCsv(card_)) >= 0 && file.commit();
}

void ScorecardWindow::exportAsked()
{
    const QString fileName =
        QFileDialog::getSaveFileName(this, tr("Export CSV"), QStringLiteral("scorecard.csv"), tr("CSV files (*.csv)"));
    // The name is empty when the dialog was cancelled, which is no failure and gives no message.
    if (!fileName.isEmpty() && !exportTo(fileName))
        QMessageBox::warning(this, tr("Export CSV"), tr("Cannot write %1.").arg(fileName));
}

void ScorecardWindow::rowActivated(const QModelIndex &index)
{
    // The activated cell may be in a column without the index, so the first cell of its row is
    // asked. Once sorted, row 0 may hold prediction 7: the role gives 7, where index.row() would
    // give 0.
    const QModelIndex first = model_->index(index.row(), 0);
    const ScoredPrediction &scored = card_.predictions[std::size_t(first.data(kPredictionRole).toULongLong())];
    if (scored.outcome == Scored::NoData || scored.outcome == Scored::Unreadable) {
        status->setText(tr("Line %1 (%2) has no price data: nothing to chart.")
                            .arg(scored.prediction.line)
                            .arg(scored.prediction.market + scored.prediction.code));
        return;
    }
    status->setText(tr("Line %1: %2 shown in the scan window")
                        .arg(scored.prediction.line)
                        .arg(scored.prediction.market + scored.prediction.code));
    emit predictionChosen(scored);
}
