/*
 * Writes the trades of one or more backtests to a device as CSV. The constructor writes the
 * header, and each later write() appends the rows of one result, so one object serves one output.
 * Trades hold row numbers, which are turned into dates through the rows of the same result.
 */
#include "tradescsv.h"

#include "analysis/numbertext.h"
#include "platform/csvfield.h"

#include <QIODevice>
#include <QStringList>
#include <array>
#include <charconv>

namespace {

constexpr int kReturnDecimals = 6;
const QByteArray kLineEnd = "\r\n";
const QByteArray kHeader = "signal_date,code,mode,buy_point,sell_point,outcome,entry_date,entry_price,"
                           "exit_date,exit_price,return";

QByteArray outcomeText(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Unfilled:
        return "unfilled";
    case Outcome::Reached:
        return "reached";
    case Outcome::Expired:
        return "expired";
    // Leaves the switch for the return below, so the function ends with a value on every path.
    case Outcome::Open:
        break;
    }
    return "open";
}

QByteArray price(Extended value)
{
    return numberText(value, u'.').toLatin1();
}

QByteArray dateOfRow(const BacktestResult &result, int row)
{
    // The row must be a real index; callers check that the trade was entered or closed before
    // asking for its date.
    return result.rows[row].date.toString(Qt::ISODate).toLatin1();
}

} // namespace

QByteArray returnText(Extended gain)
{
    std::array<char, 64> buffer{};
    // The platform's long double holds the extended value exactly, so the
    // decimals are those of the value itself.
    const long double value = static_cast<long double>(gain);
    // std::to_chars ignores the locale, so the separator is a point. It writes no terminating
    // zero, so the length comes from the returned pointer. A gain of 0.25 becomes "0.250000".
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, kReturnDecimals)
            .ptr;
    return QByteArray(buffer.data(), end - buffer.data());
}

TradesCsv::TradesCsv(QIODevice &device) : device_(device)
{
    device_.write(kHeader + kLineEnd);
}

void TradesCsv::write(const BacktestResult &result)
{
    QByteArray text;
    // The rows are gathered first and reach the device in a single write.
    for (const Trade &trade : result.trades)
        text += row(result, trade);
    device_.write(text);
}

QByteArray TradesCsv::row(const BacktestResult &result, const Trade &trade) const
{
    // The code is the only cell taken from the input as text; the others are numbers, dates or
    // fixed words and need no csvBytes().
    QByteArrayList cells = {dateOfRow(result, trade.signalRow), csvBytes(result.code), QByteArray::number(trade.mode),
                            price(trade.buyPoint), price(trade.sellPoint), outcomeText(trade.outcome)};
    const bool entered = trade.entryRow != Trade::kNoRow;
    cells << (entered ? dateOfRow(result, trade.entryRow) : QByteArray())
          << (entered ? price(trade.entryPrice) : QByteArray());
    const std::optional<Extended> gain = trade.gain();
    // Both branches add three cells, so a row has the header's 11 columns whatever the outcome. A
    // closed trade without a gain leaves just its return empty.
    if (trade.closed())
        cells << dateOfRow(result, trade.exitRow) << price(trade.exitPrice) << (gain ? returnText(*gain) : QByteArray());
    else
        cells << QByteArray() << QByteArray() << QByteArray();
    return cells.join(',') + kLineEnd;
}
