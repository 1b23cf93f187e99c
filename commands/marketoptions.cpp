#include "marketoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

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

} // namespace

namespace marketoptions {

void add(QCommandLineParser &parser)
{
    parser.addOption(aSharesOption());
    parser.addOption(marketOption());
}

bool read(const QCommandLineParser &parser, MarketFilter &filter, QString &problem)
{
    filter.aSharesOnly = parser.isSet(QStringLiteral("a-shares"));
    filter.markets.clear();
    if (!parser.isSet(QStringLiteral("market")))
        return true;
    for (const QString &market : parser.value(QStringLiteral("market")).split(u',', Qt::SkipEmptyParts)) {
        const QString name = market.trimmed().toLower();
        if (!kMarkets.contains(name)) {
            problem = QCoreApplication::translate("MarketOptions", "--market takes sh, sz and bj, not \"%1\".")
                          .arg(market);
            return false;
        }
        filter.markets << name;
    }
    if (filter.markets.isEmpty()) {
        problem = QCoreApplication::translate("MarketOptions", "--market needs at least one of sh, sz and bj.");
        return false;
    }
    return true;
}

} // namespace marketoptions
