// Names, pinyin initials and industries read from a market folder's files:
// the real Shenzhen name file and industry files, a Shanghai name file
// written in their layout, and what damaged or missing files leave.
#include "namedmarket.h"
#include "rowname.h"

#include "stocknames/industryfiles.h"
#include "stocknames/namefile.h"
#include "stocknames/stocknames.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Reads a file from the test data folder, whose path is a string literal macro joined to the slash
// at compile time. EXPECT_TRUE is used because ASSERT_TRUE cannot leave a function that returns a
// value; a file that fails to open marks the test failed and yields empty bytes.
QByteArray dataFile(const char *name)
{
    QFile file(QStringLiteral(STOCKNAMES_TEST_DATA "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The parser keys stocks by bare six-digit code, without a market, because one name file covers
// one market. Names must come out as listed, star and full-width letters included.
TEST(NameFile, RealShenzhenRecordsGiveGbkNamesAndInitials)
{
    const QHash<QString, StockInfo> stocks = stocknames::parseNameFile(dataFile("szm.tnf"));
    EXPECT_EQ(stocks.size(), 9);
    EXPECT_EQ(stocks.value(QStringLiteral("000001")).name, QStringLiteral("平安银行"));
    EXPECT_EQ(stocks.value(QStringLiteral("000001")).initials, QStringLiteral("PAYH"));
    EXPECT_EQ(stocks.value(QStringLiteral("000002")).name, QStringLiteral("万 科Ａ")); // as listed
    EXPECT_EQ(stocks.value(QStringLiteral("000017")).name, QStringLiteral("*ST中华A"));
    EXPECT_EQ(stocks.value(QStringLiteral("000017")).initials, QStringLiteral("*STZHA"));
    EXPECT_EQ(stocks.value(QStringLiteral("300001")).initials, QStringLiteral("TRD"));
}

TEST(NameFile, AWrittenShanghaiFileReadsBack)
{
    const QHash<QString, StockInfo> stocks = stocknames::parseNameFile(namedmarket::nameFile(namedmarket::shanghai()));
    EXPECT_EQ(stocks.size(), 3);
    EXPECT_EQ(stocks.value(QStringLiteral("600519")).name, QStringLiteral("贵州茅台"));
    EXPECT_EQ(stocks.value(QStringLiteral("600519")).initials, QStringLiteral("GZMT"));
    // A name file carries no industry; StockNames adds that from the industry files.
    EXPECT_TRUE(stocks.value(QStringLiteral("600519")).industry.isEmpty());
    EXPECT_TRUE(stocknames::parseNameFile(QByteArray(50, '\0')).isEmpty()) << "a header alone lists nothing";
}

// A block code and the industry name it must lead to; an empty industry means that none is found.
struct IndustryCase
{
    const char *name;
    const char *code;
    const char *industry;
};

class IndustryNamed : public ::testing::TestWithParam<IndustryCase>
{
};

// Of the real blocks' file: a code takes its own name, else the longest
// named code it starts with.
TEST_P(IndustryNamed, ByCodeThenLongestPrefix)
{
    // Static, so the file is parsed once and shared by the rows of the table.
    static const QHash<QString, QString> names = stocknames::parseIndustryNames(dataFile("tdxzs.cfg"));
    EXPECT_EQ(stocknames::industryNamed(names, QString::fromLatin1(GetParam().code)),
              QString::fromUtf8(GetParam().industry));
}

// T03050199 is not named itself, so its longest named start, T030501, gives 白酒. T030599 has no
// such start at that level and falls back to T0305, 酿酒. T00 starts with no named code, and the
// region's code "1" must not be mistaken for an industry.
INSTANTIATE_TEST_SUITE_P(
    RealBlocks, IndustryNamed,
    ::testing::Values(IndustryCase{"spirits", "T030501", "白酒"}, IndustryCase{"a level-0 industry", "T0305", "酿酒"},
                      IndustryCase{"banks", "T1001", "银行"},
                      IndustryCase{"a finer code than any named", "T03050199", "白酒"},
                      IndustryCase{"an unnamed level under a named one", "T030599", "酿酒"},
                      IndustryCase{"no named code starts it", "T00", ""}, IndustryCase{"no code", "", ""},
                      IndustryCase{"a region's block is no industry", "1", ""}),
    rowName<IndustryCase>);

TEST(IndustryFiles, RealStockLinesByMarketAndCode)
{
    const QHash<QString, QString> codes = stocknames::parseStockIndustries(dataFile("tdxhy.cfg"));
    // The result is a block code, not a name; industryNamed turns it into one. Keys join market
    // and code, since the same digits can occur in two markets.
    EXPECT_EQ(codes.value(QStringLiteral("sh600519")), QStringLiteral("T030501"));
    EXPECT_EQ(codes.value(QStringLiteral("sz000001")), QStringLiteral("T1001"));
    EXPECT_FALSE(codes.contains(QStringLiteral("sz600519")));
    // Market number 2 becomes the prefix bj. The line ends in CR LF, and the carriage return must
    // not stay on the block code, or it would match no name.
    EXPECT_EQ(stocknames::parseStockIndustries("2|830799|T0101\r\n").value(QStringLiteral("bj830799")),
              QStringLiteral("T0101"));
}

// A stock name and whether its start marks the stock as specially treated.
struct SpecialCase
{
    const char *name;
    const char *stockName;
    bool special;
};

class SpecialTreatment : public ::testing::TestWithParam<SpecialCase>
{
};

TEST_P(SpecialTreatment, MarkedByTheStartOfTheName)
{
    EXPECT_EQ(isSpeciallyTreated(QString::fromUtf8(GetParam().stockName)), GetParam().special);
}

// The accepted starts are ST, *ST, SST and S*ST, in capitals. An S alone or before other letters
// is not enough, and ST further in, as in 20STO01, does not count.
INSTANTIATE_TEST_SUITE_P(
    Names, SpecialTreatment,
    ::testing::Values(SpecialCase{"ST", "ST宜化", true}, SpecialCase{"star ST", "*ST中华A", true},
                      SpecialCase{"S star ST", "S*ST天颐", true}, SpecialCase{"SST", "SST前锋", true},
                      SpecialCase{"star ST and a space", "*ST 中绒", true},
                      SpecialCase{"ST inside a bond's name", "20STO01", false},
                      SpecialCase{"S before another word", "SME创新", false},
                      SpecialCase{"S alone", "S佳通", false}, SpecialCase{"lower case", "st宜化", false},
                      SpecialCase{"an ordinary name", "平安银行", false}, SpecialCase{"no name", "", false}),
    rowName<SpecialCase>);

// Base for tests that look stocks up in a market folder. The temporary folder starts empty; a test
// fills it with namedmarket::addNames or its own files, then asks a StockNames by day-file path.
class MarketFolder : public ::testing::Test
{
protected:
    // Builds a path without creating the file: "sh600000" gives vipdoc/sh/lday/sh600000.day below
    // the folder. The first two letters choose the market's folder, so the name must start with sh
    // or sz.
    QString dayFile(const char *name) const
    {
        return dir.path() + QStringLiteral("/vipdoc/") + QString::fromLatin1(name).left(2) + QStringLiteral("/lday/")
               + QString::fromLatin1(name) + QStringLiteral(".day");
    }
    // Path of a file in the folder that holds the name and industry files, for tests that replace
    // or remove one.
    QString cacheFile(const char *name) const
    {
        return namedmarket::cacheFolder(dir.path()) + u'/' + QString::fromLatin1(name);
    }

    QTemporaryDir dir;
};

TEST_F(MarketFolder, DayFilesTakeTheirStocksNamesAndIndustries)
{
    namedmarket::addNames(dir.path());
    StockNames names;
    const StockInfo pufa = names.of(dayFile("sh600000"));
    EXPECT_EQ(pufa.name, QStringLiteral("浦发银行"));
    EXPECT_EQ(pufa.initials, QStringLiteral("PFYH"));
    EXPECT_EQ(pufa.industry, QStringLiteral("银行"));
    EXPECT_EQ(names.of(dayFile("sh600519")).industry, QStringLiteral("白酒"));
    EXPECT_EQ(names.of(dayFile("sz000001")).name, QStringLiteral("平安银行"));
    // Two files take part: tdxhy.cfg gives sz000001 the code T1001, and tdxzs.cfg names that code
    // 银行.
    EXPECT_EQ(names.of(dayFile("sz000001")).industry, QStringLiteral("银行"));
    EXPECT_EQ(names.of(dayFile("sz300001")).industry, QStringLiteral("电气设备"));
    EXPECT_TRUE(names.of(dayFile("sh900957")).industry.isEmpty()) << "T00 names no industry";
    EXPECT_TRUE(names.of(dayFile("sh601318")).name.isEmpty()) << "not in the written name file";
    // Name and industry are looked up independently, so a stock missing from the name file still
    // gets its industry.
    EXPECT_EQ(names.of(dayFile("sh601318")).industry, QStringLiteral("保险"));
    EXPECT_TRUE(names.of(dayFile("sz600000")).name.isEmpty()) << "the code in the other market";
    EXPECT_TRUE(names.of(dir.path() + QStringLiteral("/sh600000.day")).name.isEmpty()) << "not under vipdoc";
    EXPECT_TRUE(names.of(dir.path() + QStringLiteral("/vipdoc/600000.csv")).name.isEmpty()) << "not a day file";
    // Stocks that are not listed and paths that lead to no market folder are ordinary results and
    // leave no warning.
    EXPECT_TRUE(names.warnings().isEmpty());
}

// A run reads the files once: what changes on the disk after its first
// stock shows in the next run only.
TEST_F(MarketFolder, EachFileIsReadOncePerRun)
{
    namedmarket::addNames(dir.path());
    StockNames names;
    // This first lookup loads the files; the changes below have to come after it to prove
    // anything.
    EXPECT_EQ(names.of(dayFile("sh600000")).name, QStringLiteral("浦发银行"));
    namedmarket::writeFile(cacheFile("shm.tnf"), namedmarket::nameFile({{"600000", "浦发新名", "PFXM"}}));
    QFile::remove(cacheFile("tdxzs.cfg"));
    EXPECT_EQ(names.of(dayFile("sh600000")).name, QStringLiteral("浦发银行"));
    // This stock is asked for the first time after tdxzs.cfg was removed, so its industry can come
    // only from what the first stock's lookup had loaded.
    EXPECT_EQ(names.of(dayFile("sz000001")).industry, QStringLiteral("银行"));
    StockNames next;
    EXPECT_EQ(next.of(dayFile("sh600000")).name, QStringLiteral("浦发新名"));
    // With tdxzs.cfg gone, the stock's block code has no name to turn into, and the industry stays
    // empty.
    EXPECT_TRUE(next.of(dayFile("sz000001")).industry.isEmpty());
}

TEST_F(MarketFolder, FoldersInAnyCaseAndMarketFolderOfAPath)
{
    // Folder names are spelled in mixed case, and the path asked for says VIPDOC. On a
    // case-sensitive file system this works only if the lookup ignores case itself.
    QDir().mkpath(dir.path() + QStringLiteral("/t0002/HQ_CACHE"));
    namedmarket::writeFile(dir.path() + QStringLiteral("/t0002/HQ_CACHE/shm.tnf"),
                           namedmarket::nameFile(namedmarket::shanghai()));
    StockNames names;
    EXPECT_EQ(names.of(dir.path() + QStringLiteral("/VIPDOC/sh/lday/sh600519.day")).initials, QStringLiteral("GZMT"));
    // The result is everything before vipdoc, with its trailing slash; a path without vipdoc gives
    // an empty string.
    EXPECT_EQ(marketFolderOf(QStringLiteral("/m/vipdoc/sh/lday/sh600519.day")), QStringLiteral("/m/"));
    EXPECT_EQ(marketFolderOf(QStringLiteral("/m/sh600519.day")), QString());
}

// One file of the cache folder, what happens to it, and which cells must survive.
struct DamageCase
{
    // Missing removes the file, Folder puts a directory of that name in its place so that opening
    // fails, and Bytes replaces the content with the row's bytes.
    enum class Damage { Missing, Folder, Bytes };

    const char *name;
    const char *file; // in hq_cache
    Damage damage;
    QByteArray bytes;
    // Shanghai alone, because the damaged name file is shm.tnf; Shenzhen names come from a file of
    // their own. The industry files serve both markets, so industryKept holds for the stocks of
    // both.
    bool nameKept; // of the Shanghai stocks
    bool industryKept;
};

// MarketFolder is already a test fixture, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class DamagedFiles : public MarketFolder, public ::testing::WithParamInterface<DamageCase>
{
};

// A damaged or unreadable file leaves its cells empty with one warning
// that names it, however many stocks ask; a missing one, none.
TEST_P(DamagedFiles, LeaveTheirCellsEmptyWithOneWarning)
{
    using Damage = DamageCase::Damage;
    const DamageCase &c = GetParam();
    namedmarket::addNames(dir.path());
    const QString path = cacheFile(c.file);
    // The good file must go first, since mkdir fails where a file of that name exists.
    QFile::remove(path);
    if (c.damage == Damage::Folder)
        QDir().mkdir(path);
    else if (c.damage == Damage::Bytes)
        namedmarket::writeFile(path, c.bytes);
    StockNames names;
    // Several stocks and one repeat, so that a warning given per lookup, not per file, would show
    // up as more than one.
    for (const char *stock : {"sh600000", "sz000001", "sh600519", "sh600000"}) {
        const StockInfo info = names.of(dayFile(stock));
        EXPECT_EQ(!info.name.isEmpty(), c.nameKept || QByteArray(stock).startsWith("sz")) << stock;
        EXPECT_EQ(!info.industry.isEmpty(), c.industryKept) << stock;
    }
    const QStringList warnings = names.warnings();
    // A folder without one of these files is normal, so nothing may be reported; the checks below
    // expect exactly one warning and must be skipped.
    if (c.damage == Damage::Missing) {
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        return;
    }
    ASSERT_EQ(warnings.size(), 1) << warnings.join(u'\n').toStdString();
    EXPECT_TRUE(warnings.first().contains(QDir::toNativeSeparators(path))) << warnings.first().toStdString();
}

using Damage = DamageCase::Damage;

// A damaged file is dropped whole, not just its bad record. The valid 600000 beside 60000A loses
// its name too, and the good first line before the unknown market 7 gives no industry. Cutting ten
// bytes off the end likewise leaves every Shanghai name empty.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFiles,
    ::testing::Values(
        DamageCase{"name file missing", "shm.tnf", Damage::Missing, {}, false, true},
        DamageCase{"name file cut in a record", "shm.tnf", Damage::Bytes,
                   namedmarket::nameFile(namedmarket::shanghai()).chopped(10), false, true},
        DamageCase{"name file shorter than its header", "shm.tnf", Damage::Bytes, QByteArray(20, '\0'), false, true},
        DamageCase{"name file with a letter in a code", "shm.tnf", Damage::Bytes,
                   namedmarket::nameFile({{"600000", "浦发银行", "PFYH"}, {"60000A", "x", "X"}}), false, true},
        DamageCase{"name file a folder", "shm.tnf", Damage::Folder, {}, false, true},
        DamageCase{"stocks industries missing", "tdxhy.cfg", Damage::Missing, {}, true, false},
        DamageCase{"stocks industries with a bad market", "tdxhy.cfg", Damage::Bytes,
                   "1|600000|T1001\n7|600519|T030501\n", true, false},
        DamageCase{"stocks industries with a short line", "tdxhy.cfg", Damage::Bytes, "1|600000\n", true, false},
        DamageCase{"stocks industries with a short code", "tdxhy.cfg", Damage::Bytes, "1|60000|T1001\n", true, false},
        DamageCase{"industry names missing", "tdxzs.cfg", Damage::Missing, {}, true, false},
        DamageCase{"industry names without a type", "tdxzs.cfg", Damage::Bytes, "bank|880471|x|1|1|T1001\n", true,
                   false},
        DamageCase{"industry names a folder", "tdxzs.cfg", Damage::Folder, {}, true, false}),
    rowName<DamageCase>);

} // namespace
