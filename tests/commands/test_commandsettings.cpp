// The backtest and scan commands read the horizon and the ex-rights folder
// of the trader's settings; an option given overrides its setting for that
// run only. Checked on a real day file (sh600000) whose events file lies
// in a folder of its own, away from the day file.
#include "frontdata.h"
#include "programrun.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>

namespace {

const QString kEventsFolder = QStringLiteral(EVENTS_MARKET_DATA "/xdxr");

// The closed predictions (reached + expired) of sh600000 by horizon, with
// and without its events: without them the days around an ex-rights gap
// are left out.
int closedPredictions(int horizon, bool events)
{
    static const QMap<QPair<int, bool>, int> kClosed = {
        {{1, false}, 117}, {{1, true}, 127}, {{5, true}, 191},
        {{10, false}, 193}, {{10, true}, 206}, {{20, true}, 222},
    };
    return kClosed.value({horizon, events}, -1);
}

// Settings and options name folders by these words: the events folder, a
// folder with no events in it, one that is gone.
QString withFolders(QString text, const TemporaryWorkDir &workDir)
{
    return text.replace(QStringLiteral("@EVENTS@"), kEventsFolder)
        .replace(QStringLiteral("@EMPTY@"), workDir.filePath(QStringLiteral("empty")))
        .replace(QStringLiteral("@GONE@"), workDir.filePath(QStringLiteral("gone")));
}

struct SettingCase
{
    const char *name;
    const char *settings; // the settings file; none when empty
    QStringList options;
    int horizon;
    bool events;
    const char *note; // on standard error; none when empty
};

const SettingCase kCases[] = {
    {"neither", "", {}, 10, false, ""},
    {"setting alone", "[account]\nhorizon=20\n[exRights]\nfolder=@EVENTS@\n", {}, 20, true, ""},
    {"option alone", "", {QStringLiteral("--horizon"), QStringLiteral("5"), QStringLiteral("--ex-rights"),
                          QStringLiteral("@EVENTS@")}, 5, true, ""},
    {"both the option wins", "[account]\nhorizon=20\n[exRights]\nfolder=@EMPTY@\n",
     {QStringLiteral("--horizon"), QStringLiteral("1"), QStringLiteral("--ex-rights"), QStringLiteral("@EVENTS@")}, 1,
     true, ""},
    {"an option folder without events wins over the setting", "[exRights]\nfolder=@EVENTS@\n",
     {QStringLiteral("--ex-rights"), QStringLiteral("@EMPTY@")}, 10, false, ""},
    {"a horizon setting beside an ex-rights option", "[account]\nhorizon=1\n",
     {QStringLiteral("--ex-rights"), QStringLiteral("@EVENTS@")}, 1, true, ""},
    {"a setting folder that has gone is told and passed by", "[exRights]\nfolder=@GONE@\n", {}, 10, false,
     "is gone"},
};

// The closed predictions a command printed, from its table or summary.
using ClosedOf = int (*)(const ProgramRun &run, const TemporaryWorkDir &workDir);

struct Command
{
    const char *name;
    QStringList arguments; // before the options
    ClosedOf closed;
};

int backtestClosed(const ProgramRun &run, const TemporaryWorkDir &)
{
    for (const QString &line : run.out) {
        const QStringList fields = line.simplified().split(u' ');
        // all, days, not worth, errors, inverted, predictions, unfilled, reached, expired, open
        if (fields.size() == 10 && fields[0] == QLatin1String("all"))
            return fields[7].toInt() + fields[8].toInt();
    }
    return -1;
}

int scanClosed(const ProgramRun &, const TemporaryWorkDir &workDir)
{
    QFile csv(workDir.filePath(QStringLiteral("scan.csv")));
    if (!csv.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = csv.readAll().split('\n');
    return lines.size() > 1 ? lines[1].split(',').value(12).toInt() : -1;
}

const Command kSettingCommands[] = {
    {"backtest", {QStringLiteral("backtest")}, backtestClosed},
    {"scan", {QStringLiteral("scan"), QStringLiteral("--no-cache"), QStringLiteral("--csv"), QStringLiteral("scan.csv")},
     scanClosed},
};

class CommandSettings : public ::testing::TestWithParam<std::tuple<Command, SettingCase>>
{
};

TEST_P(CommandSettings, OptionsOverrideTheSettingsForTheRun)
{
    const auto &[command, row] = GetParam();
    TemporaryWorkDir workDir;
    QDir().mkpath(workDir.filePath(QStringLiteral("empty")));
    ASSERT_TRUE(QFile::copy(kDayFile, workDir.filePath(QStringLiteral("sh600000.day"))));
    const QString settings = withFolders(QString::fromUtf8(row.settings), workDir);
    if (!settings.isEmpty())
        workDir.write(QStringLiteral("config/Project1/Project1.conf"), settings.toUtf8());
    QStringList arguments = command.arguments;
    for (const QString &option : row.options)
        arguments << withFolders(option, workDir);
    arguments << QStringLiteral("sh600000.day");
    const ProgramRun run = runProgram(arguments, workDir.filePath(QString()),
                                      {QStringLiteral("XDG_CONFIG_HOME=") + workDir.filePath(QStringLiteral("config")),
                                       QStringLiteral("XDG_CACHE_HOME=") + workDir.filePath(QStringLiteral("cache")),
                                       QStringLiteral("XDG_DATA_HOME=") + workDir.filePath(QStringLiteral("data"))});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(command.closed(run, workDir), closedPredictions(row.horizon, row.events));
    if (command.closed == backtestClosed) {
        const QString rows = row.horizon == 1 ? QStringLiteral("1 row") : QString::number(row.horizon) + QStringLiteral(" rows");
        EXPECT_TRUE(run.out.value(0).endsWith(QStringLiteral("orders valid for ") + rows + QStringLiteral(" after each prediction")))
            << run.out.value(0).toStdString();
    }
    if (*row.note)
        EXPECT_EQ(run.err.count(QString::fromUtf8(row.note)), 1) << run.err.toStdString();
    else
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    // The run read the settings and left them as they were.
    QFile file(workDir.filePath(QStringLiteral("config/Project1/Project1.conf")));
    EXPECT_EQ(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString(), settings);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<Command, SettingCase>> &info)
{
    std::string name = std::string(std::get<0>(info.param).name) + '_' + std::get<1>(info.param).name;
    for (char &ch : name) {
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(BacktestAndScan, CommandSettings,
                         ::testing::Combine(::testing::ValuesIn(kSettingCommands), ::testing::ValuesIn(kCases)),
                         caseName);

} // namespace
