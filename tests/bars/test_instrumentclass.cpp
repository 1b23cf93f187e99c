/*
 * Pins how a market and a six-digit code together decide the kind of instrument, and the
 * language-independent word for a kind. The table gives one sample code per allocated range, and a
 * single parameterised test runs each row through instrumentClassOf. The market matters as much as
 * the digits, since the same code means different things on different exchanges.
 */
#include "bars/instrumentclass.h"
#include "rowname.h"

#include <gtest/gtest.h>

namespace {

// One row of the allocation table: the input pair and the kind expected for it. Plain literals
// suffice, as the test converts them to QString.
struct Allocation
{
    const char *name;
    // Lower-case market prefix, left empty for a price file that names no market.
    const char *market;
    const char *code;
    InstrumentClass kind;
};

class InstrumentClassOf : public testing::TestWithParam<Allocation>
{
};

TEST_P(InstrumentClassOf, FollowsTheCodeAllocation)
{
    const Allocation &row = GetParam();
    // Market and code go in as separate strings, so leading zeros such as those of 000001 survive.
    const dayfile::MarketCode stock{QString::fromLatin1(row.market), QString::fromLatin1(row.code)};
    EXPECT_EQ(instrumentClassOf(stock), row.kind);
}

// 000001 appears three times: an index under sh, a share under sz, and None without a market. None
// therefore means that the market is not known, while Other means that it is given but the code
// fits no kind, as with hk or sz 004001. That last row also shows that a leading 00 is not enough
// for a Shenzhen share: 000 to 003 are shares, 004 is not. When adding a range, add its nearest
// neighbour of another kind too, as 899050 stands beside the Beijing shares.
INSTANTIATE_TEST_SUITE_P(
    EachBoardAndKind, InstrumentClassOf,
    testing::Values(
        Allocation{"shanghai main board 600", "sh", "600000", InstrumentClass::AShare},
        Allocation{"shanghai main board 601", "sh", "601398", InstrumentClass::AShare},
        Allocation{"shanghai main board 603", "sh", "603288", InstrumentClass::AShare},
        Allocation{"shanghai main board 605", "sh", "605499", InstrumentClass::AShare},
        Allocation{"star 688", "sh", "688981", InstrumentClass::AShare},
        Allocation{"star 689", "sh", "689009", InstrumentClass::AShare},
        Allocation{"shanghai b share", "sh", "900901", InstrumentClass::BShare},
        Allocation{"shanghai composite", "sh", "000001", InstrumentClass::Index},
        Allocation{"csi 300 under shanghai", "sh", "000300", InstrumentClass::Index},
        Allocation{"software sector index 880", "sh", "880301", InstrumentClass::Index},
        Allocation{"software sector index 881", "sh", "881001", InstrumentClass::Index},
        Allocation{"software index 999", "sh", "999999", InstrumentClass::Index},
        Allocation{"closed end fund", "sh", "500001", InstrumentClass::Fund},
        Allocation{"graded fund 502", "sh", "502010", InstrumentClass::Fund},
        Allocation{"etf 510", "sh", "510300", InstrumentClass::Fund},
        Allocation{"etf 52", "sh", "520500", InstrumentClass::Fund},
        Allocation{"etf 56", "sh", "560010", InstrumentClass::Fund},
        Allocation{"star etf 58", "sh", "588000", InstrumentClass::Fund},
        Allocation{"treasury 019", "sh", "019547", InstrumentClass::Bond},
        Allocation{"convertible 113", "sh", "113050", InstrumentClass::Bond},
        Allocation{"repo 204", "sh", "204001", InstrumentClass::Bond},
        Allocation{"shanghai unallocated 7", "sh", "730000", InstrumentClass::Other},
        Allocation{"shenzhen main board 000", "sz", "000001", InstrumentClass::AShare},
        Allocation{"shenzhen main board 001", "sz", "001979", InstrumentClass::AShare},
        Allocation{"sme board 002", "sz", "002415", InstrumentClass::AShare},
        Allocation{"shenzhen main board 003", "sz", "003816", InstrumentClass::AShare},
        Allocation{"chinext 300", "sz", "300750", InstrumentClass::AShare},
        Allocation{"chinext 301", "sz", "301269", InstrumentClass::AShare},
        Allocation{"shenzhen b share", "sz", "200002", InstrumentClass::BShare},
        Allocation{"shenzhen component", "sz", "399001", InstrumentClass::Index},
        Allocation{"etf 159", "sz", "159915", InstrumentClass::Fund},
        Allocation{"graded fund 150", "sz", "150019", InstrumentClass::Fund},
        Allocation{"lof 16", "sz", "161725", InstrumentClass::Fund},
        Allocation{"old closed end fund 18", "sz", "184688", InstrumentClass::Fund},
        Allocation{"convertible 128", "sz", "128035", InstrumentClass::Bond},
        Allocation{"repo 131", "sz", "131810", InstrumentClass::Bond},
        Allocation{"shenzhen 004 not allocated", "sz", "004001", InstrumentClass::Other},
        Allocation{"beijing 43", "bj", "430047", InstrumentClass::AShare},
        Allocation{"beijing 83", "bj", "830799", InstrumentClass::AShare},
        Allocation{"beijing 92", "bj", "920001", InstrumentClass::AShare},
        Allocation{"beijing 50 index", "bj", "899050", InstrumentClass::Index},
        Allocation{"other market", "hk", "000700", InstrumentClass::Other},
        Allocation{"price file without market", "", "000001", InstrumentClass::None}),
    rowName<Allocation>);

// The keys are fixed identifiers, not display texts, so translating the program must not change
// them. None has an empty key, which lets a caller tell that there is no kind to write.
TEST(InstrumentClassKey, IsTheSameWordInEveryLanguage)
{
    EXPECT_EQ(instrumentClassKey(InstrumentClass::AShare), QStringLiteral("a_share"));
    EXPECT_EQ(instrumentClassKey(InstrumentClass::Fund), QStringLiteral("fund"));
    EXPECT_TRUE(instrumentClassKey(InstrumentClass::None).isEmpty());
}

} // namespace
