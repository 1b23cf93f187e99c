// A market folder with what the charting software knows of its stocks:
// the real Shenzhen name file and industry files cut to a few stocks
// (tests/stocknames/data), and a Shanghai name file written in the same
// layout, as no real one is at hand.
#pragma once

#include "platform/ansicodec.h"

#include <QDir>
#include <QFile>
#include <vector>

namespace namedmarket {

struct Listing
{
    const char *code;
    const char *name; // UTF-8
    const char *initials;
};

inline const std::vector<Listing> &shanghai()
{
    static const std::vector<Listing> listings = {
        {"600000", "浦发银行", "PFYH"}, {"600006", "*ST东风", "*STDF"}, {"600519", "贵州茅台", "GZMT"}};
    return listings;
}

// A 50-byte header, then a 314-byte record per listing.
inline QByteArray nameFile(const std::vector<Listing> &listings)
{
    QByteArray bytes(50, '\0');
    for (const Listing &listing : listings) {
        QByteArray record(314, '\0');
        record.replace(0, 6, listing.code);
        const QByteArray name = ansicodec::encode(QString::fromUtf8(listing.name));
        record.replace(23, name.size(), name);
        record.replace(285, int(qstrlen(listing.initials)), listing.initials);
        bytes += record;
    }
    return bytes;
}

inline QString cacheFolder(const QString &marketFolder)
{
    return marketFolder + QStringLiteral("/T0002/hq_cache");
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The name and industry files in marketFolder/T0002/hq_cache/.
inline void addNames(const QString &marketFolder, const std::vector<Listing> &shanghaiListings = shanghai())
{
    const QString folder = cacheFolder(marketFolder);
    QDir().mkpath(folder);
    for (const char *name : {"szm.tnf", "tdxhy.cfg", "tdxzs.cfg"})
        QFile::copy(QStringLiteral(STOCKNAMES_TEST_DATA "/") + QString::fromLatin1(name),
                    folder + u'/' + QString::fromLatin1(name));
    writeFile(folder + QStringLiteral("/shm.tnf"), nameFile(shanghaiListings));
}

} // namespace namedmarket
