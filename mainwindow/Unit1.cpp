/*
 * Builds the main window in code and connects its controls to the analysis, the display log and
 * the history file. The constructor creates the controls first, then puts the log on top of the
 * memo, then connects the signals, and runs FormCreate last. An analysis takes its input as text
 * from the edit fields, shows its two results in labels and builds the prediction from those
 * labels' texts. The history commands move text between the display log and the file, sharing
 * worklist. Button slots run inside a wrapper that catches standard exceptions before they reach
 * Qt.
 */
#include "Unit1.h"

#include "accessibility.h"
#include "widgets/application.h"
#include "captionlabel.h"
#include "classicstyle.h"
#include "log/linebreaks.h"
#include "platform/fpenv.h"
#include "platform/localesettings.h"
#include "platform/messageboxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kCaption = QStringLiteral("Vorelan股票决策软件..送给你。。。 ") + QStringLiteral("联系作者请看随软件附带的说明")
                         + QStringLiteral(" 免费版预测成功率60  适用于2010年8月至10月行情");
const QString kNotWorth = QStringLiteral("不值得做");
const QString kTestFile = QStringLiteral("test.txt");

// The window's outer size is 819 x 403; the frame is the window manager's,
// so the client area is that less a classic frame (4 px borders, 19 px caption).
constexpr QPoint kWindowPosition(137, 61);
// 819 - 2 × 4 = 811 wide, and 403 - 2 × 4 - 19 = 376 high.
constexpr QSize kClientSize(811, 376);

using Sizing = CaptionLabel::Sizing;

// The size in geometry is the designed one: a Fixed label keeps it, a Grows label treats it as a
// minimum. The size hint is measured in the font the label has now, so a caller that changes the
// font or text of a Grows label must resize it again.
QLabel *label(QWidget *parent, const char *name, const QRect &geometry, const QString &caption,
              Sizing sizing = Sizing::Grows)
{
    auto *control = new CaptionLabel(caption, geometry, sizing, parent);
    control->setObjectName(QLatin1String(name));
    control->resize(control->sizeHint());
    return control;
}

