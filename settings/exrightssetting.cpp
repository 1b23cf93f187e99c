#include "exrightssetting.h"

#include <QFileInfo>

namespace exrightssetting {

QString folder(const Preferences &preferences)
{
    const QString &folder = preferences.exRightsFolder;
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

events::Location location(const Preferences &preferences, const QStringList &marketFolders)
{
    return {folder(preferences), marketFolders};
}

} // namespace exrightssetting
