// The portfolio's days: the sorted union of the traded files' dates, from
// the first date on which any of them has its first analysed row.
#pragma once

#include <QDate>
#include <vector>

class CalendarBuilder
{
public:
    // One file's dates in order; firstAnalysed indexes its first analysed
    // row, or is dates.size() when it has none.
    void addFile(const std::vector<QDate> &dates, std::size_t firstAnalysed);
    // The days from the start on, cut to from … to (a null date cuts nothing).
    std::vector<QDate> calendar(const QDate &from = {}, const QDate &to = {}) const;

private:
    std::vector<QDate> dates_; // the union so far, sorted
    QDate start_;
};
