// The ten input fields of the window as a price file gives them for its
// last day. Fed one row at a time, it keeps only what the fields need: the
// last 60 closes, the last three close and volume texts and the most
// decimals any close was written with.
#pragma once

#include "bar.h"

#include "analysis/bandanalysis.h"

#include <QString>
#include <array>

struct TenFields
{
    QString ma5;     // 5日 (Edit3)
    QString ma20;    // 20日 (Edit6)
    QString ma60;    // 60日 (Edit4)
    QString close1;  // 昨收盘 (Edit1)
    QString close2;  // 前天收盘 (Edit2)
    QString close3;  // 大前天收盘 (Edit5)
    QString volume1; // 昨成交量 (Edit8)
    QString volume2; // 前天成交量 (Edit9)
    QString volume3; // 大前天成交量 (Edit10)
};

class FieldWindow
{
public:
    static constexpr int kMaxDecimals = 4;

    void add(const Bar &bar);
    bool ready() const { return rows_ >= kRowsNeeded; }
    qint64 rows() const { return rows_; }
    // The fields for the rows added so far; needs ready(). An average whose
    // arithmetic faults fails with FpError.
    TenFields fields() const;
    // Only the three fields the analysis reads, faulting as fields() does:
    // the 20-day average is worked out for its faults alone.
    AnalysisInput analysisInput() const;

private:
    static constexpr int kTexts = 3;

    // The average of the last count closes as the field holds it; may fault.
    double roundedAverage(int count) const;
    QString average(int count) const;
    QString shownClose(int i) const;
    // i = 0 is the newest row. Inline: the averages add 85 of them a day.
    Extended close(int i) const { return closes_[(rows_ - 1 - i) % kRowsNeeded]; }

    std::array<Extended, kRowsNeeded> closes_{};
    std::array<QString, kTexts> closeTexts_;
    std::array<QString, kTexts> volumeTexts_;
    qint64 rows_ = 0;
    int decimals_ = 0;
};
