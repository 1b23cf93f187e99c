// The language the command line speaks: Chinese under a Chinese locale,
// English otherwise or when asked for; the files it writes are the same
// bytes in every language.
#include "frontdata.h"
#include "platform/textwidth.h"
#include "programrun.h"
#include "rowname.h"
#include "startup/uilanguage.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

namespace {

// Adds no settings to the environment, and the rows using it expect English.
const QStringList kEnglish = {};

struct SpeakingCase
{
    const char *name;
    // Environment settings in the form NAME=value, handed to runProgram for this run.
    QStringList locale;
    QStringList arguments;
    // Only one stream is named in each row, and a part of it is enough, so wording elsewhere in
    // the output can change without breaking the row.
    const char *standardOutput; // a part of it, or nullptr
    const char *standardError;  // a part of it, or nullptr
};

void PrintTo(const SpeakingCase &c, std::ostream *os)
{
    *os << c.name;
}

// The later rows fix which variable wins. LANGUAGE beats LC_ALL, so zh_CN with LANGUAGE=en speaks
// English, and in a list such as zh_CN:en the first entry counts. An empty LC_ALL is treated as
// unset, which leaves the decision to LANG. The README rows name a file that can be read but has
// no header row, so the error comes from the price reader.
const SpeakingCase kSpeakingCases[] = {
    {"help in Chinese", kChinese, {"backtest", "--help"}, "行情文件或存放行情文件的文件夹。", nullptr},
    {"help in English", kEnglish, {"backtest", "--help"}, "Price files or folders of them.", nullptr},
    {"window help in Chinese", kChinese, {"--help"}, "由 5 日与 60 日均价给出波段交易的买入点与卖出点。", nullptr},
    {"usage error in Chinese", kChinese, {"backtest", "--horizon", "0", kPriceFile}, nullptr,
     "--horizon 需要从 1 起的整数行数，而不是“0”。"},
    {"usage error in English", kEnglish, {"backtest", "--horizon", "0", kPriceFile}, nullptr,
     "--horizon needs a whole number of rows from 1 on, not \"0\"."},
    {"price file error in Chinese", kChinese, {"backtest", BARS_TEST_DATA "/../../../README.md"}, nullptr,
     "第 1 行：不是行情文件：没有列名表头行"},
    {"price file error in English", kEnglish, {"backtest", BARS_TEST_DATA "/../../../README.md"}, nullptr,
     "line 1: not a price file: no header row naming the columns"},
    {"summary headings in Chinese", kChinese, {"backtest", kPriceFile}, "成功率", nullptr},
    {"summary headings in English", kEnglish, {"backtest", kPriceFile}, "success", nullptr},
    {"account report in Chinese", kChinese, {"simulate", kPriceFile}, "最大回撤", nullptr},
    {"LANGUAGE asks for English", {"LC_ALL=zh_CN.UTF-8", "LANGUAGE=en"}, {"backtest", kPriceFile}, "success", nullptr},
    {"LANGUAGE asks for Chinese", {"LANGUAGE=zh_CN:en"}, {"backtest", kPriceFile}, "成功率", nullptr},
    {"LANG alone is Chinese", {"LC_ALL=", "LANG=zh_CN.UTF-8"}, {"backtest", kPriceFile}, "成功率", nullptr},
    {"a language without translation is English", {"LC_ALL=de_DE.UTF-8"}, {"backtest", kPriceFile}, "success",
     nullptr},
};

class CommandLineLanguage : public ::testing::TestWithParam<SpeakingCase>
{
};

TEST_P(CommandLineLanguage, SpeaksTheLanguageOfTheLocale)
{
    const SpeakingCase &c = GetParam();
    // The exit status is not compared, because the table mixes successful runs with usage and file
    // errors.
    const ProgramRun result = runProgram(c.arguments, QDir::currentPath(), c.locale);
    const QString out = result.out.join(u'\n');
    // The guard matters: a null pointer would turn into an empty string, which every text
    // contains, and the check would pass without testing anything.
    if (c.standardOutput) {
        EXPECT_TRUE(out.contains(QString::fromUtf8(c.standardOutput))) << out.toStdString();
    }
    if (c.standardError) {
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.standardError))) << result.err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Language, CommandLineLanguage, ::testing::ValuesIn(kSpeakingCases), rowName<SpeakingCase>);

QByteArray contentOf(const QString &fileName)
{
    QFile file(fileName);
    // A failed open does not stop the test; the empty result is then caught by the isEmpty check
    // of the caller.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return file.readAll();
}

