// simulate on a real day file (sh600000) with and without its events file
// (xdxr/ beside vipdoc/: 3.5 bonus shares and 0.05 yuan per 10 shares on
// 2010-06-10, 3 and 1.60 on 2011-06-03).
#include "frontdata.h"
#include "programrun.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

namespace {

// The pattern is a regular expression, not plain text: in "Bonus shares +0" the plus means one or
// more spaces, which lets the test ignore the column padding. It is not a sign before the figure,
// and a dot matches any character.
bool hasLine(const QStringList &lines, const QString &pattern)
{
    // Anchored at both ends, so a line with further columns or a longer figure does not pass.
    const QRegularExpression expression(QStringLiteral("^") + pattern + QStringLiteral("$"));
    return std::any_of(lines.begin(), lines.end(), [&](const QString &line) { return expression.match(line).hasMatch(); });
}

// Held from 2010-04-20 over 2010-06-10: 4900 shares receive 1715 bonus
// shares and 24.50 yuan less 10 % tax; all 6615 are sold at 14.48.
TEST(SimulateExRights, TheAccountAndBuyAndHoldReceiveTheEvents)
{
    TemporaryWorkDir workDir;
    // The horizon of 40 lets the position stay open over the ex date; kDayFile lies in the market
    // tree, where its events file is found without an option.
    const ProgramRun result = runProgram({QStringLiteral("simulate"), QStringLiteral("--horizon"), QStringLiteral("40"),
                                          QStringLiteral("--trades"), QStringLiteral("trades.csv"), kDayFile},
                                         workDir.filePath(QString()));
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    // The row's own sum: 6615 x 14.48 = 95785.20 plus 22.05 dividends less 121.66 fees, against
    // 4900 x 20.34 = 99666.00 plus 26.91, is -4007.32. The leading line end makes the match start
    // at a row's beginning.
    EXPECT_TRUE(fileBytes(workDir.filePath(QStringLiteral("trades.csv")))
                    .contains("\r\n2010-04-19,2010-04-20,20.34,4900,1715,22.05,26.91,2010-06-21,14.48,121.66,expired,"
                              "-4007.32,95992.68\r\n"));
    EXPECT_TRUE(hasLine(result.out, QStringLiteral("Dividends after tax +799.65 +954.72")));
    // Tax is a tenth of the gross dividend: 799.65 + 88.85 = 888.50.
    EXPECT_TRUE(hasLine(result.out, QStringLiteral("Dividend tax +88.85 +106.08")));
    // The later event also counts the earlier bonus. For buy and hold, 4800 shares receive 1680,
    // and the resulting 6480 receive 1944, together 3624.
    EXPECT_TRUE(hasLine(result.out, QStringLiteral("Bonus shares +3335 +3624")));
    // With the events known, the price drops on the ex dates are explained and no gap is reported.
    EXPECT_FALSE(result.out.join(u'\n').contains(QStringLiteral("gap")));
}

TEST(SimulateExRights, WithoutEventsTheGapsLeaveDaysOutAndStopBuyAndHold)
{
    TemporaryWorkDir workDir;
    // Only the day file is copied, so no events folder lies anywhere near it.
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
    // The last column, buy and hold's equity, has a figure on 2010-06-09 and is empty from the
    // next day. Excluding CR keeps each part of the match inside one row.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\r\n2010-06-09,[^\r]*,[0-9.]+\r\n2010-06-10,[^\r]*,\r\n"))
                    .match(QString::fromLatin1(equity))
                    .hasMatch());
}

TEST(SimulateExRights, TheEventsFolderCanBeNamed)
{
    TemporaryWorkDir workDir;
    ASSERT_TRUE(QFile::copy(kDayFile, workDir.filePath(QStringLiteral("sh600000.day"))));
    // The same lone copy as above, but with its events named by option. Buy and hold gets the 3624
    // shares it gets in the market tree; the account gets none, as at the default horizon it holds
    // nothing over an ex date.
    const ProgramRun result =
        runProgram({QStringLiteral("simulate"), QStringLiteral("--ex-rights"), QStringLiteral(EVENTS_MARKET_DATA "/xdxr"),
                    QStringLiteral("sh600000.day")},
                   workDir.filePath(QString()));
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_TRUE(hasLine(result.out, QStringLiteral("Bonus shares +0 +3624")));
}

} // namespace
