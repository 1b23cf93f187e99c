/*
 * Lays out the run's options as text fields and check boxes and turns them into a request. The
 * constructor fills most fields from the stored settings, and setFiles then supplies the folder's
 * files and with them the benchmark's default. Nothing is checked while the trader types: read()
 * parses the fields when asked and returns the first refusal as a text, or an empty one when the
 * request is complete. The file list is shared by the benchmark lookup and the file dialog.
 */
#include "portfoliooptions.h"

#include "portfolio/benchmarkfile.h"
#include "portfolio/portfoliobounds.h"
#include "settings/preferences.h"
#include "settings/settingsfile.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

namespace {

using preferences::Setting;

// Names the field by its accessible name, which unlike the caption carries no "&". The text is
// quoted as typed, spaces included.
QString refused(const QLineEdit &field, const QString &need)
{
    return PortfolioOptions::tr("%1 needs %2, not \"%3\".").arg(field.accessibleName(), need, field.text());
}

} // namespace

PortfolioOptions::PortfolioOptions(QWidget *parent) : QWidget(parent)
{
    // The grid must be this widget's layout before the first addField, which fetches it through
    // layout().
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    positions = addField(tr("&Positions:"), tr("Positions"), tr("Stocks held at most, each bought with equity / N; a list such as "
                                               "1,3,5 sweeps"), 0, 0);
    horizon = addField(tr("Hori&zon:"), tr("Horizon"), tr("Rows after a prediction that its buy order stays valid; a list such "
                                           "as 5,10,20 sweeps"), 0, 1);
    minimumTrades = addField(tr("M&inimum trades:"), tr("Minimum trades"), tr("Closed predictions a stock needs in its track record to "
                                                        "be bought"), 0, 2);
    capital = addField(tr("&Capital:"), tr("Capital"), tr("The capital in yuan on the first day"), 0, 3);
    commissionRate = addField(tr("Co&mmission rate:"), tr("Commission rate"), tr("The commission as a rate of the value traded"), 1, 0);
    minimumCommission = addField(tr("Minim&um commission:"), tr("Minimum commission"), tr("The least commission of an order, in yuan"), 1, 1);
    stampDuty = new QCheckBox(tr("Stamp &duty on sells"), this);
    stampDuty->setAccessibleName(tr("Stamp duty on sells"));
    stampDuty->setAccessibleDescription(tr("Whether sells pay the stamp duty"));
    transferFee = new QCheckBox(tr("Tr&ansfer fee"), this);
    transferFee->setAccessibleName(tr("Transfer fee"));
    transferFee->setAccessibleDescription(tr("Whether orders pay the transfer fee"));
    // Each box spans a caption's and a field's column: 4 and 5, then 6 and 7, beside the two
    // commission fields in 0 to 3.
    grid->addWidget(stampDuty, 1, 4, 1, 2);
    grid->addWidget(transferFee, 1, 6, 1, 2);
    benchmark = addField(tr("&Benchmark:"), tr("Benchmark"), tr("The benchmark: a code of the folder's files such as sh000300, or a "
                                               "price file; empty for none"), 2, 0);
    chooseBenchmark = new QPushButton(tr("Choose…"), this);
    chooseBenchmark->setAccessibleName(tr("Choose the benchmark file"));
    chooseBenchmark->setAccessibleDescription(tr("Asks for a price file to be the benchmark"));
    from = addField(tr("Fr&om:"), tr("From"), tr("First day traded (yyyy-mm-dd); empty for the first day there is"), 2, 1);
    to = addField(tr("&To:"), tr("To"), tr("Last day traded (yyyy-mm-dd); empty for the last day there is"), 2, 2);
    split = addField(tr("Sp&lit:"), tr("Split"), tr("A sweep's figures before this day and from it on (yyyy-mm-dd); empty for "
                                       "none"), 2, 3);
    auto *benchmarkRow = new QHBoxLayout;
    benchmarkRow->setContentsMargins(0, 0, 0, 0);
    // addField has already put the field into the grid at row 2, column 1. It is taken out there
    // so that the field and its button can share that place in a row of their own.
    grid->removeWidget(benchmark);
    benchmarkRow->addWidget(benchmark, 1);
    benchmarkRow->addWidget(chooseBenchmark);
    grid->addLayout(benchmarkRow, 2, 1);
    for (QLineEdit *date : {from, to, split})
        date->setPlaceholderText(tr("yyyy-mm-dd"));
    benchmark->setPlaceholderText(tr("none"));

    QSettings file = settingsfile::open();
    QString problem; // the main window tells of a damaged file
    const Preferences defaults = preferences::read(file, problem);
    // Settings are read once, here: a later change to them does not reach a page already built.
    // Benchmark and dates have no stored setting in this list and start empty.
    for (const auto &[field, setting] :
         {std::pair{positions, Setting::Positions}, std::pair{horizon, Setting::Horizon},
          std::pair{minimumTrades, Setting::MinimumTrades}, std::pair{capital, Setting::Capital},
          std::pair{commissionRate, Setting::CommissionRate}, std::pair{minimumCommission, Setting::MinimumCommission}})
        field->setText(preferences::text(defaults, setting));
    stampDuty->setChecked(defaults.account.fees.stampDuty);
    transferFee->setChecked(defaults.account.fees.transferFee);

    connect(chooseBenchmark, &QPushButton::clicked, this, [this] {
        // value(0) gives an empty string while no files are set, where indexing an empty list
        // would not be allowed.
        const QString file = QFileDialog::getOpenFileName(this, tr("Benchmark"), QFileInfo(files_.value(0)).path(),
                                                          tr("Price files (*.day *.csv *.txt)"));
        if (!file.isEmpty())
            benchmark->setText(file);
    });
}

