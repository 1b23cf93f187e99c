/*
 * Reads a price file once and builds from it the input of runAccount, together with the prices,
 * predictions and placed events kept in AnalysedFile. The reader calls RowCollector::add for each
 * bar, which stores the row and passes the bar to the day analyser; finish() then asks the
 * analyser for the events it placed and derives the gaps. The file and byte variants differ only
 * in the reader handed to analysed().
 */
#include "fileaccount.h"

#include "backtest/dayanalyser.h"
#include "backtest/exrightsdays.h"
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
    // The text is preferred because it gives the decimal digits exactly, without a detour through
    // a binary value. A text like 1.05e1 falls back to the digits of the value, and if even those
    // cannot be read the price is 0.
    if (std::optional<Price> price = readDecimal(text, point, kUnitDecimals, ExtraDecimals::Round))
        return *price;
    return readDecimal(numberText(value, kFilePoint), kFilePoint, kUnitDecimals, ExtraDecimals::Round).value_or(0);
}

class RowCollector
{
public:
    RowCollector(AnalysedFile &file, const QString &fileName, bool evenings, const events::Location &where)
        : file_(file), input_(file.input), fileName_(fileName), analyser_(EventWindow::of(fileName, where)),
          evenings_(evenings)
    {
        input_.rows.reserve(kRowsReserved);
        file_.prices.reserve(kRowsReserved);
    }

    // The events placed on the rows and the gaps none of them explains.
    void finish()
    {
        // This may run only after the last bar. The gaps depend on the placed events, since an
        // event can explain a jump in price, so they come last.
        file_.placed = analyser_.placed();
        for (const events::AppliedEvent &applied : file_.placed.applied)
            input_.exRights.push_back(exRightsOf(applied, file_.placed.decimals));
        input_.gapRows = exRightsGaps(fileName_, file_.prices, file_.placed);
    }

    void add(const Bar &bar)
    {
        // Both lists get one entry per bar, so a row index means the same day in the prices, the
        // account's rows and the events.
        file_.prices.push_back({bar.date, bar.openValue, bar.highValue, bar.lowValue, bar.closeValue});
        input_.rows.push_back({bar.date, priceOf(bar.open, kFilePoint, bar.openValue),
                               priceOf(bar.high, kFilePoint, bar.highValue), priceOf(bar.low, kFilePoint, bar.lowValue),
                               priceOf(bar.close, kFilePoint, bar.closeValue), std::nullopt});
        // The analyser gets each bar even when no evenings are wanted, because finish() takes the
        // placed events from it.
        std::optional<DaySignal> day = analyser_.add(bar, evenings_);
        if (!day)
            return;
        // The first day the analyser returns fixes firstRow, whether or not it predicts; later
        // days leave it alone. If none is returned, firstRow stays 0.
        if (!analysed_) {
            input_.firstRow = day->row;
            analysed_ = true;
        }
        if (day->kind == DayKind::Prediction) {
            // The points must be read before the day is moved into the predictions below.
            input_.rows.back().prediction = pointsOf(*day);
            file_.predictions.push_back(std::move(*day));
        }
    }

private:
    static constexpr std::size_t kRowsReserved = 8192; // over 30 years of trading days

    // Both references point into the caller's AnalysedFile, which must outlive the collector.
    AnalysedFile &file_;
    AccountInput &input_;
    const QString fileName_;
    DayAnalyser analyser_;
    const bool evenings_;
    bool analysed_ = false;
};

template <typename Read>
AnalysedFile analysed(const QString &fileName, bool evenings, const events::Location &where, Read read)
{
    fpenv::reset();
    AnalysedFile file;
    RowCollector collector(file, fileName, evenings, where);
    // Reading drives the whole collection through the callback and returns the code at the end.
    file.input.code = read([&collector](const Bar &bar) { collector.add(bar); });
    collector.finish();
    return file;
}

} // namespace

ExRights exRightsOf(const events::AppliedEvent &applied, int decimals)
{
    // Event prices are whole numbers in the file's last decimal. With 2 decimals the unit is 100,
    // so a close of 1050 becomes 105000 ten-thousandths, or 10.50 yuan; the same unit serves as
    // the price step.
    const Price unit = Price(events::pow10(kUnitDecimals - decimals));
    return {applied.row,
            applied.event.exDate,
            applied.closeBefore * unit,
            applied.reference * unit,
            unit,
            applied.event.cashPer10,
            applied.event.bonusPer10};
}

// The labels were written with the separator then in force.
Points pointsOf(const DaySignal &day)
{
    // Label texts follow the locale's separator, unlike the file's texts, which use a fixed point.
    const QChar point = localesettings::current().decimalSeparator;
    return {priceOf(day.buyText, point, day.buyPoint), priceOf(day.sellText, point, day.sellPoint)};
}

AccountInput accountInputOfFile(const QString &fileName, const events::Location &where)
{
    return analysedFile(fileName, true, where).input;
}

AnalysedFile analysedFile(const QString &fileName, bool evenings, const events::Location &where)
{
    return analysed(fileName, evenings, where,
                    [&](const BarSink &sink) { return barreader::readFile(fileName, sink); });
}

AnalysedFile analysedBytes(const QByteArray &bytes, const QString &fileName, bool evenings,
                           const events::Location &where)
{
    return analysed(fileName, evenings, where,
                    [&](const BarSink &sink) { return barreader::readBytes(bytes, fileName, sink); });
}

AccountResult simulateFile(const QString &fileName, const AccountRules &rules, const events::Location &where)
{
    return runAccount(accountInputOfFile(fileName, where), rules);
}
