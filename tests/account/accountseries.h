// Small hand-made series for the account: one row per calendar day from a
// first date on, prices as texts, and the evening's prediction where given.
#pragma once

#include "account/account.h"

#include <QDate>
#include <QStringList>
#include <vector>

// The prices stay texts until readDecimal turns them into units, so no binary fraction comes in
// between.
struct Day
{
    const char *open;
    const char *high;
    const char *low;
    const char *close;
    // Decides alone whether the row has a prediction, so a sell must come with it and is ignored
    // without it.
    const char *buy = nullptr; // the evening's points, if any
    const char *sell = nullptr;
};

inline Price price(const char *text)
{
    return readDecimal(QString::fromLatin1(text), u'.', kUnitDecimals, ExtraDecimals::Reject).value();
}

// Yuan amounts have the scale of prices here, so both take the same reader.
inline Money money(const char *yuanText)
{
    return price(yuanText);
}

// firstRow is only handed on: the rows before it are still built and dated, and indexes count from
// the first of them.
inline AccountInput series(const char *code, const QDate &first, const std::vector<Day> &days, int firstRow = 0)
{
    AccountInput input;
    input.code = QString::fromLatin1(code);
    input.firstRow = firstRow;
    for (const Day &day : days) {
        // The size before the push is the row's index: the third day of a series from 2024-01-01
        // gets 2024-01-03.
        AccountRow row{first.addDays(qint64(input.rows.size())), price(day.open), price(day.high), price(day.low),
                       price(day.close), std::nullopt};
        if (day.buy)
            row.prediction = Points{price(day.buy), price(day.sell)};
        input.rows.push_back(row);
    }
    return input;
}

inline const FeeSchedule kNoFees{0, 0, false, false};

// Every position and the end, in words, to compare against hand-worked
// expectations.
inline QString accountText(const AccountResult &result)
{
    QStringList parts;
    for (const Position &p : result.positions) {
        QString text = QStringLiteral("signal %1, bought %2 at %3 x %4 (fees %5)")
                           .arg(p.signalRow)
                           .arg(p.buyRow)
                           .arg(priceText(p.buyPrice))
                           .arg(p.shares)
                           .arg(moneyText(p.buyFees.total()));
        // An open position has no sell to show, so its sell fields are left out.
        if (p.outcome == PositionOutcome::Open)
            text += QStringLiteral(", open");
        else
            text += QStringLiteral(", sold %1 at %2 (fees %3) %4")
                        .arg(p.sellRow)
                        .arg(priceText(p.sellPrice), moneyText(p.sellFees.total()),
                             p.outcome == PositionOutcome::Reached ? QStringLiteral("reached")
                                                                   : QStringLiteral("expired"));
        parts << text;
    }
    // Reads the last equity entry, so the result must have at least one. Without positions this
    // part stands alone.
    parts << QStringLiteral("too little cash %1, cash %2, equity %3")
                 .arg(result.tooLittleCash)
                 .arg(moneyText(result.equity.back().cash), moneyText(result.equity.back().equity));
    return parts.join(QStringLiteral("; "));
}
