// What the scorecard's window tests share: a prediction line as the
// history file holds it, and a window's control found by accessible name.
#pragma once

#include "platform/ansicodec.h"

#include <QByteArray>
#include <QString>
#include <QWidget>

inline QByteArray predictionLine(const char *date, const char *code, const char *buy, const char *sell)
{
    return ansicodec::encode(QStringLiteral("预测\t%1\t模式:1\t%2\t买点\t%3\t卖点\t%4\t震幅\t4.65\t差价\t0.8")
                                 .arg(QString::fromLatin1(date), QString::fromLatin1(code), QString::fromLatin1(buy),
                                      QString::fromLatin1(sell)))
           + "\r\n";
}

template <typename Widget>
Widget *named(const QWidget &window, const QString &name)
{
    for (Widget *widget : window.findChildren<Widget *>()) {
        if (widget->accessibleName() == name)
            return widget;
    }
    return nullptr;
}
