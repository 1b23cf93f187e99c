// A buy or sell point followed across ex-dates: from an ex-date on it is
// multiplied by the event's factor and rounded half up to the price's
// decimals, event by event, so that it compares with the rows' prices.
#pragma once

#include "events/exrightsevent.h"
#include "platform/fpenv.h"

#include <QString>

class FollowedPoint
{
public:
    // The label's text, written with the decimal separator in force, and
    // the value read from it.
    FollowedPoint(const QString &text, Extended value);

    void scale(const events::Factor &factor, int decimals);
    Extended value() const { return value_; }

private:
    QString text_; // once scaled, with "."
    Extended value_;
    bool scaled_ = false;
};
