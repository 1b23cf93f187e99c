/*
 * Checks how binary day files become bars: record bytes are given a file name, read from memory or
 * from disk, and the resulting texts, values, notes and errors compared. The name is part of the
 * input, since market and code in it decide how many decimals a price gets. Later tests load the
 * same rows by two routes, as a file and as bytes or as a day file and a CSV, and want equal
 * fields. Notes go to a shared sink, which NoteCatcher borrows for its lifetime.
 */
#include "dayfiles.h"

#include "analysis/numberreading.h"
#include "bars/barfileerror.h"
#include "bars/barreader.h"
#include "bars/dayfile.h"
#include "bars/pricefile.h"
#include "bars/readnotes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

namespace {

using namespace dayfiles;
using barfiles::kEnoughRows;

// Catches the notes posted while it lives.
class NoteCatcher
{
public:
    // The sink holds the address of this object, so the destructor has to replace it before the
    // list of notes is gone. Copying is deleted because a copy's destructor would clear the sink
    // while the first catcher still needs it.
    NoteCatcher()
    {
        readnotes::setSink([this](const QString &note) { notes << note; });
    }
    ~NoteCatcher() { readnotes::setSink({}); }
    NoteCatcher(const NoteCatcher &) = delete;
    NoteCatcher &operator=(const NoteCatcher &) = delete;

    QStringList notes;
};

// The file is closed when the local QFile goes out of scope, so its bytes are written out by the
// time the caller has the path. EXPECT is used because ASSERT can only stand in a function
// returning void.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

// A file name and the text that a stored price of 4824 must become under it: 48.24 with two
// decimals, 4.824 with three.
struct Scale
{
    const char *fileName;
    const char *close; // of 4824 units
};

void PrintTo(const Scale &scale, std::ostream *os)
{
    *os << scale.fileName;
}

class PriceScale : public testing::TestWithParam<Scale>
{
};

// Readers that divide every price by 100 show funds and bonds ten times too high.
TEST_P(PriceScale, CloseIsWrittenWithTheScalesDecimalsAndReadAsThatText)
{
    const Scale &scale = GetParam();
    const std::vector<Bar> bars = readAll(dayFile(kEnoughRows, 4824), QString::fromLatin1(scale.fileName));
    ASSERT_EQ(bars.size(), 60u);
    const QString expected = QString::fromLatin1(scale.close);
    EXPECT_EQ(bars.back().close, expected);
    EXPECT_EQ(bars.back().open, expected);
    EXPECT_EQ(bars.back().closeValue, readNumber(expected, u'.'));
}

// Neighbouring codes mark where the rules change: sh900901 has three decimals and sh901001 two,
// sh520500 three and sh530001 two. The market counts as well, as 100001 has three decimals in sh
// and sz but two in bj. Capital letters make no difference, and a name without a market,
// prices.day, gets two.
INSTANTIATE_TEST_SUITE_P(
    EveryPrefix, PriceScale,
    testing::Values(Scale{"sh500001.day", "4.824"}, Scale{"sh510300.day", "4.824"}, Scale{"sh520500.day", "4.824"},
                    Scale{"sh560010.day", "4.824"}, Scale{"sh588000.day", "4.824"}, Scale{"sh900901.day", "4.824"},
                    Scale{"sh100001.day", "4.824"}, Scale{"sh110001.day", "4.824"}, Scale{"sh123001.day", "4.824"},
                    Scale{"sh600000.day", "48.24"}, Scale{"sh688001.day", "48.24"}, Scale{"sh000001.day", "48.24"},
                    Scale{"sh900000.day", "4.824"}, Scale{"sh901001.day", "48.24"}, Scale{"sh530001.day", "48.24"},
                    Scale{"sz150001.day", "4.824"}, Scale{"sz159919.day", "4.824"}, Scale{"sz160105.day", "4.824"},
                    Scale{"sz180101.day", "4.824"}, Scale{"sz100001.day", "4.824"}, Scale{"sz110001.day", "4.824"},
                    Scale{"sz128001.day", "4.824"}, Scale{"sz000001.day", "48.24"}, Scale{"sz300750.day", "48.24"},
                    Scale{"sz200002.day", "48.24"}, Scale{"sz399001.day", "48.24"}, Scale{"sz170001.day", "48.24"},
                    Scale{"bj830799.day", "48.24"}, Scale{"bj430047.day", "48.24"}, Scale{"bj100001.day", "48.24"},
                    Scale{"SH510300.DAY", "4.824"}, Scale{"prices.day", "48.24"}),
    [](const testing::TestParamInfo<Scale> &info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the dot has to
        // go.
        return QString::fromLatin1(info.param.fileName).replace(u'.', u'_').toStdString();
    });

TEST(DayFilePriceText, HasExactlyTheScalesDecimals)
{
    EXPECT_EQ(dayfile::priceText(1234, 2), QStringLiteral("12.34"));
    EXPECT_EQ(dayfile::priceText(1230, 2), QStringLiteral("12.30"));
    EXPECT_EQ(dayfile::priceText(4824, 3), QStringLiteral("4.824"));
    EXPECT_EQ(dayfile::priceText(5, 2), QStringLiteral("0.05"));
    EXPECT_EQ(dayfile::priceText(0, 3), QStringLiteral("0.000"));
    // The largest unsigned 32-bit price: a signed 32-bit integer would turn it negative and a
    // float would lose its last digits.
    EXPECT_EQ(dayfile::priceText(4294967295U, 2), QStringLiteral("42949672.95"));
}

TEST(DayFileRecord, GivesDateVolumeRecordNumberAndCode)
{
    QByteArray bytes = dayFile(kEnoughRows - 1);
    // The four prices differ, so a reader that swapped two of them would be caught. The date may
    // skip days after record 59, 2010-03-03; it only has to be later.
    bytes += recordBytes({20100517, 1001, 1050, 990, 1020, 4294967295U});
    std::vector<Bar> bars;
    const QString code = barreader::readBytes(bytes, QStringLiteral("/x/vipdoc/sz/lday/sz000001.day"),
                                              [&](const Bar &bar) { bars.push_back(bar); });
    EXPECT_EQ(code, QStringLiteral("000001"));
    ASSERT_EQ(bars.size(), 60u);
    const Bar &last = bars.back();
    EXPECT_EQ(last.line, 60);
    EXPECT_EQ(last.date, QDate(2010, 5, 17));
    EXPECT_EQ(last.open, QStringLiteral("10.01"));
    EXPECT_EQ(last.high, QStringLiteral("10.50"));
    EXPECT_EQ(last.low, QStringLiteral("9.90"));
    EXPECT_EQ(last.close, QStringLiteral("10.20"));
    EXPECT_EQ(last.volume, QStringLiteral("4294967295"));
    EXPECT_EQ(last.volumeValue, readNumber(QStringLiteral("4294967295"), u'.'));
}

struct BadRecord
{
    const char *name;
    Record record; // appended after 59 good records: record 60
    const char *problem;
};

void PrintTo(const BadRecord &bad, std::ostream *os)
{
    *os << bad.name;
}

class BadDayRecord : public testing::TestWithParam<BadRecord>
{
};

TEST_P(BadDayRecord, IsAnErrorNamingTheFileAndTheRecord)
{
    const BadRecord &bad = GetParam();
    // 59 good records put the bad one at number 60, and the good one after it brings the total to
    // 61. A reader that silently dropped the bad record would still have 60, enough to finish, and
    // so reach FAIL.
    const QByteArray bytes = dayFile(kEnoughRows - 1) + recordBytes(bad.record) + flatRecord(200);
    try {
        readAll(bytes, QStringLiteral("sh600000.day"));
        FAIL() << "read";
    } catch (const BarFileError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("\"sh600000.day\", record 60: ") + QString::fromUtf8(bad.problem));
        EXPECT_EQ(error.line(), 60);
    }
}

