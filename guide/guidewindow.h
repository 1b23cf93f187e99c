// Help → Guide: the user's guide in a window of the program, in the
// language it speaks. Links within the guide move to their section; links
// to web pages open in the browser. One guide window per window it is
// opened from, closed with it.
#pragma once

#include <QLocale>
#include <QWidget>

class QTextBrowser;
class QUrl;

class GuideWindow : public QWidget
{
    Q_OBJECT

public:
    GuideWindow(const QLocale &language, QWidget *owner);

    // The guide of this window, shown and in front: opened anew, or the
    // one it has.
    static GuideWindow *showFor(QWidget &owner);

    QTextBrowser *browser() const { return browser_; }
    // What a click on a link does.
    void follow(const QUrl &link);

private:
    QTextBrowser *browser_;
};
