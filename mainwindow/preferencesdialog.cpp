/*
 * Shows the preferences with one widget per setting and writes them back on OK. The constructor
 * builds the widgets, enters each in fields_ under its setting, then reads the settings file and
 * lets display() fill them in. On OK, accept() walks the same list of settings, takes each text
 * from textOf() and hands it to preferences::set, which returns a reason when it refuses. Values
 * travel as text both ways, so display() and textOf() have to agree for each kind of widget.
 */
#include "preferencesdialog.h"

#include "settings/settingsfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

using preferences::Setting;

// Every setting in preferences::kAllSettings needs a widget in fields_ before display() runs at
// the end, since at() throws for a missing one. The rows appear in the order of the calls.
PreferencesDialog::PreferencesDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("PreferencesDialog"));
    setWindowTitle(tr("Preferences"));
    auto *layout = new QVBoxLayout(this);
    form_ = new QFormLayout;
    layout->addLayout(form_);
    addEdit(Setting::CommissionRate, tr("&Commission rate:"))->setToolTip(tr("0.00025 is 0.025 %; many brokers charge 0.0001"));
    addEdit(Setting::MinimumCommission, tr("&Minimum commission (yuan):"));
    auto *stampDuty = new QCheckBox(tr("Pay &stamp duty on sells"), this);
    auto *transferFee = new QCheckBox(tr("Pay the &transfer fee"), this);
    fields_[Setting::StampDuty] = stampDuty;
    fields_[Setting::TransferFee] = transferFee;
    form_->addRow(QString(), stampDuty);
    form_->addRow(QString(), transferFee);
    addEdit(Setting::Capital, tr("C&apital (yuan):"));
    addEdit(Setting::Horizon, tr("&Horizon (rows an order stays valid):"));
    addEdit(Setting::Positions, tr("&Positions in the portfolio:"));
    addEdit(Setting::MinimumTrades, tr("Mi&nimum trades of a stock in the portfolio:"));
    addFolder(Setting::MarketFolder, tr("Mar&ket folder:"));
    addFolder(Setting::ExRightsFolder, tr("&Ex-rights folder:"), tr("Choose an ex-rights file (gbbq)"));
    auto *language = new QComboBox(this);
    // Each item carries the settings text as its data, so what is stored does not depend on the
    // translated caption.
    language->addItem(tr("Follow the system"), preferences::languageText(WindowLanguage::System));
    language->addItem(QStringLiteral("中文"), preferences::languageText(WindowLanguage::Chinese));
    language->addItem(QStringLiteral("English"), preferences::languageText(WindowLanguage::English));
    language->setAccessibleName(tr("Window language"));
    fields_[Setting::Language] = language;
    form_->addRow(tr("Window &language (at the next start):"), language);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("Problem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #c00000"));
    layout->addWidget(problem_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PreferencesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PreferencesDialog::reject);
    layout->addWidget(buttons);

    QSettings file = settingsfile::open();
    QString problem;
    display(preferences::read(file, problem));
    // A problem met on reading uses the same label as a refused OK, so problem() can have text
    // before OK is pressed.
    problem_->setText(problem);
}

QLineEdit *PreferencesDialog::addEdit(Setting setting, const QString &label)
{
    auto *edit = new QLineEdit(this);
    // Drops the mnemonic mark and the colon: "C&apital (yuan):" becomes "Capital (yuan)". The copy
    // is needed because remove() changes its string in place.
    edit->setAccessibleName(QString(label).remove(u'&').remove(u':'));
    fields_[setting] = edit;
    form_->addRow(label, edit);
    return edit;
}

QLineEdit *PreferencesDialog::addFolder(Setting setting, const QString &label, const QString &fileChoice)
{
    auto *edit = new QLineEdit(this);
    edit->setAccessibleName(QString(label).remove(u'&').remove(u':'));
    fields_[setting] = edit;
    auto *browse = new QToolButton(this);
    browse->setText(QStringLiteral("…"));
    browse->setAccessibleName(tr("Choose %1").arg(edit->accessibleName()));
    // Cancelling gives an empty name and leaves the field as it was. The file button below writes
    // to the same field, so the later choice replaces the earlier.
    connect(browse, &QToolButton::clicked, this, [this, edit] {
        const QString folder = QFileDialog::getExistingDirectory(this, QString(), edit->text());
        if (!folder.isEmpty())
            edit->setText(folder);
    });
    auto *row = new QHBoxLayout;
    row->addWidget(edit);
    row->addWidget(browse);
    // The charting software's gbbq file may stand where a folder of events
    // files does: a second button chooses a file.
    if (!fileChoice.isEmpty()) {
        auto *chooseFile = new QToolButton(this);
        chooseFile->setText(QStringLiteral("gbbq…"));
        chooseFile->setAccessibleName(fileChoice);
        chooseFile->setAccessibleDescription(tr("Takes a gbbq file of ex-rights records in place of a folder of "
                                                "CSV files."));
        connect(chooseFile, &QToolButton::clicked, this, [this, edit] {
            const QString file = QFileDialog::getOpenFileName(this, QString(), edit->text());
            if (!file.isEmpty())
                edit->setText(file);
        });
        row->addWidget(chooseFile);
    }
    form_->addRow(label, row);
    // addRow() makes the field the label's buddy only when it is given a widget; here it gets a
    // layout, so without this step the label's Alt key would not reach the edit.
    if (auto *caption = qobject_cast<QLabel *>(form_->labelForField(row)))
        caption->setBuddy(edit);
    return edit;
}

QWidget *PreferencesDialog::field(Setting setting) const
{
    return fields_.at(setting);
}

QString PreferencesDialog::problem() const
{
    return problem_->text();
}

QString PreferencesDialog::textOf(Setting setting) const
{
    QWidget *widget = fields_.at(setting);
    if (auto *box = qobject_cast<QCheckBox *>(widget))
        return box->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    if (auto *choice = qobject_cast<QComboBox *>(widget))
        return choice->currentData().toString();
    // What is neither check box nor combo box is taken for a line edit unchecked, so another kind
    // of widget needs a branch of its own above. Blanks at the ends are dropped: " 0.0001 " gives
    // "0.0001".
    return static_cast<QLineEdit *>(widget)->text().trimmed();
}

// When no language item matches, findData() gives -1, which leaves the box without a choice;
// textOf() then returns an empty text.
void PreferencesDialog::display(const Preferences &shown)
{
    for (const Setting setting : preferences::kAllSettings) {
        const QString text = preferences::text(shown, setting);
        QWidget *widget = fields_.at(setting);
        if (auto *box = qobject_cast<QCheckBox *>(widget))
            box->setChecked(text == QLatin1String("true"));
        else if (auto *choice = qobject_cast<QComboBox *>(widget))
            choice->setCurrentIndex(choice->findData(text));
        else
            static_cast<QLineEdit *>(widget)->setText(text);
    }
}

void PreferencesDialog::accept()
{
    // Values are collected in a local object, so a refusal at any setting leaves the file
    // untouched. The first refusal ends the loop, and later fields are not looked at until the
    // next OK.
    Preferences chosen;
    for (const Setting setting : preferences::kAllSettings) {
        const QString refusal = preferences::set(chosen, setting, textOf(setting));
        if (!refusal.isEmpty()) {
            problem_->setText(refusal);
            fields_.at(setting)->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    QSettings file = settingsfile::open();
    preferences::write(file, chosen);
    problem_->clear();
    QDialog::accept();
}
