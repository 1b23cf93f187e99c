/*
 * Derives trading rules from a stock code and a date. boardOfCode picks the board from the code's
 * leading digits, and the other functions turn that board into a limit percentage and a lot rule;
 * limitPrices then applies a percentage to the previous close in integer arithmetic.
 */
#include "board.h"

#include <QRegularExpression>

namespace {

constexpr int kMainLimit = 10;
constexpr int kWideLimit = 20;
constexpr int kBeijingLimit = 30;
// ChiNext's limit widened from 10 to 20 % on this day.
const QDate kChiNextWidening{2020, 8, 24};

constexpr std::int64_t kLot = 100;
constexpr std::int64_t kStarMinimum = 200;

} // namespace

Board boardOfCode(const QString &code)
{
    // The lookarounds demand a run of exactly six digits: sh600000 matches, while a seven-digit
    // number does not.
    static const QRegularExpression kSixDigits(QStringLiteral("(?<![0-9])[0-9]{6}(?![0-9])"));
    const QRegularExpressionMatch match = kSixDigits.match(code);
    if (!match.hasMatch())
        return Board::Other;
    const QString digits = match.captured();
    if (digits.startsWith(QLatin1String("688")) || digits.startsWith(QLatin1String("689")))
        return Board::Star;
    if (digits.startsWith(QLatin1String("300")) || digits.startsWith(QLatin1String("301")))
        return Board::ChiNext;
    if (digits.startsWith(QLatin1String("60")) || digits.startsWith(QLatin1String("00")))
        return Board::Main;
    for (const char *prefix : {"43", "83", "87", "92"}) {
        if (digits.startsWith(QLatin1String(prefix)))
            return Board::Beijing;
    }
    return Board::Other;
}

int limitPercent(Board board, const QDate &date)
{
    switch (board) {
    case Board::Other:
        return 0;
    case Board::Main:
        return kMainLimit;
    case Board::ChiNext:
        return date < kChiNextWidening ? kMainLimit : kWideLimit;
    case Board::Star:
        return kWideLimit;
    case Board::Beijing:
        break;
    }
    return kBeijingLimit;
}

LimitPrices limitPrices(Price previousClose, int percent)
{
    constexpr std::int64_t kPercent = 100;
    // previous close × (100 ± percent) is in units of 10^-2 units; a fen is
    // 10^4 of those.
    constexpr std::int64_t kPerFen = kPercent * kUnitsPerFen;
    const auto fen = [&](std::int64_t factor) {
        // Adding half a fen before the division rounds half up, for prices that are not negative.
        // A close of 10.05 yuan is 100500 units; times 110 it is 11055000, plus 5000 and divided
        // by 10000 gives 1106 fen, so 11.055 becomes 11.06.
        return (previousClose * factor + kPerFen / 2) / kPerFen * kUnitsPerFen;
    };
    return {fen(kPercent - percent), fen(kPercent + percent)};
}

LotRule lotRule(Board board)
{
    if (board == Board::Star)
        return {kStarMinimum, 1};
    return {kLot, kLot};
}
