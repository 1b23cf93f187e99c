// The preferences as the file keeps them: written and read back, values
// refused with their reason, a damaged or unreadable file.
#include "settings/exrightssetting.h"
#include "settings/preferences.h"

#include "rowname.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace {

using preferences::Setting;

// Fixture that gives a test a settings path inside a temporary folder of its own, removed with the
// fixture. Nothing creates the file up front, so a test chooses what preferences::read meets: no
// file, one written by preferences::write, raw bytes from writeFile, or a folder in its place.
struct SettingsFileTest : ::testing::Test
{
    QTemporaryDir folder;
    QString fileName() const { return QDir(folder.path()).filePath(QStringLiteral("Project1.conf")); }
    // Puts raw bytes in the settings file, for content that preferences::write would not produce.
    // ASSERT_TRUE needs a void function and leaves just this helper when it fails. The QFile
    // closes at the end of the scope, so the bytes are on disk before a QSettings opens the path.
    void writeFile(const QByteArray &bytes) const
    {
        QFile file(fileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(SettingsFileTest, NoFileGivesTheDefaultsWithoutAProblem)
{
    QSettings file(fileName(), QSettings::IniFormat);
    QString problem;
    const Preferences read = preferences::read(file, problem);
    EXPECT_EQ(problem, QString());
    const Preferences defaults;
    for (const Setting setting : preferences::kAllSettings)
        EXPECT_EQ(preferences::text(read, setting), preferences::text(defaults, setting)) << preferences::key(setting).toStdString();
    // The loop compares with a default-constructed Preferences and would follow a changed default;
    // these literals pin the values themselves.
    EXPECT_EQ(preferences::text(read, Setting::CommissionRate), QStringLiteral("0.00025"));
    EXPECT_EQ(preferences::text(read, Setting::MinimumCommission), QStringLiteral("5"));
    EXPECT_EQ(preferences::text(read, Setting::Capital), QStringLiteral("100000"));
}

TEST_F(SettingsFileTest, WrittenSettingsReadBack)
{
    Preferences chosen;
    // The local name hides the fixture's member, hence this->. The path is a folder that exists,
    // which the two folder settings demand before they accept a value.
    const QString folder = this->folder.path();
    const std::pair<Setting, QString> values[] = {
        {Setting::CommissionRate, QStringLiteral("0.0001")}, {Setting::MinimumCommission, QStringLiteral("0")},
        {Setting::StampDuty, QStringLiteral("false")},      {Setting::TransferFee, QStringLiteral("false")},
        {Setting::Capital, QStringLiteral("250000.5")},     {Setting::Horizon, QStringLiteral("20")},
        {Setting::Positions, QStringLiteral("8")},          {Setting::MinimumTrades, QStringLiteral("12")},
        {Setting::MarketFolder, folder},                    {Setting::ExRightsFolder, folder},
        {Setting::Language, QStringLiteral("en")},
    };
    for (const auto &[setting, text] : values)
        ASSERT_EQ(preferences::set(chosen, setting, text), QString()) << text.toStdString();
    {
        // The writer lives in its own block because the QSettings destructor flushes pending
        // changes; the reader below then opens a finished file.
        QSettings file(fileName(), QSettings::IniFormat);
        preferences::write(file, chosen);
    }
    QSettings file(fileName(), QSettings::IniFormat);
    QString problem;
    const Preferences read = preferences::read(file, problem);
    EXPECT_EQ(problem, QString());
    // An amount with a fraction comes back with two decimals, so 250000.5 reads as 250000.50,
    // while the whole minimum of 0 stays as typed. The other values return unchanged.
    for (const auto &[setting, text] : values)
        EXPECT_EQ(preferences::text(read, setting), text == QLatin1String("250000.5") ? QStringLiteral("250000.50") : text);
    // Rates are held as whole numbers of a hundred-millionth: 0.0001 x 100,000,000 = 10000. That
    // is also why a rate can have at most eight decimals.
    EXPECT_EQ(read.account.fees.commissionRate, 10000);
    // Half a yuan is added in units, so the expected sum is exact and no floating point enters the
    // comparison.
    EXPECT_EQ(read.account.capital, yuan(250000) + kUnitsPerYuan / 2);
    EXPECT_FALSE(read.account.fees.stampDuty);
    EXPECT_EQ(read.language, WindowLanguage::English);
}

// One value that preferences::set must turn down, with a fragment of the reason it must give. A
// fragment is enough, so the rest of the sentence can be reworded without touching the table.
struct RefusedCase
{
    const char *name;
    Setting setting;
    QString text;
    QString reason; // part of the refusal
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of a dump
// of the struct's bytes.
void PrintTo(const RefusedCase &refused, std::ostream *out)
{
    *out << refused.name;
}

// Numeric rows sit just outside a limit or break the accepted notation. A rate must stay strictly
// below 1, so "1" itself is refused; 0.000000001 has nine decimals, one more than a rate can hold;
// 0.001 yuan is a tenth of a fen. Exponents, percent signs and "yes" are refused too, not
// converted.
const RefusedCase kRefused[] = {
    {"rate of one", Setting::CommissionRate, QStringLiteral("1"), QStringLiteral("a rate below 1")},
    {"negative rate", Setting::CommissionRate, QStringLiteral("-0.001"), QStringLiteral("a rate below 1")},
    {"rate in percent", Setting::CommissionRate, QStringLiteral("0.01%"), QStringLiteral("a rate below 1")},
    {"rate beyond eight decimals", Setting::CommissionRate, QStringLiteral("0.000000001"),
     QStringLiteral("at most eight decimals")},
    {"minimum below a fen", Setting::MinimumCommission, QStringLiteral("0.001"), QStringLiteral("two decimals")},
    {"no capital", Setting::Capital, QStringLiteral("0"), QStringLiteral("above 0")},
    {"capital as an exponent", Setting::Capital, QStringLiteral("1e5"), QStringLiteral("above 0")},
    {"horizon of none", Setting::Horizon, QStringLiteral("0"), QStringLiteral("from 1")},
    {"horizon not whole", Setting::Horizon, QStringLiteral("2.5"), QStringLiteral("from 1")},
    {"horizon above a thousand", Setting::Horizon, QStringLiteral("1001"), QStringLiteral("from 1 to 1000")},
    {"no positions", Setting::Positions, QStringLiteral("0"), QStringLiteral("from 1")},
    {"positions above a thousand", Setting::Positions, QStringLiteral("1001"), QStringLiteral("from 1 to 1000")},
    {"negative trades", Setting::MinimumTrades, QStringLiteral("-1"), QStringLiteral("from 0")},
    {"trades above a hundred thousand", Setting::MinimumTrades, QStringLiteral("100001"), QStringLiteral("from 0")},
    {"stamp duty as yes", Setting::StampDuty, QStringLiteral("yes"), QStringLiteral("true or false")},
    {"unknown language", Setting::Language, QStringLiteral("fr"), QStringLiteral("system, zh_CN or en")},
    {"market folder gone", Setting::MarketFolder, QStringLiteral("/no/such/folder"), QStringLiteral("no folder")},
    {"ex-rights folder or file gone", Setting::ExRightsFolder, QStringLiteral("/no/such/gbbq"),
     QStringLiteral("no folder or file")},
};

// The charting software's gbbq file may stand for a folder of events files;
// a market folder must be a folder.
TEST(PreferencesTest, TheExRightsSettingTakesAFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("gbbq"));
    QFile gbbq(file);
    ASSERT_TRUE(gbbq.open(QIODevice::WriteOnly));
    // Nothing was written, so the file is empty: the setting accepts a path that exists and does
    // not judge the content.
    gbbq.close();
    Preferences chosen;
    EXPECT_EQ(preferences::set(chosen, Setting::ExRightsFolder, file), QString());
    EXPECT_EQ(chosen.exRightsFolder, file);
    EXPECT_EQ(exrightssetting::folder(chosen), file);
    // The very same path is refused here, which shows that the two settings check their paths by
    // different rules.
    EXPECT_TRUE(preferences::set(chosen, Setting::MarketFolder, file).contains(QStringLiteral("no folder")));
}

class RefusedValues : public ::testing::TestWithParam<RefusedCase>
{
};

// Runs once for each row of kRefused. The refusal must carry both the reason and the text as
// typed, so that the user can see which entry was meant.
TEST_P(RefusedValues, KeepTheOldValueAndSayWhy)
{
    const RefusedCase &refused = GetParam();
    Preferences chosen;
    // Taken from an untouched Preferences, so the old value is the default; the last check finds
    // it again if set changed nothing before refusing.
    const QString before = preferences::text(chosen, refused.setting);
    const QString refusal = preferences::set(chosen, refused.setting, refused.text);
    EXPECT_TRUE(refusal.contains(refused.reason)) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(refused.text)) << refusal.toStdString();
    EXPECT_EQ(preferences::text(chosen, refused.setting), before);
}

INSTANTIATE_TEST_SUITE_P(Preferences, RefusedValues, ::testing::ValuesIn(kRefused), rowName<RefusedCase>);

// A value at the edge of its range that must be accepted. It has no reason field, since success is
// an empty refusal.
struct BoundCase
{
    const char *name;
    Setting setting;
    QString text;
};

void PrintTo(const BoundCase &bound, std::ostream *out)
{
    *out << bound.name;
}

// The bounds themselves are taken: the refusals above start just beyond them.
const BoundCase kBounds[] = {
    {"rate just below one", Setting::CommissionRate, QStringLiteral("0.99999999")},
    {"horizon of one", Setting::Horizon, QStringLiteral("1")},
    {"horizon of a thousand", Setting::Horizon, QStringLiteral("1000")},
    {"one position", Setting::Positions, QStringLiteral("1")},
    {"a thousand positions", Setting::Positions, QStringLiteral("1000")},
    {"no trades", Setting::MinimumTrades, QStringLiteral("0")},
    {"a hundred thousand trades", Setting::MinimumTrades, QStringLiteral("100000")},
};

class BoundValues : public ::testing::TestWithParam<BoundCase>
{
};

// The text must come back exactly as given, so rows in kBounds have to be written the way
// preferences::text prints them. 0.99999999 is 99999999 units, one short of the refused rate of 1.
TEST_P(BoundValues, AreTaken)
{
    const BoundCase &bound = GetParam();
    Preferences chosen;
    EXPECT_EQ(preferences::set(chosen, bound.setting, bound.text), QString());
    EXPECT_EQ(preferences::text(chosen, bound.setting), bound.text);
}

INSTANTIATE_TEST_SUITE_P(Preferences, BoundValues, ::testing::ValuesIn(kBounds), rowName<BoundCase>);

TEST_F(SettingsFileTest, ADamagedValueIsReportedAndItsDefaultUsed)
{
    // One good value and two bad ones, in two groups. The bytes must be in place before the
    // QSettings below opens the file.
    writeFile("[fees]\ncommissionRate=0.0001\nminimumCommission=five yuan\n[account]\nhorizon=-3\n");
    QSettings file(fileName(), QSettings::IniFormat);
    QString problem;
    const Preferences read = preferences::read(file, problem);
    EXPECT_TRUE(problem.contains(QStringLiteral("damaged"))) << problem.toStdString();
    // Both bad values are quoted in the one problem string, so reading goes on after the first
    // damaged entry.
    EXPECT_TRUE(problem.contains(QStringLiteral("five yuan"))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("-3"))) << problem.toStdString();
    // Damage costs just the entry it is in: the good rate from the same group survives, and the
    // other two fall back to their defaults.
    EXPECT_EQ(read.account.fees.commissionRate, 10000);
    EXPECT_EQ(read.account.fees.minimumCommission, FeeSchedule::kDefaultMinimumCommission);
    EXPECT_EQ(read.account.horizon, AccountRules::kDefaultHorizon);
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadGivesTheDefaults)
{
    // A folder where the file should be: reading it fails even for root.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Project1.conf")));
    QSettings file(fileName(), QSettings::IniFormat);
    QString problem;
    const Preferences read = preferences::read(file, problem);
    EXPECT_TRUE(problem.contains(QStringLiteral("cannot be read"))) << problem.toStdString();
    // 0.00025, the default rate, is 25000 units; an unreadable file still yields usable
    // preferences along with the problem text.
    EXPECT_EQ(read.account.fees.commissionRate, FeeSchedule::kDefaultCommissionRate);
}

} // namespace
