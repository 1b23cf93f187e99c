#include "fieldwindow.h"

#include "analysis/numbertext.h"
#include "analysis/rounddec.h"
#include "platform/localesettings.h"

#include <algorithm>

namespace {

constexpr int kShortAverage = 5;
constexpr int kMiddleAverage = 20;
constexpr int kLongAverage = 60;
constexpr char16_t kFilePoint = u'.';

// How many digits follow the decimal point of a number as a file writes it.
int decimalsOf(const QString &text)
{
    const qsizetype point = text.indexOf(kFilePoint);
    int count = 0;
    if (point >= 0) {
        for (qsizetype i = point + 1; i < text.size() && text[i].isDigit(); ++i)
            ++count;
    }
    return count;
}

} // namespace

void FieldWindow::add(const Bar &bar)
{
    closes_[rows_ % kRowsNeeded] = bar.closeValue;
    std::move_backward(closeTexts_.begin(), closeTexts_.end() - 1, closeTexts_.end());
    std::move_backward(volumeTexts_.begin(), volumeTexts_.end() - 1, volumeTexts_.end());
    closeTexts_[0] = bar.close;
    volumeTexts_[0] = bar.volume;
    decimals_ = std::max(decimals_, std::min(decimalsOf(bar.close), kMaxDecimals));
    ++rows_;
}

// The sum of the last closes, oldest first, divided by their count, then
// rounded to the decimals the file writes its closes with.
double FieldWindow::roundedAverage(int count) const
{
    const Extended sum = fpenv::sum(count, [&](int k) { return close(count - 1 - k); });
    const double mean = fpenv::toDouble(fpenv::div(sum, count));
    return rounddec(decimals_, mean);
}

QString FieldWindow::average(int count) const
{
    return numberText(roundedAverage(count));
}

// A close is shown as the file writes it, with the decimal separator the
// window reads numbers with.
QString FieldWindow::shownClose(int i) const
{
    return QString(closeTexts_[i]).replace(kFilePoint, localesettings::current().decimalSeparator);
}

TenFields FieldWindow::fields() const
{
    return {average(kShortAverage), average(kMiddleAverage), average(kLongAverage),
            shownClose(0),          shownClose(1),           shownClose(2),
            volumeTexts_[0],        volumeTexts_[1],         volumeTexts_[2]};
}

AnalysisInput FieldWindow::analysisInput() const
{
    AnalysisInput input;
    input.ma5Text = average(kShortAverage);
    roundedAverage(kMiddleAverage);
    input.ma60Text = average(kLongAverage);
    input.closeText = shownClose(0);
    return input;
}
