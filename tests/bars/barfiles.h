// Price files built in tests: valid rows in either format, to which a test
// adds the one fault it is about.
#pragma once

#include "bars/barreader.h"
#include "platform/ansicodec.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <ostream>
#include <vector>

// Readable strings in failure messages.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// Every bar read from a file's bytes; code, if given, gets the stock's code.
inline std::vector<Bar> readAll(const QByteArray &bytes, const QString &name, QString *code = nullptr)
{
    std::vector<Bar> bars;
    const QString stockCode = barreader::readBytes(bytes, name, [&](const Bar &bar) { bars.push_back(bar); });
    if (code)
        *code = stockCode;
    return bars;
}

namespace barfiles {

constexpr int kEnoughRows = 60;

inline QDate day(int i)
{
    return QDate(2010, 1, 4).addDays(i);
}

// Open, high, low and close all the same: every range check passes.
inline QByteArray csvRow(int i, const QByteArray &price = "3.10", const QByteArray &volume = "1000")
{
    return day(i).toString(Qt::ISODate).toLatin1() + ',' + price + ',' + price + ',' + price + ',' + price + ','
           + volume + '\n';
}

inline QByteArray csvHeader()
{
    return "Date,Open,High,Low,Close,Volume\n";
}

inline QByteArray csvFile(int rows = kEnoughRows)
{
    QByteArray bytes = csvHeader();
    for (int i = 0; i < rows; ++i)
        bytes += csvRow(i);
    return bytes;
}

// The export's first two lines, GBK, CR LF.
inline QByteArray exportHead()
{
    return ansicodec::encode(QStringLiteral("600006 示例股票 日线 前复权\r\n"
                                            "      日期\t    开盘\t    最高\t    最低\t    收盘\t    成交量\t    成交额\r\n"));
}

inline QByteArray exportRow(int i, const QByteArray &price = "3.10")
{
    return day(i).toString(QStringLiteral("yyyy/MM/dd")).toLatin1() + '\t' + price + '\t' + price + '\t' + price
           + '\t' + price + '\t' + "1000\t3100.00\r\n";
}

inline QByteArray exportSourceLine()
{
    return ansicodec::encode(QStringLiteral("数据来源:行情软件\r\n"));
}

inline QByteArray exportFile(int rows = kEnoughRows)
{
    QByteArray bytes = exportHead();
    for (int i = 0; i < rows; ++i)
        bytes += exportRow(i);
    return bytes + exportSourceLine();
}

} // namespace barfiles
