#include "windowroles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Only the most derived class of a top-level window that derives straight
// from QWidget: menus, dialogs and main windows keep Qt's own interfaces.
QAccessibleInterface *windowInterface(const QString &className, QObject *object)
{
    if (object == nullptr || !object->isWidgetType())
        return nullptr;
    const QMetaObject *meta = object->metaObject();
    if (className != QLatin1StringView(meta->className()) || meta->superClass() != &QWidget::staticMetaObject)
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->windowType() != Qt::Window)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

namespace windowroles {

void install()
{
    QAccessible::installFactory(windowInterface);
}

} // namespace windowroles
