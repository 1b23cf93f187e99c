// The simulate command as a user runs it: the real program, no display.
#include "frontdata.h"
#include "programrun.h"
#include "rowname.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// On kPriceFile the account takes 20 positions.
TEST(SimulateCommand, ReportsTheAccountBesideBuyAndHold)
{
    // No fee, capital or horizon option is given, so the figures below pin the defaults as well as
    // the arithmetic.
    const ProgramRun result = runProgram({QStringLiteral("simulate"), kPriceFile});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out.value(0), QStringLiteral("ttrc-1985.csv (ttrc-1985): 241 rows from 1985-03-27 to 1986-03-11, "
                                                  "capital 100000.00, horizon 10"));
    // The first figure is the account's, the second is that of buy and hold.
    EXPECT_EQ(lineStarting(result.out, QStringLiteral("Final equity")),
              QStringLiteral("Final equity 122297.24 133945.04"));
    // Buy and hold makes a single purchase and keeps it, which is why its stamp duty on the line
    // after is zero.
    EXPECT_EQ(lineStarting(result.out, QStringLiteral("Trades")), QStringLiteral("Trades 20 1"));
    EXPECT_EQ(lineStarting(result.out, QStringLiteral("Stamp duty")), QStringLiteral("Stamp duty 2134.22 0.00"));
    // The figures' columns end at the same place on every line.
    const QString header = result.out.value(1);
    EXPECT_EQ(header.size(), result.out.value(2).size());
}

TEST(SimulateCommand, FeesCanBeSwitchedOff)
{
    // The minimum commission has to be zero along with the rate, or a floor per trade could bring
    // a charge back.
    const ProgramRun result = runProgram({QStringLiteral("simulate"), QStringLiteral("--no-stamp-duty"),
                                          QStringLiteral("--no-transfer-fee"), QStringLiteral("--commission"),
                                          QStringLiteral("0"), QStringLiteral("--min-commission"), QStringLiteral("0"),
                                          kPriceFile});
    EXPECT_EQ(result.status, 0);
    // Without fees both results are whole yuan: prices to the fen times shares in hundreds leave
    // no fen over. The account gains 3669.76 over the run with fees, buy and hold only 26.96, as
    // it trades once.
    EXPECT_EQ(lineStarting(result.out, QStringLiteral("Final equity")),
              QStringLiteral("Final equity 125967.00 133972.00"));
    EXPECT_EQ(lineStarting(result.out, QStringLiteral("Commission")), QStringLiteral("Commission 0.00 0.00"));
}

// The preferences stand in for options not given; an option given
// overrides its preference for that run.
TEST(SimulateCommand, ReadsThePreferencesUnderTheOptions)
{
    TemporaryWorkDir config;
    // The subfolder and file name are where the program looks below XDG_CONFIG_HOME; under another
    // name the preferences would not be found and the defaults would apply.
    config.write(QStringLiteral("Project1/Project1.conf"),
                 "[fees]\ncommissionRate=0\nminimumCommission=0\nstampDuty=false\ntransferFee=false\n"
                 "[account]\ncapital=50000\n");
    // The variable is handed to the child process only, so the user's own settings and the other
    // tests are not touched.
    const QStringList environment = {QStringLiteral("XDG_CONFIG_HOME=") + config.filePath(QString())};
    const ProgramRun preferred = runProgram({QStringLiteral("simulate"), kPriceFile}, config.filePath(QString()), environment);
    EXPECT_EQ(preferred.status, 0) << preferred.err.toStdString();
    // The capital comes from the file while the horizon, which the file does not set, keeps its
    // default of 10.
    EXPECT_TRUE(preferred.out.value(0).endsWith(QStringLiteral("capital 50000.00, horizon 10"))) << preferred.out.value(0).toStdString();
    EXPECT_EQ(lineStarting(preferred.out, QStringLiteral("Commission")), QStringLiteral("Commission 0.00 0.00"));

    // Capital, commission and minimum are given as options, but stamp duty is not, so one run
    // shows both an overridden and a kept preference.
    const ProgramRun overridden = runProgram({QStringLiteral("simulate"), QStringLiteral("--capital"), QStringLiteral("100000"),
                                              QStringLiteral("--commission"), QStringLiteral("0.00025"),
                                              QStringLiteral("--min-commission"), QStringLiteral("5"), kPriceFile},
                                             config.filePath(QString()), environment);
    EXPECT_EQ(overridden.status, 0) << overridden.err.toStdString();
    EXPECT_TRUE(overridden.out.value(0).endsWith(QStringLiteral("capital 100000.00, horizon 10")));
    // Only a difference from zero is checked: the options must have beaten the zero rate and zero
    // minimum in the file.
    EXPECT_NE(lineStarting(overridden.out, QStringLiteral("Commission")), QStringLiteral("Commission 0.00 0.00"));
    // Still zero because stampDuty=false stays in force; options replace single preferences, not
    // the whole set.
    EXPECT_EQ(lineStarting(overridden.out, QStringLiteral("Stamp duty")), QStringLiteral("Stamp duty 0.00 0.00"));
}

TEST(SimulateCommand, ADamagedSettingsFileIsReportedOnceAndItsDefaultsUsed)
{
    TemporaryWorkDir config;
    // The value is text where a number is needed. It is a well-formed settings line, so only
    // reading it as a rate can find the damage.
    config.write(QStringLiteral("Project1/Project1.conf"), "[fees]\ncommissionRate=lots\n");
    const ProgramRun result = runProgram({QStringLiteral("simulate"), kPriceFile}, config.filePath(QString()),
                                         {QStringLiteral("XDG_CONFIG_HOME=") + config.filePath(QString())});
    EXPECT_EQ(result.status, 0);
    // Counts the word over the whole error output, so a second report of the same damage in one
    // run fails the test.
    EXPECT_EQ(result.err.count(QStringLiteral("damaged")), 1) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(QStringLiteral("\"lots\""))) << result.err.toStdString();
    // The same figures as a run without any settings file, which shows that the default rate
    // replaced the bad one.
    EXPECT_EQ(lineStarting(result.out, QStringLiteral("Final equity")), QStringLiteral("Final equity 122297.24 133945.04"));
}

