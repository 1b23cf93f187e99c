// The backtest of many files: each file fails alone, and the reports come
// in the order of the files.
#include "backtest/batch.h"
#include "bars/barfiles.h"
#include "platform/localesettings.h"

#include <gtest/gtest.h>

#include <new>
#include <vector>

namespace {

class Batch : public ::testing::Test
{
protected:
    void SetUp() override { localesettings::setCurrent(FormatSettings::defaults()); }
};

TEST_F(Batch, AFileThatRunsOutOfMemoryFailsAloneAndTheOthersAreReportedInOrder)
{
    const QString tooLarge = QStringLiteral("SH600007.csv");
    // Stands in for the real reading of files: one name runs out of memory, the others get the
    // same 100 generated rows, so nothing is read from disk.
    const FileBacktester backtest = [&tooLarge](const QString &fileName, int horizon, const events::Location &where) {
        if (fileName == tooLarge)
            throw std::bad_alloc();
        return backtestBytes(barfiles::csvFile(100), fileName, horizon, where);
    };
    std::vector<FileBacktest> reports;
    // The callback receives a reference, so each report is copied into the vector to be examined
    // after the run.
    backtestFiles({QStringLiteral("SH600006.csv"), tooLarge, QStringLiteral("SH600008.csv")}, kDefaultHorizon, {},
                  [&reports](const FileBacktest &file) { reports.push_back(file); }, backtest);

    ASSERT_EQ(reports.size(), 3U);
    // The failed file keeps its place between the other two and its error text names it; an empty
    // error marks a file that went through.
    EXPECT_EQ(reports[1].fileName, tooLarge);
    EXPECT_EQ(reports[1].error, QStringLiteral("\"SH600007.csv\": out of memory"));
    EXPECT_TRUE(reports[0].error.isEmpty()) << reports[0].error.toStdString();
    EXPECT_TRUE(reports[2].error.isEmpty()) << reports[2].error.toStdString();
    // The code comes from the file name, without the market letters and the extension.
    EXPECT_EQ(reports[0].result.code, QStringLiteral("600006"));
    EXPECT_EQ(reports[2].result.code, QStringLiteral("600008"));
    EXPECT_EQ(reports[2].result.rows.size(), 100U);
}

} // namespace
