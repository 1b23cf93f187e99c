// The portfolio's report as aligned text: the figures simulate reports for
// an account, the portfolio's own beside the benchmark's, then the
// monthly returns year by month; labels in the user's language.
#pragma once

#include "portfoliofigures.h"
#include "portfoliorun.h"

#include <QList>
#include <QString>

// The figures of the run; the trades' counts as simulate counts them.
struct PortfolioReport
{
    PortfolioFigures figures;
    AccountReport account;
};

// A figure's label and its texts; what does not apply is empty.
struct PortfolioReportLine
{
    QString label;
    QString portfolio;
    QString benchmark;
};

PortfolioReport portfolioReport(const PortfolioResult &result, const PortfolioRules &rules, bool withBenchmark);
QString portfolioHeadline(qsizetype stocks, const PortfolioResult &result, const PortfolioRules &rules);
// The day files left out as no A shares (see tradedFiles); empty for none.
QString passedOverText(qsizetype files);
// The figures' lines as the text shows them, before the monthly returns.
QList<PortfolioReportLine> portfolioReportLines(const PortfolioResult &result, const PortfolioReport &report);
QString portfolioReportText(const PortfolioResult &result, const PortfolioReport &report);
