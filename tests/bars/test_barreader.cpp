/*
 * Checks that text price files turn into bars, or into an error naming the place of the fault. One
 * table lists files that must read, another files that must fail, and helpers build many of them
 * by changing parts of a valid file. Both tables go through the reader as bytes in memory; a
 * fixture with a temporary folder covers what needs a real path, such as folders, devices and long
 * reads. Bars arrive through a callback, so the tests allow for some being handed over before an
 * error.
 */
#include "barfiles.h"
#include "rowname.h"

#include "analysis/numberreading.h"
#include "bars/barfileerror.h"
#include "bars/barreader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <vector>

#include <sys/stat.h>

namespace {

using namespace barfiles;

// A head and then `count` rows, row i as `rowOf` writes it.
QByteArray withRows(QByteArray head, int count, const std::function<QByteArray(int)> &rowOf)
{
    for (int i = 0; i < count; ++i)
        head += rowOf(i);
    return head;
}

// The reader's error, or none when it read the file.
template <typename Read>
std::optional<BarFileError> errorOf(Read read)
{
    // Catches only BarFileError: an exception of another type passes through and fails the calling
    // test, so it cannot pass for an expected one.
    try {
        read();
    } catch (const BarFileError &error) {
        return error;
    }
    return std::nullopt;
}

TEST(RealCsvFile, ReadsEveryRowWithTextsAsWrittenAndTheirValues)
{
    std::vector<Bar> bars;
    const QString code = barreader::readFile(QStringLiteral(BARS_TEST_DATA "/ttrc-1985.csv"),
                                             [&](const Bar &bar) { bars.push_back(bar); });
    EXPECT_EQ(code, QStringLiteral("ttrc-1985"));
    ASSERT_EQ(bars.size(), 300u);
    const Bar &first = bars.front();
    EXPECT_EQ(first.line, 2);
    EXPECT_EQ(first.date, QDate(1985, 1, 2));
    EXPECT_EQ(first.open, QStringLiteral("3.18"));
    EXPECT_EQ(first.low, QStringLiteral("3.08"));
    EXPECT_EQ(first.close, QStringLiteral("3.08"));
    EXPECT_EQ(first.volume, QStringLiteral("1870906"));
    EXPECT_EQ(first.closeValue, readNumber(QStringLiteral("3.08"), u'.'));
    // Texts are kept as written: 3.1 is not padded to the two decimals that the first row has.
    EXPECT_EQ(bars[3].close, QStringLiteral("3.1"));
    EXPECT_EQ(bars.back().date, QDate(1986, 3, 11));
    EXPECT_EQ(bars.back().line, 301);
}

struct GoodFile
{
    const char *name;
    QByteArray bytes;
    const char *fileName;
    const char *code;
    int rows;
};

void PrintTo(const GoodFile &file, std::ostream *os)
{
    *os << file.name;
}

QByteArray withExtraLines(QByteArray bytes, const QByteArray &tail)
{
    return bytes + tail;
}

QByteArray replaced(QByteArray bytes, const QByteArray &before, const QByteArray &after)
{
    return bytes.replace(before, after);
}

// A last row as long as a line may be, ended by CR and no LF.
QByteArray longestLastRowWithoutLineFeed()
{
    // The row's own line feed comes off, then blanks fill it to exactly kMaxLineLength, with the
    // CR beyond that. It is the row after the last in csvFile(), so dates keep rising and the file
    // has kEnoughRows + 1 rows.
    const QByteArray row = csvRow(kEnoughRows).chopped(1);
    return csvFile() + row + QByteArray(BarParser::kMaxLineLength - row.size(), ' ') + '\r';
}

// Every field in double quotes.
QByteArray quoted(const QByteArray &bytes)
{
    QByteArray out;
    // Trimming drops the final line feed; otherwise split would give an empty last piece, which
    // would become a line of two quotes. A row 1,2 becomes "1", "2", with a blank after the comma
    // that the reader has to accept.
    for (const QByteArray &line : bytes.trimmed().split('\n'))
        out += '"' + QByteArray(line).replace(",", "\", \"") + "\"\n";
    return out;
}

QByteArray columnsReordered()
{
    // The 9.99 under ADJ CLOSE shows whether the close was taken from the right column, as the
    // test wants 3.10. Months and days carry no leading zeros, as in 2010/1/4, which must also be
    // accepted.
    return withRows("volume;ADJ CLOSE;close;LOW;High;open;DATE\n", kEnoughRows, [](int i) {
        return "1000;9.99;3.10;3.10;3.10;3.10;" + day(i).toString(QStringLiteral("yyyy/M/d")).toLatin1() + '\n';
    });
}

QByteArray exportWithBlanksAndCommas()
{
    // Tabs, commas and runs of blanks stand mixed within one row, and a comma with blanks after it
    // must count as one separator. If each blank counted, 1000 would slide out of the volume
    // column and the test would see it.
    return withRows(exportHead().replace('\t', "  "), kEnoughRows, [](int i) {
        return day(i).toString(Qt::ISODate).toLatin1() + ",3.10,  3.10 3.10\t\t3.10   1000,3100\r\n";
    });
}

class GoodFiles : public testing::TestWithParam<GoodFile>
{
};

TEST_P(GoodFiles, GiveEveryRowAndTheStockCode)
{
    QString code;
    const std::vector<Bar> bars = readAll(GetParam().bytes, QString::fromUtf8(GetParam().fileName), &code);
    EXPECT_EQ(code, QString::fromUtf8(GetParam().code));
    // Stops the test on a wrong count, since front() and back() on an empty vector are undefined.
    ASSERT_EQ(int(bars.size()), GetParam().rows);
    EXPECT_EQ(bars.front().date, day(0));
    EXPECT_EQ(bars.back().date, day(GetParam().rows - 1));
    EXPECT_EQ(bars.back().close, QStringLiteral("3.10"));
    EXPECT_EQ(bars.back().volume, QStringLiteral("1000"));
}

// For CSV the code comes from the file name: SH600006.csv has a run of exactly six digits, while
// a1234567.b has seven, so the name without folder and last suffix is used. Exports give the code
// on their first line, so whatever.txt still yields 600006. The U+2029 literal is split before the
// A, which is a hex digit and would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    BothFormats, GoodFiles,
    testing::Values(
        GoodFile{"plain_csv", csvFile(), "SH600006.csv", "600006", kEnoughRows},
        GoodFile{"code_before_market", csvFile(), "600006.SS.csv", "600006", kEnoughRows},
        GoodFile{"no_six_digit_run", csvFile(), "data/a1234567.b.csv", "a1234567.b", kEnoughRows},
        // Characters that are not shown would split the prediction line.
        GoodFile{"tab_and_breaks_in_name", csvFile(), "a\tb\nc\rd.csv", "a b c d", kEnoughRows},
        GoodFile{"paragraph_separator_in_name", csvFile(), "a\u2029b.csv", "a b", kEnoughRows},
        GoodFile{"chinese_and_astral_name_kept", csvFile(), "招商\U00020000.csv", "招商\U00020000", kEnoughRows},
        GoodFile{"byte_order_mark", "\xEF\xBB\xBF" + csvFile(), "x.csv", "x", kEnoughRows},
        GoodFile{"crlf_lines", replaced(csvFile(), "\n", "\r\n"), "x.csv", "x", kEnoughRows},
        GoodFile{"no_final_break", csvFile().chopped(1), "x.csv", "x", kEnoughRows},
        GoodFile{"empty_lines_at_end", withExtraLines(csvFile(), "\n  \n\n"), "x.csv", "x", kEnoughRows},
        GoodFile{"quoted_fields", quoted(csvFile()), "x.csv", "x", kEnoughRows},
        GoodFile{"semicolons_any_order_any_case", columnsReordered(), "x.csv", "x", kEnoughRows},
        GoodFile{"export_with_source_line", exportFile(), "whatever.txt", "600006", kEnoughRows},
        GoodFile{"export_without_source_line", exportFile().chopped(exportSourceLine().size()), "a.txt",
                 "600006", kEnoughRows},
        // U+2029 in GB18030: a paragraph break inside the code.
        GoodFile{"export_code_with_paragraph_separator", replaced(exportFile(), "600006", "600006\x81\x36\xA6\x36" "A"),
                 "a.txt", "600006 A", kEnoughRows},
        GoodFile{"export_blanks_and_commas", exportWithBlanksAndCommas(), "a.txt", "600006", kEnoughRows},
        GoodFile{"many_rows", csvFile(1000), "x.csv", "x", 1000},
        GoodFile{"longest_last_row_ended_by_cr", longestLastRowWithoutLineFeed(), "x.csv", "x", kEnoughRows + 1}),
    rowName<GoodFile>);

