// The portfolio window's pages in their tab order: the tabs, the View
// menu's items (Ctrl+1 on), the names of the files a page saves as and the
// page shown all come from this table.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <Qt>
#include <iterator>

enum class PortfolioPage { Equity, Monthly, Report, Positions, Trades, Sweep, Orders };

struct PortfolioPageRow
{
    PortfolioPage page;
    Qt::Key key;          // with Ctrl
    const char *title;    // the tab's, in context PortfolioWindow
    const char *menuItem; // the View menu's, with its letter
    const char *stem;     // of the files saved: portfolio-STEM.csv, .png
};

constexpr PortfolioPageRow kPortfolioPages[] = {
    {PortfolioPage::Equity, Qt::Key_1, QT_TRANSLATE_NOOP("PortfolioWindow", "Equity"),
     QT_TRANSLATE_NOOP("PortfolioWindow", "&Equity"), "equity"},
    {PortfolioPage::Monthly, Qt::Key_2, QT_TRANSLATE_NOOP("PortfolioWindow", "Monthly returns"),
     QT_TRANSLATE_NOOP("PortfolioWindow", "&Monthly returns"), "monthly"},
    {PortfolioPage::Report, Qt::Key_3, QT_TRANSLATE_NOOP("PortfolioWindow", "Report"),
     QT_TRANSLATE_NOOP("PortfolioWindow", "&Report"), "report"},
    {PortfolioPage::Positions, Qt::Key_4, QT_TRANSLATE_NOOP("PortfolioWindow", "Positions"),
     QT_TRANSLATE_NOOP("PortfolioWindow", "P&ositions"), "positions"},
    {PortfolioPage::Trades, Qt::Key_5, QT_TRANSLATE_NOOP("PortfolioWindow", "Trades"),
     QT_TRANSLATE_NOOP("PortfolioWindow", "&Trades"), "trades"},
    {PortfolioPage::Sweep, Qt::Key_6, QT_TRANSLATE_NOOP("PortfolioWindow", "Sweep"),
     QT_TRANSLATE_NOOP("PortfolioWindow", "&Sweep"), "sweep"},
    {PortfolioPage::Orders, Qt::Key_7, QT_TRANSLATE_NOOP("PortfolioWindow", "Orders"),
     QT_TRANSLATE_NOOP("PortfolioWindow", "Or&ders"), "orders"},
};

constexpr int kPortfolioPageCount = int(std::size(kPortfolioPages));

// A page's tab is its row's place in the table.
constexpr int pageIndex(PortfolioPage page)
{
    for (int i = 0; i < kPortfolioPageCount; ++i) {
        if (kPortfolioPages[i].page == page)
            return i;
    }
    return -1;
}

static_assert(
    [] {
        for (int i = 0; i <= int(PortfolioPage::Orders); ++i) {
            if (pageIndex(PortfolioPage(i)) < 0)
                return false;
        }
        return kPortfolioPageCount == int(PortfolioPage::Orders) + 1;
    }(),
    "every page has one row");

constexpr const PortfolioPageRow &pageRow(PortfolioPage page)
{
    return kPortfolioPages[pageIndex(page)];
}

inline QString pageText(const char *text)
{
    return QCoreApplication::translate("PortfolioWindow", text);
}
