/*
 * Turns a portfolio run's trades into tables of cells, joining each trade to its stock by the
 * trade's index into the stocks. Small helpers make one cell each, the shown text beside the plain
 * value it came from, and both tables start with the same three stock columns. The trades' table
 * has a row for every trade, while the open positions' table keeps the open ones and values them
 * at the run's last day.
 */
#include "tradetables.h"

#include "account/ratiotext.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Gives the free functions here a tr() with a translation context of its own, as they belong to no
// QObject.
struct TradeTables
{
    Q_DECLARE_TR_FUNCTIONS(TradeTables)
};

Cell moneyCell(Money amount)
{
    return {moneyText(amount), qlonglong(amount), {}};
}

Cell priceCell(Price price)
{
    return {priceText(price), qlonglong(price), {}};
}

Cell countCell(std::int64_t count)
{
    return {QString::number(count), qlonglong(count), {}};
}

Cell dateCell(const PortfolioStock &stock, int row)
{
    const QDate &date = stock.rows[std::size_t(row)].date;
    return {date.toString(Qt::ISODate), date, {}};
}

Cell percentCell(double share)
{
    return {percentText(share), share, {}};
}

QString outcomeText(PositionOutcome outcome)
{
    switch (outcome) {
    case PositionOutcome::Reached: return TradeTables::tr("reached");
    case PositionOutcome::Expired: return TradeTables::tr("expired");
    case PositionOutcome::Open: return TradeTables::tr("open");
    }
    // Reached only by a value outside the enumeration, since the switch returns for each outcome
    // it names.
    return QString();
}

// The stock's last close on or before the day.
Price closeOn(const PortfolioStock &stock, const QDate &day)
{
    // Finds the first row dated after the day, so the row before it is the wanted one. With rows
    // of the 1st, 3rd and 5th and the 4th as the day, it stops at index 2 and index 1, the 3rd, is
    // used. The rows must be in date order, and there must be at least one.
    const auto after = std::upper_bound(stock.rows.begin(), stock.rows.end(), day,
                                        [](const QDate &d, const CompactRow &row) { return d < row.date; });
    // A day before the first row has no earlier close, so the first row's is taken instead of
    // index -1.
    const auto row = after == stock.rows.begin() ? 0 : std::distance(stock.rows.begin(), after) - 1;
    return stock.rows.close(std::size_t(row));
}

QStringList stockHeadings()
{
    return {TradeTables::tr("Code"), TradeTables::tr("Name"), TradeTables::tr("Industry")};
}

QList<Cell> stockCells(const PortfolioStock &stock)
{
    return {{stock.name(), {}, {}}, {stock.info.name, {}, {}}, {stock.info.industry, {}, {}}};
}

} // namespace

CellTable tradesTable(const std::vector<PortfolioStock> &stocks, const PortfolioResult &result)
{
    CellTable table{stockHeadings() + QStringList{TradeTables::tr("Bought"), TradeTables::tr("Buy price"),
                     TradeTables::tr("Shares"), TradeTables::tr("Sold"), TradeTables::tr("Sell price"),
                     TradeTables::tr("Outcome"), TradeTables::tr("Net gain")},
                    {}};
    for (const PortfolioTrade &trade : result.trades) {
        const PortfolioStock &stock = stocks[std::size_t(trade.stock)];
        const Position &p = trade.position;
        // An open position has no sale yet, so its sale date, sell price and net gain stay empty
        // cells and only the outcome says why.
        const bool open = p.outcome == PositionOutcome::Open;
        table.rows.append(stockCells(stock) + QList<Cell>{dateCell(stock, p.buyRow), priceCell(p.buyPrice),
                           countCell(p.heldShares()), open ? Cell{} : dateCell(stock, p.sellRow),
                           open ? Cell{} : priceCell(p.sellPrice), {outcomeText(p.outcome), {}, {}},
                           open ? Cell{} : moneyCell(p.netGain())});
    }
    return table;
}

CellTable openPositionsTable(const std::vector<PortfolioStock> &stocks, const PortfolioResult &result)
{
    CellTable table{stockHeadings() + QStringList{TradeTables::tr("Bought"), TradeTables::tr("Buy price"),
                     TradeTables::tr("Shares"), TradeTables::tr("Last close"), TradeTables::tr("Value"),
                     TradeTables::tr("Gain")},
                    {}};
    // A run without days has no last day to value at, so the table keeps its headings only.
    if (result.days.empty())
        return table;
    const QDate &last = result.days.back().date;
    for (const PortfolioTrade &trade : result.trades) {
        const Position &p = trade.position;
        if (p.outcome != PositionOutcome::Open)
            continue;
        const PortfolioStock &stock = stocks[std::size_t(trade.stock)];
        const Price close = closeOn(stock, last);
        const Money value = valueOf(p.heldShares(), close);
        // Dividends received count towards the gain: at a cost of 1000, a value of 1050 and
        // dividends of 20 it is 1070 / 1000 - 1 = 0.07.
        table.rows.append(stockCells(stock) + QList<Cell>{dateCell(stock, p.buyRow), priceCell(p.buyPrice),
                           countCell(p.heldShares()), priceCell(close), moneyCell(value),
                           percentCell(double(value + p.dividends) / double(p.cost()) - 1)});
    }
    return table;
}

PortfolioResult withOpenTradesOnly(const PortfolioResult &result)
{
    // Only the trades are filled in; the days stay empty, so openPositionsTable() would give no
    // rows for this result.
    PortfolioResult open;
    for (const PortfolioTrade &trade : result.trades) {
        if (trade.position.outcome == PositionOutcome::Open)
            open.trades.push_back(trade);
    }
    return open;
}
