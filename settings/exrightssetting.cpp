#include "exrightssetting.h"

#include <QFileInfo>

namespace exrightssetting {

QString folder(const Preferences &preferences)
{
    const QString &folder = preferences.exRightsFolder;
    const QFileInfo named(folder);
    return !folder.isEmpty() && (named.isDir() || named.isFile()) ? folder : QString();
}

void use(const Preferences &preferences, const QStringList &marketFolders)
{
    events::setLocation({folder(preferences), marketFolders});
}

void use(const Preferences &preferences)
{
    use(preferences, events::location().marketFolders);
}

} // namespace exrightssetting
