/*
 * Turns the results of a run into CSV text, one function for each table, with every row built by
 * the same helper that joins the cells and adds the line end. The trades table reuses the
 * account's own row writer: trades are grouped by stock, written through it, and put back at their
 * places in the result. The other two tables walk their input once, in the order given.
 */
#include "portfoliocsv.h"

#include "account/accountcsv.h"
#include "platform/csvfield.h"

#include <QByteArrayList>
#include <map>

namespace {

const QByteArray kLineEnd = "\r\n";
constexpr int kReturnDecimals = 6;

QByteArray line(const QByteArrayList &cells)
{
    return cells.join(',') + kLineEnd;
}

QByteArray money(Money amount)
{
    return moneyText(amount).toLatin1();
}

QByteArray ratio(double value)
{
    return QByteArray::number(value, 'f', kReturnDecimals);
}

// simulate's rows of one stock's positions, in the order given.
QByteArrayList accountRows(const PortfolioStock &stock, std::vector<Position> positions)
{
    AccountResult account;
    account.code = stock.code;
    account.rows = stock.rows.accountRows();
    account.positions = std::move(positions);
    // The text ends with a line end, so the split leaves one empty piece after it, and each
    // remaining piece still carries the CR of its CR LF.
    QByteArrayList rows = tradesCsvRows(account).split('\n');
    rows.removeLast(); // after the last line end
    for (QByteArray &row : rows)
        row.chop(1); // its CR
    return rows;
}

} // namespace

QByteArray portfolioTradesCsv(const std::vector<PortfolioStock> &stocks, const PortfolioResult &result)
{
    // Grouping lets each stock's rows be expanded once, however many trades it has. The indices
    // remember where each trade stood: trades of stocks 3, 1, 3 give {1: [1], 3: [0, 2]}.
    std::map<int, std::vector<std::size_t>> tradesOfStock;
    for (std::size_t i = 0; i < result.trades.size(); ++i)
        tradesOfStock[result.trades[i].stock].push_back(i);
    std::vector<QByteArray> rows(result.trades.size());
    for (const auto &[stock, indices] : tradesOfStock) {
        std::vector<Position> positions;
        for (const std::size_t i : indices)
            positions.push_back(result.trades[i].position);
        const PortfolioStock &s = stocks[std::size_t(stock)];
        const QByteArrayList lines = accountRows(s, std::move(positions));
        // Line k belongs to trade indices[k]. It already holds several comma-separated columns, so
        // it goes in as one cell without further quoting.
        for (std::size_t k = 0; k < indices.size(); ++k)
            rows[indices[k]] = line({s.name().toUtf8(), csvField(s.info.name).toUtf8(), lines[qsizetype(k)],
                                     csvField(s.info.industry).toUtf8()});
    }
    // The header brings its own line end, which would otherwise break the row before the industry
    // column.
    QByteArray header = tradesCsvHeader();
    header.chop(kLineEnd.size());
    QByteArray text = line({"code", "name", header, "industry"});
    for (const QByteArray &row : rows)
        text += row;
    return text;
}

QByteArray portfolioEquityCsv(const PortfolioResult &result, bool withBenchmark)
{
    QByteArray text = line({"date", "cash", "positions", "invested", "equity", "benchmark"});
    for (const PortfolioDay &day : result.days)
        text += line({day.date.toString(Qt::ISODate).toLatin1(), money(day.cash), QByteArray::number(day.positions),
                      money(day.invested), money(day.equity), withBenchmark ? money(day.benchmark) : QByteArray()});
    return text;
}

QByteArray monthlyReturnsCsv(const std::vector<YearReturns> &years)
{
    QByteArray text = line({"year", "jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec",
                            "year_return"});
    for (const YearReturns &year : years) {
        QByteArrayList cells = {QByteArray::number(year.year)};
        // A month without a return becomes an empty cell, which keeps the later months in their
        // columns.
        for (const std::optional<double> &month : year.months)
            cells << (month ? ratio(*month) : QByteArray());
        cells << ratio(year.whole);
        text += line(cells);
    }
    return text;
}