// Record 59 is day 58 of barfiles: 2010-03-03.
INSTANTIATE_TEST_SUITE_P(
    EachKind, BadDayRecord,
    testing::Values(BadRecord{"no_such_date", {20100230, 310, 310, 310, 310}, "the date 20100230 does not exist"},
                    BadRecord{"zero_date", {0, 310, 310, 310, 310}, "the date 0 does not exist"},
                    BadRecord{"same_date", {20100303, 310, 310, 310, 310},
                              "the date 2010-03-03 does not come after 2010-03-03 on the record before"},
                    BadRecord{"earlier_date", {20100302, 310, 310, 310, 310},
                              "the date 2010-03-02 does not come after 2010-03-03 on the record before"},
                    BadRecord{"high_below_low", {20100304, 310, 300, 320, 310}, "the high 3.00 is below the low 3.20"},
                    BadRecord{"open_above_high", {20100304, 330, 320, 300, 310},
                              "the open 3.30 lies outside the low 3.00 and the high 3.20"},
                    BadRecord{"close_below_low", {20100304, 310, 320, 300, 290},
                              "the close 2.90 lies outside the low 3.00 and the high 3.20"}),
    [](const testing::TestParamInfo<BadRecord> &info) { return std::string(info.param.name); });

TEST(DayFileSize, FewerThanSixtyRecordsAreAnError)
{
    for (const int records : {0, 1, 59}) {
        try {
            // The three extra bytes are less than a 32-byte record and must not be counted. With 0
            // records they also keep the file from being empty, and the error then names record 0.
            readAll(dayFile(records) + "abc", QStringLiteral("sz000001.day"));
            FAIL() << records;
        } catch (const BarFileError &error) {
            const QString count = records == 1 ? QStringLiteral("1 record") : QStringLiteral("%1 records").arg(records);
            EXPECT_EQ(error.message(), QStringLiteral("\"sz000001.day\", record %1: %2 of daily bars, at least 60 are needed")
                                           .arg(records)
                                           .arg(count));
        }
    }
}

