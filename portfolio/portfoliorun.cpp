/*
 * Simulates the portfolio day by day over one calendar with one shared pot of cash. A cursor for
 * each stock points at its last row up to the day; each day moves the cursors, applies ex-rights
 * events, sells, buys, values the holdings at the close and then, in the evening, places orders
 * that can first be filled on a later day. State lies in vectors indexed by the stock's position
 * in the input, so stocks, records and those vectors must agree in order. After the last day the
 * open holdings join the trades and the pending state is kept.
 */
#include "portfoliorun.h"

#include "ranking.h"

#include "account/stocktrading.h"
#include "backtest/exrightsdays.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>

namespace {

// A buy order waiting to be filled. Its budget is set when it is placed and stays the same while
// it waits.
struct LiveOrder
{
    int stock = 0;
    BuyOrder order;
    Money budget = 0;
};

// As both first and last day of a run, −1 contains no day from 0 on, so a stock without a run
// never matches.
constexpr int kNoDay = -1;
// Larger than any cursor, so the test for a next row after the cursor also skips stocks that have
// none left.
constexpr int kNoRow = std::numeric_limits<int>::max();

// The state of one run. It keeps references to its inputs and to the result, which must outlive
// it, and it is good for one call of run, since the cash, cursors and orders are not set back.
class DayLoop
{
public:
    DayLoop(const std::vector<PortfolioStock> &stocks, const std::vector<TrackRecord> &records,
            const PortfolioRules &rules, PortfolioResult &result)
        : stocks_(stocks), records_(records), rules_(rules), result_(result), cash_(rules.account.capital),
          cursor_(stocks.size(), -1), runFirst_(stocks.size(), kNoDay), runLast_(stocks.size(), kNoDay),
          nextPrediction_(stocks.size(), 0),
          nextPredictionRow_(stocks.size(), 0), recordCursors_(stocks.size()), hasOrder_(stocks.size(), false)
    {
        trading_.reserve(stocks.size());
        nextEvent_.reserve(stocks.size());
        leftOut_.reserve(stocks.size());
        for (const PortfolioStock &stock : stocks) {
            trading_.emplace_back(stock.code, stock.rows, stock.exRights, rules_.account.fees, rules_.account.horizon);
            nextEvent_.push_back(0);
            nextEventRow_.push_back(stock.exRights.empty() ? kNoRow : stock.exRights.front().row);
            // Marks, row by row, the days around a gap on which no order may be placed; evening
            // reads it by cursor.
            leftOut_.push_back(daysAroundGaps(stock.gapRows, qsizetype(stock.rows.size()), rules_.account.horizon));
        }
    }

    // The order within a day matters: events come first so that prices and shares agree with the
    // day's row, sales come before purchases so that their cash can be spent the same day, and the
    // evening sizes its orders by the equity just closed. The benchmark is either empty or has a
    // value for each day of the calendar.
    void run(const std::vector<QDate> &calendar, const std::vector<Money> &benchmark)
    {
        if (!calendar.empty())
            startBefore(calendar);
        for (std::size_t day = 0; day < calendar.size(); ++day) {
            advanceTo(int(day));
            exRights();
            sell();
            buy();
            const PortfolioDay closing = close(calendar[day], benchmark.empty() ? 0 : benchmark[day]);
            evening(closing.equity);
            result_.days.push_back(closing);
        }
        // What is still held at the end is listed as a trade too, its position without a sale.
        for (const auto &[stock, holding] : holdings_)
            result_.trades.push_back({stock, holding.position});
        sortTrades();
        keepLastEvening(calendar);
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
        // With predictions on rows 10 and 25, row 10 finds the first, row 11 moves on to the
        // second, and rows 12 to 24 end at this test. A second call on the same row gives the same
        // answer, since the index moves only past earlier rows; evening relies on that.
        if (nextPredictionRow_[s] > row)
            return nullptr;
        const std::vector<DatedPrediction> &predictions = rowsOf(stock).predictions();
        std::size_t &next = nextPrediction_[s];
        while (next < predictions.size() && predictions[next].row < row)
            ++next;
        nextPredictionRow_[s] = next < predictions.size() ? predictions[next].row : kNoRow;
        return nextPredictionRow_[s] == row ? &predictions[next].points : nullptr;
    }

    // The calendar's days on which the stock's rows after its cursor follow
    // each other day by day, read in one go; none past its last row or
    // beyond the calendar.
    void findRun(std::size_t s, const std::vector<QDate> &calendar)
    {
        const CompactRows &rows = stocks_[s].rows;
        auto row = std::size_t(cursor_[s]) + 1;
        runFirst_[s] = kNoDay;
        runLast_[s] = kNoDay;
        if (row >= rows.size())
            return;
        // A binary search, so the calendar must be in ascending order.
        const auto at = std::lower_bound(calendar.begin(), calendar.end(), rows.date(row));
        if (at == calendar.end() || *at != rows.date(row))
            return;
        auto day = std::size_t(at - calendar.begin());
        runFirst_[s] = int(day);
        // With a calendar of Monday to Friday as days 0 to 4 and rows on Monday, Tuesday and
        // Thursday, the first run is days 0 to 1. The search after day 1 then finds the run 3 to
        // 3.
        for (; row + 1 < rows.size() && day + 1 < calendar.size() && rows.date(row + 1) == calendar[day + 1]; ++day)
            ++row;
        runLast_[s] = int(day);
    }

