// The account's rules on small series worked out by hand. Unless a row says
// otherwise: code "test" (no price limits), capital 10000 yuan, no fees,
// horizon 10, rows from 2024-01-01, the first row analysed.
#include "accountseries.h"
#include "rowname.h"

#include <gtest/gtest.h>

namespace {

// Late enough for the newer rates that the dated rows below test: 0.05 percent stamp duty on sells
// and 0.001 percent transfer fee.
const QDate kDay{2024, 1, 1};
// Commission with its minimum of 5 yuan, stamp duty and transfer fee together. Selling 1000 shares
// at 10.50 in 2024 costs 5.00 + 5.25 + 0.11 = 10.36.
const FeeSchedule kDefaultFees;
const FeeSchedule kStampDutyOnly{0, 0, true, false};
// This fee is charged on both sides: at 0.002 percent, 9500 gives 0.19 and 10500 gives 0.21.
const FeeSchedule kTransferFeeOnly{0, 0, false, true};

struct AccountCase
{
    const char *name;
    // Picks the board, and with it the price limits and the lot: from 10000 yuan at 9.50, 688001
    // buys 1052 shares where "test" buys 1000.
    const char *code;
    // The date of row 0; the others follow day by day. A sell on row 2 lands on 2023-08-27 from a
    // first date of 2023-08-25, and on 2023-08-28 from one day later, which is how the table
    // reaches both sides of a rate change.
    QDate first;
    const char *capital;
    FeeSchedule fees;
    // Counted in rows after the signal's. With 2, an order of row 0 can fill on rows 1 and 2 and
    // then lapses. The shares go at the close of row 2 at the latest, or of row 3 if they were
    // bought on row 2 or row 2 is locked at its lower limit.
    int horizon;
    std::vector<Day> days;
    // The whole text of accountText, so a change to its wording changes this in each row. A signal
    // dropped for lack of cash leaves no position, only a higher count.
    const char *expected;
};

// Bought at 9.50 on row 1 from 10000 yuan (1000 shares); sold at 10.50 on row 2.
const std::vector<Day> kRoundTrip = {
    {"10.00", "10.00", "10.00", "10.00", "9.50", "10.50"},
    {"10.00", "10.20", "9.40", "10.00"},
    {"10.40", "10.80", "10.30", "10.70"},
};

// 11.00 after 10.00, all day: the limit-up of a 10 % board.
const std::vector<Day> kLimitUpDay = {
    {"10.00", "10.00", "10.00", "10.00", "11.00", "13.00"},
    {"11.00", "11.00", "11.00", "11.00"},
    {"11.00", "11.50", "10.80", "11.20"},
};
// The order at 11.00 meets the open of 11.00 on row 1. From 12000 yuan, 1000 shares leave 1000,
// and the last close adds 1000 × 11.20.
const char *const kBoughtOnLimitUpDay =
    "signal 0, bought 1 at 11.00 x 1000 (fees 0.00), open; too little cash 0, cash 1000.00, equity 12200.00";
// The refused order stays alive and fills at the next row's open, also 11.00, so only the buy row
// differs from the text above.
const char *const kBoughtDayAfter =
    "signal 0, bought 2 at 11.00 x 1000 (fees 0.00), open; too little cash 0, cash 1000.00, equity 12200.00";

// A buy fills at the open if that is at or below the order's price, else at the order's price once
// the low reaches it; sells mirror this from the row after the buy. Fees count when the lots are
// fitted: of 10005 yuan, 1000 shares at 10.00 would need 10005.10, so 900 are bought for 9005.09,
// and 999.91 plus 900 × 10.10 is 10089.91.
const AccountCase kCases[] = {
    {"T plus one: the buy row reaching the sell point does not sell", "test", kDay, "10000", kNoFees, 10,
     {{"10.00", "10.00", "10.00", "10.00", "9.50", "10.50"},
      {"10.00", "10.60", "9.40", "10.20"},
      {"10.20", "10.40", "10.00", "10.30"},
      {"10.40", "10.80", "10.30", "10.70"}},
     "signal 0, bought 1 at 9.50 x 1000 (fees 0.00), sold 3 at 10.50 (fees 0.00) reached; "
     "too little cash 0, cash 11000.00, equity 11000.00"},
    {"opening gaps buy and sell at the open", "test", kDay, "10000", kNoFees, 10,
     {{"10.00", "10.00", "10.00", "10.00", "9.50", "10.50"},
      {"9.40", "9.60", "9.30", "9.50"},
      {"10.60", "10.80", "10.50", "10.70"}},
     "signal 0, bought 1 at 9.40 x 1000 (fees 0.00), sold 2 at 10.60 (fees 0.00) reached; "
     "too little cash 0, cash 11200.00, equity 11200.00"},
    {"less than a lot is dropped for too little cash", "test", kDay, "900", kNoFees, 10,
     {{"10.00", "10.00", "10.00", "10.00", "9.50", "10.50"},
      {"10.00", "10.00", "9.40", "9.60"},
      {"9.40", "9.50", "9.30", "9.40"}},
     "too little cash 1, cash 900.00, equity 900.00"},
    {"the fees push a buy down a lot", "test", kDay, "10005", kDefaultFees, 10,
     {{"10.00", "10.00", "10.00", "10.00", "10.00", "11.00"}, {"10.00", "10.20", "9.90", "10.10"}},
     "signal 0, bought 1 at 10.00 x 900 (fees 5.09), open; too little cash 0, cash 999.91, equity 10089.91"},
    {"STAR buys any number of shares from 200", "688001", kDay, "10000", kNoFees, 10,
     {{"10.00", "10.00", "10.00", "10.00", "9.50", "10.50"}, {"10.00", "10.20", "9.40", "10.00"}},
     "signal 0, bought 1 at 9.50 x 1052 (fees 0.00), open; too little cash 0, cash 6.00, equity 10526.00"},
    {"STAR buys 200 shares at the least", "688001", kDay, "1900", kNoFees, 10,
     {{"10.00", "10.00", "10.00", "10.00", "9.50", "10.50"}, {"10.00", "10.20", "9.40", "10.00"}},
     "signal 0, bought 1 at 9.50 x 200 (fees 0.00), open; too little cash 0, cash 0.00, equity 2000.00"},
    {"STAR below 200 shares is too little cash", "688001", kDay, "1899", kNoFees, 10,
     {{"10.00", "10.00", "10.00", "10.00", "9.50", "10.50"}, {"10.00", "10.20", "9.40", "10.00"}},
     "too little cash 1, cash 1899.00, equity 1899.00"},
    {"the minimum commission on both sides", "test", kDay, "10000", kDefaultFees, 10, kRoundTrip,
     "signal 0, bought 1 at 9.50 x 1000 (fees 5.10), sold 2 at 10.50 (fees 10.36) reached; "
     "too little cash 0, cash 10984.54, equity 10984.54"},
    {"commission by the rate above the minimum", "test", kDay, "100000", kDefaultFees, 10, kRoundTrip,
     "signal 0, bought 1 at 9.50 x 10500 (fees 25.94), sold 2 at 10.50 (fees 83.79) reached; "
     "too little cash 0, cash 110390.27, equity 110390.27"},
    {"stamp duty 0.1 percent on a sell before 2023-08-28", "test", QDate(2023, 8, 25), "10000", kStampDutyOnly, 10,
     kRoundTrip,
     "signal 0, bought 1 at 9.50 x 1000 (fees 0.00), sold 2 at 10.50 (fees 10.50) reached; "
     "too little cash 0, cash 10989.50, equity 10989.50"},
    {"stamp duty 0.05 percent on a sell from 2023-08-28", "test", QDate(2023, 8, 26), "10000", kStampDutyOnly, 10,
     kRoundTrip,
     "signal 0, bought 1 at 9.50 x 1000 (fees 0.00), sold 2 at 10.50 (fees 5.25) reached; "
     "too little cash 0, cash 10994.75, equity 10994.75"},
    {"transfer fee 0.002 percent before 2022-04-29", "test", QDate(2022, 4, 26), "10000", kTransferFeeOnly, 10,
     kRoundTrip,
     "signal 0, bought 1 at 9.50 x 1000 (fees 0.19), sold 2 at 10.50 (fees 0.21) reached; "
     "too little cash 0, cash 10999.60, equity 10999.60"},
    {"transfer fee 0.001 percent from 2022-04-29 rounded half up", "test", QDate(2022, 4, 27), "10000",
     kTransferFeeOnly, 10, kRoundTrip,
     "signal 0, bought 1 at 9.50 x 1000 (fees 0.19), sold 2 at 10.50 (fees 0.11) reached; "
     "too little cash 0, cash 10999.70, equity 10999.70"},
    {"expired at the close of the horizon's last row", "test", kDay, "10000", kNoFees, 3,
     {{"10.00", "10.00", "10.00", "10.00", "9.50", "12.00"},
      {"10.00", "10.20", "9.40", "10.00"},
      {"10.00", "10.50", "9.80", "10.20"},
      {"10.20", "10.60", "9.70", "9.80"},
      {"9.80", "12.50", "9.80", "12.00"}},
     "signal 0, bought 1 at 9.50 x 1000 (fees 0.00), sold 3 at 9.80 (fees 0.00) expired; "
     "too little cash 0, cash 10300.00, equity 10300.00"},
    {"bought on the order's last row, held one row more", "test", kDay, "10000", kNoFees, 2,
     {{"10.00", "10.00", "10.00", "10.00", "9.50", "12.00"},
      {"10.00", "10.20", "9.60", "10.00"},
      {"10.00", "10.20", "9.40", "10.00"},
      {"10.00", "10.50", "9.80", "9.90"}},
     "signal 0, bought 2 at 9.50 x 1000 (fees 0.00), sold 3 at 9.90 (fees 0.00) expired; "
     "too little cash 0, cash 10400.00, equity 10400.00"},
    {"an order not filled within the horizon lapses", "test", kDay, "10000", kNoFees, 2,
     {{"10.00", "10.00", "10.00", "10.00", "9.00", "11.00"},
      {"10.00", "10.20", "9.50", "10.00"},
      {"10.00", "10.20", "9.50", "10.00"},
      {"9.50", "9.60", "8.80", "9.00"}},
     "too little cash 0, cash 10000.00, equity 10000.00"},
    {"a locked limit-down row carries the expiry to the next row", "600000", kDay, "10000", kNoFees, 2,
     {{"10.00", "10.00", "10.00", "10.00", "9.50", "11.00"},
      {"9.80", "10.00", "9.40", "9.50"},
      {"8.55", "8.55", "8.55", "8.55"},
      {"7.70", "8.00", "7.70", "7.90"}},
     "signal 0, bought 1 at 9.50 x 1000 (fees 0.00), sold 3 at 7.90 (fees 0.00) expired; "
     "too little cash 0, cash 8400.00, equity 8400.00"},
    {"a row locked at its upper limit refuses a buy", "600000", kDay, "12000", kNoFees, 10, kLimitUpDay,
     kBoughtDayAfter},
    {"ChiNext is locked at 10 percent before 2020-08-24", "300001", QDate(2020, 8, 22), "12000", kNoFees, 10,
     kLimitUpDay, kBoughtDayAfter},
    {"ChiNext is not locked at 10 percent from 2020-08-24", "300001", QDate(2020, 8, 23), "12000", kNoFees, 10,
     kLimitUpDay, kBoughtOnLimitUpDay},
    {"codes outside the A-share boards have no limits", "test", kDay, "12000", kNoFees, 10, kLimitUpDay,
     kBoughtOnLimitUpDay},
    {"a new prediction replaces an unfilled order", "test", kDay, "10000", kNoFees, 10,
     {{"10.00", "10.00", "10.00", "10.00", "9.60", "11.00"},
      {"10.00", "10.00", "9.80", "10.00", "9.00", "11.00"},
      {"9.80", "10.00", "9.40", "9.70"},
      {"9.20", "9.50", "8.90", "9.10"}},
     "signal 1, bought 3 at 9.00 x 1100 (fees 0.00), open; too little cash 0, cash 100.00, equity 10110.00"},
    {"predictions while holding place nothing", "test", kDay, "10000", kNoFees, 10,
     {{"10.00", "10.00", "10.00", "10.00", "9.50", "10.50"},
      {"10.00", "10.00", "9.40", "9.60", "9.00", "12.00"},
      {"10.60", "10.80", "10.50", "10.70"},
      {"9.20", "9.50", "8.90", "9.10"}},
     "signal 0, bought 1 at 9.50 x 1000 (fees 0.00), sold 2 at 10.60 (fees 0.00) reached; "
     "too little cash 0, cash 11100.00, equity 11100.00"},
    {"the evening of a sell may place the next order", "test", kDay, "10000", kNoFees, 10,
     {{"10.00", "10.00", "10.00", "10.00", "9.50", "10.50"},
      {"10.00", "10.20", "9.40", "10.00"},
      {"10.60", "10.80", "10.50", "10.70", "10.00", "11.00"},
      {"10.40", "10.50", "9.90", "10.20"}},
     "signal 0, bought 1 at 9.50 x 1000 (fees 0.00), sold 2 at 10.60 (fees 0.00) reached; "
     "signal 2, bought 3 at 10.00 x 1100 (fees 0.00), open; too little cash 0, cash 100.00, equity 11320.00"},
    {"shares held when the data ends are valued at the last close", "test", kDay, "10000", kNoFees, 10,
     {{"10.00", "10.00", "10.00", "10.00", "9.50", "12.00"},
      {"10.00", "10.20", "9.40", "10.00"},
      {"10.00", "10.50", "9.80", "10.30"}},
     "signal 0, bought 1 at 9.50 x 1000 (fees 0.00), open; too little cash 0, cash 500.00, equity 10800.00"},
};

// Empty, as each row brings its own data. Each row runs as a test of its own, so one failure does
// not hide the rest.
class AccountTable : public ::testing::TestWithParam<AccountCase>
{
};

TEST_P(AccountTable, TradesAsWorkedOutByHand)
{
    const AccountCase &c = GetParam();
    AccountRules rules;
    rules.capital = money(c.capital);
    rules.fees = c.fees;
    rules.horizon = c.horizon;
    const AccountResult result = runAccount(series(c.code, c.first, c.days), rules);
    EXPECT_EQ(accountText(result), QString::fromLatin1(c.expected));
    // The text shows the last equity entry only; this checks that each row got one, with or
    // without a trade.
    EXPECT_EQ(result.equity.size(), c.days.size());
}

// The last argument makes the name of each test. Google Test wants these names unique within the
// suite, so two rows must not end up with the same one.
INSTANTIATE_TEST_SUITE_P(Account, AccountTable, ::testing::ValuesIn(kCases), rowName<AccountCase>);

// Limits come from the row before the first analysed one too.
TEST(Account, TheRowBeforeTheFirstAnalysedOneGivesItsLimits)
{
    AccountRules rules;
    rules.capital = money("12000");
    rules.fees = kNoFees;
    // Goes in front of kLimitUpDay, whose rows move up by one: the signal is now on row 1.
    std::vector<Day> days = {{"10.00", "10.00", "10.00", "10.00"}};
    days.insert(days.end(), kLimitUpDay.begin(), kLimitUpDay.end());
    days[2] = {"11.00", "11.00", "11.00", "11.00"}; // 10 % above the row before: locked
    // 12.10 is 11.00 × 1.1. It replaces a row that opens at 11.00 and would fill the order.
    days[3] = {"12.10", "12.10", "12.10", "12.10"}; // and again
    // The first row that trades freely: its open of 12.00 is above the order, but its low of 10.90
    // reaches 11.00.
    days.push_back({"12.00", "12.50", "10.90", "12.20"});
    const AccountResult result = runAccount(series("600000", kDay, days, 1), rules);
    // Had row 2 not counted as locked, its open of 11.00 would have filled the order there. Of
    // 12000 yuan 1000 remain, and 1000 × 12.20 makes 13200.
    EXPECT_EQ(accountText(result),
              QStringLiteral("signal 1, bought 4 at 11.00 x 1000 (fees 0.00), open; too little cash 0, "
                             "cash 1000.00, equity 13200.00"));
    // Five rows less the one before the first analysed.
    EXPECT_EQ(result.equity.size(), 4u);
}

// 1000 shares at the first close 9.50: 9500 + 5 (minimum) + 0.10 transfer
// fee (0.095 half up); 494.90 left, valued at each close.
TEST(Account, BuyAndHoldBuysAtTheFirstCloseWithTheSameFees)
{
    AccountRules rules;
    rules.capital = money("10000");
    const AccountResult result = runAccount(series("test", kDay,
                                                   {{"10.00", "10.00", "9.00", "9.50"},
                                                    {"9.50", "10.00", "9.40", "9.80"},
                                                    {"9.80", "10.80", "9.70", "10.70"}}),
                                            rules);
    // 1100 shares would cost 10450 yuan before fees, more than the capital.
    EXPECT_EQ(result.holdShares, 1000);
    // At the rate that makes 24.94 on 99750 yuan in the table above, 9500 gives about 2.38, so the
    // minimum applies.
    EXPECT_EQ(result.holdFees.commission, money("5"));
    EXPECT_EQ(result.holdFees.transferFee, money("0.10"));
    // Stops the test on a mismatch, since the lines below index all three entries.
    ASSERT_EQ(result.equity.size(), 3u);
    EXPECT_EQ(result.equity[0].holdEquity, money("9994.90"));
    EXPECT_EQ(result.equity[1].holdEquity, money("10294.90"));
    EXPECT_EQ(result.equity[2].holdEquity, money("11194.90"));
}

} // namespace
