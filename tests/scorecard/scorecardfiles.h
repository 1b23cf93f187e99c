// Histories and price files for the scorecard's tests: a CSV price file of
// 60 quiet rows at 10.00 from 2024-01-01 on (one a day), then the rows a
// test is about from 2024-03-01 on; and history files as the buttons save
// them (GBK, CR LF, a separator before each block).
#pragma once

#include "backtest/barseries.h"
#include "platform/ansicodec.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace scorecardfiles {

constexpr int kQuietRows = 60;
// The last quiet row: a prediction of that evening is valid from 2024-03-01.
inline const QDate kLastQuietDay = kFirstDay.addDays(kQuietRows - 1);

inline QByteArray csvRow(const QDate &day, const Ohlc &bar)
{
    return day.toString(Qt::ISODate).toLatin1() + ',' + bar.open + ',' + bar.high + ',' + bar.low + ',' + bar.close
           + ",1000\r\n";
}

inline QByteArray priceFile(const std::vector<Ohlc> &tail)
{
    QByteArray text = "Date,Open,High,Low,Close,Volume\r\n";
    for (int i = 0; i < kQuietRows; ++i)
        text += csvRow(kFirstDay.addDays(i), {"10.00", "10.00", "10.00", "10.00"});
    for (std::size_t k = 0; k < tail.size(); ++k)
        text += csvRow(kFirstDay.addDays(qint64(kQuietRows + k)), tail[k]);
    return text;
}

// The Analyse command's line: 预测, date, 模式:1, code, 买点, B, 卖点, S, 震幅, 0, 差价, 0.
inline QString predictionLine(const QString &date, const QString &code, const QString &buy, const QString &sell)
{
    return QStringList{QStringLiteral("预测"), date, QStringLiteral("模式:1"), code, QStringLiteral("买点"), buy,
                       QStringLiteral("卖点"), sell, QStringLiteral("震幅"), QStringLiteral("1"),
                       QStringLiteral("差价"), QStringLiteral("1")}
        .join(u'\t');
}

// One saved block per entry, as the save button writes it.
inline QByteArray historyFile(const QList<QStringList> &blocks)
{
    QByteArray bytes;
    for (const QStringList &block : blocks) {
        bytes += "------------------\r\n";
        for (const QString &line : block)
            bytes += ansicodec::encode(line) + "\r\n";
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace scorecardfiles
