// simulate on a real day file (sh600000) with and without its events file
// (xdxr/ beside vipdoc/, illustrative values: 3 bonus shares and 1.00 yuan
// per 10 shares on 2010-06-10, 3 and 1.60 on 2011-06-03, 3.00 yuan on
// 2012-06-26, 5.50 yuan on 2013-06-03).
#include "programrun.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

namespace {

// The place of this file matters: its events are found from the vipdoc folder above it, so a copy
// elsewhere has none unless their folder is named.
const QString kDayFile = QStringLiteral(ACCOUNT_TEST_DATA "/vipdoc/sh/lday/sh600000.day");

// A file that can't be read gives an empty array, which then fails the caller's search. The bytes
// are raw, so line ends can be checked.
QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The pattern must match a whole line. In the patterns below, " +" means one or more blanks, not a
// plus sign, so "Bonus shares +0 +0" accepts columns of any width.
bool hasLine(const QStringList &lines, const QString &pattern)
{
    const QRegularExpression expression(QStringLiteral("^") + pattern + QStringLiteral("$"));
    return std::any_of(lines.begin(), lines.end(), [&](const QString &line) { return expression.match(line).hasMatch(); });
}

// Held from 2010-04-20 over 2010-06-10: 4900 shares receive 1470 bonus
// shares and 490.00 yuan less 10 % tax; all 6370 are sold at 14.48.
TEST(SimulateExRights, TheAccountAndBuyAndHoldReceiveTheEvents)
{
    TemporaryWorkDir workDir;
    const ProgramRun result = runProgram({QStringLiteral("simulate"), QStringLiteral("--horizon"), QStringLiteral("40"),
                                          QStringLiteral("--trades"), QStringLiteral("trades.csv"), kDayFile},
                                         workDir.filePath(QString()));
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    // The row adds up: 6370 × 14.48 − 117.14 + 441.00 = 92561.46 comes in, 4900 × 20.34 + 26.91 =
    // 99692.91 went out. The difference is −7131.45, which takes 100000 to 92868.55.
    EXPECT_TRUE(fileBytes(workDir.filePath(QStringLiteral("trades.csv")))
                    .contains("\r\n2010-04-19,2010-04-20,20.34,4900,1470,441.00,26.91,2010-06-21,14.48,117.14,expired,"
                              "-7131.45,92868.55\r\n"));
    // The first number is the account's, the second that of buy and hold. For the account, 3092.40
    // and the tax of 343.60 make 3436.00 before tax.
    EXPECT_TRUE(hasLine(result.out, QStringLiteral("Dividends after tax +3092.40 +7759.32")));
    EXPECT_TRUE(hasLine(result.out, QStringLiteral("Dividend tax +343.60 +614.28")));
    EXPECT_TRUE(hasLine(result.out, QStringLiteral("Bonus shares +3000 +3312")));
    EXPECT_FALSE(result.out.join(u'\n').contains(QStringLiteral("gap")));
}

TEST(SimulateExRights, WithoutEventsTheGapsLeaveDaysOutAndStopBuyAndHold)
{
    TemporaryWorkDir workDir;
    ASSERT_TRUE(QFile::copy(kDayFile, workDir.filePath(QStringLiteral("sh600000.day"))));
    const ProgramRun result = runProgram({QStringLiteral("simulate"), QStringLiteral("--equity"),
                                          QStringLiteral("equity.csv"), QStringLiteral("sh600000.day")},
                                         workDir.filePath(QString()));
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_TRUE(hasLine(result.out, QStringLiteral("Bonus shares +0 +0")));
    EXPECT_TRUE(hasLine(result.out, QStringLiteral("Days left out, a price gap without an event +138")));
    EXPECT_TRUE(hasLine(result.out, QStringLiteral("Buy and hold followed up to +2010-06-09")));
    EXPECT_TRUE(hasLine(result.out, QStringLiteral("  then a price gap without an event on +2010-06-10")));
    const QByteArray equity = fileBytes(workDir.filePath(QStringLiteral("equity.csv")));
    // The row of 2010-06-10 is still written, but its last field is empty, while the day before
    // ends in a number.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\r\n2010-06-09,[^\r]*,[0-9.]+\r\n2010-06-10,[^\r]*,\r\n"))
                    .match(QString::fromLatin1(equity))
                    .hasMatch());
}

TEST(SimulateExRights, TheEventsFolderCanBeNamed)
{
    TemporaryWorkDir workDir;
    ASSERT_TRUE(QFile::copy(kDayFile, workDir.filePath(QStringLiteral("sh600000.day"))));
    const ProgramRun result =
        runProgram({QStringLiteral("simulate"), QStringLiteral("--ex-rights"), QStringLiteral(ACCOUNT_TEST_DATA "/xdxr"),
                    QStringLiteral("sh600000.day")},
                   workDir.filePath(QString()));
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    // Buy and hold receives the same 3312 shares as in the first test, so the named folder
    // supplies the events to a file copied away from them.
    EXPECT_TRUE(hasLine(result.out, QStringLiteral("Bonus shares +0 +3312")));
}

} // namespace
