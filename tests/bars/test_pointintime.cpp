// Point-in-time adjustment of a day file's last 60 rows by its events: the
// evening before an ex-date sees the file as it is; from the ex-date on,
// the window equals a CSV file holding the earlier rows adjusted by hand.
#include "bars/barfileerror.h"
#include "bars/barreader.h"
#include "bars/dayfile.h"
#include "bars/dayfiles.h"
#include "bars/eventwindow.h"
#include "bars/pricefile.h"
#include "events/eventslocation.h"

#include "platform/localesettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr int kRows = 120;
constexpr int kBonusRow = 100;    // 10 for 10: prices halve
constexpr int kDividendRow = 105; // 1.20 yuan per 10 shares
constexpr qint64 kDividendFen = 12; // a share

// Moving prices, the close before the bonus issue even, so its factor is
// exactly 1/2.
quint32 price(int row)
{
    const quint32 before = 1000 + quint32(row * 6 % 50);
    return row < kBonusRow ? before : before / 2;
}

dayfiles::Record record(int row, quint32 close)
{
    return {dayfiles::yyyymmdd(barfiles::day(row)), close + 3, close + 5, close - 4, close, quint32(1000 + row)};
}

QByteArray dayFile(int rows)
{
    QByteArray bytes;
    for (int row = 0; row < rows; ++row)
        bytes += dayfiles::recordBytes(record(row, price(row)));
    return bytes;
}

// units × num / den, half up, with nothing but integers.
quint32 byHand(quint32 units, qint64 num, qint64 den)
{
    return quint32((2 * units * num + den) / (2 * den));
}

// The rows s-59 to s as a CSV file, each price before an ex-date within
// them adjusted by hand.
QByteArray adjustedCsv(int s)
{
    const qint64 closeBeforeDividend = price(kDividendRow - 1);
    const qint64 dividendReference = closeBeforeDividend - kDividendFen;
    QByteArray csv = barfiles::csvHeader();
    for (int row = s - 59; row <= s; ++row) {
        qint64 num = 1;
        qint64 den = 1;
        if (row < kBonusRow && kBonusRow <= s)
            den *= 2;
        if (row < kDividendRow && kDividendRow <= s) {
            num *= dividendReference;
            den *= closeBeforeDividend;
        }
        const dayfiles::Record r = record(row, price(row));
        csv += barfiles::day(row).toString(Qt::ISODate).toLatin1();
        for (const quint32 units : {r.open, r.high, r.low, r.close})
            csv += ',' + dayfile::priceText(byHand(units, num, den), 2).toLatin1();
        csv += ',' + QByteArray::number(r.volume) + '\n';
    }
    return csv;
}

class PointInTime : public ::testing::Test
{
protected:
    void SetUp() override
    {
        localesettings::setCurrent(FormatSettings::defaults());
        QDir(dir_.path()).mkpath(QStringLiteral("xdxr"));
    }

    // Its events in the fixture's own folder.
    events::Location where() const { return {dir_.filePath(QStringLiteral("xdxr")), {}}; }

