// The portfolio command as a user runs it: the real program, no display,
// on a folder holding ttrc-1985.csv and a copy of it named as an index.
#include "countboundcases.h"
#include "namedmarket.h"
#include "programrun.h"
#include "rowname.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

namespace {

// Returns a value, so it can't use ASSERT, which needs a void function. If the file can't be
// opened, the failure is recorded and the caller goes on with empty bytes.
QByteArray priceFileBytes()
{
    QFile file(QStringLiteral(BARS_TEST_DATA "/ttrc-1985.csv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// googletest builds a new fixture for each test, so a trades.csv or sweep.csv left by one test is
// never read by another.
class PortfolioCommand : public ::testing::Test
{
protected:
    PortfolioCommand()
    {
        workDir.write(QStringLiteral("market/ttrc.csv"), priceFileBytes());
        // The same bytes as the stock's, so as a benchmark it has the very closes of the stock it
        // is set beside.
        workDir.write(QStringLiteral("market/sh000300.csv"), priceFileBytes());
    }

    // The market folder goes last, after the options. The program runs in the work folder, so a
    // bare name such as trades.csv is written where lines() looks for it.
    ProgramRun run(const QStringList &arguments) const
    {
        return runProgram(QStringList{QStringLiteral("portfolio")} << arguments << QStringLiteral("market"),
                          workDir.filePath(QString()));
    }

    // Splits at '\n' alone: a '\r' stays at the end of each line, and the final newline leaves one
    // empty piece. Sizes are therefore the header, the rows and 1 more, as 1 + 20 + 1 for 20
    // trades.
    QList<QByteArray> lines(const QString &name) const
    {
        QFile file(workDir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll().split('\n');
    }

    TemporaryWorkDir workDir;
};

// One stock, one slot, no minimum: simulate's account of the same file
// (122,297.24 yuan, 20 positions), beside the index's closes scaled.
TEST_F(PortfolioCommand, OneStockIsItsAccountBesideTheIndex)
{
    // A minimum of 0 lets the stock be bought from its first signal on; otherwise 20 closed
    // predictions have to come before.
    const ProgramRun result = run({QStringLiteral("--positions"), QStringLiteral("1"), QStringLiteral("--min-trades"),
                                   QStringLiteral("0"), QStringLiteral("--benchmark"), QStringLiteral("sh000300"),
                                   QStringLiteral("--trades"), QStringLiteral("trades.csv"), QStringLiteral("--equity"),
                                   QStringLiteral("equity.csv"), QStringLiteral("--monthly"),
                                   QStringLiteral("monthly.csv")});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out.value(0), QStringLiteral("1 stock, 241 days from 1985-03-27 to 1986-03-11, capital 100000.00, "
                                                  "1 position, horizon 10, at least 0 closed predictions"));
    // Keeps the first three words only, so whatever else the line says after the amount is not
    // pinned down.
    EXPECT_EQ(lineStarting(result.out, QStringLiteral("Final equity")).section(u' ', 0, 2),
              QStringLiteral("Final equity 122297.24"));
    EXPECT_EQ(lineStarting(result.out, QStringLiteral("Trades")), QStringLiteral("Trades 20"));
    EXPECT_FALSE(lineStarting(result.out, QStringLiteral("Beta")).isEmpty());
    const QList<QByteArray> trades = lines(QStringLiteral("trades.csv"));
    // The figures follow from one another. 29200 shares at 3.42 cost 99864.00, with fees 99890.97;
    // another 100 shares would pass the capital of 100000. Sold at 3.46 they bring 101032.00, less
    // fees 100903.69. The gain is 1012.72, and the cash 101012.72.
    EXPECT_EQ(trades.value(1), QByteArray("ttrc,,1985-05-21,1985-05-22,3.42,29200,0,0.00,26.97,1985-05-31,3.46,128.31,"
                                          "reached,1012.72,101012.72,\r"));
    EXPECT_EQ(trades.size(), 1 + 20 + 1);
    const QList<QByteArray> equity = lines(QStringLiteral("equity.csv"));
    EXPECT_EQ(equity.value(1), QByteArray("1985-03-27,100000.00,0,0.00,100000.00,100000.00\r"));
    EXPECT_EQ(equity.size(), 1 + 241 + 1);
    // Two rows between the header and the empty last piece, as many as the calendar years the
    // account touches, not one for each month.
    EXPECT_EQ(lines(QStringLiteral("monthly.csv")).size(), 1 + 2 + 1);
}

// The trades name each stock as its market folder does today, right after
// the code, and its industry last.
TEST_F(PortfolioCommand, TradesCarryTodaysNamesAndIndustries)
{
    for (const char *code : {"sh600000", "sh600048"})
        workDir.write(QStringLiteral("named/vipdoc/sh/lday/%1.day").arg(QLatin1String(code)),
                      [&] {
                          QFile file(QStringLiteral(EVENTS_MARKET_DATA "/vipdoc/sh/lday/%1.day").arg(QLatin1String(code)));
                          EXPECT_TRUE(file.open(QIODevice::ReadOnly));
                          return file.readAll();
                      }());
    namedmarket::addNames(workDir.filePath(QStringLiteral("named")));
    // Calls runProgram itself because run() would add the market folder of the fixture, which has
    // no names.
    const ProgramRun result = runProgram({QStringLiteral("portfolio"), QStringLiteral("--min-trades"), QStringLiteral("0"),
                                          QStringLiteral("--trades"), QStringLiteral("trades.csv"), QStringLiteral("named")},
                                         workDir.filePath(QString()));
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    const QList<QByteArray> trades = lines(QStringLiteral("trades.csv"));
    EXPECT_EQ(trades.value(0), QByteArray("code,name,signal_date,buy_date,buy_price,shares,bonus_shares,dividends,buy_fees,"
                                          "sell_date,sell_price,sell_fees,outcome,net_gain,cash_after,industry\r"));
    QSet<QString> seen;
    // Leaves out the header and the empty piece after the last newline: of 22 pieces, the 20 from
    // index 1.
    for (const QByteArray &line : trades.mid(1, trades.size() - 2)) {
        // The '\r' has to go first, or the last cell would be the industry with a '\r' behind it
        // and match nothing.
        const QStringList cells = QString::fromUtf8(line.chopped(1)).split(u',');
        // Name and industry are looked up apart: sh600048 has no name here and still gets its
        // industry.
        const QStringList expected = cells[0] == u"sh600000"
                                         ? QStringList{QStringLiteral("浦发银行"), QStringLiteral("银行")}
                                         : QStringList{QString(), QStringLiteral("全国地产")}; // not in the name file
        EXPECT_EQ(QStringList({cells[1], cells.last()}), expected) << cells[0].toStdString();
        seen << cells[0];
    }
    // Both stocks must have traded; otherwise the loop could pass without having checked one of
    // them, or any line at all.
    EXPECT_EQ(seen.size(), 2);
}

TEST_F(PortfolioCommand, ListsSweepWithASplit)
{
    // Two values for positions and two for the horizon make 2 x 2 = 4 combinations, each a line of
    // the output under one heading and a row of the file.
    const ProgramRun result = run({QStringLiteral("--positions"), QStringLiteral("1,2"), QStringLiteral("--horizon"),
                                   QStringLiteral("5,10"), QStringLiteral("--min-trades"), QStringLiteral("0"),
                                   QStringLiteral("--split"), QStringLiteral("1985-10-01"), QStringLiteral("--sweep"),
                                   QStringLiteral("sweep.csv")});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out.size(), 1 + 4);
    const QList<QByteArray> sweep = lines(QStringLiteral("sweep.csv"));
    ASSERT_EQ(sweep.size(), 1 + 4 + 1);
    EXPECT_TRUE(sweep[0].startsWith("positions,horizon,total_return,"));
    // The horizon changes fastest: 1,5 comes first and 2,10 last.
    EXPECT_TRUE(sweep[1].startsWith("1,5,"));
    EXPECT_TRUE(sweep[4].startsWith("2,10,"));
    EXPECT_EQ(sweep[4].count(','), 16);
}

// Cut on the evening of a signal, the run leaves a buy order; the report
// ends with it and --orders writes it. With lists the orders are the first
// combination's (one position: the whole capital, valid 10 rows), and the
// sweep prints its lines only.
TEST_F(PortfolioCommand, OrdersAreWhatTheLastDayLeavesAndASweepsAreItsFirstCombinations)
{
    // The order is the first trade of the one-stock account before it is carried out: 29200 shares
    // at 3.42 are 99864.00, within the budget of 100000.00. Joining the split lines again gives
    // back the exact bytes, so the line ends are compared too.
    const QByteArray expected = "action,market,code,name,price,sell_point,shares,budget,rows_left,signal_date\r\n"
                                "buy,,ttrc,,3.42,3.46,29200,100000.00,10,1985-05-21\r\n";
    // The last day is the day of the signal. The purchase would come on 1985-05-22, so it is still
    // open when the run ends.
    const QStringList common = {QStringLiteral("--min-trades"), QStringLiteral("0"), QStringLiteral("--to"),
                                QStringLiteral("1985-05-21")};
    const ProgramRun single = run(common + QStringList{QStringLiteral("--positions"), QStringLiteral("1"),
                                                       QStringLiteral("--orders"), QStringLiteral("orders.csv")});
    EXPECT_EQ(single.status, 0) << single.err.toStdString();
    EXPECT_EQ(lines(QStringLiteral("orders.csv")).join('\n'), expected);
    EXPECT_EQ(single.out.mid(single.out.size() - 3),
              QStringList({QStringLiteral("Orders for the next trading day"),
                           QStringLiteral("Action  Market  Code  Name  Price  Sell point  Shares     Budget  Rows left  "
                                          "Signal date"),
                           QStringLiteral("buy             ttrc         3.42        3.46   29200  100000.00         10  "
                                          "1985-05-21")}));
    // The horizons are given as 10,5 on purpose: the first combination is then one position and 10
    // rows, the same as the single run's, and the files can be compared. With 5,10 the order would
    // have 5 rows left.
    const ProgramRun swept =
        run(common + QStringList{QStringLiteral("--positions"), QStringLiteral("1,2"), QStringLiteral("--horizon"),
                                 QStringLiteral("10,5"), QStringLiteral("--orders"), QStringLiteral("swept.csv")});
    EXPECT_EQ(swept.status, 0) << swept.err.toStdString();
    EXPECT_EQ(lines(QStringLiteral("swept.csv")).join('\n'), expected);
    EXPECT_EQ(swept.out.size(), 1 + 4) << "the sweep's lines only";
}

// Status 2 is for arguments that are wrong in themselves, 1 for well-formed ones that the data or
// the disk can't satisfy.
struct PortfolioUsageCase
{
    const char *name;
    QStringList arguments;
    int status;
};

// One bad value refuses a whole list, as 1001 does beside a good 2. The last three rows are well
// formed: sh000905 is not in the folder, the output's folder does not exist, and 1990 is after the
// file's last day, 1986-03-11.
const PortfolioUsageCase kPortfolioBadUsage[] = {
    {"no positions", {QStringLiteral("--positions"), QStringLiteral("0")}, 2},
    {"a list with a hole", {QStringLiteral("--horizon"), QStringLiteral("5,,10")}, 2},
    {"a list with a count beyond its bound", {QStringLiteral("--positions"), QStringLiteral("2,1001")}, 2},
    {"a negative minimum", {QStringLiteral("--min-trades"), QStringLiteral("-1")}, 2},
    {"a date that does not exist", {QStringLiteral("--from"), QStringLiteral("1985-02-30")}, 2},
    {"capital below a fen", {QStringLiteral("--capital"), QStringLiteral("100.001")}, 2},
    {"a benchmark not there", {QStringLiteral("--benchmark"), QStringLiteral("sh000905")}, 1},
    {"an unwritable file", {QStringLiteral("--trades"), QStringLiteral("/nonexistent/folder/t.csv")}, 1},
    {"no day left", {QStringLiteral("--from"), QStringLiteral("1990-01-01")}, 1},
};

// The fixture is a Test already, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class PortfolioUsage : public PortfolioCommand, public ::testing::WithParamInterface<PortfolioUsageCase>
{
};

TEST_P(PortfolioUsage, FailsWithItsStatusAndNoReport)
{
    const ProgramRun result = run(GetParam().arguments);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_FALSE(result.err.isEmpty());
    // Holds for the unwritable file too: the program may not print its report and only then find
    // that it can't write.
    EXPECT_TRUE(result.out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(PortfolioCommand, PortfolioUsage, ::testing::ValuesIn(kPortfolioBadUsage),
                         rowName<PortfolioUsageCase>);

class PortfolioBounds : public PortfolioCommand, public ::testing::WithParamInterface<BoundCase>
{
};

// The preferences' bounds: a value they refuse is bad usage here too.
TEST_P(PortfolioBounds, TakeTheTablesValuesAndRefuseOthersAsBadUsage)
{
    const BoundCase &c = GetParam();
    const QString value = QString::number(c.value);
    const ProgramRun result = run({QString::fromLatin1(c.option), value});
    if (c.taken) {
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        EXPECT_FALSE(result.out.isEmpty());
        return;
    }
    // An option that takes a list words its need differently from one that takes a single value,
    // and the bound tells which it is.
    const QString need = c.bound->listNeed ? portfoliobounds::listNeed(*c.bound) : portfoliobounds::need(*c.bound);
    EXPECT_EQ(result.status, 2);
    // Compared whole, so the message has to name the option, the need and the refused value, and
    // nothing else may be printed beside it.
    EXPECT_EQ(result.err, QStringLiteral("%1 needs %2, not \"%3\".\n").arg(QString::fromLatin1(c.option), need, value));
    EXPECT_TRUE(result.out.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(PortfolioCommand, PortfolioBounds, ::testing::ValuesIn(kBoundCases), rowName<BoundCase>);

} // namespace
