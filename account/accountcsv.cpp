/*
 * Turns a finished AccountResult into CSV text, one part for trades and one for equity. Headers
 * and rows come from separate functions, so the rows of several accounts can follow one header.
 * Cells are built as Latin-1 or number text and joined by line(); their order in the row functions
 * must match the names in the header functions.
 */
#include "accountcsv.h"

#include <QByteArrayList>

namespace {

const QByteArray kLineEnd = "\r\n";

QByteArray line(const QByteArrayList &cells)
{
    // Cells are joined without quoting, so none may hold a comma or a line break.
    return cells.join(',') + kLineEnd;
}

QByteArray money(Money amount)
{
    return moneyText(amount).toLatin1();
}

QByteArray price(Price value)
{
    return priceText(value).toLatin1();
}

QByteArray dateOfRow(const AccountResult &result, int row)
{
    return result.rows[row].date.toString(Qt::ISODate).toLatin1();
}

QByteArray outcomeText(PositionOutcome outcome)
{
    switch (outcome) {
    case PositionOutcome::Reached:
        return "reached";
    case PositionOutcome::Expired:
        return "expired";
    case PositionOutcome::Open:
        break;
    }
    return "open";
}

QByteArray tradeRow(const AccountResult &result, const Position &position)
{
    QByteArrayList cells = {dateOfRow(result, position.signalRow), dateOfRow(result, position.buyRow),
                            price(position.buyPrice), QByteArray::number(position.shares),
                            QByteArray::number(position.bonusShares), money(position.dividends),
                            money(position.buyFees.total())};
    // An open position has no sale yet: sell date, price, fees and net gain stay empty, but the
    // cells are still written, so that both branches add five and each row has 13.
    if (position.outcome == PositionOutcome::Open)
        cells << QByteArray() << QByteArray() << QByteArray() << outcomeText(position.outcome) << QByteArray();
    else
        cells << dateOfRow(result, position.sellRow) << price(position.sellPrice) << money(position.sellFees.total())
              << outcomeText(position.outcome) << money(position.netGain());
    cells << money(position.cashAfter);
    return line(cells);
}

} // namespace

QByteArray tradesCsvHeader()
{
    return line({"signal_date", "buy_date", "buy_price", "shares", "bonus_shares", "dividends", "buy_fees", "sell_date",
                 "sell_price", "sell_fees", "outcome", "net_gain", "cash_after"});
}

QByteArray tradesCsvRows(const AccountResult &result)
{
    QByteArray text;
    for (const Position &position : result.positions)
        text += tradeRow(result, position);
    return text;
}

QByteArray equityCsvHeader()
{
    return line({"date", "cash", "shares", "close", "equity", "buy_and_hold_equity"});
}

QByteArray equityCsvRows(const AccountResult &result)
{
    QByteArray text;
    for (std::size_t i = 0; i < result.equity.size(); ++i) {
        const EquityRow &row = result.equity[i];
        // Equity starts at the first analysed row, the other rows at the top of the file: with
        // firstRow 5, entry 0 belongs to row 5.
        const int fileRow = result.firstRow + int(i);
        // Past holdRows the stored value is a mere 0, so the cell is left empty rather than
        // showing a total loss.
        const QByteArray hold = i < result.holdRows ? money(row.holdEquity) : QByteArray();
        text += line({dateOfRow(result, fileRow), money(row.cash), QByteArray::number(row.shares),
                      price(result.rows[fileRow].close), money(row.equity), hold});
    }
    return text;
}
