// The commands on the real day files of sh600000, sh600031 and sh600048
// with their real events, once from the market folder's gbbq (the real
// records, tests/events/data/gbbq) and once as CSV files in xdxr/ with the
// same figures: every command prints the very same. And what the
// portfolio, simulate and backtest do with day files of no A share.
#include "programrun.h"
#include "rowname.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

const QString kDayFiles = QStringLiteral(EVENTS_MARKET_DATA "/vipdoc/sh/lday/");
const QString kClasses = QStringLiteral(EVENTS_TEST_DATA "/classes/");
const char *const kStocks[] = {"sh600000", "sh600031", "sh600048"};
const QByteArray kHeader = "Date,Category,FenHong,PeiGuJia,SongZhuanGu,PeiGu\n";

// The category-1 records of the real file from 2010 to 2014, as a trader
// would write them.
const std::pair<const char *, QByteArray> kCsvEvents[] = {
    {"sh600000", "20100610,1,1.5,0,3,0\n20110603,1,1.6,0,3,0\n20120626,1,3,0,0,0\n20130603,1,5.5,0,0,0\n"
                 "20140624,1,6.6,0,0,0\n"},
    {"sh600031", "20100624,1,1.6,0,5,0\n20101022,1,1.3,0,11,0\n20110422,1,0.6,0,5,0\n20120808,1,3,0,0,0\n"
                 "20130822,1,2.5,0,0,0\n20140808,1,1.2,0,0,0\n"},
    {"sh600048", "20100427,1,1,0,3,0\n20110517,1,2.13,0,3,0\n20120618,1,2.15,0,2,0\n20130603,1,2.32,0,0,0\n"
                 "20140522,1,2.94,0,5,0\n"},
};

void copyDayFiles(const TemporaryWorkDir &market)
{
    for (const char *stock : kStocks) {
        const QString name = QLatin1String(stock) + QStringLiteral(".day");
        market.write(QStringLiteral("vipdoc/sh/lday/") + name, fileBytes(kDayFiles + name));
    }
}

const QString kRealGbbq = QStringLiteral(EVENTS_TEST_DATA "/gbbq/gbbq");

// The day files with the gbbq at where (below the market folder).
void writeGbbqMarket(const TemporaryWorkDir &market, const QString &where, const QByteArray &gbbq)
{
    copyDayFiles(market);
    market.write(where, gbbq);
}

// The day files with the same events as CSV files in xdxr/.
void writeCsvMarket(const TemporaryWorkDir &market)
{
    copyDayFiles(market);
    for (const auto &[stock, rows] : kCsvEvents)
        market.write(QStringLiteral("xdxr/%1.csv").arg(QLatin1String(stock)), kHeader + rows);
}

// The cache of each run in its own folder below the market's.
ProgramRun runIn(const TemporaryWorkDir &market, QStringList arguments)
{
    arguments << QStringLiteral("vipdoc");
    return runProgram(arguments, market.filePath(QString()),
                      {QStringLiteral("XDG_CONFIG_HOME=") + market.filePath(QStringLiteral("config")),
                       QStringLiteral("XDG_CACHE_HOME=") + market.filePath(QStringLiteral("cache")),
                       QStringLiteral("XDG_DATA_HOME=") + market.filePath(QStringLiteral("data"))});
}

struct CommandCase
{
    const char *name;
    QStringList arguments;
};

const CommandCase kGbbqCommands[] = {
    {"analyse", {QStringLiteral("analyse")}},
    {"backtest", {QStringLiteral("backtest")}},
    {"simulate", {QStringLiteral("simulate"), QStringLiteral("--horizon"), QStringLiteral("40")}},
    {"scan", {QStringLiteral("scan")}},
    {"portfolio", {QStringLiteral("portfolio"), QStringLiteral("--min-trades"), QStringLiteral("5")}},
};

class GbbqCommands : public ::testing::TestWithParam<CommandCase>
{
};

