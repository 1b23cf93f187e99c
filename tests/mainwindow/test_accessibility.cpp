/*
 * Checks that the main window can be used through a screen reader and from the keyboard alone. A
 * fresh form is built in a temporary directory for each test; the naming tests ask Qt's
 * accessibility interface for texts, while the key tests first show and activate the window and
 * then send key presses. What a key did is read back from the result labels, the display box, the
 * trace flag and log.txt. The labels and the display keep their content between presses, so the
 * order of the presses within a test matters.
 */
#include "mainwindow/Unit1.h"
#include "recordingboxes.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

class AccessibilityTest : public ::testing::Test {
protected:
    static QString accessible(QWidget *w, QAccessible::Text what)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        // A widget without an interface yields a marker text, which the exact name comparison then
        // reports instead of the test crashing on a null pointer.
        return face ? face->text(what) : QStringLiteral("<no interface>");
    }
    QWidget *control(const char *name) const { return form.findChild<QWidget *>(QLatin1String(name)); }
    // Key tests call this first, because focus and shortcuts work only in an active window. The
    // assertion ends just this helper, not the calling test.
    void showActive()
    {
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    TemporaryWorkDir workDir;
    RecordingBoxes boxes;
    TForm1 form;
};

struct NamedControl {
    const char *control;
    const char *name;
    const char *caption; // the label that names an input field, or ""
};

// The two result labels are named by their caption plus the current value, so their rows hold the
// starting 0.00.
const NamedControl kNamedControls[] = {
    {"Edit3", "5日", "Label3"},
    {"Edit4", "60日", "Label4"},
    {"Edit1", "昨收盘", "Label1"},
    {"Edit2", "前天收盘", "Label14"},
    {"Edit5", "大前天收盘", "Label15"},
    {"Edit8", "昨成交量", "Label8"},
    {"Edit9", "前天成交量", "Label16"},
    {"Edit10", "大前天成交量", "Label17"},
    {"Edit11", "股票代码", "Label9"},
    {"Edit6", "20日", "Label18"},
    {"Button1", "分析", ""},
    {"Button2", "保存预测", ""},
    {"Button3", "清空显示", ""},
    {"Button4", "查看历史预测", ""},
    {"Button5", "清空历史预测", ""},
    {"CheckBox1", "测试", ""},
    {"Label6", "买点 0.00", ""},
    {"Label7", "抛点 0.00", ""},
    {"Memo1", "显示记录", ""},
    {"Image1", "K线图", ""},
};

TEST_F(AccessibilityTest, EveryControlIsNamedByTheCaptionUsersKnowItBy)
{
    for (const NamedControl &row : kNamedControls) {
        SCOPED_TRACE(row.control);
        QWidget *w = control(row.control);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(accessible(w, QAccessible::Name), QString::fromUtf8(row.name));
        // Only input fields have a separate caption label; the rows with an empty caption skip the
        // buddy check, as they would find no label to look up.
        if (*row.caption != '\0') {
            EXPECT_EQ(qobject_cast<QLabel *>(control(row.caption))->buddy(), w) << "caption is the field's buddy";
        }
    }
}

TEST_F(AccessibilityTest, EveryControlHasAName)
{
    for (QWidget *w : form.findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue; // parts Qt builds inside a control
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_FALSE(accessible(w, QAccessible::Name).isEmpty());
    }
}

TEST_F(AccessibilityTest, CommandsAreDescribed)
{
    for (QWidget *w : {static_cast<QWidget *>(form.Button1), static_cast<QWidget *>(form.Button2),
                       static_cast<QWidget *>(form.Button3), static_cast<QWidget *>(form.Button4),
                       static_cast<QWidget *>(form.Button5), static_cast<QWidget *>(form.CheckBox1)}) {
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_FALSE(accessible(w, QAccessible::Description).isEmpty());
    }
}

