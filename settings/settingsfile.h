// The one settings file of the program, Project1.conf in Project1 under the
// user's configuration folder ($XDG_CONFIG_HOME, else ~/.config): the
// preferences, the remembered folders and the recent places.
#pragma once

#include "preferences.h"

#include <QSettings>

namespace settingsfile {

// The file, for reading and writing.
QSettings open();
QString path();
// The preferences in it, defaults for what is missing or wrong: the main
// window tells of a damaged file once, not every window reading it.
Preferences readPreferences();

} // namespace settingsfile
