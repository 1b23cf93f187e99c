/*
 * Names the settings file in one place, so its readers and writers open the same one.
 */
#include "settingsfile.h"

namespace settingsfile {

// QSettings cannot be copied or moved, so the return has to build the object directly in the
// caller's variable.
QSettings open()
{
    return QSettings(QStringLiteral("Project1"), QStringLiteral("Project1"));
}

QString path()
{
    return open().fileName();
}

Preferences readPreferences()
{
    QSettings file = open();
    QString problem;
    return preferences::read(file, problem);
}

} // namespace settingsfile