    // Each stock's cursor on its last row before the first day.
    void startBefore(const std::vector<QDate> &calendar)
    {
        calendar_ = &calendar;
        const QDate &first = calendar.front();
        for (std::size_t s = 0; s < stocks_.size(); ++s) {
            const CompactRows &rows = stocks_[s].rows;
            const auto at = std::lower_bound(rows.begin(), rows.end(), first,
                                             [](const CompactRow &row, const QDate &date) { return row.date < date; });
            // With five earlier rows the cursor is 4; with none it is −1, and the first step
            // brings it to row 0.
            cursor_[s] = int(at - rows.begin()) - 1;
            findRun(s, calendar);
        }
    }

    // Each stock's run of days is kept beside the others': a day reads no
    // stock's rows.
    void advanceTo(int day)
    {
        today_.clear();
        for (std::size_t s = 0; s < stocks_.size(); ++s) {
            if (runFirst_[s] <= day && day <= runLast_[s]) {
                ++cursor_[s];
                today_.push_back(int(s));
                // The next run is looked for only after the cursor has moved, because findRun
                // starts at the row after it.
                if (day == runLast_[s])
                    findRun(s, *calendar_);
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
            // Most days end here for a stock, without its events being read.
            if (nextEventRow_[s] > cursor_[s])
                continue;
            const std::vector<ExRights> &events = stocks_[s].exRights;
            for (; nextEvent_[s] < events.size() && events[nextEvent_[s]].row <= cursor_[s]; ++nextEvent_[s]) {
                const ExRights &event = events[nextEvent_[s]];
                if (event.row < cursor_[s])
                    continue; // before the first day
                // A waiting order carries prices from before the event, so it is adjusted like a
                // holding.
                for (LiveOrder &live : orders_) {
                    if (live.stock == stock)
                        StockTrading::applyExRights(event, live.order);
                }
                // The cash an event pays is added at once and can be spent in the day's purchases.
                const auto held = holdings_.find(stock);
                if (held != holdings_.end())
                    cash_ += trading_[s].applyExRights(event, held->second).cash();
            }
            nextEventRow_[s] = nextEvent_[s] < events.size() ? events[nextEvent_[s]].row : kNoRow;
        }
    }

    void sell()
    {
        // The loop steps by hand because erase returns the next holding. A stock without a row
        // today cannot be sold and stays.
        for (auto it = holdings_.begin(); it != holdings_.end();) {
            const int stock = it->first;
            if (!tradesToday_[std::size_t(stock)]
                || !trading_[std::size_t(stock)].trySell(it->second, cursor_[std::size_t(stock)])) {
                ++it;
                continue;
            }
            // A reference into the holding: the cash after the sale must be written before the
            // position is copied to the trades, and the copy made before the holding is erased.
            Position &position = it->second.position;
            cash_ += position.proceeds();
            position.cashAfter = cash_;
            result_.fees.add(position.sellFees);
            result_.traded += valueOf(position.heldShares(), position.sellPrice);
            result_.trades.push_back({stock, position});
            it = holdings_.erase(it);
        }
    }

    // Tries the orders in the order they were placed, so earlier ones have first call on the cash.
    // Those that keep waiting are gathered in the same order and become the new list.
    void buy()
    {
        std::vector<LiveOrder> waiting;
        for (LiveOrder &live : orders_) {
            const auto s = std::size_t(live.stock);
            if (!tradesToday_[s]) {
                waiting.push_back(live);
                continue;
            }
            // An order may spend its budget or the cash left, whichever is less: with a budget of
            // 100,000 and 60,000 in cash it gets 60,000.
            BuyAttempt attempt = trading_[s].tryBuy(live.order, cursor_[s], std::min(cash_, live.budget));
            if (attempt.outcome == BuyOutcome::Waiting) {
                waiting.push_back(live);
                continue;
            }
            // Any outcome but waiting ends the order, filled or not, so the stock may get a new
            // one in the evening.
            hasOrder_[s] = false;
            if (attempt.outcome == BuyOutcome::TooLittleCash)
                ++result_.tooLittleCash;
            if (attempt.outcome != BuyOutcome::Bought)
                continue;
            Position &position = attempt.holding->position;
            cash_ -= position.cost();
            // Set before the holding is copied into the map below, or the kept position would lack
            // it.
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
        // A stock without a row today is valued at the close of its last row, where its cursor
        // still stands.
        for (const auto &[stock, holding] : holdings_)
            day.invested += valueOf(holding.position.heldShares(), rowsOf(stock).close(cursorOf(stock)));
        day.equity = day.cash + day.invested;
        return day;
    }

    void evening(Money equity)
    {
        // Comes first, so that slots of lapsed orders are free again this evening. With 10
        // positions, 6 stocks held and 3 orders left, 1 slot is free.
        lapse();
        // Replacing an order keeps its slot: with none free, no candidate is needed.
        const auto free = std::size_t(std::max(0, rules_.positions - int(holdings_.size()) - int(orders_.size())));
        std::vector<Candidate> candidates;
        for (const int stock : today_) {
            const auto s = std::size_t(stock);
            const Points *prediction = predictionToday(stock);
            // Passes over stocks without a prediction today, rows before the stock's first usable
            // one, stocks already held, and days left out for a gap. A held stock therefore never
            // gets an order, and a purchase always finds its place in the map empty.
            if (prediction == nullptr || cursor_[s] < stocks_[s].firstRow || holdings_.count(stock) > 0
                || leftOut_[s][std::size_t(cursor_[s])])
                continue;
            if (hasOrder_[s])
                replace(stock, *prediction);
            else if (free > 0)
                candidates.push_back({stock, stocks_[s].market, stocks_[s].code, records_[s].asOf(cursor_[s], recordCursors_[s])});
        }
        rankCandidates(candidates, rules_.minTrades, free);
        // Each slot gets an equal share of the equity, whatever is held. Dividing and multiplying
        // again drops what is below a whole fen.
        const Money budget = equity / rules_.positions / kUnitsPerFen * kUnitsPerFen;
        // Takes the best ranked candidates, at most one for each free slot.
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
            // Without a further row the order could never be tried again, so it gives its slot
            // back at once.
            const bool ended = std::size_t(cursor_[s]) + 1 >= stocks_[s].rows.size();
            // Validity is counted in the stock's own rows, so days without a row do not use it up.
            // A signal on row 100 with a horizon of 5 can be filled on rows 101 to 105 and lapses
            // in the evening of row 105.
            if (!ended && cursor_[s] < live.order.signalRow + rules_.account.horizon)
                return false;
            hasOrder_[s] = false;
            return true;
        };
        orders_.erase(std::remove_if(orders_.begin(), orders_.end(), gone), orders_.end());
    }

    // A newer prediction takes over the waiting order: its validity starts again from today's row,
    // while the budget and the place in the queue stay.
    void replace(int stock, const Points &points)
    {
        for (LiveOrder &live : orders_) {
            if (live.stock == stock)
                live.order = {cursor_[std::size_t(stock)], points};
        }
    }

    // The state the days left, as the next trading day would work it.
    void keepLastEvening(const std::vector<QDate> &calendar)
    {
        LastEvening &evening = result_.evening;
        if (!calendar.empty())
            evening.date = calendar.back();
        for (const LiveOrder &live : orders_) {
            const int row = cursor_[std::size_t(live.stock)];
            evening.orders.push_back(
                {live.stock, live.order, live.budget, row, rowsOf(live.stock).date(std::size_t(live.order.signalRow))});
        }
        for (const auto &[stock, holding] : holdings_)
            evening.held.push_back({stock, holding, cursor_[std::size_t(stock)]});
    }

    void sortTrades()
    {
        // Buy rows are numbered within each stock and cannot be compared across stocks, so the
        // date is looked up. The stock's index settles equal dates.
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
    // Set by startBefore and needed by advanceTo for finding the next run; it points at the
    // caller's calendar.
    const std::vector<QDate> *calendar_ = nullptr;
    std::vector<int> runFirst_; // each stock's days with its next rows, by calendar index
    std::vector<int> runLast_;
    std::vector<std::size_t> nextPrediction_; // each stock's first prediction not before its cursor
    std::vector<int> nextPredictionRow_;      // its row, beside the others'; kNoRow for none
    std::vector<RecordCursor> recordCursors_; // where each stock's record was counted
    std::vector<int> today_;  // stocks with a row on the day
    std::vector<bool> tradesToday_;
    // Mirrors orders_ for a quick test: set when an order is placed, cleared when it ends in buy
    // or lapse. The two must change together.
    std::vector<bool> hasOrder_;
    std::vector<std::size_t> nextEvent_;   // each stock's first event not yet applied
    std::vector<int> nextEventRow_;        // its row, beside the others'; kNoRow for none
    std::vector<std::vector<bool>> leftOut_; // each stock's days left out for a gap
    std::map<int, Holding> holdings_; // by stock: in order of market and code
    std::vector<LiveOrder> orders_;   // in the order placed
};

} // namespace

// Stocks and records must match index by index, and stocks should come sorted by market and code,
// since their index decides the order of sales and of trades bought on the same day. An empty
// calendar gives a result without days or trades.
PortfolioResult runPortfolio(const std::vector<PortfolioStock> &stocks, const std::vector<TrackRecord> &records,
                             const std::vector<QDate> &calendar, const std::vector<Money> &benchmark,
                             const PortfolioRules &rules)
{
    PortfolioResult result;
    result.days.reserve(calendar.size());
    DayLoop(stocks, records, rules, result).run(calendar, benchmark);
    return result;
}
