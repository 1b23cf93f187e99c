// The preferences dialog: bad values refused with their reason, good ones
// written to the settings file.
#include "mainwindow/preferencesdialog.h"
#include "settings/settingsfile.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QStandardPaths>

namespace {

using preferences::Setting;

// Test mode is switched on before the settings path is first asked for, so a path taken from
// QStandardPaths lies in Qt's test location, not among the user's own files. The file is removed
// before and after each test, so a test starts without settings and leaves none behind.
class PreferencesDialogTest : public ::testing::Test
{
protected:
    PreferencesDialogTest()
    {
        QStandardPaths::setTestModeEnabled(true);
        QFile::remove(settingsfile::path());
    }
    ~PreferencesDialogTest() override { QFile::remove(settingsfile::path()); }

    // Gives null when the setting's field is not a line edit, so the tests cast the check boxes to
    // QCheckBox themselves.
    QLineEdit *edit(PreferencesDialog &dialog, Setting setting)
    {
        return qobject_cast<QLineEdit *>(dialog.field(setting));
    }
};

struct BadValue
{
    Setting setting;
    const char *text;
    const char *reason;
};

TEST_F(PreferencesDialogTest, RefusesBadValuesWithTheReasonAndStaysOpen)
{
    const BadValue bad[] = {
        {Setting::CommissionRate, "0.01%", "a rate below 1"},
        {Setting::MinimumCommission, "-5", "two decimals"},
        {Setting::Capital, "0", "above 0"},
        {Setting::Horizon, "ten", "from 1"},
        {Setting::Positions, "0", "from 1"},
        {Setting::MarketFolder, "/no/such/folder", "no folder"},
    };
    for (const BadValue &value : bad) {
        SCOPED_TRACE(value.text);
        PreferencesDialog dialog;
        dialog.show();
        edit(dialog, value.setting)->setText(QString::fromUtf8(value.text));
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.problem().contains(QLatin1String(value.reason))) << dialog.problem().toStdString();
        // Qt gives focus only within the active window, and the test platform may not activate the
        // dialog, so focus is required only if it did.
        EXPECT_TRUE(dialog.field(value.setting)->hasFocus() || !dialog.isActiveWindow());
        // The fixture removed the file, so one found here was written by this row or an earlier
        // one.
        EXPECT_FALSE(QFile::exists(settingsfile::path()));
    }
}

TEST_F(PreferencesDialogTest, WritesGoodValuesThatTheNextDialogShows)
{
    {
        PreferencesDialog dialog;
        edit(dialog, Setting::CommissionRate)->setText(QStringLiteral("0.0001"));
        edit(dialog, Setting::MinimumCommission)->setText(QStringLiteral("0"));
        qobject_cast<QCheckBox *>(dialog.field(Setting::TransferFee))->setChecked(false);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.problem(), QString());
    }
    // Built after the first dialog is destroyed, so the values must have been kept outside it.
    PreferencesDialog again;
    EXPECT_EQ(edit(again, Setting::CommissionRate)->text(), QStringLiteral("0.0001"));
    EXPECT_EQ(edit(again, Setting::MinimumCommission)->text(), QStringLiteral("0"));
    EXPECT_FALSE(qobject_cast<QCheckBox *>(again.field(Setting::TransferFee))->isChecked());
    // Not touched above: clearing the transfer fee must not clear the stamp duty.
    EXPECT_TRUE(qobject_cast<QCheckBox *>(again.field(Setting::StampDuty))->isChecked());
}

} // namespace