QLineEdit *edit(QWidget *parent, const char *name, const QRect &geometry, const QString &text)
{
    auto *control = new QLineEdit(text, parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    // A new QLineEdit has its cursor behind the text; at 0, a text wider than the field shows its
    // beginning instead of its end.
    control->setCursorPosition(0);
    return control;
}

QPushButton *button(QWidget *parent, const char *name, const QRect &geometry, const QString &caption)
{
    auto *control = new QPushButton(caption, parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

QGroupBox *groupBox(QWidget *parent, const char *name, const QRect &geometry, const QString &caption)
{
    auto *control = new QGroupBox(caption, parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// A slot that shows its handler's error itself: no exception may unwind
// through Qt's signal and widget code, which does not clean up behind it.
template <typename Handler>
auto reporting(TForm1 *form, Handler handler)
{
    // Captures a plain pointer to the form. The connections also name the form as their context
    // object, so Qt drops them when it is destroyed and the pointer is not used afterwards.
    return [form, handler] {
        try {
            (form->*handler)();
        } catch (const std::exception &) {
            // Called within the catch block, while the exception is still the current one.
            reportHandlerError();
        }
    };
}

// While another program holds the history's lock, the window keeps painting
// and its timers keep running. Input waits until the command is done, so
// that no second command starts inside this one.
void pauseWithEventsFlowing(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Starting the timer before exec() loses nothing: its timeout is delivered by the loop, so
    // quit() cannot come before the loop runs, even for a time of 0.
    timer.start(time);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// The history gets the pause that runs an event loop instead of the default sleeping one, as this
// thread also has to paint the window. The steps in the body depend on their order: tab order,
// descriptions and the memo surface use controls that createControls() makes.
TForm1::TForm1(QWidget *parent)
    : QWidget(parent), history_(QString::fromLatin1(HistoryFile::kFileName), pauseWithEventsFlowing)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaption);
    setWindowIcon(classicstyle::programIcon());
    classicstyle::applyWindowLook(*this);
    move(kWindowPosition);
    resize(kClientSize);

    createControls();
    setTabOrder();
    describeControls();
    memoSurface_ = std::make_unique<MemoSurface>(*Memo1);
    displayLog_ = std::make_unique<DisplayLog>(*memoSurface_, traceflag);
    connectHandlers();
    // Comes last because it reads CheckBox1 and sets the state that the handlers use.
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::createControls()
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(696, 160, 105, 169);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(classicstyle::chartPicture(devicePixelRatioF())); // larger than the control: cut at its edges

    // Fixed, so that the coloured band stays 769 px wide whatever its caption measures. It also
    // means that the font set by paintBanner() needs no second resize.
    Label10 = label(this, "Label10", {16, 344, 769, 13},
                    QStringLiteral("Vorelan股票决策软件..送给你。。。 如果需要更准确预测请与作者联系，好友注明 Vorelan "),
                    Sizing::Fixed);
    classicstyle::paintBanner(*Label10);
    Label20 = label(this, "Label20", {16, 136, 577, 13},
                    QStringLiteral("股市有风险，本软件只代码作者个人判断,请认真研究后使用。作者对软件效果不负任何责任"),
                    Sizing::Fixed);
    classicstyle::paintWarning(*Label20);

    // Controls inside a group box are placed relative to the box: Edit3 at (56, 16) in this box at
    // (8, 8) appears at (64, 24) in the window.
    GroupBox1 = groupBox(this, "GroupBox1", {8, 8, 433, 121}, QStringLiteral("输入您关心的股票昨日收盘数据历史数据"));
    createInputGroup();
    Button1 = button(this, "Button1", {723, 8, 78, 121}, QStringLiteral("分析"));
    GroupBox2 = groupBox(this, "GroupBox2", {448, 8, 273, 121}, QStringLiteral("挂蓝子"));
    createResultGroup();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(16, 184, 641, 145);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab, so the keyboard can leave the
    // memo.
    Memo1->setTabChangesFocus(true);
    // Tab stops every eight average characters.
    Memo1->setTabStopDistance(8 * Memo1->fontMetrics().averageCharWidth());

    Button2 = button(this, "Button2", {112, 157, 75, 25}, QStringLiteral("保存预测"));
    Button3 = button(this, "Button3", {16, 157, 75, 25}, QStringLiteral("清空显示"));
    Button4 = button(this, "Button4", {200, 157, 97, 25}, QStringLiteral("查看历史预测"));
    Button5 = button(this, "Button5", {312, 157, 97, 25}, QStringLiteral("清空历史预测"));

    CheckBox1 = new QCheckBox(QStringLiteral("测试"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(728, 136, 73, 17);
}

void TForm1::createInputGroup()
{
    QWidget *g = GroupBox1;
    const QFont heiti = classicstyle::heitiFont();
    Label3 = label(g, "Label3", {16, 16, 18, 12}, QStringLiteral("5日"));
    Label4 = label(g, "Label4", {16, 40, 24, 12}, QStringLiteral("60日"));
    Label1 = label(g, "Label1", {16, 72, 36, 12}, QStringLiteral("昨收盘"));
    Label8 = label(g, "Label8", {8, 104, 48, 12}, QStringLiteral("昨成交量"));
    Label9 = label(g, "Label9", {264, 8, 168, 12}, QStringLiteral("股票代码(方便您查看历史预测)"));
    Label14 = label(g, "Label14", {136, 72, 48, 12}, QStringLiteral("前天收盘"));
    Label15 = label(g, "Label15", {304, 72, 60, 12}, QStringLiteral("大前天收盘"));
    Label16 = label(g, "Label16", {144, 100, 60, 12}, QStringLiteral("前天成交量"));
    Label17 = label(g, "Label17", {280, 100, 72, 12}, QStringLiteral("大前天成交量"));
    Label18 = label(g, "Label18", {120, 16, 24, 12}, QStringLiteral("20日"));
    // label() measured these captions in the inherited window font, so they are measured again
    // after the change to Hei. The designed sizes remain the lower limit: Label3 does not get
    // smaller than 18 x 12.
    for (QLabel *l : {Label3, Label4, Label1, Label8, Label9, Label14, Label15, Label16, Label17, Label18}) {
        l->setFont(heiti);
        l->resize(l->sizeHint());
    }

    Edit3 = edit(g, "Edit3", {56, 16, 33, 21}, QStringLiteral("20"));
    Edit4 = edit(g, "Edit4", {56, 40, 41, 21}, QStringLiteral("18"));
    Edit1 = edit(g, "Edit1", {56, 72, 41, 21}, QStringLiteral("20.9"));
    Edit2 = edit(g, "Edit2", {232, 64, 41, 21}, QStringLiteral("23"));
    Edit5 = edit(g, "Edit5", {376, 64, 41, 21}, QStringLiteral("26"));
    Edit8 = edit(g, "Edit8", {56, 97, 81, 21}, QStringLiteral("21"));
    Edit9 = edit(g, "Edit9", {208, 97, 65, 21}, QStringLiteral("22"));
    Edit10 = edit(g, "Edit10", {360, 97, 73, 21}, QStringLiteral("11"));
    Edit11 = edit(g, "Edit11", {264, 24, 57, 21}, QStringLiteral("600006"));
    Edit6 = edit(g, "Edit6", {160, 16, 33, 21}, QStringLiteral("20"));
}

void TForm1::createResultGroup()
{
    QWidget *g = GroupBox2;
    const QFont fangsong = classicstyle::fangsongFont();
    Label2 = label(g, "Label2", {8, 24, 24, 11}, QStringLiteral("买点"));
    Label5 = label(g, "Label5", {8, 48, 24, 11}, QStringLiteral("抛点"));
    for (QLabel *l : {Label2, Label5}) {
        l->setFont(fangsong);
        l->resize(l->sizeHint());
    }
    Label6 = label(g, "Label6", {56, 16, 36, 20}, QStringLiteral("0.00"));
    Label7 = label(g, "Label7", {56, 42, 36, 20}, QStringLiteral("0.00"));
    classicstyle::paintPoint(*Label6, classicstyle::kRed);
    classicstyle::paintPoint(*Label7, classicstyle::kNavy);
    Label11 = label(g, "Label11", {8, 72, 257, 13}, QStringLiteral("请以一半资金来回操作波段"), Sizing::Fixed);
    Label12 = label(g, "Label12", {10, 88, 255, 13}, QStringLiteral("参透老鼠仓所有手法，月收益在8%以上"), Sizing::Fixed);
    Label13 = label(g, "Label13", {13, 101, 252, 13}, QStringLiteral("本软件不追涨停，只求稳健，投机者勿用"), Sizing::Fixed);
}

void TForm1::setTabOrder()
{
    // The order in which Tab visits the controls. It differs from the order of creation, which Qt
    // would otherwise follow: Button1 comes right after the input fields and CheckBox1 is last.
    const QList<QWidget *> chain = {Edit3, Edit4, Edit1, Edit2, Edit5, Edit8, Edit9, Edit10, Edit11, Edit6,
                                    Button1, Memo1, Button2, Button3, Button4, Button5, CheckBox1};
    // Links each control to the one before it, so the 17 controls take 16 calls. They must run
    // from front to back, since each call places the second widget behind the first.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::describeControls()
{
    // These two texts must match what Button1Click() reads. It takes Edit3, Edit4 and Edit1 as
    // prices and Edit11 as the stock code; the six other fields do not enter the analysis.
    const QString analysed = QStringLiteral("分析时读取；回车即分析");
    const QString notes = QStringLiteral("供您记录，不参与分析");
    accessibility::nameFields({{Label3, Edit3, QStringLiteral("5日"), analysed},
                               {Label4, Edit4, QStringLiteral("60日"), analysed},
                               {Label1, Edit1, QStringLiteral("昨收盘"), analysed},
                               {Label14, Edit2, QStringLiteral("前天收盘"), notes},
                               {Label15, Edit5, QStringLiteral("大前天收盘"), notes},
                               {Label8, Edit8, QStringLiteral("昨成交量"), notes},
                               {Label16, Edit9, QStringLiteral("前天成交量"), notes},
                               {Label17, Edit10, QStringLiteral("大前天成交量"), notes},
                               {Label9, Edit11, QStringLiteral("股票代码"), QStringLiteral("抄入预测行")},
                               {Label18, Edit6, QStringLiteral("20日"), notes}});
    // The letters must differ from each other: Qt treats a key shared by two enabled buttons as
    // ambiguous and clicks neither.
    accessibility::describeCommands({{Button1, Qt::Key_A, QStringLiteral("由5日、60日均价和昨收盘算出买点和抛点")},
                                     {Button2, Qt::Key_S, QStringLiteral("把显示记录追加到历史预测文件 log.txt")},
                                     {Button3, Qt::Key_C, QStringLiteral("清空显示记录")},
                                     {Button4, Qt::Key_V, QStringLiteral("在显示记录中查看历史预测")},
                                     {Button5, Qt::Key_E, QStringLiteral("清空历史预测文件 log.txt")},
                                     {CheckBox1, Qt::Key_T, QStringLiteral("勾选时把价格网格和区间也写入显示记录")}});
    // Gives the two result labels their first spoken names, with the starting value, as in "买点
    // 0.00".
    announcePoints();
    accessibility::nameDisplayLog(*Memo1);
    Image1->setAccessibleName(QStringLiteral("K线图"));
}

// Enter goes through the button's click(), so it takes the same path as the mouse, error display
// included.
void TForm1::connectHandlers()
{
    // Enter in a price field analyses, as the button does.
    for (QLineEdit *price : {Edit3, Edit4, Edit1})
        connect(price, &QLineEdit::returnPressed, Button1, &QPushButton::click);
    connect(Button1, &QPushButton::clicked, this, reporting(this, &TForm1::Button1Click));
    connect(Button2, &QPushButton::clicked, this, reporting(this, &TForm1::Button2Click));
    connect(Button3, &QPushButton::clicked, this, reporting(this, &TForm1::Button3Click));
    connect(Button4, &QPushButton::clicked, this, reporting(this, &TForm1::Button4Click));
    connect(Button5, &QPushButton::clicked, this, reporting(this, &TForm1::Button5Click));
    // clicked, unlike toggled, is not sent when code calls setChecked(), so such code would have
    // to update traceflag itself.
    connect(CheckBox1, &QCheckBox::clicked, this, reporting(this, &TForm1::CheckBox1Click));
}

void TForm1::FormCreate()
{
    // Emptied first, so that a test.txt that cannot be opened leaves an empty list. The file name
    // is relative, so it is looked up in the current directory.
    worklist = QByteArrayList();
    QFile testFile(kTestFile);
    if (testFile.open(QIODevice::ReadOnly))
        worklist = linebreaks::splitLines(testFile.readAll()); // read, never used
    traceflag = 1;
    if (!CheckBox1->isChecked())
        traceflag = 0;
}

void TForm1::mylog(const QString &text)
{
    displayLog_->mylog(text);
}

void TForm1::mylog2(const QString &text)
{
    displayLog_->mylog2(text);
}

void TForm1::Button1Click()
{
    fpenv::reset();
    // The texts are passed on as typed; nothing is parsed or checked here.
    const AnalysisInput input{Edit3->text(), Edit4->text(), Edit1->text(), Edit11->text()};
    AnalysisLabels labels;
    // On NotWorth the handler returns before it touches the labels, so they still show the points
    // of the last successful analysis, or 0.00 if there was none.
    if (analysis.decide(input, *displayLog_, labels) == Verdict::NotWorth) {
        MessageBoxes::current().showMessage(kNotWorth);
        return;
    }
    setPointCaption(Label6, labels.buyPoint);
    setPointCaption(Label7, labels.sellPoint);
    announcePoints();
    // The points are read back from the labels, so the prediction uses exactly the text on screen.
    // Both captions must therefore be set before this call.
    analysis.predict(input, {Label6->text(), Label7->text()}, *displayLog_);
}

// No layout manages these labels, so each new text needs its own resize. A longer value widens the
// label, and a shorter one lets it shrink again, down to the designed 36 x 20.
void TForm1::setPointCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->resize(label->sizeHint());
}

// The spoken name holds a copy of the value, so this must run again after each change of Label6 or
// Label7. The names themselves come from the captions beside them, Label2 and Label5.
void TForm1::announcePoints()
{
    accessibility::announcePoint(*Label6, Label2->text());
    accessibility::announcePoint(*Label7, Label5->text());
}

void TForm1::Button2Click()
{
    save();
}

// Catches everything itself, so a failed save never reaches the error display around
// Button2Click(), and direct callers need no handler.
void TForm1::save()
{
    try {
        history_.save(worklist, displayLog_->wholeText());
    } catch (...) {
        // A save never reports anything; the history stays as it was.
    }
}

void TForm1::Button3Click()
{
    displayLog_->clear();
}

void TForm1::Button4Click()
{
    // The file is read completely before the display is replaced. If the read throws, the old text
    // stays and the slot's wrapper shows the error.
    displayLog_->replace(history_.read(displayLog_->byteCapacity()));
}

void TForm1::Button5Click()
{
    // Unlike in save(), a standard exception from here is passed on to the wrapper and shown to
    // the user.
    history_.clear(worklist);
}

void TForm1::CheckBox1Click()
{
    // Ticking turns tracing on, unticking turns it off.
    traceflag = CheckBox1->isChecked() ? 1 : 0;
}

// Reloads the settings when the locale changes while the program runs. The base class gets each
// event too, since QWidget does its own work for changes such as font or palette.
void TForm1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        localesettings::reload();
    QWidget::changeEvent(event);
}
