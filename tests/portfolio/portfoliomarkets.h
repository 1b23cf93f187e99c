// Small hand-made markets for the portfolio: stocks of a few rows each,
// their track records, and the run written out in words to compare with
// what was worked by hand.
#pragma once

#include "account/accountseries.h"
#include "portfolio/portfoliorun.h"

#include <QStringList>

// A day without a prediction, and one whose low fills an order at 10.
inline const Day kIdle = {"10.5", "10.6", "10.4", "10.5"};
inline const Day kFills = {"10.5", "10.6", "9.9", "10.5"};

// The day predicting a buy and a sell point.
inline Day predicting(Day day, const char *buy, const char *sell)
{
    day.buy = buy;
    day.sell = sell;
    return day;
}

// The d-th day after 2024-03-01.
inline QDate day(int d)
{
    return QDate(2024, 3, 1).addDays(d);
}

// A stock whose rows start on 2024-01-01, one a day, the first analysed.
inline PortfolioStock stock(const char *market, const char *code, const std::vector<Day> &days)
{
    AccountInput input = series(code, QDate(2024, 1, 1), days);
    return {QString::fromLatin1(market), input.code, std::move(input.rows), 0, {}, {}, {}};
}

// A record of closed predictions resolved on row 0 (reached first).
inline TrackRecord recordOf(int reached, int closed)
{
    std::vector<Trade> trades(static_cast<std::size_t>(closed));
    for (int i = 0; i < closed; ++i) {
        trades[std::size_t(i)].outcome = i < reached ? Outcome::Reached : Outcome::Expired;
        trades[std::size_t(i)].exitRow = 0;
    }
    return TrackRecord(trades);
}

inline QStringList tradesText(const std::vector<PortfolioStock> &stocks, const PortfolioResult &result)
{
    QStringList lines;
    for (const PortfolioTrade &trade : result.trades) {
        const Position &p = trade.position;
        const PortfolioStock &s = stocks[std::size_t(trade.stock)];
        QString line = QStringLiteral("%1 bought %2 at %3 x %4")
                           .arg(s.name())
                           .arg(s.rows[std::size_t(p.buyRow)].date.day())
                           .arg(priceText(p.buyPrice))
                           .arg(p.shares);
        if (p.outcome != PositionOutcome::Open)
            line += QStringLiteral(", sold %1 at %2").arg(s.rows[std::size_t(p.sellRow)].date.day()).arg(priceText(p.sellPrice));
        lines << line;
    }
    return lines;
}

// Each day: date's day of the month, cash, stocks held, equity.
inline QStringList daysText(const PortfolioResult &result)
{
    QStringList lines;
    for (const PortfolioDay &day : result.days)
        lines << QStringLiteral("%1: cash %2, %3 held, equity %4")
                     .arg(day.date.day())
                     .arg(moneyText(day.cash))
                     .arg(day.positions)
                     .arg(moneyText(day.equity));
    return lines;
}

inline std::vector<QDate> calendarOf(int days)
{
    std::vector<QDate> dates;
    for (int i = 0; i < days; ++i)
        dates.push_back(QDate(2024, 1, 1).addDays(i));
    return dates;
}
