/*
 * Checks which market colour is red under a locale. Each row of the table gives a locale name and
 * the expected answer, and the test builds the colours from that locale and compares their red and
 * green components.
 */
#include "charts/marketcolours.h"
#include "rowname.h"

#include <gtest/gtest.h>

namespace {

struct ConventionCase
{
    const char *name;
    const char *locale;
    bool risingRed;
};

void PrintTo(const ConventionCase &c, std::ostream *os)
{
    *os << c.name;
}

const ConventionCase kConventionCases[] = {
    {"mainland China", "zh_CN", true},
    {"Taiwan", "zh_TW", true},
    {"Hong Kong", "zh_HK", true},
    {"Singapore Chinese", "zh_SG", true},
    {"United States", "en_US", false},
    {"Germany", "de_DE", false},
    {"the C locale", "C", false},
};

class MarketColoursByLocale : public ::testing::TestWithParam<ConventionCase>
{
};

TEST_P(MarketColoursByLocale, RisingRedOnlyUnderChinese)
{
    const MarketColours colours = MarketColours::of(QLocale(QString::fromLatin1(GetParam().locale)));
    // Only the balance of the components is compared, not an exact shade; with en_US the falling
    // colour must be the redder one.
    const QColor red = GetParam().risingRed ? colours.rising : colours.falling;
    const QColor green = GetParam().risingRed ? colours.falling : colours.rising;
    EXPECT_GT(red.red(), red.green());
    EXPECT_GT(green.green(), green.red());
}

INSTANTIATE_TEST_SUITE_P(MarketColours, MarketColoursByLocale, ::testing::ValuesIn(kConventionCases),
                         rowName<ConventionCase>);

} // namespace
