/*
 * Compares the main window with a table of its controls and then works it with mouse clicks and
 * typed text. Inputs go into three edit fields, the analysis button is clicked, and the outcome is
 * read from two result labels, the display box, the recorded message and error boxes and the
 * form's own fields. The display grows from one analysis to the next until it is cleared, so
 * several tests compare line counts before and after a step. The form reads test.txt while it is
 * being built, which is why the working directory must be ready before it.
 */
#include "mainwindow/Unit1.h"
#include "recordingboxes.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class MainWindowTest : public ::testing::Test
{
protected:
    // Fills the 5-day, 60-day and last close fields in that order and clicks the analysis button;
    // the other inputs keep their current values.
    void analyse(const QString &ma5, const QString &ma60, const QString &close)
    {
        form.Edit3->setText(ma5);
        form.Edit4->setText(ma60);
        form.Edit1->setText(close);
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    }
    QString memoText() const { return form.Memo1->toPlainText(); }
    QStringList memoLines() const
    {
        // A text that ends in a break splits into one empty part too many, which is dropped. An
        // empty display splits into a single empty part and so gives an empty list.
        QStringList lines = memoText().split(u'\n');
        if (lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    TemporaryWorkDir workDir; // before the window: its start-up reads test.txt here
    RecordingBoxes boxes;
    TForm1 form;
};

// One expected control. The position is relative to the parent: Edit3 at 56,16 inside GroupBox1,
// itself at 8,8, stands at 64,24 in the window.
struct ControlRow
{
    const char *name;
    const char *parent;
    QRect geometry; // width and height 0: the control fits its caption
    const char *text;
};

const ControlRow kControls[] = {
    {"Image1", "Form1", {696, 160, 105, 169}, ""},
    {"Label10", "Form1", {16, 344, 769, 13}, "Vorelan股票决策软件..送给你。。。 如果需要更准确预测请与作者联系，好友注明 Vorelan "},
    {"Label20", "Form1", {16, 136, 577, 13}, "股市有风险，本软件只代码作者个人判断,请认真研究后使用。作者对软件效果不负任何责任"},
    {"GroupBox1", "Form1", {8, 8, 433, 121}, "输入您关心的股票昨日收盘数据历史数据"},
    {"Button1", "Form1", {723, 8, 78, 121}, "分析"},
    {"GroupBox2", "Form1", {448, 8, 273, 121}, "挂蓝子"},
    {"Memo1", "Form1", {16, 184, 641, 145}, ""},
    {"Button2", "Form1", {112, 157, 75, 25}, "保存预测"},
    {"Button3", "Form1", {16, 157, 75, 25}, "清空显示"},
    {"Button4", "Form1", {200, 157, 97, 25}, "查看历史预测"},
    {"Button5", "Form1", {312, 157, 97, 25}, "清空历史预测"},
    {"CheckBox1", "Form1", {728, 136, 73, 17}, "测试"},
    {"Label3", "GroupBox1", {16, 16, 0, 0}, "5日"},
    {"Label4", "GroupBox1", {16, 40, 0, 0}, "60日"},
    {"Label1", "GroupBox1", {16, 72, 0, 0}, "昨收盘"},
    {"Label8", "GroupBox1", {8, 104, 0, 0}, "昨成交量"},
    {"Label9", "GroupBox1", {264, 8, 0, 0}, "股票代码(方便您查看历史预测)"},
    {"Label14", "GroupBox1", {136, 72, 0, 0}, "前天收盘"},
    {"Label15", "GroupBox1", {304, 72, 0, 0}, "大前天收盘"},
    {"Label16", "GroupBox1", {144, 100, 0, 0}, "前天成交量"},
    {"Label17", "GroupBox1", {280, 100, 0, 0}, "大前天成交量"},
    {"Label18", "GroupBox1", {120, 16, 0, 0}, "20日"},
    {"Edit3", "GroupBox1", {56, 16, 33, 21}, "20"},
    {"Edit4", "GroupBox1", {56, 40, 41, 21}, "18"},
    {"Edit1", "GroupBox1", {56, 72, 41, 21}, "20.9"},
    {"Edit2", "GroupBox1", {232, 64, 41, 21}, "23"},
    {"Edit5", "GroupBox1", {376, 64, 41, 21}, "26"},
    {"Edit8", "GroupBox1", {56, 97, 81, 21}, "21"},
    {"Edit9", "GroupBox1", {208, 97, 65, 21}, "22"},
    {"Edit10", "GroupBox1", {360, 97, 73, 21}, "11"},
    {"Edit11", "GroupBox1", {264, 24, 57, 21}, "600006"},
    {"Edit6", "GroupBox1", {160, 16, 33, 21}, "20"},
    {"Label2", "GroupBox2", {8, 24, 0, 0}, "买点"},
    {"Label5", "GroupBox2", {8, 48, 0, 0}, "抛点"},
    {"Label6", "GroupBox2", {56, 16, 0, 0}, "0.00"},
    {"Label7", "GroupBox2", {56, 42, 0, 0}, "0.00"},
    {"Label11", "GroupBox2", {8, 72, 257, 13}, "请以一半资金来回操作波段"},
    {"Label12", "GroupBox2", {10, 88, 255, 13}, "参透老鼠仓所有手法，月收益在8%以上"},
    {"Label13", "GroupBox2", {13, 101, 252, 13}, "本软件不追涨停，只求稳健，投机者勿用"},
};

// Finds the visible text by trying the widget types in turn, as they share no common text
// function. QAbstractButton covers the push buttons and the check box, and a group box gives its
// title. A widget of another type gives an empty string.
QString controlText(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(w))
        return m->toPlainText();
    return {};
}

TEST_F(MainWindowTest, EveryControlHasItsParentPlaceAndText)
{
    EXPECT_EQ(form.objectName(), "Form1");
    for (const ControlRow &row : kControls) {
        SCOPED_TRACE(row.name);
        auto *control = form.findChild<QWidget *>(QLatin1String(row.name));
        // Has to stop the test, because the lines below use the pointer.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), QLatin1String(row.parent));
        EXPECT_EQ(control->pos(), row.geometry.topLeft());
        // A row with a fixed size must match it exactly. A row with width 0 only has to be wide
        // enough for its caption, which depends on the font.
        if (row.geometry.width() > 0)
            EXPECT_EQ(control->size(), row.geometry.size());
        else
            EXPECT_GE(control->width(), control->sizeHint().width()) << "caption would be clipped";
        EXPECT_EQ(controlText(control), QString::fromUtf8(row.text));
    }
    // The table has 39 rows. More widgets may be found, since Qt builds parts of its own inside
    // controls such as the display box.
    EXPECT_EQ(form.findChildren<QWidget *>(QString(), Qt::FindChildrenRecursively).size() >= 39, true);
}

// Only the start and the end of the title are compared; whatever stands between them is left open.
TEST_F(MainWindowTest, CaptionNamesTheToolAndTheSeason)
{
    EXPECT_TRUE(form.windowTitle().startsWith(QStringLiteral("Vorelan股票决策软件..送给你。。。 ")));
    EXPECT_TRUE(form.windowTitle().endsWith(QStringLiteral(" 免费版预测成功率60  适用于2010年8月至10月行情")));
    EXPECT_FALSE(form.windowIcon().isNull());
}

TEST_F(MainWindowTest, AnalyseOnTheDefaultsWritesPointsAndOnePredictionLine)
{
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(form.Label6->text(), "20.4");
    EXPECT_EQ(form.Label7->text(), "21");
    // The label has to widen with its new text, or a value longer than the starting 0.00 would be
    // cut off.
    EXPECT_GE(form.Label6->width(), form.Label6->sizeHint().width());
    const QStringList lines = memoLines();
    ASSERT_EQ(lines.size(), 1);
    const QStringList fields = lines.first().split(u'\t');
    // Four leading fields are followed by four pairs of name and value. Field 1 is not compared.
    ASSERT_EQ(fields.size(), 12);
    EXPECT_EQ(fields[0], QStringLiteral("预测"));
    EXPECT_EQ(fields[2], QStringLiteral("模式:1"));
    EXPECT_EQ(fields[3], QStringLiteral("600006"));
    // The figures belong together: 0.6 is 21 less 20.4, and 2.94 is that difference as a
    // percentage of 20.4.
    EXPECT_EQ(fields.mid(4), (QStringList{QStringLiteral("买点"), "20.4", QStringLiteral("卖点"), "21",
                                          QStringLiteral("震幅"), "2.94", QStringLiteral("差价"), "0.6"}));
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(MainWindowTest, NotWorthShowsTheMessageAndKeepsLabelsAndLog)
{
    // A successful analysis comes first so that the labels and the display hold something that the
    // rejected one could wrongly overwrite.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const QString before = memoText();
    analyse("51", "50", "50");
    EXPECT_EQ(boxes.messages, QStringList{QStringLiteral("不值得做")});
    EXPECT_EQ(form.Label6->text(), "20.4");
    EXPECT_EQ(form.Label7->text(), "21");
    EXPECT_EQ(memoText(), before);
    EXPECT_EQ(form.analysis.mode, 0);
}

TEST_F(MainWindowTest, FaultAfterTheLabelsReachesTheErrorBox)
{
    analyse("0.01", "0", "0.001");
    EXPECT_EQ(boxes.errors, QStringList{QStringLiteral("Floating point division by zero.")});
    // The labels already show the new values because they are set before the fault, while the
    // prediction line, which would come after it, is missing.
    EXPECT_EQ(form.Label6->text(), "0");
    EXPECT_EQ(form.Label7->text(), "0.01");
    EXPECT_TRUE(memoText().isEmpty());
    // The program carries on: the next analysis works normally.
    analyse("20", "18", "20.9");
    EXPECT_EQ(memoLines().size(), 1);
}

TEST_F(MainWindowTest, CheckBoxTurnsTracingOnAndOff)
{
    EXPECT_EQ(form.traceflag, 0);
    // The point lies near the left edge at about half the height of 17 pixels, on the box itself,
    // since a check box does not react to clicks beyond its box and caption.
    QTest::mouseClick(form.CheckBox1, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_TRUE(form.CheckBox1->isChecked());
    EXPECT_EQ(form.traceflag, 1);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(memoLines().size(), 11); // seven grid levels, interval, two levels, prediction

    QTest::mouseClick(form.CheckBox1, Qt::LeftButton, {}, QPoint(5, 8));
    EXPECT_EQ(form.traceflag, 0);
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    // Eleven lines are still there from the traced run, and the untraced one adds just its
    // prediction.
    EXPECT_EQ(memoLines().size(), 12);
}

TEST_F(MainWindowTest, ClearDisplayEmptiesTheLogOnly)
{
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    EXPECT_TRUE(memoText().isEmpty());
    // The labels and the trace flag are checked too, because clearing must touch nothing but the
    // display.
    EXPECT_EQ(form.Label6->text(), "20.4");
    EXPECT_EQ(form.Label7->text(), "21");
    EXPECT_EQ(form.traceflag, 0);
}

TEST_F(MainWindowTest, TypedTextWithoutBreakPutsThePredictionOnANewLine)
{
    form.show();
    form.Memo1->setFocus();
    QTest::keyClicks(form.Memo1, "abc");
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    const QStringList lines = memoText().split(u'\n');
    // The typed text has no final break, so the break is put before the prediction and none after
    // it, which leaves exactly two parts.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], "abc");
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("预测\t")));
    // The document counts a closing paragraph mark as a character, so the last cursor position is
    // one less: with only abc typed, the count is 4 and the caret stands at 3.
    EXPECT_EQ(form.Memo1->textCursor().position(), form.Memo1->document()->characterCount() - 1)
        << "the caret follows the appended line";
}

TEST_F(MainWindowTest, TabWalksTheControlsInTheirFixedOrder)
{
    const QList<QWidget *> expected = {form.Edit3,  form.Edit4,   form.Edit1, form.Edit2,   form.Edit5,   form.Edit8,
                                       form.Edit9,  form.Edit10,  form.Edit11, form.Edit6,  form.Button1, form.Memo1,
                                       form.Button2, form.Button3, form.Button4, form.Button5, form.CheckBox1};
    QList<QWidget *> walked;
    QWidget *w = form.Edit3;
    // The focus chain is a ring that also passes widgets Tab does not stop at, such as labels, so
    // those are filtered out. The walk ends on returning to Edit3, and the limit of 40 ends it if
    // the stops go on without coming back there.
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            walked << w;
        w = w->nextInFocusChain();
    } while (w != form.Edit3 && walked.size() < 40);
    EXPECT_EQ(walked, expected);
}

TEST_F(MainWindowTest, TracingStartsOffWhetherOrNotTestFileExists)
{
    QFile testFile(QStringLiteral("test.txt"));
    ASSERT_TRUE(testFile.open(QIODevice::WriteOnly));
    testFile.write("1\r\n2\r\n");
    // Closing writes the buffered bytes out, which has to happen before the second form reads the
    // file.
    testFile.close();
    TForm1 another;
    EXPECT_EQ(another.traceflag, 0);
    // The two lines arrive without their carriage returns and line feeds, and without an empty
    // entry after the last break.
    EXPECT_EQ(another.worklist, (QByteArrayList{"1", "2"}));
}

} // namespace
