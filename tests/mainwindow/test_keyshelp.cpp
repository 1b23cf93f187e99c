// Help → Keys made from the menus: every item's key with its words, and the
// words as the help shows them in either language.
#include "widgets/keyshelp.h"
#include "mainwindow/menuwindow.h"
#include "keyshelpshown.h"
#include "recordingboxes.h"
#include "rowname.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

namespace {

TEST(MainWindowKeys, TheHelpListsEveryMenuItemsKey)
{
    TemporaryWorkDir workDir; // the form reads test.txt here
    RecordingBoxes boxes;
    MenuWindow window;
    expectEveryKeyListed(window, 13);
    EXPECT_TRUE(keysHelpShown(window).contains(QStringLiteral("Alt+T\t"))) << "a control's key, which no item has";
}

struct WordsCase
{
    const char *name;
    QString item;
    QString words;
};

const WordsCase kWords[] = {
    {"letter inside the words", QStringLiteral("P&ositions"), QStringLiteral("Positions")},
    {"dots of a dialog", QStringLiteral("&Open a price file…"), QStringLiteral("Open a price file")},
    {"Chinese letter after the words", QStringLiteral("打开行情文件(&O)…"), QStringLiteral("打开行情文件")},
    {"an ampersand itself", QStringLiteral("Save && &close"), QStringLiteral("Save & close")},
};

class ItemWords : public ::testing::TestWithParam<WordsCase>
{
};

TEST_P(ItemWords, LoseTheirLetterMarkAndDots)
{
    EXPECT_EQ(keyshelp::itemWords(GetParam().item), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(KeysHelp, ItemWords, ::testing::ValuesIn(kWords), rowName<WordsCase>);

} // namespace
