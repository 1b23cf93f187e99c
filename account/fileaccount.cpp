#include "fileaccount.h"

#include "backtest/dayanalyser.h"
#include "bars/barreader.h"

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

class RowCollector
{
public:
    explicit RowCollector(AccountInput &input) : input_(input) { input_.rows.reserve(kRowsReserved); }

    void add(const Bar &bar)
    {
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
    DayAnalyser analyser_;
    const QChar point_ = localesettings::current().decimalSeparator;
    bool analysed_ = false;
};

template <typename Read>
AccountInput inputOf(Read read)
{
    fpenv::reset();
    AccountInput input;
    RowCollector collector(input);
    input.code = read([&collector](const Bar &bar) { collector.add(bar); });
    return input;
}

} // namespace

AccountInput accountInputOfFile(const QString &fileName)
{
    return inputOf([&](const BarSink &sink) { return barreader::readFile(fileName, sink); });
}

AccountResult simulateFile(const QString &fileName, const AccountRules &rules)
{
    return runAccount(accountInputOfFile(fileName), rules);
}
