// A stock as the charting software lists it today. A name says nothing of
// the past: a stock renamed or specially treated since keeps none of its
// old names here.
#pragma once

#include <QString>

struct StockInfo
{
    QString name;     // 浦发银行
    QString initials; // the pinyin initials of the name: PFYH
    QString industry; // 银行
};

// ST, *ST, S*ST and SST at the start of a name mark a stock the exchange
// treats specially today (losses, a delisting warning).
bool isSpeciallyTreated(const QString &name);
