// The main window: every control at its fixed place, the Analyse command
// and the history commands wired to the logic in analysis/ and log/.
#pragma once

#include "analysis/bandanalysis.h"
#include "log/displaylog.h"
#include "log/historyfile.h"
#include "memosurface.h"

#include <QByteArrayList>
#include <QWidget>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The control pointers are set by createControls() in the constructor and mean nothing before
// that. Each control has the window or a group box as its Qt parent, which deletes it, so nobody
// else may.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void mylog(const QString &text);
    void mylog2(const QString &text);
    void save();

    // Controls, in declaration order.
    QGroupBox *GroupBox1;
    QLabel *Label3;
    QLineEdit *Edit3;
    QLabel *Label4;
    QLineEdit *Edit4;
    QPushButton *Button1;
    QGroupBox *GroupBox2;
    QLabel *Label1;
    QLineEdit *Edit1;
    QLabel *Label2;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QPlainTextEdit *Memo1;
    QLabel *Image1;
    QLineEdit *Edit2;
    QLineEdit *Edit5;
    QLabel *Label8;
    QLineEdit *Edit8;
    QLineEdit *Edit9;
    QLineEdit *Edit10;
    QLineEdit *Edit11;
    QLabel *Label9;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button4;
    QPushButton *Button5;
    QLabel *Label10;
    QLabel *Label11;
    QLabel *Label12;
    QLabel *Label13;
    QCheckBox *CheckBox1;
    QLabel *Label14;
    QLabel *Label15;
    QLabel *Label16;
    QLabel *Label17;
    QLabel *Label20;
    QLabel *Label18;
    QLineEdit *Edit6;

    // Window state.
    BandAnalysis analysis;
    // The lines of test.txt as read by FormCreate(), empty if it could not be opened. Passed to
    // the history when saving and clearing.
    QByteArrayList worklist;
    // 1 while CheckBox1 is ticked, else 0.
    int traceflag = 0;

public slots:
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void CheckBox1Click();

protected:
    void changeEvent(QEvent *event) override;

private:
    void createControls();
    void createInputGroup();
    void createResultGroup();
    void setTabOrder();
    void describeControls();
    void connectHandlers();
    void setPointCaption(QLabel *label, const QString &text);
    void announcePoints();

    // Declared before displayLog_, which is built on it, so that it is destroyed after it. Memo1
    // outlives both: child widgets are deleted later, in the QWidget destructor.
    std::unique_ptr<MemoSurface> memoSurface_;
    std::unique_ptr<DisplayLog> displayLog_;
    HistoryFile history_;
};
