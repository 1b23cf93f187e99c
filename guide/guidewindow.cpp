/*
 * Shows the guide in a window of its own, at most one directly under each owner when opened
 * through showFor(). The constructor renders the text and names its headings, which gives the
 * links in the list of contents their targets; clicks then come to follow().
 */
#include "guidewindow.h"

#include "guidetext.h"

#include "startup/uilanguage.h"

#include <QDesktopServices>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QSize kWindowSize(820, 720);

} // namespace

GuideWindow::GuideWindow(const QLocale &language, QWidget *owner)
    : QWidget(owner, Qt::Window), browser_(new QTextBrowser(this))
{
    // Closing destroys the window, so the next showFor() builds a new one, in the language current
    // then.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("User guide"));
    setAccessibleName(tr("User guide"));
    resize(kWindowSize);
    // Links are followed here: within the page, or out to the browser.
    browser_->setOpenLinks(false);
    browser_->setMarkdown(guidetext::markdown(language));
    // Must come after setMarkdown(), which replaces the document's content.
    guidetext::nameHeadings(*browser_->document());
    browser_->setAccessibleName(tr("User guide"));
    browser_->setAccessibleDescription(tr("The guide to the program; Tab moves between its links, Enter follows one"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    connect(browser_, &QTextBrowser::anchorClicked, this, &GuideWindow::follow);
}

GuideWindow *GuideWindow::showFor(QWidget &owner)
{
    auto *guide = owner.findChild<GuideWindow *>(QString(), Qt::FindDirectChildrenOnly);
    if (!guide)
        guide = new GuideWindow(uilanguage::current(), &owner);
    guide->show();
    guide->raise();
    guide->activateWindow();
    return guide;
}

void GuideWindow::follow(const QUrl &link)
{
    // "#scan" scrolls, an address with a scheme opens outside, and a relative path such as
    // "docs/a.md" does nothing.
    if (link.isRelative() && link.path().isEmpty() && link.hasFragment())
        browser_->scrollToAnchor(link.fragment());
    else if (!link.isRelative())
        QDesktopServices::openUrl(link);
}
