// An ex-rights event (除权除息) and the reference price it sets: with C the
// close of the last row before the ex-date, per 10 shares a cash dividend
// FenHong, bonus and transfer shares SongZhuanGu and rights shares PeiGu at
// PeiGuJia a share,
//   P = (10·C − FenHong + PeiGu·PeiGuJia) / (10 + PeiGu + SongZhuanGu),
// exact, rounded half up to the price's decimals. Prices before the
// ex-date compare with prices from it on after multiplying by P / C.
#pragma once

#include <QDate>
#include <cstdint>
#include <vector>

namespace events {

// An exact decimal read from an events file: value = nanos / 10^9 (nine
// significant digits at most, see eventsfile.h).
using Nanos = std::int64_t;
constexpr Nanos kNanosPerUnit = 1'000'000'000;

struct Event
{
    QDate exDate;
    qint64 line = 0;        // its line in its file, or its record in a binary one
    bool isRecord = false;  // line is a record's number
    Nanos cashPer10 = 0;    // FenHong: cash dividend, yuan per 10 shares
    Nanos bonusPer10 = 0;   // SongZhuanGu: bonus + transfer shares per 10 shares
    Nanos rightsPer10 = 0;  // PeiGu: rights shares per 10 shares
    Nanos rightsPrice = 0;  // PeiGuJia: yuan per share
};

// An exact ratio of two positive integers: P / C.
struct Factor
{
    std::int64_t num = 1;
    std::int64_t den = 1;
};

// An event placed on a file's rows.
struct AppliedEvent
{
    int row = 0; // the first row on or after exDate (>= 1)
    Event event;
    std::int64_t closeBefore = 0; // C: close of row-1 (or P of an event before on the same row), in price units
    std::int64_t reference = 0;   // P, in the same units, rounded half up
    Factor factor() const { return {reference, closeBefore}; }
};

// The events placed on one file's rows, in row and date order, and the
// decimals of its prices.
struct PlacedEvents
{
    int decimals = 2;
    std::vector<AppliedEvent> applied;
};

// Exact arithmetic for prices scaled by factors.
using Wide = __int128;
// num / den rounded half up (towards +infinity at a half), den > 0.
Wide roundHalfUp(Wide num, Wide den);
Wide pow10(int exponent);

// Whether an event applies on row.
bool hasEventOn(const PlacedEvents &placed, qint64 row);

// into × by, reduced; false (into unchanged) when it does not fit 64 bits.
bool multiply(Factor &into, const Factor &by);

// units × factor, rounded half up to whole units, exact (128-bit intermediate).
std::int64_t scaleHalfUp(std::int64_t units, const Factor &factor);

// P in price units (10^-decimals yuan) from C in the same units; 0 or less
// when the dividend leaves no price.
std::int64_t referencePrice(std::int64_t closeBefore, const Event &event, int decimals);

} // namespace events