// One refused command line. The name labels the test instance, the arguments go between the
// command's name and the price file.
struct SimulateUsageCase
{
    const char *name;
    QStringList arguments;
};

// Each row breaks one rule: amounts are written without an exponent, capital has at most two
// decimals and is above zero, a horizon is at least one row, a rate stays below one and is refused
// at nine decimals, and a minimum is not negative. Zero is valid for the minimum, as the test
// without fees uses it.
const SimulateUsageCase kSimulateBadUsage[] = {
    {"capital in an exponent", {QStringLiteral("--capital"), QStringLiteral("1e5")}},
    {"capital below a fen", {QStringLiteral("--capital"), QStringLiteral("100.001")}},
    {"no capital", {QStringLiteral("--capital"), QStringLiteral("0")}},
    {"a horizon of no rows", {QStringLiteral("--horizon"), QStringLiteral("0")}},
    {"a rate with nine decimals", {QStringLiteral("--commission"), QStringLiteral("0.000000001")}},
    {"a rate of one", {QStringLiteral("--commission"), QStringLiteral("1")}},
    {"a negative minimum", {QStringLiteral("--min-commission"), QStringLiteral("-5")}},
};

// Adds nothing to the base; it exists to give the parameterised tests a suite name of their own.
class SimulateUsage : public ::testing::TestWithParam<SimulateUsageCase>
{
};

TEST_P(SimulateUsage, BadOptionsAreUsageErrors)
{
    // The price file is a good one, so status 2 can only come from the row's option.
    const ProgramRun result = runProgram(QStringList{QStringLiteral("simulate")} << GetParam().arguments << kPriceFile);
    EXPECT_EQ(result.status, 2);
    // The message opens with an option's name, so the user sees at once which kind of argument was
    // refused.
    EXPECT_TRUE(result.err.startsWith(u"--")) << result.err.toStdString();
    // Nothing may be printed as a result before the options have been accepted.
    EXPECT_TRUE(result.out.isEmpty());
}

// gtest allows only letters, digits and underscores in an instance name and wants each one unique,
// so two rows must not have names that rowName turns into the same text.
INSTANTIATE_TEST_SUITE_P(SimulateCommand, SimulateUsage, ::testing::ValuesIn(kSimulateBadUsage),
                         rowName<SimulateUsageCase>);

TEST(SimulateCommand, WritesTradesAndEquityAsCsv)
{
    TemporaryWorkDir workDir;
    // Both output names are relative and resolve against the folder passed as the last argument.
    const ProgramRun result =
        runProgram({QStringLiteral("simulate"), QStringLiteral("--trades"), QStringLiteral("trades.csv"),
                    QStringLiteral("--equity"), QStringLiteral("equity.csv"), kPriceFile},
                   workDir.filePath(QString()));
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    QFile trades(workDir.filePath(QStringLiteral("trades.csv")));
    ASSERT_TRUE(trades.open(QIODevice::ReadOnly));
    // Splitting at LF leaves the CR on each line, hence the \r at the end of the expected texts,
    // and an empty last piece.
    const QList<QByteArray> tradeLines = trades.readAll().split('\n');
    EXPECT_EQ(tradeLines.value(0), QByteArray("signal_date,buy_date,buy_price,shares,bonus_shares,dividends,buy_fees,sell_date,sell_price,"
                                              "sell_fees,outcome,net_gain,cash_after\r"));
    // 29200 is the most that 100000 buys in whole hundreds at 3.42, as 29300 would cost 100206.
    // The gain is 29200 x 0.04 = 1168.00 less fees of 26.97 and 128.31, so 1012.72, and the cash
    // after it is 101012.72.
    EXPECT_EQ(tradeLines.value(1),
              QByteArray("1985-05-21,1985-05-22,3.42,29200,0,0.00,26.97,1985-05-31,3.46,128.31,reached,1012.72,101012.72\r"));
    EXPECT_EQ(tradeLines.size(), 1 + 20 + 1); // the header, the positions, the end of the last line
    EXPECT_TRUE(tradeLines.value(20).contains(",open,,"));
    QFile equity(workDir.filePath(QStringLiteral("equity.csv")));
    ASSERT_TRUE(equity.open(QIODevice::ReadOnly));
    const QList<QByteArray> equityLines = equity.readAll().split('\n');
    EXPECT_EQ(equityLines.value(0), QByteArray("date,cash,shares,close,equity,buy_and_hold_equity\r"));
    // One row for each of the 241 price rows, between the header and the empty piece after the
    // last line end.
    EXPECT_EQ(equityLines.size(), 1 + 241 + 1);
    // The last day's two equities equal the report's Final equity line, which ties the file to the
    // printed result.
    EXPECT_TRUE(equityLines.value(241).endsWith(",122297.24,133945.04\r"));
}

TEST(SimulateCommand, AnUnwritableFileFailsBeforeAnyWork)
{
    // The parent folder does not exist, so the file cannot be created whatever rights the user
    // has.
    const ProgramRun result = runProgram({QStringLiteral("simulate"), QStringLiteral("--equity"),
                                          QStringLiteral("/nonexistent/folder/equity.csv"), kPriceFile});
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("Cannot write"))) << result.err.toStdString();
}

} // namespace
