/*
 * Reads the trader's stored preferences for a command and prints what is wrong with them on
 * standard error. The other two functions get the preferences through read(), which opens the
 * settings file afresh at each call but prints a problem only the first time in a run.
 */
#include "commandsettings.h"

#include "terminaltext.h"

#include "settings/exrightssetting.h"
#include "settings/settingsfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

namespace commandsettings {

namespace {

struct CommandSettings
{
    Q_DECLARE_TR_FUNCTIONS(CommandSettings)
};

} // namespace

Preferences read()
{
    static bool reported = false;
    QSettings file = settingsfile::open();
    QString problem;
    Preferences preferences = preferences::read(file, problem);
    if (!problem.isEmpty() && !reported) {
        terminaltext::printError(problem + u'\n');
        reported = true;
    }
    return preferences;
}

bool readHorizon(const QCommandLineParser &parser, const QString &option, int &horizon)
{
    if (!parser.isSet(option)) {
        horizon = read().account.horizon;
        return true;
    }
    // toInt clears ok for text such as 5.5 or an empty value; 0 parses but fails the range check.
    // horizon is overwritten either way, so use it only after true.
    bool ok = false;
    horizon = parser.value(option).toInt(&ok);
    return ok && horizon >= 1;
}

QString exRightsFolder()
{
    const Preferences preferences = read();
    QString folder = exrightssetting::folder(preferences);
    if (folder.isEmpty() && !preferences.exRightsFolder.isEmpty())
        terminaltext::printError(CommandSettings::tr("The ex-rights folder of the settings, %1, is gone; the events are "
                                                     "looked for beside vipdoc or inside the folders named.\n")
                                     .arg(QDir::toNativeSeparators(preferences.exRightsFolder)));
    return folder;
}

} // namespace commandsettings
