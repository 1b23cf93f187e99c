// Counts read as English has them, "1 row" and "2 rows", and the Chinese
// texts are the same as ever: through the real program, and through the
// translations built in for the texts of the windows.
#include "bars/barfiles.h"
#include "bars/dayfiles.h"
#include "frontdata.h"
#include "programrun.h"
#include "rowname.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

namespace {

// Adds no setting to the program's environment, so the English rows run under whatever runProgram
// sets up by itself; kChinese goes in through the same argument.
const QStringList kEnglish = {};

// One run of the program and a piece of text it has to print. The test makes the input files
// itself, so a row needs only their names.
struct CountCase
{
    const char *name;
    QStringList locale;
    QStringList arguments;
    // UTF-8, searched for as a substring, so a row can stop before the figures it doesn't pin
    // down, as "sixty.csv (sixty): 1 row from " does.
    const char *text; // in standard output or error
};

// googletest finds this through the namespace of CountCase when it reports a parameter; without it
// a failure would show the struct's raw bytes.
void PrintTo(const CountCase &row, std::ostream *out)
{
    *out << row.name;
}

const CountCase kCountCases[] = {
    {"a portfolio of one stock", kEnglish, {"portfolio", "--positions", "1", kPriceFile},
     "1 stock, 241 days from 1985-03-27 to 1986-03-11, capital 100000.00, 1 position, horizon 10, at least 20 closed "
     "predictions"},
    {"a portfolio of two stocks", kEnglish, {"portfolio", "--positions", "2", "--min-trades", "1", kPriceFile, "b.csv"},
     "2 stocks, 241 days from 1985-03-27 to 1986-03-11, capital 100000.00, 2 positions, horizon 10, at least 1 closed "
     "prediction"},
    {"a portfolio in Chinese", kChinese, {"portfolio", "--positions", "1", kPriceFile},
     "1 只股票，241 个交易日，1985-03-27 至 1986-03-11，资金 100000.00，持股 1 只，有效期 10，至少 20 笔已了结预测"},
    {"an account of one row", kEnglish, {"simulate", "sixty.csv"}, "sixty.csv (sixty): 1 row from "},
    {"an account in Chinese", kChinese, {"simulate", kPriceFile},
     "ttrc-1985.csv（ttrc-1985）：1985-03-27 至 1986-03-11 共 241 行，本金 100000.00，有效期 10 行"},
    {"ex-rights days", kEnglish, {"backtest", "sh600000.day"}, "ex-rights: 138 days left out"},
    {"ex-rights days in Chinese", kChinese, {"backtest", "sh600000.day"}, "除权：剔除 138 天，不计入以上任何计数和比率"},
    {"one byte of a record being written", kEnglish, {"analyse", "sz000001.day"},
     "\"sz000001.day\": 1 byte after the last whole record left out"},
    {"two bytes of a record being written", kEnglish, {"analyse", "sz000002.day"},
     "\"sz000002.day\": 2 bytes after the last whole record left out"},
    {"a byte in Chinese", kChinese, {"analyse", "sz000001.day"}, "最后一条完整记录之后的 1 字节未读取"},
    {"one record", kEnglish, {"analyse", "sh600001.day"}, "1 record of daily bars, at least 60 are needed"},
    {"two records", kEnglish, {"analyse", "sh600002.day"}, "2 records of daily bars, at least 60 are needed"},
    {"a record in Chinese", kChinese, {"analyse", "sh600001.day"}, "日线数据只有 1 条记录，至少需要 60 条"},
    {"one row", kEnglish, {"analyse", "one.csv"}, "1 row of daily bars, at least 60 are needed"},
    {"two rows", kEnglish, {"analyse", "two.csv"}, "2 rows of daily bars, at least 60 are needed"},
    {"a row in Chinese", kChinese, {"analyse", "one.csv"}, "日线数据只有 1 行，至少需要 60 行"},
};

class Counts : public ::testing::TestWithParam<CountCase>
{
};

TEST_P(Counts, ReadAsTheLanguageHasThem)
{
    // All the input files are made for every row, although a row reads only one or two of them;
    // that keeps the table free of set-up.
    const CountCase &row = GetParam();
    TemporaryWorkDir workDir;
    ASSERT_TRUE(QFile::copy(kPriceFile, workDir.filePath(QStringLiteral("b.csv"))));
    workDir.write(QStringLiteral("sixty.csv"), barfiles::csvFile(60));
    workDir.write(QStringLiteral("one.csv"), barfiles::csvFile(1));
    workDir.write(QStringLiteral("two.csv"), barfiles::csvFile(2));
    // One and then two stray bytes behind whole records: too few for a record, so the program
    // counts them as left out and analyses the rest.
    workDir.write(QStringLiteral("sz000001.day"), dayfiles::dayFile() + "x");
    workDir.write(QStringLiteral("sz000002.day"), dayfiles::dayFile() + "xy");
    workDir.write(QStringLiteral("sh600001.day"), dayfiles::dayFile(1));
    workDir.write(QStringLiteral("sh600002.day"), dayfiles::dayFile(2));
    // Copied with no events beside it, so nothing explains its price gaps and backtest has to
    // leave days out: the 138 of the table.
    ASSERT_TRUE(QFile::copy(QStringLiteral(EVENTS_MARKET_DATA "/vipdoc/sh/lday/sh600000.day"),
                            workDir.filePath(QStringLiteral("sh600000.day"))));
    const ProgramRun run = runProgram(row.arguments, workDir.filePath(QString()), row.locale);
    const QString text = QString::fromUtf8(row.text);
    // Reports go to standard output, notes and refusals to standard error; looking in both spares
    // the row from saying which it expects.
    EXPECT_TRUE(run.out.join(u'\n').contains(text) || run.err.contains(text))
        << run.out.join(u'\n').toStdString() << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, Counts, ::testing::ValuesIn(kCountCases), rowName<CountCase>);

// The windows' counts, and those no small file brings about, as the
// translations built in give them.
TEST(CountTranslations, GiveEachFormItsText)
{
    // The context and source are the key of the lookup and must match the translated text to the
    // letter. Without a translation Qt returns the source with only %n filled in, "1 row(s)
    // shown", so English needs its own file too. Zero takes the plural form, and %1 stays as it
    // is, for the caller to fill.
    const struct
    {
        const char *context;
        const char *source;
        int count;
        const char *english;
        const char *chinese;
    } cases[] = {
        {"ScanWindow", "%n row(s) shown", 1, "1 row shown", "显示 1 行"},
        {"ScanWindow", "%n row(s) shown", 2, "2 rows shown", "显示 2 行"},
        {"ScanWindow", "%n file(s) with errors", 1, "1 file with errors", "1 个文件有错误"},
        {"ScanWindow", "%n file(s) with errors", 0, "0 files with errors", "0 个文件有错误"},
        {"BacktestSummary",
         "ex-rights: %n day(s) left out, in no count above and no rate: an ex-rights gap lies within their 60 rows or "
         "their horizon.\n",
         1,
         "ex-rights: 1 day left out, in no count above and no rate: an ex-rights gap lies within their 60 rows or their "
         "horizon.\n",
         "除权：剔除 1 天，不计入以上任何计数和比率：其 60 行或有效期内有除权缺口。\n"},
        {"ProgressLineText", "\r%1 of %n file(s)", 1, "\r%1 of 1 file", "\r%1 / 1 个文件"},
        {"ProgressLineText", "\r%1 of %n file(s)", 7, "\r%1 of 7 files", "\r%1 / 7 个文件"},
    };
    for (const auto &[language, column] : {std::pair{"en", 0}, std::pair{"zh_CN", 1}}) {
        QTranslator translator;
        // The path is a resource inside this test's binary, so the test fails here if the
        // translations were not built in.
        ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/project1_") + QLatin1String(language)));
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        for (const auto &row : cases) {
            // The count does two things: it picks the singular or plural form and takes the place
            // of %n.
            EXPECT_EQ(QCoreApplication::translate(row.context, row.source, nullptr, row.count),
                      QString::fromUtf8(column == 0 ? row.english : row.chinese))
                << language << ": " << row.source;
        }
        // Taken out again so that the next language, and later tests in this process, find nothing
        // of this one.
        QCoreApplication::removeTranslator(&translator);
    }
}

} // namespace
