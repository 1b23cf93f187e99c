// The trader's preferences as a command reads them before its options
// override them; a settings file that cannot be read or is damaged is
// reported on standard error, once per run, and the defaults are used.
#pragma once

#include "settings/preferences.h"

class QCommandLineParser;

namespace commandsettings {

Preferences read();
// The horizon of the preferences, or the option's when it is given; false
// when that is no whole number of rows from 1 on.
bool readHorizon(const QCommandLineParser &parser, const QString &option, int &horizon);
// The ex-rights folder of the preferences; one that has gone is reported
// once and none is used.
QString exRightsFolder();

} // namespace commandsettings
