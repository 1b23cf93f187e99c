// The industries: the stocks' file (tdxhy.cfg), one line per stock,
// market|code|industry code|… with market 0 Shenzhen, 1 Shanghai,
// 2 Beijing; and the blocks' file (tdxzs.cfg, GBK), one line per block,
// name|index code|type|level|…|industry code, where type 2 is an industry.
// Industry codes nest: T03 food and drink holds T0305 liquor, which holds
// T030501 spirits.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace stocknames {

// By market and code ("sh600519"): the stock's industry code. Throws Failure
// naming the line that is wrong.
QHash<QString, QString> parseStockIndustries(const QByteArray &bytes);
// By industry code: the industry's name, of the type-2 lines only. Throws
// Failure naming the line that is wrong.
QHash<QString, QString> parseIndustryNames(const QByteArray &bytes);
// The name of a stock's industry code; a code without a name of its own
// takes that of the longest named code it starts with; none: empty.
QString industryNamed(const QHash<QString, QString> &names, const QString &code);

} // namespace stocknames
