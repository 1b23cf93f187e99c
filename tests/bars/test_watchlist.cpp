// The watch-list's results for files that fail: each fails alone, under
// the stock code it gave before failing, or else the one its name gives.
#include "barfiles.h"
#include "rowname.h"

#include "bars/pricefile.h"
#include "bars/watchlist.h"

#include <gtest/gtest.h>

#include <map>
#include <new>

namespace {

using barfiles::csvFile;
using barfiles::exportFile;
using barfiles::exportHead;
using barfiles::exportRow;

// Price files held in memory, by name.
PriceFileLoader filesIn(const std::map<QString, QByteArray> &files)
{
    // The map is captured by value because the loader outlives the temporary map it is built from.
    // A name that is not in the map makes at() throw std::out_of_range.
    return [files](const QString &fileName, const events::Location &where) {
        return loadPriceBytes(files.at(fileName), fileName, where);
    };
}

TEST(WatchList, AFileThatRunsOutOfMemoryFailsAloneAndTheOthersAreAnalysed)
{
    const PriceFileLoader inMemory = filesIn({{QStringLiteral("600006.csv"), csvFile()},
                                              {QStringLiteral("600008.txt"), exportFile()}});
    // Wraps the in-memory loader and throws for the middle file, so the results show both that the
    // file before it is kept and that the one after it is still reached.
    const PriceFileLoader load = [&inMemory](const QString &fileName, const events::Location &where) {
        if (fileName == QStringLiteral("SH600007.csv"))
            throw std::bad_alloc();
        return inMemory(fileName, where);
    };
    const std::vector<WatchResult> results = analyseWatchList(
        {QStringLiteral("600006.csv"), QStringLiteral("SH600007.csv"), QStringLiteral("600008.txt")}, 0, {}, {}, load);

    ASSERT_EQ(results.size(), 3U);
    EXPECT_EQ(results[1].readError, QStringLiteral("\"SH600007.csv\": out of memory"));
    // The failing file gave no code, so 600007 comes from its name with the SH prefix removed.
    EXPECT_EQ(resultLines(results[1]), QStringList{QStringLiteral("600007\t\"SH600007.csv\": out of memory")});
    for (const WatchResult &other : {results[0], results[2]}) {
        EXPECT_TRUE(other.readError.isEmpty()) << other.readError.toStdString();
        EXPECT_EQ(resultLines(other), QStringList{other.stockCode + QStringLiteral("\t不值得做")}) << other.fileName.toStdString();
    }
    // The name says 600008 but the content says 600006, so a code read from the file wins over the
    // name.
    EXPECT_EQ(results[2].stockCode, QStringLiteral("600006")) << "the export's own code";
}

struct FailedFile
{
    const char *name;
    QByteArray bytes;
    // The code expected in the result: 600006 if the export had given its own before failing,
    // 000001 if the file name had to supply it.
    const char *stockCode;
};

void PrintTo(const FailedFile &file, std::ostream *os)
{
    *os << file.name;
}

QByteArray exportRows(int rows)
{
    QByteArray bytes = exportHead();
    for (int i = 0; i < rows; ++i)
        bytes += exportRow(i);
    return bytes;
}

// The third row keeps the export's first line, code included, yet expects the name's code: that
// code does not count until the column header has been found. The fourth row blanks the first line
// but keeps the header, so there is no code to take. The CSV row falls back on the name as well.
const FailedFile kFailedFiles[] = {
    {"export with a bad row", exportRows(10) + exportRow(10, "x.10"), "600006"},
    {"export with too few rows", exportRows(10), "600006"},
    {"export whose header is missing", exportHead().left(exportHead().indexOf('\n') + 1) + exportRow(0), "000001"},
    {"export with no code on its first line", "\t\r\n" + exportRows(10).mid(exportHead().indexOf('\n') + 1), "000001"},
    {"CSV file with a bad row", csvFile(10) + "2011-01-01,x,1,1,1,1\n", "000001"},
};

class FailedFiles : public ::testing::TestWithParam<FailedFile>
{
};

TEST_P(FailedFiles, AreReportedUnderTheCodeTheyGaveBeforeFailing)
{
    // The name's code differs from the 600006 inside the exports, so the reported code reveals
    // which source was used.
    const QString fileName = QStringLiteral("SZ000001.txt");
    const std::vector<WatchResult> results = analyseWatchList({fileName}, 0, {}, {}, filesIn({{fileName, GetParam().bytes}}));
    ASSERT_EQ(results.size(), 1U);
    const WatchResult &result = results.front();
    // Stops here if the file was read after all, since the checks below describe a failure.
    ASSERT_FALSE(result.readError.isEmpty());
    EXPECT_EQ(result.stockCode, QString::fromLatin1(GetParam().stockCode)) << result.readError.toStdString();
    EXPECT_EQ(resultLines(result), QStringList{result.stockCode + u'\t' + result.readError});
}

INSTANTIATE_TEST_SUITE_P(WatchList, FailedFiles, ::testing::ValuesIn(kFailedFiles), rowName<FailedFile>);

} // namespace
