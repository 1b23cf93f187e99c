/*
 * Shows a finished backtest in its own window with two tabs, one with the summary text above a
 * price chart and one for the account. The constructor builds everything from the result it is
 * given and keeps that result, because choosing a year applies it to the chart again. Saving
 * writes a picture of the chart view as it currently looks and proposes the price file's folder.
 */
#include "backtestwindow.h"

#include "accountpage.h"
#include "application.h"
#include "backtest/summarytext.h"
#include "platform/messageboxes.h"
#include "tradechart.h"

#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QSize kWindowSize(1000, 760);
constexpr int kSummaryHeight = 260;

} // namespace

// The result and the account are taken by value and moved on, so the code below must read result_
// and not the emptied parameter. Qt::Window makes this a separate window even when it has a
// parent.
BacktestWindow::BacktestWindow(BacktestResult result, AccountInput account, const QString &fileName, int horizon,
                               QWidget *parent)
    : QWidget(parent, Qt::Window), result_(std::move(result)), folder_(QFileInfo(fileName).absolutePath())
{
    setWindowTitle(tr("Backtest - %1").arg(QFileInfo(fileName).fileName()));
    // Closing destroys the object, so it must be created with new, and a plain pointer to it
    // dangles once the window is closed.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(kWindowSize);

    summary = new QPlainTextEdit(fileHeadline(fileName, result_, horizon) + u'\n' + summaryText(result_.summary), this);
    summary->setReadOnly(true);
    // Read-only text still gets a caret, so the keyboard can walk the figures.
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summary->setLineWrapMode(QPlainTextEdit::NoWrap);
    summary->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    summary->setMaximumHeight(kSummaryHeight);
    summary->setAccessibleName(tr("Backtest summary"));

    yearBox = new QComboBox(this);
    // Each entry carries its year as item data, and this one carries kAllYears, so
    // showSelectedYear needs no special case and does not depend on the translated text.
    yearBox->addItem(tr("All years"), kAllYears);
    for (const auto &[year, tally] : result_.summary.byYear)
        yearBox->addItem(QString::number(year), year);
    yearBox->setAccessibleName(tr("Year shown"));
    auto *yearLabel = new QLabel(tr("&Show:"), this);
    yearLabel->setBuddy(yearBox);

    saveButton = new QPushButton(tr("Save chart as &PNG..."), this);
    saveButton->setAccessibleName(tr("Save chart as PNG"));

    // The view takes ownership of the chart passed to it.
    chartView = new QChartView(tradeChart(result_), this);
    chartView->setRubberBand(QChartView::HorizontalRubberBand);
    chartView->setAccessibleName(tr("Closing prices with entries and exits"));

    auto *controls = new QHBoxLayout;
    controls->addWidget(yearLabel);
    controls->addWidget(yearBox);
    controls->addStretch();
    controls->addWidget(saveButton);
    auto *backtestPage = new QWidget(this);
    auto *backtestLayout = new QVBoxLayout(backtestPage);
    backtestLayout->addWidget(summary);
    backtestLayout->addLayout(controls);
    // The stretch of 1 gives spare height to the chart; the summary above is capped at
    // kSummaryHeight.
    backtestLayout->addWidget(chartView, 1);

    accountPage = new AccountPage(std::move(account), folder_, this);
    pages = new QTabWidget(this);
    pages->addTab(backtestPage, tr("&Backtest"));
    pages->addTab(accountPage, tr("&Account"));
    pages->setAccessibleName(tr("Backtest and account pages"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);

    // Connected only after the box is filled and the chart exists: adding the first item already
    // changes the current index, and the slot uses chartView.
    connect(yearBox, &QComboBox::currentIndexChanged, this, &BacktestWindow::showSelectedYear);
    // Choosing the shown year again undoes a zoom by dragging.
    connect(yearBox, &QComboBox::activated, this, &BacktestWindow::showSelectedYear);
    connect(saveButton, &QPushButton::clicked, this, [this] {
        // Caught inside the slot, because exceptions must not pass through Qt's event loop.
        try {
            askAndSaveChart();
        } catch (const std::exception &) {
            reportHandlerError();
        }
    });
}

void BacktestWindow::showSelectedYear()
{
    showYear(*chartView->chart(), result_, yearBox->currentData().toInt());
}

// Grabs the view at its present size, with the year and zoom now shown. The format is PNG whatever
// suffix the name has; the result is false when the file cannot be written.
bool BacktestWindow::saveChart(const QString &pngFile) const
{
    return chartView->grab().save(pngFile, "PNG");
}

void BacktestWindow::askAndSaveChart()
{
    const QString file = QFileDialog::getSaveFileName(this, tr("Save chart"),
                                                      QDir(folder_).filePath(result_.code + QStringLiteral("-backtest.png")),
                                                      tr("PNG images (*.png)"));
    // An empty name means the dialog was cancelled, which ends quietly; only a failed write brings
    // up a message.
    if (!file.isEmpty() && !saveChart(file))
        MessageBoxes::current().showError(tr("Cannot write %1.").arg(QDir::toNativeSeparators(file)));
}