TEST(DayFileSize, PartialTailIsLeftOutWithANoteAndNoError)
{
    const QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("sh600000.day"), dayFile(61) + QByteArray(17, '\x7f'));
    for (const bool fromDisk : {true, false}) {
        // Made anew in each turn, so the single note expected below is from this read alone.
        const NoteCatcher catcher;
        std::vector<Bar> bars;
        const BarSink sink = [&](const Bar &bar) { bars.push_back(bar); };
        if (fromDisk)
            barreader::readFile(path, sink);
        else
            barreader::readBytes(dayFile(61) + QByteArray(17, '\x7f'), path, sink);
        EXPECT_EQ(bars.size(), 61u);
        ASSERT_EQ(catcher.notes.size(), 1) << fromDisk;
        // Untranslated, the count keeps its "(s)": the program's English
        // plural forms come from its translation file.
        EXPECT_EQ(catcher.notes.first(),
                  QStringLiteral("\"%1\": 17 byte(s) after the last whole record left out; the file is being written.")
                      .arg(path));
    }
}

TEST(DayFileTail, ReadsOnlyTheLastRecordsFromTheEnd)
{
    const QTemporaryDir dir;
    // A first record no reader of the whole file accepts.
    const QByteArray bytes = recordBytes({20091399, 1, 1, 1, 1}) + dayFile(3000) + QByteArray(5, '\0');
    const QString path = writeFile(dir, QStringLiteral("sh600000.day"), bytes);
    std::vector<Bar> bars;
    barreader::readFileTail(path, [&](const Bar &bar) { bars.push_back(bar); }, kEnoughRows);
    ASSERT_EQ(bars.size(), 60u);
    // The file holds 3001 whole records, so the last 60 begin at 3001 - 60 + 1 = 2942; numbers
    // count from the start of the file although only its end is read. The 5 stray bytes must be
    // set aside first, or each record would be read 5 bytes off.
    EXPECT_EQ(bars.front().line, 2942);
    EXPECT_EQ(bars.back().line, 3001);
    EXPECT_EQ(bars.back().date, barfiles::day(2999));
    // The first record has month 13, so reading the whole file fails, which shows that the tail
    // read above did not judge that record.
    EXPECT_THROW(barreader::readFile(path, [](const Bar &) {}), BarFileError);
}

TEST(DayFileTail, GivesTheFieldsTheWholeFileGives)
{
    const QTemporaryDir dir;
    QByteArray bytes;
    for (int i = 0; i < 500; ++i) {
        // Closes run from 1000 to 1100 and do not repeat within 101 rows, so moving a window of up
        // to 100 rows by one row changes its sum.
        const quint32 close = 1000 + quint32((i * 37) % 101);
        bytes += recordBytes({yyyymmdd(barfiles::day(i)), close, close + 20, close - 20, close, quint32(5000 + i)});
    }
    const QString path = writeFile(dir, QStringLiteral("sz000002.day"), bytes);
    const PriceFile tail = loadPriceFile(path, {});
    const PriceFile whole = loadPriceBytes(bytes, path, {});
    EXPECT_EQ(tail.stockCode, QStringLiteral("000002"));
    EXPECT_EQ(tail.fields.ma5, whole.fields.ma5);
    EXPECT_EQ(tail.fields.ma20, whole.fields.ma20);
    EXPECT_EQ(tail.fields.ma60, whole.fields.ma60);
    // For the last row 499 * 37 = 18463, which leaves 81 when divided by 101, so the close is 1081
    // units, 10.81. Padding to two digits would keep a remainder such as 5 as 05.
    EXPECT_EQ(tail.fields.close1, QStringLiteral("10.%1").arg((499 * 37) % 101, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(tail.fields.volume1, QStringLiteral("5499"));
}

// The same rows as a CSV file with the same texts: the very same fields.
TEST(DayFileAndCsv, SameTextsGiveTheSameFields)
{
    QByteArray day;
    QByteArray csv = barfiles::csvHeader();
    for (int i = 0; i < 80; ++i) {
        // For the last row 79 * 53 = 4187, which leaves 178 when divided by 211, so the close is
        // 4178 units. Prices of sh510300 have three decimals, hence the 3 in the priceText calls:
        // both files then give 4.178.
        const quint32 close = 4000 + quint32((i * 53) % 211);
        day += recordBytes({yyyymmdd(barfiles::day(i)), close, close + 7, close - 9, close, 100});
        const QByteArray price = dayfile::priceText(close, 3).toLatin1();
        csv += barfiles::day(i).toString(Qt::ISODate).toLatin1() + ',' + price + ','
               + dayfile::priceText(close + 7, 3).toLatin1() + ',' + dayfile::priceText(close - 9, 3).toLatin1() + ','
               + price + ",100\n";
    }
    const TenFields fromDay = loadPriceBytes(day, QStringLiteral("sh510300.day"), {}).fields;
    const TenFields fromCsv = loadPriceBytes(csv, QStringLiteral("510300.csv"), {}).fields;
    EXPECT_EQ(fromDay.ma5, fromCsv.ma5);
    EXPECT_EQ(fromDay.ma20, fromCsv.ma20);
    EXPECT_EQ(fromDay.ma60, fromCsv.ma60);
    EXPECT_EQ(fromDay.close1, fromCsv.close1);
    EXPECT_EQ(fromDay.close3, fromCsv.close3);
    EXPECT_EQ(fromDay.volume2, fromCsv.volume2);
}

} // namespace
