/*
 * Sets the accessible names, descriptions, buddies and shortcuts on the controls it is given.
 */
#include "accessibility.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace accessibility {

void nameFields(std::initializer_list<Field> fields)
{
    for (const Field &f : fields) {
        f.caption->setBuddy(f.field);
        f.field->setAccessibleName(f.name);
        f.field->setAccessibleDescription(f.description);
    }
}

void describeCommands(std::initializer_list<Command> commands)
{
    for (const Command &c : commands) {
        // Qt::Key_A becomes Alt+A. Must follow the button's last setText(), which replaces the
        // shortcut.
        c.button->setShortcut(QKeySequence(Qt::ALT | c.altKey));
        c.button->setAccessibleName(c.button->text());
        c.button->setAccessibleDescription(c.description);
    }
}

void announcePoint(QLabel &point, const QString &name)
{
    // Copies the current text, so call it again when the value changes.
    point.setAccessibleName(name + u' ' + point.text());
}

void nameDisplayLog(QPlainTextEdit &memo)
{
    memo.setAccessibleName(QStringLiteral("显示记录"));
    memo.setAccessibleDescription(QStringLiteral("分析写入的预测行和查看的历史预测；也可以输入"));
}

} // namespace accessibility
