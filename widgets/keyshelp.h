// A window's Keys help, made from its menus: each item that has a key, the
// key beside the item's words, in the menus' order; then the keys of the
// window's controls, which no item has.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace keyshelp {

// controlKeys: lines "KEY\twhat it does".
QString text(const QWidget &window, const QStringList &controlKeys);
// The help in a box over the window.
void show(QWidget &window, const QStringList &controlKeys);
// An item's words as the help shows them: no letter mark, no "…".
QString itemWords(const QString &text);

} // namespace keyshelp
