// What a window's Help → Keys shows: the box's text, read while it is open
// and closed again, and the menu items whose keys it must list.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

inline QString keysHelpShown(QWidget &window)
{
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QAction *keys = window.findChild<QAction *>(QStringLiteral("Keys"));
    if (keys == nullptr) {
        ADD_FAILURE() << "no Keys item";
        return QString();
    }
    keys->trigger();
    return shown;
}

inline void addItemsWithKeys(const QList<QAction *> &actions, QList<QAction *> &items)
{
    for (QAction *action : actions) {
        if (QMenu *menu = action->menu())
            addItemsWithKeys(menu->actions(), items);
        else if (!action->shortcut().isEmpty())
            items << action;
    }
}

inline QList<QAction *> itemsWithKeys(const QWidget &window)
{
    QList<QAction *> items;
    for (const QMenuBar *bar : window.findChildren<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly))
        addItemsWithKeys(bar->actions(), items);
    return items;
}

// Each item's key starts a line of the help that names the item.
inline void expectEveryKeyListed(QWidget &window, int atLeast)
{
    const QStringList lines = keysHelpShown(window).split(u'\n');
    const QList<QAction *> items = itemsWithKeys(window);
    EXPECT_GE(items.size(), atLeast);
    for (const QAction *item : items) {
        const QString key = item->shortcut().toString(QKeySequence::NativeText);
        QString words = item->text();
        words.remove(u'&').remove(u'…');
        EXPECT_TRUE(lines.contains(key + u'\t' + words.trimmed()))
            << key.toStdString() << " " << words.toStdString() << "\n" << lines.join(u'\n').toStdString();
    }
}