// CSV headers and cells are a machine format: no language changes them.
TEST(Language, CsvFilesAreTheSameBytesInChineseAndEnglish)
{
    TemporaryWorkDir workDir;
    const QStringList outputs = {QStringLiteral("backtest.csv"), QStringLiteral("trades.csv"),
                                 QStringLiteral("equity.csv")};
    QList<QByteArray> written[2];
    // Both passes write the same file names into the same directory, so the second overwrites the
    // first. The bytes are therefore read at the end of each pass, in the order of outputs, so
    // that index i means the same file in both lists.
    for (int language = 0; language < 2; ++language) {
        const QStringList locale = language == 0 ? kEnglish : kChinese;
        const QString dir = workDir.filePath(QString());
        EXPECT_EQ(runProgram({QStringLiteral("backtest"), QStringLiteral("--trades"), outputs[0], kPriceFile}, dir, locale)
                      .status,
                  0);
        EXPECT_EQ(runProgram({QStringLiteral("simulate"), QStringLiteral("--trades"), outputs[1],
                              QStringLiteral("--equity"), outputs[2], kPriceFile},
                             dir, locale)
                      .status,
                  0);
        for (const QString &output : outputs)
            written[language] << contentOf(workDir.filePath(output));
    }
    for (int i = 0; i < outputs.size(); ++i) {
        // Without this, two empty or unreadable files would compare equal and the test would pass.
        EXPECT_FALSE(written[0][i].isEmpty()) << outputs[i].toStdString();
        EXPECT_EQ(written[0][i], written[1][i]) << outputs[i].toStdString();
    }
}

// Chinese headings are two columns a character: the figures still line up
// under them in a terminal.
TEST(Language, ChineseSummaryColumnsLineUp)
{
    const ProgramRun result = runProgram({QStringLiteral("backtest"), kPriceFile}, QDir::currentPath(), kChinese);
    ASSERT_EQ(result.status, 0);
    // indexOf with a regular expression matches whole lines, so this finds the heading row that
    // starts with spaces followed by 天数, not a sentence that mentions the word.
    const qsizetype heading = result.out.indexOf(QRegularExpression(QStringLiteral(" +天数 .*")));
    // Has to stop the test, since -1 would be used as an index below.
    ASSERT_GE(heading, 0) << result.out.join(u'\n').toStdString();
    const qsizetype width = textwidth::columns(result.out[heading]);
    // The table of counts ends where the rates begin: at a line with a percent sign, or at the
    // indented heading above them. Rows of counts start with their label and so pass both
    // conditions.
    for (qsizetype row = heading + 1; row < result.out.size() && !result.out[row].contains(u'%'); ++row) {
        if (result.out[row].startsWith(QStringLiteral("  ")))
            break; // the rates' heading
        // Compares terminal columns, not characters: 全部 is two characters but four columns wide,
        // so rows with equal string lengths could still be out of line.
        EXPECT_EQ(textwidth::columns(result.out[row]), width) << result.out[row].toStdString();
    }
    // Also proves that the loop had a row to look at, since it would pass silently on none. The
    // figures are those of the English summary, and contains on a list compares the whole line, so
    // the spacing is fixed too.
    EXPECT_TRUE(result.out.contains(QStringLiteral("全部     241       114     0           0   127      23    66    28      10")))
        << result.out.join(u'\n').toStdString();
}

struct ChoiceCase
{
    const char *name;
    // In order of preference, as language tags; the position decides, not only the presence.
    QStringList uiLanguages;
    QLocale::Language spoken;
};

void PrintTo(const ChoiceCase &c, std::ostream *os)
{
    *os << c.name;
}

// English counts as a translated language and ends the search, so en-US before zh-CN gives
// English. German has no translation and is passed over, so de-DE before zh-CN gives Chinese. When
// nothing matches, including the C locale and an empty list, the answer is English.
const ChoiceCase kChoiceCases[] = {
    {"Simplified Chinese", {"zh-CN"}, QLocale::Chinese},
    {"Chinese with its script", {"zh-Hans-CN"}, QLocale::Chinese},
    {"English before Chinese", {"en-US", "zh-CN"}, QLocale::English},
    {"Chinese after an untranslated language", {"de-DE", "zh-CN"}, QLocale::Chinese},
    {"only untranslated languages", {"de-DE", "fr-FR"}, QLocale::English},
    {"the C locale", {"C"}, QLocale::English},
    {"nothing", {}, QLocale::English},
};

class LanguageChoice : public ::testing::TestWithParam<ChoiceCase>
{
};

TEST_P(LanguageChoice, FirstTranslatedLanguageElseEnglish)
{
    // Calls the choice directly, without running the program. Only the language is compared, so
    // the territory or script of the returned locale is left open.
    EXPECT_EQ(uilanguage::chosen(GetParam().uiLanguages).language(), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(Language, LanguageChoice, ::testing::ValuesIn(kChoiceCases), rowName<ChoiceCase>);

} // namespace
