// Saved predictions worked on price files by the backtest's rules: where
// they are bought and sold, their outcomes and exact returns, ex-dates and
// gaps among their rows, and the lines that are no trade.
#include "rowname.h"
#include "scorecardfiles.h"
#include "temporaryworkdir.h"

#include "analysis/numberreading.h"
#include "bars/marketfolders.h"
#include "scorecard/scorecard.h"
#include "scorecard/scorecardcsv.h"

#include <gtest/gtest.h>

namespace {

using namespace scorecardfiles;

// Runs whole scorecards from files on disk and checks what comes out for each prediction. A test
// writes a history file and, for the made-up stock, a price file, fills a ScorecardRequest and
// calls runScorecard; the resulting Scorecard is checked directly or as the CSV text made from it.
// The first tests use sixty quiet rows and a short tail with this horizon, so that the tail alone
// decides the trade. The last group runs on real day files, where ex-dates and a gap fall among
// the valid rows.
constexpr int kHorizon = 3;
const QString kEveningBefore = QStringLiteral("2/29/24"); // the last quiet row
const QString kBuy = QStringLiteral("9.5");
const QString kSell = QStringLiteral("10.5");

// One trade: the rows that follow the prediction's day and what must become of it. Prices are
// decimal text so that they can be read exactly as written.
struct TradeRow
{
    const char *name;
    std::vector<Ohlc> rows; // from 2024-03-01 on
    Scored outcome;
    const char *entryDate; // empty: none
    const char *entryPrice;
    const char *exitDate;
    const char *exitPrice;
    // Hundredths of a percent, so 1053 stands for 10.53%; no value while nothing was both bought
    // and sold.
    std::optional<qint64> returnHundredths;
};

void PrintTo(const TradeRow &row, std::ostream *os)
{
    *os << row.name;
}

// Scores the lines as one saved block against a single stock, sh600001. The folder belongs to this
// call, so the Scorecard is returned by value and callers look only at what it holds, not at the
// files.
Scorecard scoreOn(const std::vector<Ohlc> &rows, const QStringList &lines, bool sameDay = false)
{
    TemporaryWorkDir workDir;
    workDir.write(QStringLiteral("prices/SH600001.csv"), priceFile(rows));
    workDir.write(QStringLiteral("log.txt"), historyFile({lines}));
    ScorecardRequest request;
    request.historyFile = QStringLiteral("log.txt");
    request.priceFiles = priceFilesOf({QStringLiteral("prices")});
    request.horizon = kHorizon;
    request.sameDay = sameDay;
    return runScorecard(request);
}

class ScorecardTradeTest : public ::testing::TestWithParam<TradeRow>
{
};

TEST_P(ScorecardTradeTest, FollowsTheOrdersOfTheBacktest)
{
    const TradeRow &row = GetParam();
    const Scorecard card = scoreOn(row.rows, {predictionLine(kEveningBefore, "600001", kBuy, kSell)});
    ASSERT_TRUE(card.error.isEmpty());
    // Later lines index the vector, so a wrong count has to stop the test here.
    ASSERT_EQ(card.predictions.size(), 1u);
    const ScoredPrediction &scored = card.predictions[0];
    EXPECT_EQ(scored.outcome, row.outcome) << scored.note.toStdString();
    // Empty text gives an invalid QDate, which equals the date of a trade that was never entered
    // or left.
    EXPECT_EQ(scored.entryDate, QDate::fromString(QString::fromLatin1(row.entryDate), Qt::ISODate));
    EXPECT_EQ(scored.exitDate, QDate::fromString(QString::fromLatin1(row.exitDate), Qt::ISODate));
    // An empty price means there is no trade to compare, so the field is left unchecked.
    if (*row.entryPrice) {
        // The comparison is exact. A price such as 9.3 has no exact binary form, so the expected
        // value is read from its text by readNumber and not written as a double, which could
        // differ in the last bits.
        EXPECT_EQ(scored.entryPrice, readNumber(QString::fromLatin1(row.entryPrice), u'.'));
    }
    if (*row.exitPrice) {
        EXPECT_EQ(scored.exitPrice, readNumber(QString::fromLatin1(row.exitPrice), u'.'));
    }
    EXPECT_EQ(scored.returnHundredths, row.returnHundredths);
}

// Its low of 9.90 stays above the buy point 9.5 and its high of 10.10 below the sell point 10.5,
// so this row can neither buy nor sell and only uses up a day of the horizon.
const Ohlc kQuiet{"10.00", "10.10", "9.90", "10.00"};

// A row that opens below B is bought at its open, otherwise at B once the low gets there; selling
// at S mirrors this with the high. With no sale the trade ends at the close of the third valid
// row. Expired and Unfilled need all three rows to exist: two rows after a purchase, or one
// without, leave the outcome Open. A sale settles the trade at once, even when the file has a
// single valid row.
INSTANTIATE_TEST_SUITE_P(
    Trades, ScorecardTradeTest,
    ::testing::Values(
        // 10.5 / 9.5 - 1 = 10.526…%
        TradeRow{"bought at B sold at S next row",
                 {{"10.00", "10.20", "9.40", "10.00"}, {"10.00", "10.60", "9.90", "10.40"}, kQuiet},
                 Scored::Reached, "2024-03-01", "9.5", "2024-03-02", "10.5", 1053},
        // 10.7 / 9.3 - 1 = 15.053…%
        TradeRow{"bought at a lower open sold at a higher open",
                 {{"9.30", "9.60", "9.20", "9.50"}, {"10.70", "10.90", "10.60", "10.80"}, kQuiet},
                 Scored::Reached, "2024-03-01", "9.3", "2024-03-02", "10.7", 1505},
        // 10.5 / 9.4 - 1 = 11.702…%: the open comes before the high
        TradeRow{"bought at the open the same row sells at S",
                 {{"9.40", "10.60", "9.30", "10.00"}, kQuiet, kQuiet},
                 Scored::Reached, "2024-03-01", "9.4", "2024-03-01", "10.5", 1170},
        // 10.05 / 9.5 - 1 = 5.789…%: the high of the buying row may have
        // come before its low
        TradeRow{"bought at B the same row's high does not count",
                 {{"10.00", "10.60", "9.40", "10.00"}, kQuiet, {"10.00", "10.10", "9.90", "10.05"}},
                 Scored::Expired, "2024-03-01", "9.5", "2024-03-03", "10.05", 579},
        // 9.45 / 9.5 - 1 = -0.526…%, half up
        TradeRow{"expired at a loss",
                 {{"10.00", "10.00", "9.40", "9.50"}, {"9.50", "9.60", "9.40", "9.50"}, {"9.50", "9.60", "9.40", "9.45"}},
                 Scored::Expired, "2024-03-01", "9.5", "2024-03-03", "9.45", -53},
        TradeRow{"never bought", {kQuiet, kQuiet, kQuiet, kQuiet}, Scored::Unfilled, "", "", "", "", std::nullopt},
        TradeRow{"bought and still short of the horizon", {{"10.00", "10.20", "9.40", "10.00"}, kQuiet},
                 Scored::Open, "2024-03-01", "9.5", "", "", std::nullopt},
        TradeRow{"not bought yet", {kQuiet}, Scored::Open, "", "", "", "", std::nullopt},
        TradeRow{"no row after the day", {}, Scored::Open, "", "", "", "", std::nullopt},
        TradeRow{"reached before the horizon ends", {{"9.40", "10.60", "9.30", "10.00"}}, Scored::Reached,
                 "2024-03-01", "9.4", "2024-03-01", "10.5", 1170}),
    rowName<TradeRow>);

TEST(ScorecardSameDay, TheDaysOwnRowIsTheFirstValid)
{
    // Only the row of 2024-03-01 falls to 9.40 and can buy at 9.5. Four rows give either reading
    // its full horizon: 03-02 to 03-04 without sameDay, 03-01 to 03-03 with it.
    const std::vector<Ohlc> rows = {{"10.00", "10.00", "9.40", "9.60"}, kQuiet, kQuiet, kQuiet};
    const QStringList lines = {predictionLine(QStringLiteral("3/1/24"), "600001", kBuy, kSell)};
    EXPECT_EQ(scoreOn(rows, lines).predictions.at(0).outcome, Scored::Unfilled);
    const Scorecard sameDay = scoreOn(rows, lines, true);
    EXPECT_EQ(sameDay.predictions.at(0).outcome, Scored::Expired);
    EXPECT_EQ(sameDay.predictions.at(0).entryDate, QDate(2024, 3, 1));
}

TEST(ScorecardLines, DuplicatesNoDataAndUnreadable)
{
    const QString good = predictionLine(kEveningBefore, "600001", kBuy, kSell);
    const Scorecard card = scoreOn({kQuiet, kQuiet, kQuiet},
                                   {good, QStringLiteral("mmsss0:17"), good,
                                    predictionLine(kEveningBefore, "600002", kBuy, kSell),
                                    predictionLine(QStringLiteral("12/1/23"), "600001", kBuy, kSell),
                                    predictionLine(QStringLiteral("13/1/24"), "600001", kBuy, kSell)});
    // The trace line is not counted but the repeated prediction is, which makes five; leaving out
    // the duplicate gives the four entries below.
    EXPECT_EQ(card.linesRead, 5);
    EXPECT_EQ(card.duplicates, 1);
    ASSERT_EQ(card.predictions.size(), 4u);
    // Line numbers count the separator the save wrote first.
    EXPECT_EQ(card.predictions[0].prediction.line, 2);
    EXPECT_EQ(card.predictions[0].outcome, Scored::Unfilled);
    EXPECT_EQ(card.predictions[1].outcome, Scored::NoData);
    EXPECT_EQ(card.predictions[1].note, QStringLiteral("no price file for the code"));
    EXPECT_EQ(card.predictions[2].outcome, Scored::NoData);
    EXPECT_TRUE(card.predictions[2].note.contains(QStringLiteral("first row")));
    // An unreadable line keeps its place in the list, and its note quotes the date as it was
    // written.
    EXPECT_EQ(card.predictions[3].outcome, Scored::Unreadable);
    EXPECT_TRUE(card.predictions[3].note.contains(QStringLiteral("13/1/24")));
}

TEST(ScorecardLines, EmptyHistoryScoresNothing)
{
    // The history still has its separator and blank line, so this is a file without predictions
    // and not a missing one, and must give no error.
    const Scorecard card = scoreOn({kQuiet}, {});
    EXPECT_TRUE(card.error.isEmpty());
    EXPECT_EQ(card.linesRead, 0);
    EXPECT_TRUE(card.predictions.empty());
}

TEST(ScorecardCsv, BytesOfEachKindOfRow)
{
    const QString good = predictionLine(kEveningBefore, "600001", kBuy, kSell);
    const Scorecard card =
        scoreOn({{"10.00", "10.20", "9.40", "10.00"}, {"10.00", "10.60", "9.90", "10.40"}, kQuiet},
                {good, predictionLine(kEveningBefore, "600002", kBuy, kSell),
                 predictionLine(QStringLiteral("2/29/24"), "600001", QStringLiteral("9,5"), kSell)});
    // Points that read are printed even when there is no price data; the unreadable line leaves
    // both blank, though its date and code are known. Its note holds quotes and a comma, so the
    // field is quoted and each quote inside it doubled. Each row ends in CR LF, the last one too.
    EXPECT_EQ(scorecardCsv(card),
              QByteArray("line,date,market,code,mode,buy_point,sell_point,outcome,entry_date,entry_price,exit_date,"
                         "exit_price,return_percent,note\r\n"
                         "2,2024-02-29,sh,600001,1,9.5,10.5,reached,2024-03-01,9.5,2024-03-02,10.5,10.53,\r\n"
                         "3,2024-02-29,sh,600002,1,9.5,10.5,no_data,,,,,,no price file for the code\r\n"
                         "4,2024-02-29,sh,600001,1,,,unreadable,,,,,,\"the points \"\"9,5\"\" and \"\"10.5\"\" do "
                         "not read\"\r\n"));
}

TEST(ScorecardCsv, PercentTextRoundsNothingAndKeepsTheSign)
{
    EXPECT_EQ(percentText(0), QByteArray("0.00"));
    // Plain integer division turns -5 / 100 into 0 and would lose the minus sign, so values
    // between -99 and -1 need care.
    EXPECT_EQ(percentText(-5), QByteArray("-0.05"));
    EXPECT_EQ(percentText(1053), QByteArray("10.53"));
    EXPECT_EQ(percentText(-120000), QByteArray("-1200.00"));
}

// Real day files with events beside them: sh600000's ex-date 2010-06-10
// (C 18.50, P 13.70) and sh600048's unexplained gap on 2012-06-18.
class ScorecardMarketTest : public ::testing::Test
{
protected:
    // Works like scoreOn but on the shared market folder. The work dir is the fixture's own and
    // lasts for the whole test. The horizon of 10 leaves room for trades that cross an ex-date.
    Scorecard score(const QStringList &lines, int horizon = 10)
    {
        workDir.write(QStringLiteral("log.txt"), historyFile({lines}));
        ScorecardRequest request;
        request.historyFile = QStringLiteral("log.txt");
        request.priceFiles = priceFilesOf({QStringLiteral(EVENTS_MARKET_DATA)});
        request.horizon = horizon;
        return runScorecard(request);
    }

