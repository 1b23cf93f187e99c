/*
 * Runs the account simulation for one price file and shows the outcome as a two-column table
 * beside two stacked charts. The constructor builds the widgets, connects them and calls
 * simulate() once; after that a change of the capital runs it again. simulate() hands a single
 * result to the table and to both charts, so the three agree. The charts have a parent widget of
 * their own, and saving takes a picture of that widget.
 */
#include "accountpage.h"

#include "accountcharts.h"
#include "widgets/application.h"
#include "charts/replacechart.h"

#include "account/reporttext.h"
#include "platform/messageboxes.h"
#include "settings/settingsfile.h"

#include <QChartView>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kMinimumCapital = 1000;           // yuan: less buys hardly a lot
constexpr int kMaximumCapital = 1000000000;     // yuan
constexpr int kCapitalStep = 10000;
constexpr int kTableWidth = 330;
constexpr int kDrawdownStretch = 2;
constexpr int kEquityStretch = 3;

QChartView *chartView(const QString &accessibleName, QWidget *parent)
{
    auto *view = new QChartView(parent);
    view->setRubberBand(QChartView::HorizontalRubberBand);
    view->setAccessibleName(accessibleName);
    return view;
}

} // namespace

AccountPage::AccountPage(AccountInput input, const QString &folder, QWidget *parent)
    : QWidget(parent), input_(std::move(input)), folder_(folder)
{
    // Read once for the life of the page: preferences changed later do not reach a page that is
    // already open.
    rules_ = settingsfile::readPreferences().account;
    capitalBox = new QSpinBox(this);
    // The range must be set before the value, because a spin box clamps its value to the range in
    // force and starts out with a maximum of 99.
    capitalBox->setRange(kMinimumCapital, kMaximumCapital);
    capitalBox->setSingleStep(kCapitalStep);
    capitalBox->setValue(int(rules_.capital / kUnitsPerYuan));
    capitalBox->setSuffix(tr(" yuan"));
    capitalBox->setAccessibleName(tr("Capital in yuan"));
    auto *capitalLabel = new QLabel(tr("&Capital:"), this);
    capitalLabel->setBuddy(capitalBox);

    saveButton = new QPushButton(tr("Save charts as &PNG..."), this);
    saveButton->setAccessibleName(tr("Save account charts as PNG"));

    reportTable = new QTableWidget(0, 2, this);
    reportTable->setHorizontalHeaderLabels({tr("Account"), tr("Buy and hold")});
    reportTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    reportTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    reportTable->setFixedWidth(kTableWidth);
    reportTable->setAccessibleName(tr("Account report"));

    // A parent for the charts alone lets saveCharts() grab both in one picture, without the table
    // and the controls.
    charts_ = new QWidget(this);
    equityView = chartView(tr("Equity of the account and of buy-and-hold"), charts_);
    drawdownView = chartView(tr("Drawdowns of the account and of buy-and-hold"), charts_);
    auto *chartLayout = new QVBoxLayout(charts_);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    // The stretches share the height 3 to 2: of 500 free pixels about 300 go to the equity and 200
    // to the drawdowns.
    chartLayout->addWidget(equityView, kEquityStretch);
    chartLayout->addWidget(drawdownView, kDrawdownStretch);

    auto *controls = new QHBoxLayout;
    controls->addWidget(capitalLabel);
    controls->addWidget(capitalBox);
    controls->addStretch();
    controls->addWidget(saveButton);
    auto *body = new QHBoxLayout;
    body->addWidget(reportTable);
    body->addWidget(charts_, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addLayout(body, 1);

    // Connected only after setValue() above, so filling the box starts no run; the first one is
    // the call at the end. The box also signals while a number is being typed, for each acceptable
    // value on the way.
    connect(capitalBox, &QSpinBox::valueChanged, this, &AccountPage::simulate);
    connect(saveButton, &QPushButton::clicked, this, [this] {
        // Qt does not support exceptions that leave a slot, so they are caught here and reported
        // while still current.
        try {
            askAndSaveCharts();
        } catch (const std::exception &) {
            reportHandlerError();
        }
    });
    simulate();
}

void AccountPage::simulate()
{
    // The capital is changed in a copy, so rules_ keeps the stored one and nothing typed here
    // reaches the settings file.
    AccountRules rules = rules_;
    rules.capital = yuan(capitalBox->value());
    const AccountResult result = runAccount(input_, rules);
    showReport(result);
    replaceChart(*equityView, equityChart(result));
    replaceChart(*drawdownView, drawdownChart(result));
}

void AccountPage::showReport(const AccountResult &result)
{
    const QList<ReportLine> lines = reportLines(result, accountReport(result));
    // The rows must exist before setItem() is called, as the table does not grow by itself. A
    // shorter report than the last also loses its surplus rows here.
    reportTable->setRowCount(int(lines.size()));
    QStringList labels;
    for (int row = 0; row < int(lines.size()); ++row) {
        const ReportLine &line = lines[row];
        labels << line.label;
        const QStringList cells = {line.account, line.hold};
        for (int column = 0; column < int(cells.size()); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces.
            reportTable->setItem(row, column, item);
        }
    }
    reportTable->setVerticalHeaderLabels(labels);
}

bool AccountPage::saveCharts(const QString &pngFile) const
{
    return charts_->grab().save(pngFile, "PNG");
}

void AccountPage::askAndSaveCharts()
{
    // Suggests the folder given to the constructor; for the code 600000 the name is
    // 600000-account.png.
    const QString file =
        QFileDialog::getSaveFileName(this, tr("Save charts"),
                                     QDir(folder_).filePath(input_.code + QStringLiteral("-account.png")),
                                     tr("PNG images (*.png)"));
    // An empty name means the dialog was cancelled, which is no error and shows no message.
    if (!file.isEmpty() && !saveCharts(file))
        MessageBoxes::current().showError(tr("Cannot write %1.").arg(QDir::toNativeSeparators(file)));
}
