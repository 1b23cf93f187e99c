/*
 * Declares the day-file options that subcommands share and turns their parsed values into a market
 * filter and an events location. add() must have run on the parser before either read(), since
 * both look the options up by name. Each read() resets what it fills and stops at the first bad
 * value, so its output is to be used only after it returned true.
 */
#include "marketoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace {

const QStringList kMarkets = {QStringLiteral("sh"), QStringLiteral("sz"), QStringLiteral("bj")};

QCommandLineOption aSharesOption()
{
    return QCommandLineOption(QStringLiteral("a-shares"),
                              QCoreApplication::translate("MarketOptions",
                                                          "Of day files keep only A shares: Shanghai 60 and 68, "
                                                          "Shenzhen 00 and 30, Beijing."));
}

QCommandLineOption marketOption()
{
    return QCommandLineOption(QStringLiteral("market"),
                              QCoreApplication::translate("MarketOptions",
                                                          "Of day files keep only these markets, e.g. sh,sz."),
                              QStringLiteral("sh,sz,bj"));
}

const QString kExRights = QStringLiteral("ex-rights");

QCommandLineOption exRightsOption()
{
    return QCommandLineOption(kExRights,
                              QCoreApplication::translate("MarketOptions",
                                                          "Read the ex-rights events of day files (sh600000.csv for "
                                                          "sh600000.day) from this folder, or from this gbbq file, "
                                                          "instead of xdxr or T0002/hq_cache/gbbq beside vipdoc or "
                                                          "xdxr inside the folder named."),
                              QStringLiteral("FOLDER|GBBQ"));
}

} // namespace

namespace marketoptions {

void add(QCommandLineParser &parser)
{
    parser.addOption(aSharesOption());
    parser.addOption(marketOption());
    parser.addOption(exRightsOption());
}

bool read(const QCommandLineParser &parser, const QStringList &names, events::Location &location, QString &problem)
{
    location = {};
    for (const QString &name : names) {
        // Only folders are recorded; a price file named directly adds nothing to marketFolders.
        if (QFileInfo(name).isDir())
            location.marketFolders << name;
    }
    if (!parser.isSet(kExRights))
        return true;
    // Despite its name this may hold the path of a file. A path that does not exist is neither
    // kind and is refused.
    location.folder = parser.value(kExRights);
    const QFileInfo named(location.folder);
    if (!named.isDir() && !named.isFile()) {
        problem = QCoreApplication::translate("MarketOptions", "--ex-rights: \"%1\" is neither a folder nor a file.")
                      .arg(location.folder);
        return false;
    }
    return true;
}

bool read(const QCommandLineParser &parser, MarketFilter &filter, QString &problem)
{
    filter.aSharesOnly = parser.isSet(QStringLiteral("a-shares"));
    filter.markets.clear();
    if (!parser.isSet(QStringLiteral("market")))
        return true;
    // "SH,, sz" gives sh and sz: empty parts are skipped, the rest trimmed and lowered. A part of
    // spaces alone is not empty to split, so it is refused as an unknown market.
    for (const QString &market : parser.value(QStringLiteral("market")).split(u',', Qt::SkipEmptyParts)) {
        const QString name = market.trimmed().toLower();
        if (!kMarkets.contains(name)) {
            problem = QCoreApplication::translate("MarketOptions", "--market takes sh, sz and bj, not \"%1\".")
                          .arg(market);
            return false;
        }
        filter.markets << name;
    }
    // An empty value or one of commas alone gets here with no market. It is refused because an
    // empty list is also what a missing --market leaves, and the two could not be told apart
    // later.
    if (filter.markets.isEmpty()) {
        problem = QCoreApplication::translate("MarketOptions", "--market needs at least one of sh, sz and bj.");
        return false;
    }
    return true;
}

} // namespace marketoptions
