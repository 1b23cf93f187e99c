// The next trading day's orders as the user reads them: the cells of each
// order under their headings, and the report's last section, "Orders for
// the next trading day", as aligned text. Labels in the user's language.
#pragma once

#include "nextdayorders.h"

#include <QStringList>

QStringList nextDayOrderHeadings();
// Blank where a column does not apply, as in the CSV.
QStringList nextDayOrderCells(const NextDayOrder &order);
// Numbers are the cells that line up on the right.
bool isNumberColumn(qsizetype column);
// The heading, then the orders or a line saying there are none.
QString nextDayOrdersText(const std::vector<NextDayOrder> &orders);
