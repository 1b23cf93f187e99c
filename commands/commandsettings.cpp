#include "commandsettings.h"

#include "terminaltext.h"

#include "settings/settingsfile.h"

namespace commandsettings {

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

} // namespace commandsettings
