/*
 * Finds rows whose open cannot be reached from the previous close under the daily price limit of
 * an A share. gapRows takes the limit for each row's date from limitPercent and compares whole
 * numbers only; ticks() makes such numbers from prices, and gapWarning words the result. Codes of
 * other kinds have no limit here and give no gaps.
 */
#include "exrights.h"

#include "instrumentclass.h"

#include <QCoreApplication>
#include <cmath>

namespace {

constexpr int kMainBoardLimit = 10;
constexpr int kWideLimit = 20;
constexpr int kBeijingLimit = 30;
constexpr qint64 kPercent = 100;
constexpr double kTicksPerYuan = 100;

bool startsWithAny(const QString &code, std::initializer_list<const char16_t *> prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const char16_t *prefix) { return code.startsWith(QStringView(prefix)); });
}

} // namespace

namespace exrights {

bool isAShare(const dayfile::MarketCode &stock)
{
    return instrumentClassOf(stock) == InstrumentClass::AShare;
}

int limitPercent(const dayfile::MarketCode &stock, const QDate &date)
{
    if (!isAShare(stock))
        return 0;
    if (stock.market == u"bj")
        return kBeijingLimit;
    if (stock.market == u"sh" && startsWithAny(stock.code, {u"688", u"689"}))
        return kWideLimit;
    // Before the wide limits began, these codes fall through to the 10 per cent below.
    if (stock.market == u"sz" && startsWithAny(stock.code, {u"300", u"301"}) && date >= kChiNextWideLimits)
        return kWideLimit;
    return kMainBoardLimit;
}

// In hundredths of a tick, so that the limit price needs no rounding: the
// open lies beyond it by more than one tick.
std::vector<qsizetype> gapRows(const dayfile::MarketCode &stock, const std::vector<PriceRow> &rows)
{
    std::vector<qsizetype> gaps;
    if (!isAShare(stock))
        return gaps;
    // Starts at the second row, as the first has no close before it; an empty list gives no gaps.
    for (qsizetype i = 1; i < qsizetype(rows.size()); ++i) {
        const qint64 limit = limitPercent(stock, rows[i].date);
        const qint64 previous = rows[i - 1].close;
        const qint64 open = rows[i].open * kPercent;
        // From a close of 1000 ticks at 10 per cent the lower limit is 1000 * 90 = 90000. An open
        // of 899 lies 100 below it and passes, 898 lies 200 below and is a gap. Upwards 1101
        // passes and 1102 does not.
        if (open - previous * (kPercent + limit) > kPercent || previous * (kPercent - limit) - open > kPercent)
            gaps.push_back(i);
    }
    return gaps;
}

qint64 ticks(Extended price)
{
    // Rounding is needed, as a product in binary can fall just short: 4.35 * 100 gives slightly
    // less than 435, and cutting it off would lose a tick.
    return std::llround(fpenv::toDouble(price) * kTicksPerYuan);
}

QString gapWarning(const QString &fileName, const QDate &gapDate)
{
    return QCoreApplication::translate("ExRights",
                                       "\"%1\": the open of %2 lies beyond the daily limit, an ex-rights gap; the "
                                       "averages mix prices from before and after it.")
        .arg(fileName, gapDate.toString(Qt::ISODate));
}

} // namespace exrights
