// The ex-rights folder of the preferences (or a gbbq file) as the place the
// events of day files are read from, where no --ex-rights names another. A
// folder or file gone since it was chosen counts as none: the events are
// then looked for in xdxr/ or T0002/hq_cache/gbbq beside vipdoc/ or in xdxr/
// inside the market folder, as without the setting.
#pragma once

#include "preferences.h"

#include "events/eventslocation.h"

#include <QStringList>

namespace exrightssetting {

// The folder or file, or empty when none is set or it is gone.
QString folder(const Preferences &preferences);
// Where a window's day files have their events: in the folder, else in
// xdxr/ beside vipdoc/ or inside the market folders given.
events::Location location(const Preferences &preferences, const QStringList &marketFolders);

} // namespace exrightssetting
