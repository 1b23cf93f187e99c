// Menu items as the program's windows make them: named for tests, each with
// its key beside it.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;

namespace menuitems {

// An item whose key is its own.
QAction *add(QMenu *menu, const char *name, const QString &text, const QKeySequence &key, QObject *context,
             const std::function<void()> &command);
// An item for a key the window has always had: the item shows it, and only
// an open menu takes it, so the window's own binding stays the one it fires.
QAction *addShowingKey(QMenu *menu, const char *name, const QString &text, const QKeySequence &key, QObject *context,
                       const std::function<void()> &command);

} // namespace menuitems
