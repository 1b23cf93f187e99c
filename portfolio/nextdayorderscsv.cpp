/*
 * Builds the whole CSV in memory, a header and then a line for each order. The header's names and
 * the cells of row() are matched by position alone, so a column added to one must be added at the
 * same place in the other.
 */
#include "nextdayorderscsv.h"

#include "platform/csvfield.h"

#include <QByteArrayList>

namespace {

QByteArray line(const QByteArrayList &cells)
{
    return cells.join(',') + "\r\n";
}

QByteArray row(const NextDayOrder &order)
{
    const bool buy = order.action == OrderAction::Buy;
    // Gives sells an empty cell rather than none, which keeps the columns aligned. Latin-1 suits
    // numbers and ISO dates; texts that may hold Chinese go through csvBytes().
    const auto ifBuy = [buy](const QString &text) { return buy ? text.toLatin1() : QByteArray(); };
    return line({buy ? "buy" : "sell", csvBytes(order.market), csvBytes(order.code), csvBytes(order.name),
                 priceText(order.price).toLatin1(), ifBuy(priceText(order.sellPoint)), QByteArray::number(order.shares),
                 ifBuy(moneyText(order.budget)), QByteArray::number(order.rowsLeft),
                 ifBuy(order.signalDate.toString(Qt::ISODate))});
}

} // namespace

QByteArray nextDayOrdersCsv(const std::vector<NextDayOrder> &orders)
{
    QByteArray text = line({"action", "market", "code", "name", "price", "sell_point", "shares", "budget", "rows_left",
                            "signal_date"});
    for (const NextDayOrder &order : orders)
        text += row(order);
    return text;
}
