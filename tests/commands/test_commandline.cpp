// The command line as a user runs it: the real program, no display.
#include "mainwindow/Unit1.h"
#include "commands/commandline.h"
#include "analysis/datetext.h"
#include "bars/barfiles.h"
#include "programrun.h"
#include "recordingboxes.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

const QString kTtrcPrediction = QStringLiteral("预测\t%1\t模式:1\t600006\t买点\t4.47\t卖点\t4.63\t震幅\t3.58\t差价\t0.16");

class CommandLineTest : public ::testing::Test
{
protected:
    // Sets up one file for each kind of answer: 300 rows that give a prediction, 61 that are not
    // worth doing, and 19, which is below the 60 rows needed.
    CommandLineTest()
    {
        copyData(QStringLiteral("ttrc-1985.csv"), QStringLiteral("SH600006.csv"), 300);
        copyData(QStringLiteral("ttrc-1985.csv"), QStringLiteral("ttrc-61.csv"), 61);
        writeFile(QStringLiteral("short.csv"), barfiles::csvFile(19));
    }

    // The header and the first rows of a data file.
    void copyData(const QString &from, const QString &to, int rows) const
    {
        QFile in(QStringLiteral(BARS_TEST_DATA "/") + from);
        // A failed ASSERT leaves only this function; the constructor goes on with the next file.
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QByteArray bytes;
        // Counts from 0 to rows inclusive, so the header comes on top: 300 rows are 301 lines.
        for (int i = 0; i <= rows; ++i)
            bytes += in.readLine();
        writeFile(to, bytes);
    }
    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(workDir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray fileBytes(const QString &name)
    {
        QFile file(name);
        // The marker tells a missing file from an empty one, which would otherwise both read as no
        // bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // An empty directory means the current one, looked up at the time of the call.
    ProgramRun run(const QStringList &arguments, const QString &directory = QString()) const
    {
        return runProgram(arguments, directory.isEmpty() ? QDir::currentPath() : directory);
    }

    TemporaryWorkDir workDir;
};

TEST_F(CommandLineTest, PrintsOneLinePerFileInTheOrderGiven)
{
    const ProgramRun result = run({QStringLiteral("analyse"), QStringLiteral("ttrc-61.csv"), QStringLiteral("SH600006.csv")});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    // Both files come from the same data, so the code shown follows the file name: SH600006 gives
    // 600006, while ttrc-61 stays as it is.
    EXPECT_EQ(result.out, QStringList({QStringLiteral("ttrc-61\t不值得做"), kTtrcPrediction.arg(dateText())}));
    EXPECT_TRUE(result.err.isEmpty());
}

TEST_F(CommandLineTest, AFileThatCannotBeReadGivesItsErrorAndStatusOne)
{
    const ProgramRun result = run({QStringLiteral("analyse"), QStringLiteral("short.csv"), QStringLiteral("SH600006.csv")});
    const QString error = QStringLiteral("\"short.csv\", line 20: 19 rows of daily bars, at least 60 are needed");
    EXPECT_EQ(result.status, 1);
    // Standard output keeps a line for the failed file, led by its code, and the next file is
    // still analysed; standard error has the message alone.
    EXPECT_EQ(result.out, QStringList({QStringLiteral("short\t") + error, kTtrcPrediction.arg(dateText())}));
    EXPECT_EQ(result.err, error + u'\n');
}

TEST_F(CommandLineTest, AnExportThatFailsAfterItsFirstLineIsReportedUnderItsOwnCode)
{
    QByteArray bytes = barfiles::exportHead();
    for (int i = 0; i < 10; ++i)
        bytes += barfiles::exportRow(i);
    writeFile(QStringLiteral("SZ000001.txt"), bytes + barfiles::exportRow(10, "x.10"));
    const ProgramRun result = run({QStringLiteral("analyse"), QStringLiteral("SZ000001.txt"), QStringLiteral("SH600006.csv")});
    const QString error = QStringLiteral("\"SZ000001.txt\", line 13: the open field is not a number: \"x.10\"");
    EXPECT_EQ(result.status, 1);
    // The export's own text carries the code 600006, and it wins over the SZ000001 of the file
    // name once the head has been read.
    EXPECT_EQ(result.out, QStringList({QStringLiteral("600006\t") + error, kTtrcPrediction.arg(dateText())}));
    EXPECT_EQ(result.err, error + u'\n');
}

TEST_F(CommandLineTest, AFolderStandsForItsPriceFilesSortedByName)
{
    QDir().mkdir(QStringLiteral("list"));
    for (const char *name : {"SH600006.csv", "ttrc-61.csv"})
        QFile::copy(QString::fromLatin1(name), QStringLiteral("list/") + QString::fromLatin1(name));
    // The folder stands for its price files only, so this one must leave no line in the output.
    writeFile(QStringLiteral("list/notes.md"), "not a price file");
    const ProgramRun result = run({QStringLiteral("analyse"), QStringLiteral("list")});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QStringList({kTtrcPrediction.arg(dateText()), QStringLiteral("ttrc-61\t不值得做")}));
}

TEST_F(CommandLineTest, FoldersWithoutPriceFilesAreStatusOneWithAMessage)
{
    QDir().mkdir(QStringLiteral("empty"));
    writeFile(QStringLiteral("empty/notes.md"), "not a price file");
    for (const char *command : {"analyse", "backtest"}) {
        const ProgramRun result = run({QString::fromLatin1(command), QStringLiteral("empty")});
        // Status 1, not 2: the command was well formed but found nothing to work on.
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_TRUE(result.out.isEmpty()) << command;
        EXPECT_EQ(result.err, QStringLiteral("No price file (*.csv, *.txt, *.day) in empty.\n")) << command;
    }
}

TEST_F(CommandLineTest, TracePrintsTheTraceLinesBeforeEachResult)
{
    const ProgramRun result = run({QStringLiteral("analyse"), QStringLiteral("--trace"), QStringLiteral("SH600006.csv")});
    // Ten trace lines, then the prediction at index 10.
    ASSERT_EQ(result.out.size(), 11);
    EXPECT_TRUE(result.out[0].startsWith(QStringLiteral("mmsss0:")));
    EXPECT_TRUE(result.out[7].startsWith(QStringLiteral("区间:")));
    EXPECT_EQ(result.out[10], kTtrcPrediction.arg(dateText()));
}

struct Usage
{
    const char *name;
    QStringList arguments;
    int status;
    const char *outStart; // of standard output, or of standard error when the status is 2
};

void PrintTo(const Usage &usage, std::ostream *os)
{
    *os << usage.name;
}

class Usages : public CommandLineTest, public testing::WithParamInterface<Usage>
{
};

TEST_P(Usages, AnswerWithoutADisplay)
{
    const ProgramRun result = run(GetParam().arguments);
    EXPECT_EQ(result.status, GetParam().status);
    const QString text = GetParam().status == 2 ? result.err : result.out.join(u'\n');
    EXPECT_TRUE(text.startsWith(QString::fromUtf8(GetParam().outStart))) << text.toStdString();
}

// The names go to gtest unchanged through the lambda, so each must be unique and made of letters,
// digits and underscores. The last row shows that an unknown option is told even beside --help.
INSTANTIATE_TEST_SUITE_P(
    Arguments, Usages,
    testing::Values(Usage{"no_file", {QStringLiteral("analyse")}, 2, "No price file named."},
                    Usage{"unknown_option", {QStringLiteral("analyse"), QStringLiteral("--fast"), QStringLiteral("a.csv")},
                          2, "Unknown option 'fast'."},
                    Usage{"analyse_help", {QStringLiteral("analyse"), QStringLiteral("--help")}, 0, "Usage: "},
                    Usage{"analyse_version", {QStringLiteral("analyse"), QStringLiteral("--version")}, 0, "Project1 "},
                    Usage{"window_help", {QStringLiteral("--help")}, 0, "Usage: "},
                    Usage{"window_version", {QStringLiteral("-v")}, 0, "Project1 "},
                    Usage{"window_bad_option", {QStringLiteral("--help"), QStringLiteral("--fast")}, 2,
                          "Unknown option 'fast'."}),
    [](const auto &info) { return std::string(info.param.name); });

// The same lines saved by the window from its display log and by the
// command line: the same bytes.
TEST_F(CommandLineTest, SaveAppendsWhatASaveInTheWindowWouldAppend)
{
    const QByteArray old = "old history\r\n";
    // The command runs inside cli and the form saves in the work folder, so each appends to a
    // log.txt of its own; both start from the same old bytes.
    QDir().mkdir(QStringLiteral("cli"));
    writeFile(QStringLiteral("cli/log.txt"), old);
    writeFile(QStringLiteral("log.txt"), old);
    const ProgramRun result = run({QStringLiteral("analyse"), QStringLiteral("--trace"), QStringLiteral("--save"),
                            QStringLiteral("../SH600006.csv"), QStringLiteral("../ttrc-61.csv"),
                            QStringLiteral("../SH600006.csv")},
                           workDir.filePath(QStringLiteral("cli")));
    ASSERT_EQ(result.status, 0);

    RecordingBoxes boxes;
    TForm1 form;
    form.traceflag = 1;
    // Replays the printed lines into the form: predictions through mylog2, trace lines through
    // mylog, and lines not worth doing left out. The command must leave those out of its log too,
    // or the bytes differ.
    for (const QString &line : result.out) {
        if (line.startsWith(QStringLiteral("预测")))
            form.mylog2(line);
        else if (!line.endsWith(QStringLiteral("不值得做")))
            form.mylog(line);
    }
    form.save();
    EXPECT_EQ(fileBytes(QStringLiteral("cli/log.txt")), fileBytes(QStringLiteral("log.txt")));
    // Also shows that the log exists and that the old history was kept, as two missing files would
    // compare equal above.
    EXPECT_TRUE(fileBytes(QStringLiteral("log.txt")).startsWith(old + "------------------\r\nmmsss0:"));
}

TEST_F(CommandLineTest, SaveFollowsTheWindowRuleAndCreatesNoHistory)
{
    // No log.txt is set up here, and saving must not create one; it only appends to a history that
    // exists.
    const ProgramRun result = run({QStringLiteral("analyse"), QStringLiteral("--save"), QStringLiteral("SH600006.csv")});
    EXPECT_EQ(result.status, 0);
    EXPECT_FALSE(QFile::exists(QStringLiteral("log.txt")));
}

struct WindowArguments
{
    const char *name;
    QStringList arguments; // after the program's name
    bool valid;
    // The expected file, compared only when valid is true.
    const char *file;
};

void PrintTo(const WindowArguments &arguments, std::ostream *os)
{
    *os << arguments.name;
}

class WindowArgumentsTest : public testing::TestWithParam<WindowArguments>
{
};

TEST_P(WindowArgumentsTest, NameAtMostOnePriceFile)
{
    // A value no row expects, so the row without arguments passes only if the function itself
    // clears the string.
    QString file = QStringLiteral("unchanged");
    // The list starts with the program's name, as a full command line does.
    EXPECT_EQ(commandline::windowArguments(QStringList{QStringLiteral("Project1")} + GetParam().arguments, file),
              GetParam().valid);
    if (GetParam().valid) {
        EXPECT_EQ(file, QString::fromUtf8(GetParam().file));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Window, WindowArgumentsTest,
    testing::Values(WindowArguments{"none", {}, true, ""},
                    WindowArguments{"one_file", {QStringLiteral("SH600006.csv")}, true, "SH600006.csv"},
                    WindowArguments{"two_files", {QStringLiteral("a.csv"), QStringLiteral("b.csv")}, false, ""},
                    WindowArguments{"unknown_option", {QStringLiteral("--fast")}, false, ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
