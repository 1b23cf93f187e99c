/*
 * Checks that a wide character counts as two display columns and that padding to a width goes by
 * these columns, not by the string's length.
 */
#include "platform/textwidth.h"

#include "rowname.h"

#include <gtest/gtest.h>

namespace {

struct WidthCase
{
    const char *name;
    const char *text;
    qsizetype columns;
};

void PrintTo(const WidthCase &c, std::ostream *os)
{
    *os << c.name;
}

// "模式 1" is 2 + 2 + 1 + 1 = 6 columns. The last ideograph takes two UTF-16 units but is one wide
// character, so 2.
const WidthCase kWidthCases[] = {
    {"empty", "", 0},
    {"ASCII", "success", 7},
    {"Chinese", "成功率", 6},
    {"mixed", "模式 1", 6},
    {"fullwidth punctuation", "（股票）：", 10},
    {"percent and digits", "95% 置信区间", 12},
    {"ideograph beyond the basic plane", "\xF0\xA0\x80\x80", 2},
};

class TextWidth : public ::testing::TestWithParam<WidthCase>
{
};

TEST_P(TextWidth, CountsWideCharactersTwice)
{
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(textwidth::columns(text), GetParam().columns);
    // No case is wider than 14, so each is padded to exactly 14.
    EXPECT_EQ(textwidth::columns(textwidth::leftJustified(text, 14)), std::max<qsizetype>(14, GetParam().columns));
    EXPECT_TRUE(textwidth::leftJustified(text, 14).startsWith(text));
    EXPECT_TRUE(textwidth::rightJustified(text, 14).endsWith(text));
}

INSTANTIATE_TEST_SUITE_P(TextWidth, TextWidth, ::testing::ValuesIn(kWidthCases), rowName<WidthCase>);

TEST(TextWidth, TooLongATextIsNotCut)
{
    EXPECT_EQ(textwidth::rightJustified(QStringLiteral("成功率"), 4), QStringLiteral("成功率"));
}

} // namespace
