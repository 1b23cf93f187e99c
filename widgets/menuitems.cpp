/*
 * Creates menu actions that run a command; addShowingKey calls add, then narrows the shortcut's
 * reach.
 */
#include "menuitems.h"

#include <QAction>
#include <QMenu>

namespace menuitems {

QAction *add(QMenu *menu, const char *name, const QString &text, const QKeySequence &key, QObject *context,
             const std::function<void()> &command)
{
    QAction *action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(key);
    // The connection ends with context; the check is there because calling an empty std::function
    // throws.
    QObject::connect(action, &QAction::triggered, context, [command] {
        if (command)
            command();
    });
    return action;
}

QAction *addShowingKey(QMenu *menu, const char *name, const QString &text, const QKeySequence &key, QObject *context,
                       const std::function<void()> &command)
{
    QAction *action = add(menu, name, text, key, context, command);
    // The default window context would make the item compete with the window's own binding.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

} // namespace menuitems