    void writeEvents(const QByteArray &bytes)
    {
        QFile file(dir_.filePath(QStringLiteral("xdxr/sh600000.csv")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The file cut after row s.
    QString dayFileUpTo(int s)
    {
        const QString name = dir_.filePath(QStringLiteral("sh600000.day"));
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(dayFile(s + 1));
        return name;
    }

    QTemporaryDir dir_;
};

const QByteArray kEvents = "Date,Category,Name,FenHong,PeiGuJia,SongZhuanGu,PeiGu\n"
                           + barfiles::day(kBonusRow).toString(QStringLiteral("yyyyMMdd")).toLatin1()
                           + ",1,x,0,0,10,0\n" + barfiles::day(kDividendRow).toString(Qt::ISODate).toLatin1()
                           + ",1,x,1.2,0,0,0\n";

TEST_F(PointInTime, TheWindowEqualsTheFileAdjustedByHandUpToItsEvening)
{
    writeEvents(kEvents);
    for (const int s : {kBonusRow - 1, kBonusRow, kBonusRow + 2, kDividendRow, kRows - 1}) {
        const PriceFile file = readPriceFile(dayFileUpTo(s), where());
        const PriceFile csv = loadPriceBytes(adjustedCsv(s), QStringLiteral("600000.csv"), where());
        EXPECT_EQ(file.fields.ma5, csv.fields.ma5) << s;
        EXPECT_EQ(file.fields.ma20, csv.fields.ma20) << s;
        EXPECT_EQ(file.fields.ma60, csv.fields.ma60) << s;
        EXPECT_EQ(file.fields.close1, csv.fields.close1) << s;
        EXPECT_EQ(file.fields.close2, csv.fields.close2) << s;
        EXPECT_EQ(file.fields.close3, csv.fields.close3) << s;
        EXPECT_EQ(file.fields.volume1, csv.fields.volume1) << s;
        // The halving is explained by its event: no gap warned of.
        EXPECT_FALSE(file.exRightsGap.isValid()) << s;
    }
}

// The backtest keeps one window through a file's rows: every evening it
// gives, before, across and after both events and once they leave the last
// 60 rows, is the file cut there and adjusted by hand.
TEST_F(PointInTime, AWindowKeptUpRowByRowEqualsTheFileAdjustedByHandEveryEvening)
{
    writeEvents(kEvents);
    constexpr int kPastBothEvents = kDividendRow + kRowsNeeded + 5;
    const QString name = dayFileUpTo(kPastBothEvents);
    std::vector<Bar> bars;
    barreader::readFile(name, [&](const Bar &bar) { bars.push_back(bar); });
    std::optional<EventWindow> events = EventWindow::of(name, where());
    ASSERT_TRUE(events);
    FieldWindow window;
    for (int s = 0; s <= kPastBothEvents; ++s) {
        window.add(bars[std::size_t(s)]);
        events->add(bars[std::size_t(s)]);
        if (s < kRowsNeeded - 1)
            continue;
        const TenFields fields = events->adjusts() ? events->adjusted().fields() : window.fields();
        const TenFields csv = loadPriceBytes(adjustedCsv(s), QStringLiteral("600000.csv"), where()).fields;
        EXPECT_EQ(fields.ma5, csv.ma5) << s;
        EXPECT_EQ(fields.ma20, csv.ma20) << s;
        EXPECT_EQ(fields.ma60, csv.ma60) << s;
        EXPECT_EQ(fields.close1, csv.close1) << s;
        EXPECT_EQ(fields.close2, csv.close2) << s;
        EXPECT_EQ(fields.close3, csv.close3) << s;
        EXPECT_EQ(fields.volume1, csv.volume1) << s;
    }
}

TEST_F(PointInTime, WithoutItsEventTheHalvingIsAGap)
{
    const PriceFile file = readPriceFile(dayFileUpTo(kBonusRow + 2), where());
    EXPECT_EQ(file.exRightsGap, barfiles::day(kBonusRow));
    const PriceFile csv = loadPriceBytes(adjustedCsv(kBonusRow + 2), QStringLiteral("600000.csv"), where());
    EXPECT_NE(file.fields.ma60, csv.fields.ma60);
}

TEST_F(PointInTime, ABadEventsFileFailsTheDayFileNamingItsLine)
{
    writeEvents("Date,Category,FenHong,PeiGuJia,SongZhuanGu,PeiGu\n2010-01-05,1,1,0,0,0\n2010-01-06,1,x,0,0,0\n");
    try {
        readPriceFile(dayFileUpTo(kRows - 1), where());
        FAIL() << "no error";
    } catch (const BarFileError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("sh600000.day"))) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(QStringLiteral("sh600000.csv\", line 3"))) << error.message().toStdString();
    }
}

} // namespace
