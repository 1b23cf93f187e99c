// The stocks a portfolio loads carry today's names and industries from
// their market folder; a damaged name file leaves names empty, with its
// warning, and the run goes on.
#include "namedmarket.h"

#include "portfolio/portfolioinput.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Builds a small market folder of its own for each test, so that damaging a name file in one
// cannot reach another. Two real day files are copied in, then the name data is added beside them.
class PortfolioNames : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QFile::copy does not create missing folders, so this comes first.
        QDir().mkpath(dir.path() + QStringLiteral("/vipdoc/sh/lday"));
        for (const QString &code : {QStringLiteral("sh600000"), QStringLiteral("sh600048")}) {
            const QString name = QStringLiteral("/vipdoc/sh/lday/") + code + QStringLiteral(".day");
            ASSERT_TRUE(QFile::copy(QStringLiteral(EVENTS_MARKET_DATA) + name, dir.path() + name));
            // The tests index the loaded stocks in this order: 0 is sh600000, 1 is sh600048.
            files << dir.path() + name;
        }
        namedmarket::addNames(dir.path());
    }

    QTemporaryDir dir;
    QStringList files;
};

TEST_F(PortfolioNames, LoadedStocksCarryTodaysNamesAndIndustries)
{
    const PortfolioMarket market = loadMarket(files, {10}, {});
    ASSERT_EQ(market.stocks.size(), 2u);
    EXPECT_EQ(market.stocks[0].info.name, QStringLiteral("浦发银行"));
    EXPECT_EQ(market.stocks[0].info.industry, QStringLiteral("银行"));
    EXPECT_TRUE(market.stocks[1].info.name.isEmpty()) << "not in the name file";
    // Industry does not depend on the name: this stock has one without the other.
    EXPECT_EQ(market.stocks[1].info.industry, QStringLiteral("全国地产"));
    EXPECT_TRUE(market.warnings.isEmpty());
}

TEST_F(PortfolioNames, ADamagedNameFileGivesOneWarningAndTheStocksStill)
{
    // Done after SetUp has added the names and before the load, which must meet the damaged file.
    namedmarket::writeFile(namedmarket::cacheFolder(dir.path()) + QStringLiteral("/shm.tnf"), "short");
    const PortfolioMarket market = loadMarket(files, {10}, {});
    ASSERT_EQ(market.stocks.size(), 2u);
    EXPECT_TRUE(market.errors.isEmpty());
    EXPECT_TRUE(market.stocks[0].info.name.isEmpty());
    EXPECT_EQ(market.stocks[0].info.industry, QStringLiteral("银行"));
    // Both stocks are from Shanghai, yet the file is reported once, not once per stock.
    ASSERT_EQ(market.warnings.size(), 1);
    EXPECT_TRUE(market.warnings.first().contains(QStringLiteral("shm.tnf")));
}

} // namespace
