// The trader's preferences as a command reads them before its options
// override them; a settings file that cannot be read or is damaged is
// reported on standard error, once per run, and the defaults are used.
#pragma once

#include "settings/preferences.h"

namespace commandsettings {

Preferences read();

} // namespace commandsettings
