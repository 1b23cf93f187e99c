// The next trading day's orders as CSV, written as the portfolio's other
// files are (RFC 4180, UTF-8, CR LF, header first, "." as the point): a
// row an order, action (sell, buy), market, code, name, price, sell_point,
// shares, budget, rows_left, signal_date. A sell has no sell point, budget
// or signal date: its price is its sell point.
#pragma once

#include "nextdayorders.h"

#include <QByteArray>

QByteArray nextDayOrdersCsv(const std::vector<NextDayOrder> &orders);