// column counts pairs of caption and field, not grid columns: column 1 puts the caption in grid
// column 2 and the field in 3.
QLineEdit *PortfolioOptions::addField(const QString &label, const QString &name, const QString &description, int row,
                                      int column)
{
    auto *grid = static_cast<QGridLayout *>(layout());
    auto *field = new QLineEdit(this);
    auto *caption = new QLabel(label, this);
    // The buddy makes the caption's "&" letter move the focus to the field.
    caption->setBuddy(field);
    field->setAccessibleName(name);
    field->setAccessibleDescription(description);
    grid->addWidget(caption, row, 2 * column);
    grid->addWidget(field, row, 2 * column + 1);
    connect(field, &QLineEdit::returnPressed, this, &PortfolioOptions::runRequested);
    return field;
}

// Replaces whatever stood in the benchmark field, a file chosen by hand included. The default code
// is entered only if it is found among the files; otherwise the field is left empty, which read()
// takes as no benchmark, so an untouched field is not refused.
void PortfolioOptions::setFiles(const QStringList &files)
{
    files_ = files;
    const QString code = QString::fromLatin1(kDefaultBenchmark);
    benchmark->setText(benchmarkFile(code, files).isEmpty() ? QString() : code);
}

// Fields are checked in a fixed order and the first refusal ends the reading. The request is
// filled on the way, so after a refusal it is half old and half new: use it only when the returned
// text is empty.
QString PortfolioOptions::read(PortfolioRequest &request) const
{
    // Every setting the run takes is a field here: the defaults are all overwritten.
    Preferences preferences;
    for (const auto &[field, setting] :
         {std::pair{minimumTrades, Setting::MinimumTrades}, std::pair{capital, Setting::Capital},
          std::pair{commissionRate, Setting::CommissionRate}, std::pair{minimumCommission, Setting::MinimumCommission}}) {
        // The field's text is parsed by the same code that knows the stored setting, and its
        // refusal is passed on unchanged.
        QString problem = preferences::set(preferences, setting, field->text());
        if (!problem.isEmpty())
            return problem;
    }
    request.rules.account = preferences.account;
    // The boxes come after the account is copied, as the copy would overwrite them with the
    // defaults.
    request.rules.account.fees.stampDuty = stampDuty->isChecked();
    request.rules.account.fees.transferFee = transferFee->isChecked();
    request.rules.minTrades = preferences.minimumTrades;
    // Ties each list field to its bounds and to the vector it fills, so that both are read and
    // refused alike.
    for (const auto &[field, bound, values] :
         {std::tuple{positions, &portfoliobounds::kPositions, &request.positions},
          std::tuple{horizon, &portfoliobounds::kHorizon, &request.horizons}}) {
        if (!portfoliobounds::readCountList(field->text().trimmed(), *bound, *values))
            return refused(*field, portfoliobounds::listNeed(*bound));
    }
    // The single run takes the first entry of each list: "1,3,5" runs with 1 position, while all
    // three stay in the request for the sweep. front() needs a filled list, so this must follow
    // the checks above.
    request.rules.positions = request.positions.front();
    request.rules.account.horizon = request.horizons.front();
    QString problem = readDates(request);
    if (!problem.isEmpty())
        return problem;
    // An empty field means no benchmark, but a name that leads to no file is refused. Otherwise a
    // mistyped code would quietly run without one.
    const QString name = benchmark->text().trimmed();
    request.benchmarkFile = name.isEmpty() ? QString() : benchmarkFile(name, files_);
    if (!name.isEmpty() && request.benchmarkFile.isEmpty())
        return tr("No benchmark file %1.").arg(name);
    return QString();
}

// Works on a request that already has its lists and account but not yet this reading's benchmark
// file.
QString PortfolioOptions::readDates(PortfolioRequest &request) const
{
    for (const auto &[field, date] :
         {std::pair{from, &request.from}, std::pair{to, &request.to}, std::pair{split, &request.split}}) {
        // An empty field sets a null date, which also clears one left in the request by an earlier
        // reading. A text that is no real day, such as 2024-02-30, gives an invalid date and is
        // refused.
        const QString text = field->text().trimmed();
        *date = text.isEmpty() ? QDate() : QDate::fromString(text, Qt::ISODate);
        if (!text.isEmpty() && !date->isValid())
            return refused(*field, tr("a date such as 2024-01-31"));
    }
    // Comes last because it looks at the request as a whole, once all three dates are in. Its text
    // becomes the answer of read() when it is not empty.
    return portfolioRefusal(request);
}
