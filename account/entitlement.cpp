/*
 * Works out what an ex-rights event does to a price and to a holder's shares and cash. All of it
 * is integer arithmetic, with products widened to 128 bits before the division so that they cannot
 * overflow 64 bits on the way.
 */
#include "entitlement.h"

namespace {

const QDate kFlatTaxUntil{2013, 1, 1};
const QDate kLongHoldingFreeFrom{2015, 9, 8};
constexpr int kMonthPercent = 20;
constexpr int kYearPercent = 10;
constexpr int kFlatPercent = 10;
constexpr int kOldLongPercent = 5;
constexpr int kPercent = 100;
constexpr std::int64_t kTenShares = 10;

std::int64_t roundedHalfUp(events::Wide numerator, events::Wide denominator)
{
    return std::int64_t(events::roundHalfUp(numerator, denominator));
}

} // namespace

Price scaledPrice(Price price, const ExRights &event)
{
    const __int128 denominator = static_cast<__int128>(event.closeBefore) * event.priceStep;
    // The quotient counts price steps. With C 10.00, P 9.50 and a step of one fen, a price of
    // 11.00 gives 1045 steps, which is 10.45.
    return roundedHalfUp(static_cast<__int128>(price) * event.reference, denominator) * event.priceStep;
}

int dividendTaxPercent(const QDate &bought, const QDate &exDate)
{
    // The flat rate is tested first because it applies whatever the holding period.
    if (exDate < kFlatTaxUntil)
        return kFlatPercent;
    if (exDate <= bought.addMonths(1))
        return kMonthPercent;
    if (exDate <= bought.addYears(1))
        return kYearPercent;
    return exDate < kLongHoldingFreeFrom ? kOldLongPercent : 0;
}

Entitlement entitlementOf(std::int64_t shares, const QDate &bought, const ExRights &event)
{
    constexpr std::int64_t kFenPerYuan = kUnitsPerYuan / kUnitsPerFen;
    const __int128 perTen = static_cast<__int128>(kTenShares) * events::kNanosPerUnit;
    Entitlement entitlement;
    // The integer division drops the fraction: 105 shares at 3 per 10 earn 31 shares, not 31.5.
    entitlement.bonusShares = std::int64_t(static_cast<__int128>(shares) * event.bonusPer10 / perTen);
    const std::int64_t fen = roundedHalfUp(static_cast<__int128>(shares) * event.cashPer10 * kFenPerYuan, perTen);
    entitlement.dividend = fen * kUnitsPerFen;
    // Tax is taken from the dividend already rounded to the fen: 250 yuan is 25000 fen, and 20 %
    // of it 5000 fen.
    entitlement.tax = roundedHalfUp(static_cast<__int128>(fen) * dividendTaxPercent(bought, event.exDate), kPercent) * kUnitsPerFen;
    return entitlement;
}
