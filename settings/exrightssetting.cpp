/*
 * Looks the stored ex-rights path up on disk at each call, so a vanished one counts as unset while
 * the preferences keep it.
 */
#include "exrightssetting.h"

#include <QFileInfo>

namespace exrightssetting {

QString folder(const Preferences &preferences)
{
    const QString &folder = preferences.exRightsFolder;
    const QFileInfo named(folder);
    return !folder.isEmpty() && (named.isDir() || named.isFile()) ? folder : QString();
}

events::Location location(const Preferences &preferences, const QStringList &marketFolders)
{
    return {folder(preferences), marketFolders};
}

} // namespace exrightssetting
