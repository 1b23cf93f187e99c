/*
 * Compares the backtest of binary day files with that of CSV files holding the same prices, and
 * checks which days are left out around a price gap. realRows builds both forms from one set of
 * real bars, and backtestBytes chooses how to treat them by the file name it is given. The same
 * bytes can thus pass as an index, where no day is dropped, or as an A share, where days near a
 * gap are. The last test checks exRightsDays directly on a made-up halving.
 */
#include "backtest/exrightsdays.h"
#include "backtest/filebacktest.h"
#include "backtest/summarytext.h"
#include "bars/dayfile.h"
#include "bars/dayfiles.h"
#include "platform/localesettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <cmath>

namespace {

// Prices become whole hundredths. Rounding matters because binary fractions fall short: 4.35 * 100
// is 434.99..., which a plain cast would cut to 434.
quint32 units(const QByteArray &price)
{
    return quint32(std::lround(price.toDouble() * 100));
}

// The real daily bars as a day file, and as a CSV file of that day file's texts.
struct SameRows
{
    QByteArray day;
    QByteArray csv;
};

SameRows realRows()
{
    QFile file(QStringLiteral(BACKTEST_TEST_DATA "/ttrc.csv"));
    // An EXPECT, because googletest's ASSERT macros can't be used in a function that returns a
    // value.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // Skips the source's heading line; the CSV built here starts with its own header.
    file.readLine();
    SameRows rows{QByteArray(), barfiles::csvHeader()};
    while (!file.atEnd()) {
        const QList<QByteArray> f = file.readLine().trimmed().split(',');
        const QDate date = QDate::fromString(QString::fromLatin1(f[0]), Qt::ISODate);
        // The source's columns are date, open, high, low, close and volume.
        const dayfiles::Record record{dayfiles::yyyymmdd(date), units(f[1]), units(f[2]), units(f[3]), units(f[4]),
                                      f[5].toUInt()};
        rows.day += dayfiles::recordBytes(record);
        rows.csv += f[0];
        // The CSV prices are written from the record and not copied from the source, so both files
        // carry the same two-decimal texts and any difference comes from the reading.
        for (quint32 price : {record.open, record.high, record.low, record.close})
            rows.csv += ',' + dayfile::priceText(price, 2).toLatin1();
        rows.csv += ',' + QByteArray::number(record.volume) + '\n';
    }
    return rows;
}

class DayFileBacktest : public ::testing::Test
{
protected:
    void SetUp() override { localesettings::setCurrent(FormatSettings::defaults()); }
};

TEST_F(DayFileBacktest, GivesWhatTheCsvFileOfTheSameTextsGives)
{
    const SameRows rows = realRows();
    // An index: no A share, so no day is left out.
    const BacktestResult day = backtestBytes(rows.day, QStringLiteral("sz399001.day"), kDefaultHorizon, {});
    const BacktestResult csv = backtestBytes(rows.csv, QStringLiteral("399001.csv"), kDefaultHorizon, {});
    EXPECT_EQ(day.code, csv.code);
    ASSERT_EQ(day.trades.size(), csv.trades.size());
    // Guards against a comparison of two nearly empty lists.
    EXPECT_GT(day.trades.size(), 100u);
    for (std::size_t i = 0; i < day.trades.size(); ++i) {
        EXPECT_EQ(day.trades[i].buyPoint, csv.trades[i].buyPoint) << i;
        EXPECT_EQ(day.trades[i].exitPrice, csv.trades[i].exitPrice) << i;
    }
    EXPECT_EQ(day.summary.exRightsDays, 0);
    EXPECT_EQ(summaryText(day.summary), summaryText(csv.summary));
}

TEST_F(DayFileBacktest, AnASharesDaysNearAGapAreLeftOutAndCountedApart)
{
    const SameRows rows = realRows();
    const BacktestResult day = backtestBytes(rows.day, QStringLiteral("sh600006.day"), kDefaultHorizon, {});
    // The CSV file serves as the control: no day of it is left out, so it counts them all.
    const BacktestResult csv = backtestBytes(rows.csv, QStringLiteral("600006.csv"), kDefaultHorizon, {});
    const std::vector<bool> spoilt = exRightsDays(QStringLiteral("sh600006.day"), day.rows, kDefaultHorizon);
    // The first 59 rows have no 60-row window behind them and are never backtest days, so spoilt
    // rows among them must not be counted.
    const auto spoiltDays = std::count(spoilt.begin() + 59, spoilt.end(), true);
    ASSERT_GT(spoiltDays, 0);
    EXPECT_EQ(day.summary.exRightsDays, spoiltDays);
    // Days left out are missing from the tally and counted nowhere else in it, so the two numbers
    // together give the control's total.
    EXPECT_EQ(day.summary.all.days + spoiltDays, csv.summary.all.days);
    for (const Trade &trade : day.trades)
        EXPECT_FALSE(spoilt[trade.signalRow]) << trade.signalRow;
    // Untranslated: the program's English plural forms come from its translation file.
    EXPECT_TRUE(summaryText(day.summary).contains(QStringLiteral("ex-rights: %1 day(s) left out").arg(spoiltDays)));
    EXPECT_FALSE(summaryText(csv.summary).contains(QStringLiteral("ex-rights")));
}

TEST(ExRightsDays, AreTheDaysWhoseRowsOrHorizonHoldTheGap)
{
    std::vector<DailyPrices> rows(300);
    for (int i = 0; i < 300; ++i) {
        const Extended price = i < 150 ? 20 : 10; // halved on row 150
        rows[i] = {barfiles::day(i), price, price, price, price};
    }
    const std::vector<bool> spoilt = exRightsDays(QStringLiteral("sz000001.day"), rows, 10);
    // The gap lies between rows 149 and 150. Day 140 is the first whose 10-row horizon, 141 to
    // 150, reaches it; day 208 is the last whose 60-row window, 149 to 208, still holds both
    // sides.
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(spoilt[i], i >= 140 && i <= 208) << i;
    // The same gap leaves no day out for a CSV file, nor for a day file whose code is not an A
    // share's.
    EXPECT_EQ(exRightsDays(QStringLiteral("000001.csv"), rows, 10), std::vector<bool>(300, false));
    EXPECT_EQ(exRightsDays(QStringLiteral("sz159919.day"), rows, 10), std::vector<bool>(300, false));
}

} // namespace