TEST_P(GbbqCommands, PrintWhatTheSameEventsAsCsvFilesGive)
{
    TemporaryWorkDir gbbq;
    writeGbbqMarket(gbbq, QStringLiteral("T0002/hq_cache/gbbq"), fileBytes(kRealGbbq));
    TemporaryWorkDir csv;
    writeCsvMarket(csv);

    const ProgramRun fromGbbq = runIn(gbbq, GetParam().arguments);
    const ProgramRun fromCsv = runIn(csv, GetParam().arguments);
    EXPECT_EQ(fromGbbq.status, 0) << fromGbbq.err.toStdString();
    EXPECT_EQ(fromGbbq.status, fromCsv.status);
    EXPECT_EQ(fromGbbq.out.join(u'\n').toStdString(), fromCsv.out.join(u'\n').toStdString());
    EXPECT_EQ(fromGbbq.err, fromCsv.err);
    // Every gap of the three is explained by an event.
    EXPECT_FALSE(fromGbbq.out.join(u'\n').contains(QStringLiteral("left out"))) << fromGbbq.out.join(u'\n').toStdString();
    // Run again: from the cache, the same.
    EXPECT_EQ(runIn(gbbq, GetParam().arguments).out, fromGbbq.out);
}

INSTANTIATE_TEST_SUITE_P(Gbbq, GbbqCommands, ::testing::ValuesIn(kGbbqCommands), rowName<CommandCase>);

TEST(GbbqCommandsTest, ADamagedGbbqFailsItsStocksAloneAndCsvEventsStillWork)
{
    TemporaryWorkDir market;
    writeGbbqMarket(market, QStringLiteral("T0002/hq_cache/gbbq"), fileBytes(kRealGbbq).chopped(1));
    market.write(QStringLiteral("xdxr/sh600031.csv"), kHeader + kCsvEvents[1].second);
    const ProgramRun result = runIn(market, {QStringLiteral("backtest")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err.count(QStringLiteral("T0002/hq_cache/gbbq\", record 678: cut short")), 2) << result.err.toStdString();
    EXPECT_TRUE(result.out.join(u'\n').contains(QStringLiteral("sh600031.day"))) << result.out.join(u'\n').toStdString();
}

TEST(GbbqCommandsTest, TheExRightsOptionTakesAGbbqFile)
{
    TemporaryWorkDir market;
    writeGbbqMarket(market, QStringLiteral("events/gbbq"), fileBytes(kRealGbbq));
    TemporaryWorkDir csv;
    writeCsvMarket(csv);
    const ProgramRun named = runIn(market, {QStringLiteral("backtest"), QStringLiteral("--ex-rights"),
                                            market.filePath(QStringLiteral("events/gbbq"))});
    EXPECT_EQ(named.status, 0) << named.err.toStdString();
    EXPECT_EQ(named.out, runIn(csv, {QStringLiteral("backtest")}).out);
}

// The three A shares beside an ETF (sh510050) and the CSI 300 (sh000300).
class ClassRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        writeGbbqMarket(market_, QStringLiteral("T0002/hq_cache/gbbq"), fileBytes(kRealGbbq));
        for (const char *other : {"sh510050.day", "sh000300.day"})
            market_.write(QStringLiteral("vipdoc/sh/lday/") + QLatin1String(other), fileBytes(kClasses + QLatin1String(other)));
    }

    TemporaryWorkDir market_;
};

TEST_F(ClassRules, ThePortfolioPassesOverDayFilesOfNoAShareAndSaysHowMany)
{
    const ProgramRun result = runIn(market_, {QStringLiteral("portfolio"), QStringLiteral("--min-trades"), QStringLiteral("5")});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out.value(0), QStringLiteral("Files passed over, not A shares: 2"));
    EXPECT_TRUE(result.out.value(1).startsWith(QStringLiteral("3 stocks,"))) << result.out.value(1).toStdString();
}

TEST_F(ClassRules, TheBenchmarkIsFoundAmongAllFilesEvenWithASharesOnly)
{
    const ProgramRun result = runIn(market_, {QStringLiteral("portfolio"), QStringLiteral("--a-shares"),
                                              QStringLiteral("--benchmark"), QStringLiteral("sh000300")});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out.value(0), QStringLiteral("Files passed over, not A shares: 1"));
    EXPECT_TRUE(result.out.join(u'\n').contains(QStringLiteral("Benchmark")));
}

TEST_F(ClassRules, SimulateAndBacktestWarnOfTheAShareRules)
{
    for (const QString &command : {QStringLiteral("simulate"), QStringLiteral("backtest")}) {
        const ProgramRun result = runIn(market_, {command});
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QStringLiteral("Warning: sh510050.day is no A share (Fund); the account's rules "
                                                       "are those of A shares.\n")))
            << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QStringLiteral("Warning: sh000300.day is no A share (Index)")));
        EXPECT_FALSE(result.err.contains(QStringLiteral("sh600000.day is no A share")));
    }
}

} // namespace
