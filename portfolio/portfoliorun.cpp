#include "portfoliorun.h"

#include "ranking.h"

#include "account/stocktrading.h"
#include "backtest/exrightsdays.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace {

struct LiveOrder
{
    int stock = 0;
    BuyOrder order;
    Money budget = 0;
};

constexpr qint64 kNever = std::numeric_limits<qint64>::max();

class DayLoop
{
public:
    DayLoop(const std::vector<PortfolioStock> &stocks, const std::vector<TrackRecord> &records,
            const PortfolioRules &rules, PortfolioResult &result)
        : stocks_(stocks), records_(records), rules_(rules), result_(result), cash_(rules.account.capital),
          cursor_(stocks.size(), -1), nextDay_(stocks.size(), kNever), nextPrediction_(stocks.size(), 0),
          nextPredictionRow_(stocks.size(), 0), hasOrder_(stocks.size(), false)
    {
        trading_.reserve(stocks.size());
        nextEvent_.reserve(stocks.size());
        leftOut_.reserve(stocks.size());
        for (const PortfolioStock &stock : stocks) {
            trading_.emplace_back(stock.code, stock.rows, stock.exRights, rules_.account.fees, rules_.account.horizon);
            nextEvent_.push_back(0);
            leftOut_.push_back(daysAroundGaps(stock.gapRows, qsizetype(stock.rows.size()), rules_.account.horizon));
        }
    }

    void run(const std::vector<QDate> &calendar, const std::vector<Money> &benchmark)
    {
        if (!calendar.empty())
            startBefore(calendar.front());
        for (std::size_t day = 0; day < calendar.size(); ++day) {
            advanceTo(calendar[day]);
            exRights();
            sell();
            buy();
            const PortfolioDay closing = close(calendar[day], benchmark.empty() ? 0 : benchmark[day]);
            evening(closing.equity);
            result_.days.push_back(closing);
        }
        for (const auto &[stock, holding] : holdings_)
            result_.trades.push_back({stock, holding.position});
        sortTrades();
    }

private:
    const CompactRows &rowsOf(int stock) const { return stocks_[std::size_t(stock)].rows; }
    std::size_t cursorOf(int stock) const { return std::size_t(cursor_[std::size_t(stock)]); }

    // The stock's prediction on its row of the day, if any. Most days have
    // none: the row of the next one, kept beside the others', tells.
    const Points *predictionToday(int stock)
    {
        const auto s = std::size_t(stock);
        const int row = cursor_[s];
        if (nextPredictionRow_[s] > row)
            return nullptr;
        const std::vector<DatedPrediction> &predictions = rowsOf(stock).predictions();
        std::size_t &next = nextPrediction_[s];
        while (next < predictions.size() && predictions[next].row < row)
            ++next;
        nextPredictionRow_[s] = next < predictions.size() ? predictions[next].row : std::numeric_limits<int>::max();
        return nextPredictionRow_[s] == row ? &predictions[next].points : nullptr;
    }

    // The Julian day of the stock's row after its cursor, or kNever.
    qint64 dayAfterCursor(std::size_t s) const
    {
        const auto next = std::size_t(cursor_[s] + 1);
        return next < stocks_[s].rows.size() ? stocks_[s].rows.date(next).toJulianDay() : kNever;
    }

    // Each stock's cursor on its last row before the first day.
    void startBefore(const QDate &first)
    {
        for (std::size_t s = 0; s < stocks_.size(); ++s) {
            const CompactRows &rows = stocks_[s].rows;
            const auto at = std::lower_bound(rows.begin(), rows.end(), first,
                                             [](const CompactRow &row, const QDate &date) { return row.date < date; });
            cursor_[s] = int(at - rows.begin()) - 1;
            nextDay_[s] = dayAfterCursor(s);
        }
    }

    // Each stock's next day is kept beside the others': a day looks at
    // the rows of the stocks that trade on it only.
    void advanceTo(const QDate &date)
    {
        today_.clear();
        const qint64 day = date.toJulianDay();
        for (std::size_t s = 0; s < stocks_.size(); ++s) {
            if (nextDay_[s] == day) {
                ++cursor_[s];
                nextDay_[s] = dayAfterCursor(s);
                today_.push_back(int(s));
            }
        }
        tradesToday_.assign(stocks_.size(), false);
        for (const int stock : today_)
            tradesToday_[std::size_t(stock)] = true;
    }

    // Today's events of the stocks with a row, before any trading.
    void exRights()
    {
        for (const int stock : today_) {
            const auto s = std::size_t(stock);
            const std::vector<ExRights> &events = stocks_[s].exRights;
            for (; nextEvent_[s] < events.size() && events[nextEvent_[s]].row <= cursor_[s]; ++nextEvent_[s]) {
                const ExRights &event = events[nextEvent_[s]];
                if (event.row < cursor_[s])
                    continue; // before the first day
                for (LiveOrder &live : orders_) {
                    if (live.stock == stock)
                        StockTrading::applyExRights(event, live.order);
                }
                const auto held = holdings_.find(stock);
                if (held != holdings_.end())
                    cash_ += trading_[s].applyExRights(event, held->second).cash();
            }
        }
    }

    void sell()
    {
        for (auto it = holdings_.begin(); it != holdings_.end();) {
            const int stock = it->first;
            if (!tradesToday_[std::size_t(stock)]
                || !trading_[std::size_t(stock)].trySell(it->second, cursor_[std::size_t(stock)])) {
                ++it;
                continue;
            }
            Position &position = it->second.position;
            cash_ += position.proceeds();
            position.cashAfter = cash_;
            result_.fees.add(position.sellFees);
            result_.traded += valueOf(position.heldShares(), position.sellPrice);
            result_.trades.push_back({stock, position});
            it = holdings_.erase(it);
        }
    }

