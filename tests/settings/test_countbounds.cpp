// The portfolio's counts in the preferences: each value at a bound taken,
// each just beyond refused in the bounds' own words, the old value kept.
#include "countboundcases.h"
#include "rowname.h"

#include <gtest/gtest.h>

namespace {

class PreferenceBounds : public ::testing::TestWithParam<BoundCase>
{
};

TEST_P(PreferenceBounds, TakeTheTablesValuesAndRefuseOthersInItsWords)
{
    const BoundCase &c = GetParam();
    Preferences chosen;
    const QString before = preferences::text(chosen, c.setting);
    const QString text = QString::number(c.value);
    const QString refusal = preferences::set(chosen, c.setting, text);
    if (c.taken) {
        EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
        EXPECT_EQ(preferences::text(chosen, c.setting), text);
    } else {
        EXPECT_TRUE(refusal.contains(portfoliobounds::need(*c.bound))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QStringLiteral("\"%1\"").arg(text))) << refusal.toStdString();
        EXPECT_EQ(preferences::text(chosen, c.setting), before);
    }
}

INSTANTIATE_TEST_SUITE_P(CountBounds, PreferenceBounds, ::testing::ValuesIn(kBoundCases), rowName<BoundCase>);

} // namespace
