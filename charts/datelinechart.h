// Lines over dates, as the account's and the portfolio's charts draw them:
// each day's value at the start of its day, a date axis beneath, values on
// the left, the legend on top.
#pragma once

#include "account/money.h"

#include <QChart>
#include <QColor>
#include <QDate>
#include <QLineSeries>

qreal chartTime(const QDate &date);
// Plotted only: the figures themselves stay exact.
qreal chartYuan(Money amount);
QLineSeries *dateLine(const QString &name, const QColor &colour);
// The lines in the order given; valueFormat as QValueAxis takes it.
QChart *dateLineChart(const QList<QLineSeries *> &lines, const QString &valueFormat);