    void buy()
    {
        std::vector<LiveOrder> waiting;
        for (LiveOrder &live : orders_) {
            const auto s = std::size_t(live.stock);
            if (!tradesToday_[s]) {
                waiting.push_back(live);
                continue;
            }
            BuyAttempt attempt = trading_[s].tryBuy(live.order, cursor_[s], std::min(cash_, live.budget));
            if (attempt.outcome == BuyOutcome::Waiting) {
                waiting.push_back(live);
                continue;
            }
            hasOrder_[s] = false;
            if (attempt.outcome == BuyOutcome::TooLittleCash)
                ++result_.tooLittleCash;
            if (attempt.outcome != BuyOutcome::Bought)
                continue;
            Position &position = attempt.holding->position;
            cash_ -= position.cost();
            position.cashAfter = cash_;
            result_.fees.add(position.buyFees);
            result_.traded += valueOf(position.shares, position.buyPrice);
            holdings_.emplace(live.stock, *attempt.holding);
        }
        orders_.swap(waiting);
    }

    PortfolioDay close(const QDate &date, Money benchmark) const
    {
        PortfolioDay day{date, cash_, int(holdings_.size()), 0, 0, benchmark};
        for (const auto &[stock, holding] : holdings_)
            day.invested += valueOf(holding.position.heldShares(), rowsOf(stock).close(cursorOf(stock)));
        day.equity = day.cash + day.invested;
        return day;
    }

    void evening(Money equity)
    {
        lapse();
        // Replacing an order keeps its slot: with none free, no candidate is needed.
        const auto free = std::size_t(std::max(0, rules_.positions - int(holdings_.size()) - int(orders_.size())));
        std::vector<Candidate> candidates;
        for (const int stock : today_) {
            const auto s = std::size_t(stock);
            const Points *prediction = predictionToday(stock);
            if (prediction == nullptr || cursor_[s] < stocks_[s].firstRow || holdings_.count(stock) > 0
                || leftOut_[s][std::size_t(cursor_[s])])
                continue;
            if (hasOrder_[s])
                replace(stock, *prediction);
            else if (free > 0)
                candidates.push_back({stock, stocks_[s].market, stocks_[s].code, records_[s].asOf(cursor_[s])});
        }
        rankCandidates(candidates, rules_.minTrades);
        const Money budget = equity / rules_.positions / kUnitsPerFen * kUnitsPerFen;
        for (std::size_t i = 0; i < std::min(free, candidates.size()); ++i) {
            const int stock = candidates[i].stock;
            orders_.push_back({stock, {cursor_[std::size_t(stock)], *predictionToday(stock)}, budget});
            hasOrder_[std::size_t(stock)] = true;
        }
    }

    // Orders past their last valid row, or of a file that has no more rows.
    void lapse()
    {
        const auto gone = [this](const LiveOrder &live) {
            const auto s = std::size_t(live.stock);
            const bool ended = std::size_t(cursor_[s]) + 1 >= stocks_[s].rows.size();
            if (!ended && cursor_[s] < live.order.signalRow + rules_.account.horizon)
                return false;
            hasOrder_[s] = false;
            return true;
        };
        orders_.erase(std::remove_if(orders_.begin(), orders_.end(), gone), orders_.end());
    }

    void replace(int stock, const Points &points)
    {
        for (LiveOrder &live : orders_) {
            if (live.stock == stock)
                live.order = {cursor_[std::size_t(stock)], points};
        }
    }

    void sortTrades()
    {
        const auto key = [this](const PortfolioTrade &trade) {
            const PortfolioStock &stock = stocks_[std::size_t(trade.stock)];
            return std::make_tuple(stock.rows.date(std::size_t(trade.position.buyRow)), trade.stock);
        };
        std::stable_sort(result_.trades.begin(), result_.trades.end(),
                         [&](const PortfolioTrade &a, const PortfolioTrade &b) { return key(a) < key(b); });
    }

    const std::vector<PortfolioStock> &stocks_;
    const std::vector<TrackRecord> &records_;
    const PortfolioRules &rules_;
    PortfolioResult &result_;
    std::vector<BasicStockTrading<CompactRows>> trading_;
    Money cash_ = 0;
    std::vector<int> cursor_; // each stock's row on or before the day; -1 before its first
    std::vector<qint64> nextDay_; // the Julian day of each stock's row after its cursor
    std::vector<std::size_t> nextPrediction_; // each stock's first prediction not before its cursor
    std::vector<int> nextPredictionRow_;      // its row; the largest int for none
    std::vector<int> today_;  // stocks with a row on the day
    std::vector<bool> tradesToday_;
    std::vector<bool> hasOrder_;
    std::vector<std::size_t> nextEvent_;   // each stock's first event not yet applied
    std::vector<std::vector<bool>> leftOut_; // each stock's days left out for a gap
    std::map<int, Holding> holdings_; // by stock: in order of market and code
    std::vector<LiveOrder> orders_;   // in the order placed
};

} // namespace

PortfolioResult runPortfolio(const std::vector<PortfolioStock> &stocks, const std::vector<TrackRecord> &records,
                             const std::vector<QDate> &calendar, const std::vector<Money> &benchmark,
                             const PortfolioRules &rules)
{
    PortfolioResult result;
    result.days.reserve(calendar.size());
    DayLoop(stocks, records, rules, result).run(calendar, benchmark);
    return result;
}