    TemporaryWorkDir workDir;
};

TEST_F(ScorecardMarketTest, SellPointScaledAndReturnTakesTheFactor)
{
    // Bought 06-09 at 17.20; from the ex-date S = 18.00 × 1370/1850 =
    // 13.33, and 06-10 opens at 13.70 above it. 13.70 × 1850 / (17.20 ×
    // 1370) - 1 = 7.558…%.
    const Scorecard card = score({predictionLine(QStringLiteral("6/8/10"), "600000", "17.2", "18")});
    ASSERT_EQ(card.predictions.size(), 1u);
    const ScoredPrediction &scored = card.predictions[0];
    EXPECT_EQ(scored.outcome, Scored::Reached) << scored.note.toStdString();
    EXPECT_EQ(scored.entryDate, QDate(2010, 6, 9));
    EXPECT_EQ(scored.exitDate, QDate(2010, 6, 10));
    EXPECT_EQ(scored.exitPrice, readNumber(QStringLiteral("13.7"), u'.'));
    // The purchase lies before the ex-date and the sale on it, so the two prices are on different
    // scales; 13.70 over 17.20 alone would look like a loss of about 20%.
    EXPECT_EQ(scored.returnHundredths, 756);
    // The ex-date explains the drop in price, so it must not be noted as a gap.
    EXPECT_TRUE(scored.note.isEmpty());
}

TEST_F(ScorecardMarketTest, BuyPointScaledFromTheExDate)
{
    // B 18.60 becomes 13.77: 06-10 opens at 13.70 below it. S 19.60
    // becomes 14.51, reached 06-21. 14.51 / 13.70 - 1 = 5.912…%.
    const Scorecard card = score({predictionLine(QStringLiteral("6/9/10"), "sh600000", "18.6", "19.6")});
    const ScoredPrediction &scored = card.predictions.at(0);
    EXPECT_EQ(scored.outcome, Scored::Reached);
    EXPECT_EQ(scored.entryDate, QDate(2010, 6, 10));
    EXPECT_EQ(scored.entryPrice, readNumber(QStringLiteral("13.7"), u'.'));
    EXPECT_EQ(scored.exitDate, QDate(2010, 6, 21));
    EXPECT_EQ(scored.exitPrice, readNumber(QStringLiteral("14.51"), u'.'));
    // Both prices lie on or after the ex-date and share one scale, so the return takes no factor.
    EXPECT_EQ(scored.returnHundredths, 591);
}

TEST_F(ScorecardMarketTest, GapWithoutEventIsWorkedOnAndNoted)
{
    // The valid rows start after 06-13, the purchase is on 06-15, and the gap of 06-18 then falls
    // while the stock is held. The trade runs on to its end all the same, and the note names the
    // gap's day.
    const Scorecard card = score({predictionLine(QStringLiteral("6/13/12"), "600048", "14", "15.2")});
    const ScoredPrediction &scored = card.predictions.at(0);
    EXPECT_EQ(scored.entryDate, QDate(2012, 6, 15));
    EXPECT_EQ(scored.outcome, Scored::Expired);
    EXPECT_TRUE(scored.note.contains(QStringLiteral("2012-06-18"))) << scored.note.toStdString();
}

TEST_F(ScorecardMarketTest, RuleRateOverTheSameStocksAndDays)
{
    // Two predictions for one stock, months apart: their own dates, not those of the trades, are
    // the first and last day of the card.
    const Scorecard card = score({predictionLine(QStringLiteral("6/8/10"), "600000", "17.2", "18"),
                                  predictionLine(QStringLiteral("12/31/10"), "600000", "17.2", "18")});
    EXPECT_EQ(card.first, QDate(2010, 6, 8));
    EXPECT_EQ(card.last, QDate(2010, 12, 31));
    // The number of closed trades hangs on the market data, so the test asks only that the rule
    // made some.
    EXPECT_GT(card.rule.closed(), 0);
    EXPECT_TRUE(card.ruleErrors.isEmpty());
}

} // namespace
