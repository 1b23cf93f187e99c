// The ten field texts against exact arithmetic done here in integers: the
// mean of the last n closes is the rational S / n (S in units of 10^-6);
// narrowing gives the double nearest it; that double, an exact binary
// fraction, is rounded half to even at the file's decimals.
#include "barfiles.h"

#include "bars/barreader.h"
#include "bars/fieldwindow.h"
#include "platform/localesettings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <vector>

namespace {

using Int = __int128;
constexpr int kUnitDecimals = 6; // closes in units of 10^-6
constexpr std::int64_t kUnit = 1000000;
constexpr int kSignificandBits = 53;

std::int64_t pow10(int n)
{
    std::int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// A close text with at most six decimals in units of 10^-6.
std::int64_t units(const QString &text)
{
    const QStringList parts = text.split(u'.');
    const QString fraction = parts.value(1).leftJustified(kUnitDecimals, u'0');
    return parts[0].toLongLong() * kUnit + fraction.toLongLong();
}

// Round half to even of p / q, both positive.
Int roundHalfEven(Int p, Int q)
{
    const Int quotient = p / q;
    const Int twice = 2 * (p % q);
    if (twice > q || (twice == q && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

// The double nearest to p / q > 0 as m * 2^e with 2^52 <= m < 2^53.
void nearestDouble(Int p, Int q, Int &m, int &e)
{
    e = 0;
    while (p >= q * (Int(1) << kSignificandBits)) {
        q *= 2;
        ++e;
    }
    while (p < q * (Int(1) << (kSignificandBits - 1))) {
        p *= 2;
        --e;
    }
    m = roundHalfEven(p, q);
    if (m == (Int(1) << kSignificandBits)) {
        m /= 2;
        ++e;
    }
}

// The average's text: sum / count, narrowed, rounded to decimals, without
// trailing zeros, "." as the separator.
QString exactAverage(const std::vector<std::int64_t> &closes, int count, int decimals)
{
    Int sum = 0;
    for (std::size_t i = closes.size() - count; i < closes.size(); ++i)
        sum += closes[i];
    Int m = 0;
    int e = 0;
    nearestDouble(sum, Int(count) * kUnit, m, e);
    // m * 2^e * 10^decimals, rounded half to even.
    Int p = m * pow10(decimals);
    Int q = 1;
    if (e >= 0)
        p <<= e;
    else
        q <<= -e;
    const auto rounded = static_cast<std::int64_t>(roundHalfEven(p, q));
    QString digits = QString::number(rounded).rightJustified(decimals + 1, u'0');
    if (decimals > 0) {
        digits.insert(digits.size() - decimals, u'.');
        while (digits.endsWith(u'0'))
            digits.chop(1);
        if (digits.endsWith(u'.'))
            digits.chop(1);
    }
    return digits;
}

struct Series
{
    std::vector<Bar> bars;
    std::vector<std::int64_t> closes; // units
    int decimals = 0;
};

Series realSlice()
{
    Series series;
    barreader::readFile(QStringLiteral(BARS_TEST_DATA "/ttrc-1985.csv"), [&](const Bar &bar) {
        series.bars.push_back(bar);
        series.closes.push_back(units(bar.close));
    });
    series.decimals = 2; // the slice's closes have at most two decimals
    return series;
}

TenFields fieldsAfter(const std::vector<Bar> &bars, std::size_t count)
{
    FieldWindow window;
    for (std::size_t i = 0; i < count; ++i)
        window.add(bars[i]);
    EXPECT_TRUE(window.ready());
    return window.fields();
}

void expectExactFields(const Series &series, std::size_t count)
{
    const TenFields fields = fieldsAfter(series.bars, count);
    const std::vector<std::int64_t> closes(series.closes.begin(), series.closes.begin() + count);
    EXPECT_EQ(fields.ma5, exactAverage(closes, 5, series.decimals));
    EXPECT_EQ(fields.ma20, exactAverage(closes, 20, series.decimals));
    EXPECT_EQ(fields.ma60, exactAverage(closes, 60, series.decimals));
    EXPECT_EQ(fields.close1, series.bars[count - 1].close);
    EXPECT_EQ(fields.close2, series.bars[count - 2].close);
    EXPECT_EQ(fields.close3, series.bars[count - 3].close);
    EXPECT_EQ(fields.volume1, series.bars[count - 1].volume);
    EXPECT_EQ(fields.volume2, series.bars[count - 2].volume);
    EXPECT_EQ(fields.volume3, series.bars[count - 3].volume);
}

struct ChosenDay
{
    const char *name;
    std::size_t rows; // the file cut after this many rows
};

void PrintTo(const ChosenDay &day, std::ostream *os)
{
    *os << day.name;
}

class RealDays : public testing::TestWithParam<ChosenDay>
{
};

TEST_P(RealDays, GiveTheExactlyRoundedAveragesAndTheLastTexts)
{
    expectExactFields(realSlice(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Ttrc1985, RealDays,
    testing::Values(ChosenDay{"first_full_window", 60}, ChosenDay{"one_decimal_close_among_them", 61},
                    ChosenDay{"middle_of_the_slice", 150}, ChosenDay{"whole_slice", 300}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RealDays, EveryDayOfTheSliceAgreesWithExactArithmetic)
{
    const Series series = realSlice();
    for (std::size_t rows = kRowsNeeded; rows <= series.bars.size(); ++rows) {
        SCOPED_TRACE(rows);
        expectExactFields(series, rows);
    }
}

// Sixty closes: fifty-nine of `base` and then `last` texts.
std::vector<Bar> closes(const QByteArray &base, const std::vector<QByteArray> &last)
{
    QByteArray bytes = barfiles::csvHeader();
    const int baseRows = kRowsNeeded - int(last.size());
    for (int i = 0; i < baseRows; ++i)
        bytes += barfiles::csvRow(i, base);
    for (std::size_t i = 0; i < last.size(); ++i)
        bytes += barfiles::csvRow(baseRows + int(i), last[i]);
    std::vector<Bar> bars;
    barreader::readBytes(bytes, QStringLiteral("t.csv"), [&](const Bar &bar) { bars.push_back(bar); });
    return bars;
}

struct Constructed
{
    const char *name;
    QByteArray base;
    std::vector<QByteArray> last;
    const char *ma5;
    const char *ma20;
    const char *ma60;
};

void PrintTo(const Constructed &c, std::ostream *os)
{
    *os << c.name;
}

class ConstructedCloses : public testing::TestWithParam<Constructed>
{
};

TEST_P(ConstructedCloses, RoundAsExactArithmeticSays)
{
    const Constructed &c = GetParam();
    const std::vector<Bar> bars = closes(c.base, c.last);
    const TenFields fields = fieldsAfter(bars, bars.size());
    EXPECT_EQ(fields.ma5, QString::fromUtf8(c.ma5));
    EXPECT_EQ(fields.ma20, QString::fromUtf8(c.ma20));
    EXPECT_EQ(fields.ma60, QString::fromUtf8(c.ma60));
    // The same from the exact model.
    Series series{bars, {}, 0};
    for (const Bar &bar : bars) {
        series.closes.push_back(units(bar.close));
        const qsizetype point = bar.close.indexOf(u'.');
        series.decimals = std::max(series.decimals, point < 0 ? 0 : int(std::min<qsizetype>(bar.close.size() - point - 1, 4)));
    }
    expectExactFields(series, bars.size());
}

// Ties: 20.5, 21.5, 20.125, 20.375 and 20.625 are binary fractions, so the
// double is the tie itself and goes to the even neighbour; 20.675 and
// 20.115 are not, and their doubles lie above and below the tie.
INSTANTIATE_TEST_SUITE_P(
    Ties, ConstructedCloses,
    testing::Values(
        Constructed{"whole_numbers_tie_down_to_even", "20", {"30"}, "22", "20", "20"},
        Constructed{"whole_numbers_tie_up_to_even", "21", {"31"}, "23", "22", "21"},
        Constructed{"hundredths_tie_down_to_even", "20.10", {"20.60"}, "20.2", "20.12", "20.11"},
        Constructed{"hundredths_tie_up_to_even", "20.30", {"21.80"}, "20.6", "20.38", "20.32"},
        Constructed{"sixty_day_tie_and_double_above_tie", "20.60", {"22.10"}, "20.9", "20.68", "20.62"},
        Constructed{"double_below_decimal_tie", "20.11", {"20.21"}, "20.13", "20.11", "20.11"},
        Constructed{"four_decimals_at_most", "1.00001", {"1.00001"}, "1", "1", "1"},
        Constructed{"three_decimals_from_one_close", "3.1", {"3.105"}, "3.101", "3.1", "3.1"}),
    [](const auto &info) { return std::string(info.param.name); });

class CommaLocale : public testing::Test
{
protected:
    CommaLocale()
    {
        FormatSettings settings = FormatSettings::defaults();
        settings.decimalSeparator = u',';
        localesettings::setCurrent(settings);
    }
    ~CommaLocale() override { localesettings::setCurrent(FormatSettings::defaults()); }
};

TEST_F(CommaLocale, ClosesAndAveragesUseTheSeparatorInForceVolumesStayAsWritten)
{
    const std::vector<Bar> bars = closes("3.10", {"3.20", "3.25", "3.30"});
    const TenFields fields = fieldsAfter(bars, bars.size());
    EXPECT_EQ(fields.close1, QStringLiteral("3,30"));
    EXPECT_EQ(fields.close2, QStringLiteral("3,25"));
    EXPECT_EQ(fields.close3, QStringLiteral("3,20"));
    EXPECT_EQ(fields.ma5, QStringLiteral("3,19"));
    EXPECT_EQ(fields.volume1, QStringLiteral("1000"));
}

TEST(FieldWindowRows, IsReadyFromTheSixtiethRowOn)
{
    const std::vector<Bar> bars = closes("3.10", {});
    FieldWindow window;
    for (std::size_t i = 0; i + 1 < bars.size(); ++i)
        window.add(bars[i]);
    EXPECT_FALSE(window.ready());
    window.add(bars.back());
    EXPECT_TRUE(window.ready());
}

} // namespace
