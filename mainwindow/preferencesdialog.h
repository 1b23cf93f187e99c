// Settings → Preferences: the trader's settings in one dialog. OK writes
// them to the settings file; a value that makes no sense is refused with
// the reason and the dialog stays open on its field.
#pragma once

#include "settings/preferences.h"

#include <QDialog>
#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreferencesDialog(QWidget *parent = nullptr);

    // The field that shows a setting.
    QWidget *field(preferences::Setting setting) const;
    // Why the last OK was refused; empty when it was not.
    QString problem() const;

    void accept() override;

private:
    QLineEdit *addEdit(preferences::Setting setting, const QString &label);
    // fileChoice: a second button's accessible name, to choose a file instead.
    QLineEdit *addFolder(preferences::Setting setting, const QString &label, const QString &fileChoice = QString());
    QString textOf(preferences::Setting setting) const;
    void display(const Preferences &shown);

    class QFormLayout *form_;
    std::map<preferences::Setting, QWidget *> fields_;
    QLabel *problem_;
};
