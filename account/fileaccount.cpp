#include "fileaccount.h"

#include "backtest/dayanalyser.h"
#include "backtest/exrightsdays.h"
#include "bars/barreader.h"
#include "bars/dayfile.h"

#include "analysis/numbertext.h"
#include "platform/fpenv.h"
#include "platform/localesettings.h"

namespace {

constexpr QChar kFilePoint = u'.';

// The text as written; a form the plain reading does not take (an
// exponent) through the value's own digits.
Price priceOf(const QString &text, QChar point, Extended value)
{
    if (std::optional<Price> price = readDecimal(text, point, kUnitDecimals, ExtraDecimals::Round))
        return *price;
    return readDecimal(numberText(value, kFilePoint), kFilePoint, kUnitDecimals, ExtraDecimals::Round).value_or(0);
}

// An event's prices in the account's units.
ExRights exRightsOf(const events::AppliedEvent &applied, int decimals)
{
    const Price unit = Price(events::pow10(kUnitDecimals - decimals));
    return {applied.row,
            applied.event.exDate,
            applied.closeBefore * unit,
            applied.reference * unit,
            unit,
            applied.event.cashPer10,
            applied.event.bonusPer10};
}

class RowCollector
{
public:
    RowCollector(AccountInput &input, const QString &fileName)
        : input_(input), fileName_(fileName), analyser_(EventWindow::of(fileName)),
          dayFile_(dayfile::isDayFile(fileName))
    {
        input_.rows.reserve(kRowsReserved);
        if (dayFile_)
            prices_.reserve(kRowsReserved);
    }

    // The events placed on the rows and the gaps none of them explains.
    void finish()
    {
        const events::PlacedEvents placed = analyser_.placed();
        for (const events::AppliedEvent &applied : placed.applied)
            input_.exRights.push_back(exRightsOf(applied, placed.decimals));
        input_.gapRows = exRightsGaps(fileName_, prices_, placed);
    }

    void add(const Bar &bar)
    {
        if (dayFile_)
            prices_.push_back({bar.date, bar.openValue, bar.highValue, bar.lowValue, bar.closeValue});
        input_.rows.push_back({bar.date, priceOf(bar.open, kFilePoint, bar.openValue),
                               priceOf(bar.high, kFilePoint, bar.highValue), priceOf(bar.low, kFilePoint, bar.lowValue),
                               priceOf(bar.close, kFilePoint, bar.closeValue), std::nullopt});
        const std::optional<DaySignal> day = analyser_.add(bar);
        if (!day)
            return;
        if (!analysed_) {
            input_.firstRow = day->row;
            analysed_ = true;
        }
        if (day->kind == DayKind::Prediction)
            input_.rows.back().prediction = points(*day);
    }

private:
    static constexpr std::size_t kRowsReserved = 8192; // over 30 years of trading days

    // The labels were written with the separator then in force.
    Points points(const DaySignal &day) const
    {
        return {priceOf(day.buyText, point_, day.buyPoint), priceOf(day.sellText, point_, day.sellPoint)};
    }

    AccountInput &input_;
    const QString fileName_;
    DayAnalyser analyser_;
    const bool dayFile_;
    std::vector<DailyPrices> prices_; // of a day file, for its gaps
    const QChar point_ = localesettings::current().decimalSeparator;
    bool analysed_ = false;
};

template <typename Read>
AccountInput inputOf(const QString &fileName, Read read)
{
    fpenv::reset();
    AccountInput input;
    RowCollector collector(input, fileName);
    input.code = read([&collector](const Bar &bar) { collector.add(bar); });
    collector.finish();
    return input;
}

} // namespace

AccountInput accountInputOfFile(const QString &fileName)
{
    return inputOf(fileName, [&](const BarSink &sink) { return barreader::readFile(fileName, sink); });
}

AccountResult simulateFile(const QString &fileName, const AccountRules &rules)
{
    return runAccount(accountInputOfFile(fileName), rules);
}
