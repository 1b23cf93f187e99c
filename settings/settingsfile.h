// The one settings file of the program, Project1.conf in Project1 under the
// user's configuration folder ($XDG_CONFIG_HOME, else ~/.config): the
// preferences, the remembered folders and the recent places.
#pragma once

#include <QSettings>

namespace settingsfile {

// The file, for reading and writing.
QSettings open();
QString path();

} // namespace settingsfile
