// A folder of price files for scans: real daily bars as CSV and as day
// files, a file the Analyse command finds not worth, and a broken one.
#pragma once

#include "bars/dayfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

namespace scanfiles {

inline void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The real bars of tests/backtest/data as a day file's records, from row
// first on.
inline QByteArray realDayRecords(int first = 0, int count = 1 << 30)
{
    QFile file(QStringLiteral(BACKTEST_TEST_DATA "/ttrc.csv"));
    file.open(QIODevice::ReadOnly);
    file.readLine();
    QByteArray bytes;
    const auto units = [](const QByteArray &price) { return quint32(std::lround(price.toDouble() * 100)); };
    for (int row = 0; !file.atEnd() && row < first + count; ++row) {
        const QList<QByteArray> f = file.readLine().trimmed().split(',');
        if (row < first)
            continue;
        const QDate date = QDate::fromString(QString::fromLatin1(f[0]), Qt::ISODate);
        bytes += dayfiles::recordBytes({dayfiles::yyyymmdd(date), units(f[1]), units(f[2]), units(f[3]), units(f[4]),
                                        f[5].toUInt()});
    }
    return bytes;
}

// vipdoc with A shares (one halved on row 180), an index, a flat fund and a
// broken file,
// and exports beside it.
inline void makeMarket(const QString &root)
{
    write(root + QStringLiteral("/vipdoc/sh/lday/sh600006.day"), realDayRecords(0, 3000));
    write(root + QStringLiteral("/vipdoc/sz/lday/sz399001.day"), realDayRecords(2000));
    write(root + QStringLiteral("/vipdoc/sh/lday/sh510300.day"), dayfiles::dayFile(200, 4824));
    write(root + QStringLiteral("/vipdoc/bj/lday/bj830799.day"), dayfiles::dayFile(59));
    write(root + QStringLiteral("/vipdoc/sz/lday/sz000001.day"), dayfiles::halvedDayFile());
    QFile::copy(QStringLiteral(BARS_TEST_DATA "/ttrc-1985.csv"), root + QStringLiteral("/exports/ttrc-1985.csv"));
    write(root + QStringLiteral("/exports/600007.txt"), barfiles::exportFile(80));
}

} // namespace scanfiles