// The accessible name has to follow the value: after an analysis of the default inputs it reads
// 20.4 where it read 0.00 before.
TEST_F(AccessibilityTest, ResultLabelsAnnounceTheNewPoints)
{
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(accessible(form.Label6, QAccessible::Name), QStringLiteral("买点 20.4"));
    EXPECT_EQ(accessible(form.Label7, QAccessible::Name), QStringLiteral("抛点 21"));
}

// Joins the fixture's window and helpers with a parameter, the object name of the field in which
// Enter is pressed.
class EnterInPriceField : public AccessibilityTest, public ::testing::WithParamInterface<const char *> { };

TEST_P(EnterInPriceField, RunsTheAnalysisAsTheButtonWould)
{
    showActive();
    auto *field = qobject_cast<QLineEdit *>(control(GetParam()));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(form.Label6->text(), "20.4");
    // The display accumulates, so one prediction after Return and two after Enter prove that each
    // key ran the analysis exactly once.
    EXPECT_EQ(form.Memo1->toPlainText().count(QStringLiteral("预测\t")), 1);
    QTest::keyClick(field, Qt::Key_Enter); // the keypad's Enter too
    EXPECT_EQ(form.Memo1->toPlainText().count(QStringLiteral("预测\t")), 2);
}

INSTANTIATE_TEST_SUITE_P(FiveDaySixtyDayAndClose, EnterInPriceField, ::testing::Values("Edit3", "Edit4", "Edit1"),
                         [](const auto &info) { return std::string(info.param); });

// Edit2 is not among the three fields that start an analysis, and the display staying empty shows
// that Return there had no such effect.
TEST_F(AccessibilityTest, EnterInANoteFieldDoesNotAnalyse)
{
    showActive();
    form.Edit2->setFocus();
    QTest::keyClick(form.Edit2, Qt::Key_Return);
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty());
}

// The presses build on one another. Alt+E has to come before Alt+S because saving needs an
// existing log.txt, and the second Alt+A refills the display that Alt+C emptied so that there is
// something to save.
TEST_F(AccessibilityTest, AltKeysPressTheButtonsWithoutChangingTheirCaptions)
{
    showActive();
    const QList<QAbstractButton *> buttons = form.findChildren<QAbstractButton *>();
    // A shortcut presses its button briefly, as a click seen on screen.
    auto press = [&](Qt::Key key) {
        QTest::keyClick(form.windowHandle(), key, Qt::AltModifier);
        // Waits until no button is held down any more, so that one command is over before its
        // result is checked or the next key is sent.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return std::none_of(buttons.begin(), buttons.end(), [](auto *b) { return b->isDown(); }); }));
    };
    press(Qt::Key_A);
    EXPECT_EQ(form.Label6->text(), "20.4") << "Alt+A analyses";
    press(Qt::Key_C);
    EXPECT_TRUE(form.Memo1->toPlainText().isEmpty()) << "Alt+C clears the display";
    press(Qt::Key_T);
    EXPECT_TRUE(form.CheckBox1->isChecked()) << "Alt+T ticks the test box";
    EXPECT_EQ(form.traceflag, 1);
    press(Qt::Key_E);
    EXPECT_TRUE(QFile::exists(QStringLiteral("log.txt"))) << "Alt+E empties (creates) the history";
    press(Qt::Key_A);
    press(Qt::Key_S);
    EXPECT_GT(QFileInfo(QStringLiteral("log.txt")).size(), 0) << "Alt+S saves";
    // Emptying the display first makes sure that the text seen after Alt+V was read from the file.
    // It begins with the dashed line that saving puts before an entry.
    press(Qt::Key_C);
    press(Qt::Key_V);
    EXPECT_TRUE(form.Memo1->toPlainText().startsWith(QStringLiteral("------------------"))) << "Alt+V views it";
    // Qt would take an ampersand in a caption as a shortcut mark, so the Alt keys have to be set
    // up apart from the text.
    for (QAbstractButton *b : buttons)
        EXPECT_FALSE(b->text().contains(u'&')) << b->objectName().toStdString();
}

} // namespace
