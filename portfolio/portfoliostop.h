// A portfolio's work that its caller may stop: the hook is asked between
// files read and between a sweep's combinations, and a stop throws
// PortfolioStopped out of the work soon after.
#pragma once

#include <QException>
#include <functional>

class PortfolioStopped : public QException
{
public:
    void raise() const override { throw *this; }
    PortfolioStopped *clone() const override { return new PortfolioStopped(*this); }
};

// True once the caller wants the work to end; from any thread. Empty: never.
using StopHook = std::function<bool()>;

inline void stopIfAsked(const StopHook &stopped)
{
    if (stopped && stopped())
        throw PortfolioStopped();
}
