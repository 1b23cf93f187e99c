/*
 * Builds the help by walking the window's menu bars depth first: one line for each item with a
 * shortcut, then the control keys, shown in a modal box.
 */
#include "keyshelp.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>

namespace keyshelp {

namespace {

struct KeysHelp
{
    // Free functions have no tr() of their own; this supplies one with the context KeysHelp.
    Q_DECLARE_TR_FUNCTIONS(KeysHelp)
};

void addItems(const QList<QAction *> &actions, QStringList &lines)
{
    for (const QAction *action : actions) {
        if (const QMenu *menu = action->menu())
            addItems(menu->actions(), lines);
        else if (!action->shortcut().isEmpty())
            lines << action->shortcut().toString(QKeySequence::NativeText) + u'\t' + itemWords(action->text());
    }
}

} // namespace

QString itemWords(const QString &text)
{
    // Chinese items carry their letter after the words: "打开(&O)".
    static const QRegularExpression trailingLetter(QStringLiteral("\\(&[^&]\\)"));
    QString words = text;
    // Must come before the loop, which would drop only the "&" and leave "(O)" behind.
    words.remove(trailingLetter);
    QString plain;
    for (qsizetype i = 0; i < words.size(); ++i) {
        // The character after "&" is copied unexamined, so "A && B" gives "A & B"; a lone "&" at
        // the end stays.
        if (words[i] == u'&' && i + 1 < words.size())
            ++i; // "&&" is a "&"
        plain += words[i];
    }
    if (plain.endsWith(u'…'))
        plain.chop(1);
    return plain.trimmed();
}

QString text(const QWidget &window, const QStringList &controlKeys)
{
    QStringList lines;
    // The window's own menus, not those of windows it holds.
    for (const QMenuBar *bar : window.findChildren<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly))
        addItems(bar->actions(), lines);
    return (lines + controlKeys).join(u'\n');
}

void show(QWidget &window, const QStringList &controlKeys)
{
    QMessageBox::information(&window, KeysHelp::tr("Keys"), text(window, controlKeys));
}

} // namespace keyshelp
