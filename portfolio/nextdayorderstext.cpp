/*
 * Lays the orders out as a table for the terminal. Headings and cells are made as parallel lists,
 * joined only by position; the table is then built in two passes, the first measuring each
 * column's widest cell and the second padding every cell to it. isNumberColumn() decides the side
 * on which a cell is padded.
 */
#include "nextdayorderstext.h"

#include "platform/textwidth.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Holds no data: it lends the free functions here a tr() with a translation context of its own.
struct NextDayOrdersText
{
    Q_DECLARE_TR_FUNCTIONS(NextDayOrdersText)
};

constexpr int kColumnGap = 2;
// Counted from 0 in the order of nextDayOrderHeadings(); inserting a heading before the price
// means changing it.
constexpr qsizetype kFirstNumberColumn = 4; // the price

} // namespace

QStringList nextDayOrderHeadings()
{
    return {NextDayOrdersText::tr("Action"),     NextDayOrdersText::tr("Market"),    NextDayOrdersText::tr("Code"),
            NextDayOrdersText::tr("Name"),       NextDayOrdersText::tr("Price"),     NextDayOrdersText::tr("Sell point"),
            NextDayOrdersText::tr("Shares"),     NextDayOrdersText::tr("Budget"),    NextDayOrdersText::tr("Rows left"),
            NextDayOrdersText::tr("Signal date")};
}

QStringList nextDayOrderCells(const NextDayOrder &order)
{
    const bool buy = order.action == OrderAction::Buy;
    // Its argument is worked out for sells too, then dropped, so the list keeps its length.
    const auto ifBuy = [buy](const QString &text) { return buy ? text : QString(); };
    return {buy ? NextDayOrdersText::tr("buy") : NextDayOrdersText::tr("sell"),
            order.market,
            order.code,
            order.name,
            priceText(order.price),
            ifBuy(priceText(order.sellPoint)),
            QString::number(order.shares),
            ifBuy(moneyText(order.budget)),
            QString::number(order.rowsLeft),
            ifBuy(order.signalDate.toString(Qt::ISODate))};
}

bool isNumberColumn(qsizetype column)
{
    // Columns 4 to 8 of the ten, price to rows left; the last, the signal date, lines up on the
    // left.
    return column >= kFirstNumberColumn && column != nextDayOrderHeadings().size() - 1;
}

QString nextDayOrdersText(const std::vector<NextDayOrder> &orders)
{
    QString text = NextDayOrdersText::tr("Orders for the next trading day") + u'\n';
    if (orders.empty())
        return text + NextDayOrdersText::tr("None.") + u'\n';
    // The headings go in as the first row, so they count towards the widths and are padded like
    // the cells under them.
    std::vector<QStringList> rows = {nextDayOrderHeadings()};
    for (const NextDayOrder &order : orders)
        rows.push_back(nextDayOrderCells(order));
    std::vector<qsizetype> widths(std::size_t(rows.front().size()), 0);
    for (const QStringList &cells : rows) {
        // Widths are terminal columns, not characters: a name of four Chinese characters needs 8.
        for (qsizetype i = 0; i < cells.size(); ++i)
            widths[std::size_t(i)] = std::max(widths[std::size_t(i)], textwidth::columns(cells[i]));
    }
    for (const QStringList &cells : rows) {
        QString line;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const qsizetype width = widths[std::size_t(i)];
            if (i > 0)
                line += QString(kColumnGap, u' ');
            line += isNumberColumn(i) ? textwidth::rightJustified(cells[i], width)
                                      : textwidth::leftJustified(cells[i], width);
        }
        // Padding leaves blanks at the end of a line, above all on a sell, whose signal date is
        // empty.
        while (line.endsWith(u' '))
            line.chop(1);
        text += line + u'\n';
    }
    return text;
}
