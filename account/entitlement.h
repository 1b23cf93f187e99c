// What an ex-rights event (除权除息) does to an account on its ex-date:
// prices carried from before it are scaled by its factor P / C, a holder
// receives the bonus shares and the cash dividend, less the dividend tax.
// Rights are not subscribed. The tax is simplified to the cash part.
#pragma once

#include "money.h"

#include "events/exrightsevent.h"

#include <QDate>
#include <cstdint>

struct ExRights
{
    int row = 0; // the first row on or after the ex-date
    QDate exDate;
    Price closeBefore = 0; // C: the close of the row before
    Price reference = 0;   // P: the row's limits come from it
    Price priceStep = kUnitsPerFen; // the prices' last decimal: the fen, 0.001 yuan for funds
    events::Nanos cashPer10 = 0;   // FenHong: yuan per 10 shares
    events::Nanos bonusPer10 = 0;  // SongZhuanGu: bonus and transfer shares per 10 shares
};

// price × P / C, rounded half up to the event's price step.
Price scaledPrice(Price price, const ExRights &event);

// The rate in per cent by the holding period from the buy date to the
// ex-date: up to a month (the same day number of the next month, or that
// month's last day) 20, up to a year (the same date a year later) 10,
// longer 0; 5 instead of 0 before 2015-09-08; a flat 10 before 2013.
int dividendTaxPercent(const QDate &bought, const QDate &exDate);

struct Entitlement
{
    std::int64_t bonusShares = 0; // whole shares, the fraction dropped
    Money dividend = 0;           // before tax, rounded half up to the fen
    Money tax = 0;                // dividend × rate, rounded half up to the fen

    Money cash() const { return dividend - tax; }
};

Entitlement entitlementOf(std::int64_t shares, const QDate &bought, const ExRights &event);