struct BadFile
{
    const char *name;
    QByteArray bytes;
    qint64 line;
    const char *problem;
};

void PrintTo(const BadFile &file, std::ostream *os)
{
    *os << file.name;
}

// Valid rows 0 .. 69 after the head, with row `at` replaced.
QByteArray withRow(const QByteArray &head, const std::function<QByteArray(int)> &validRow, int at,
                   const QByteArray &row)
{
    // Ten rows more than the reader needs: one that skipped the bad row would still have 69,
    // finish without an error and fail the test.
    return withRows(head, kEnoughRows + 10, [&](int i) { return i == at ? row : validRow(i); });
}

QByteArray csvWithRow(int at, const QByteArray &row)
{
    return withRow(csvHeader(), [](int i) { return csvRow(i); }, at, row);
}

QByteArray exportWithRow(int at, const QByteArray &row)
{
    return withRow(exportHead(), [](int i) { return exportRow(i); }, at, row);
}

class BadFiles : public testing::TestWithParam<BadFile>
{
};

TEST_P(BadFiles, FailNamingTheFileTheLineAndTheProblem)
{
    // Counts the bars passed on before the error. Some may have gone out, but no more than the
    // line number of the fault.
    int handed = 0;
    const std::optional<BarFileError> error = errorOf(
        [&] { barreader::readBytes(GetParam().bytes, QStringLiteral("prices.csv"), [&](const Bar &) { ++handed; }); });
    ASSERT_TRUE(error) << "no error";
    EXPECT_EQ(error->line(), GetParam().line);
    const QString expected =
        QStringLiteral("\"prices.csv\", line %1: %2").arg(GetParam().line).arg(QString::fromUtf8(GetParam().problem));
    EXPECT_EQ(error->message(), expected);
    EXPECT_LE(handed, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFault, BadFiles,
    testing::Values(
        BadFile{"empty_file", "", 1, "the file is empty"},
        BadFile{"binary", QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0", 10), 1, "binary data, not a price file"},
        BadFile{"no_header", "hello world\nsecond line\n", 1, "not a price file: no header row naming the columns"},
        BadFile{"rows_without_header", csvRow(0) + csvRow(1), 1, "not a price file: no header row naming the columns"},
        BadFile{"missing_column", "Date,Open,High,Low,Volume\n", 1, "no Close column in the header row"},
        BadFile{"export_missing_column", exportHead().replace("\xca\xd5\xc5\xcc", "xx"), 2,
                "no 收盘 column in the header row"},
        BadFile{"export_without_code_line", exportHead().mid(exportHead().indexOf('\n') + 1) + exportRow(0) + exportRow(1), 1,
                "the first line must give the stock code, name and period"},
        BadFile{"export_without_code", "  \r\n" + exportHead().mid(exportHead().indexOf('\n') + 1) + exportRow(0), 1,
                "no stock code on the first line"},
        BadFile{"too_few_fields", csvWithRow(5, "2010-01-09,3.1,3.1,3.1\n"), 7, "the row has 4 fields, 6 are needed"},
        BadFile{"not_a_number", csvWithRow(5, "2010-01-09,3.1,3.1,3.1,abc,100\n"), 7,
                "the close field is not a number: \"abc\""},
        BadFile{"empty_number", csvWithRow(5, "2010-01-09,3.1,3.1,3.1,3.1,\n"), 7,
                "the volume field is not a number: \"\""},
        BadFile{"comma_decimal_point", csvWithRow(5, "2010-01-09;3,1;3,1;3,1;3,1;100\n"), 7,
                "the row has 5 fields, 6 are needed"},
        BadFile{"date_form", csvWithRow(5, "09.01.2010,3.1,3.1,3.1,3.1,100\n"), 7,
                "the date 09.01.2010 is not written yyyy-mm-dd or yyyy/mm/dd"},
        BadFile{"mixed_date_separators", csvWithRow(5, "2010-01/09,3.1,3.1,3.1,3.1,100\n"), 7,
                "the date 2010-01/09 is not written yyyy-mm-dd or yyyy/mm/dd"},
        BadFile{"date_does_not_exist", csvWithRow(5, "2010-02-30,3.1,3.1,3.1,3.1,100\n"), 7,
                "the date 2010-02-30 does not exist"},
        BadFile{"repeated_date", csvWithRow(5, csvRow(4)), 7,
                "the date 2010-01-08 does not come after 2010-01-08 on the row before"},
        BadFile{"out_of_order", csvWithRow(5, csvRow(2)), 7,
                "the date 2010-01-06 does not come after 2010-01-08 on the row before"},
        BadFile{"high_below_low", csvWithRow(5, "2010-01-09,3.1,3.0,3.2,3.1,100\n"), 7,
                "the high 3.0 is below the low 3.2"},
        BadFile{"open_above_high", csvWithRow(5, "2010-01-09,3.3,3.2,3.0,3.1,100\n"), 7,
                "the open 3.3 lies outside the low 3.0 and the high 3.2"},
        BadFile{"close_below_low", csvWithRow(5, "2010-01-09,3.1,3.2,3.0,2.99,100\n"), 7,
                "the close 2.99 lies outside the low 3.0 and the high 3.2"},
        BadFile{"negative_price", csvWithRow(5, "2010-01-09,-3.1,3.2,3.0,3.1,100\n"), 7, "the open is negative: -3.1"},
        BadFile{"negative_volume", csvWithRow(5, "2010-01-09,3.1,3.2,3.0,3.1,-1\n"), 7, "the volume is negative: -1"},
        BadFile{"empty_line_between_rows", csvWithRow(5, "\n"), 7, "an empty line between rows"},
        BadFile{"fewer_than_60_rows", csvFile(59), 60, "59 rows of daily bars, at least 60 are needed"},
        BadFile{"header_only", csvHeader(), 1, "0 rows of daily bars, at least 60 are needed"},
        BadFile{"line_too_long", csvHeader() + QByteArray(5000, '1'), 2, "the line is longer than 4096 bytes"},
        BadFile{"export_bad_row", exportWithRow(3, "2010/01/07\t3.1\t3.1\r\n"), 6, "the row has 3 fields, 6 are needed"},
        BadFile{"export_text_between_rows", exportWithRow(3, exportSourceLine()), 6, "not a row: 数据来源:行情软件"},
        BadFile{"export_stray_control_byte", exportWithRow(3, "2010/01/07\t3.1\r3.1\r\n"), 6,
                "binary data, not a price file"}),
    rowName<BadFile>);

class FilesOnDisk : public testing::Test
{
protected:
    QString path(const char *name) const { return dir_.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir_;
};

TEST_F(FilesOnDisk, AFifoIsRefusedWithoutWaitingForAWriter)
{
    // Opening a FIFO for reading normally blocks until something opens it for writing, so a reader
    // that did not check the kind of file first would hang here. Mode 0600 lets the owner read it,
    // so permissions are not the reason for the refusal.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("prices.csv")).constData(), 0600), 0);
    EXPECT_THROW(barreader::readFile(path("prices.csv"), [](const Bar &) {}), BarFileError);
}

// DIR in fileName stands for the temporary folder, whose name is known only when the test runs.
// problemStart is just the beginning of the problem text, so the rest may vary.
struct UnreadablePath
{
    const char *name;
    const char *fileName;
    const char *problemStart;
};

// Takes its parameter from WithParamInterface because FilesOnDisk already derives from
// testing::Test; TestWithParam would bring in a second Test base.
class UnreadablePaths : public FilesOnDisk, public testing::WithParamInterface<UnreadablePath>
{
};

TEST_P(UnreadablePaths, AreRefusedBeforeAnythingIsRead)
{
    QDir(dir_.path()).mkdir(QStringLiteral("folder"));
    const QString fileName = QString::fromUtf8(GetParam().fileName).replace(QStringLiteral("DIR"), dir_.path());
    const std::optional<BarFileError> error =
        errorOf([&] { barreader::readFile(fileName, [](const Bar &) { FAIL() << "a row from nowhere"; }); });
    ASSERT_TRUE(error) << "no error";
    EXPECT_TRUE(error->message().startsWith(QStringLiteral("\"%1\": %2").arg(fileName, QString::fromUtf8(GetParam().problemStart))))
        << error->message().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UnreadablePaths,
    testing::Values(UnreadablePath{"missing", "DIR/none.csv", "cannot open the file. No such file"},
                    UnreadablePath{"folder", "DIR/folder", "a folder, not a price file"},
                    UnreadablePath{"endless_device", "/dev/zero", "not a regular file"}),
    rowName<UnreadablePath>);

TEST_F(FilesOnDisk, ReadsTheSameRowsAsFromMemoryAcrossReadPieces)
{
    // Long enough to span several pieces of the streaming read.
    const QByteArray bytes = csvFile(20000);
    QFile file(path("SZ000001.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out what QFile still buffers; without it the reader could see a file cut
    // short.
    file.close();
    std::vector<Bar> fromDisk;
    EXPECT_EQ(barreader::readFile(file.fileName(), [&](const Bar &bar) { fromDisk.push_back(bar); }),
              QStringLiteral("000001"));
    const std::vector<Bar> fromMemory = readAll(bytes, file.fileName());
    // The sizes must agree before the loop, which indexes both vectors. A row lost or doubled
    // where two pieces meet would show here.
    ASSERT_EQ(fromDisk.size(), fromMemory.size());
    for (std::size_t i = 0; i < fromDisk.size(); ++i)
        ASSERT_EQ(fromDisk[i].date, fromMemory[i].date) << i;
}

} // namespace
