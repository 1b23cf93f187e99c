// The portfolio's report as aligned text: the figures simulate reports for
// an account, the portfolio's own beside the benchmark's, then the
// monthly returns year by month; labels in the user's language.
#pragma once

#include "portfoliofigures.h"
#include "portfoliorun.h"

#include <QString>

// The figures of the run; the trades' counts as simulate counts them.
struct PortfolioReport
{
    PortfolioFigures figures;
    AccountReport account;
};

PortfolioReport portfolioReport(const PortfolioResult &result, const PortfolioRules &rules, bool withBenchmark);
QString portfolioHeadline(qsizetype stocks, const PortfolioResult &result, const PortfolioRules &rules);
QString portfolioReportText(const PortfolioResult &result, const PortfolioReport &report);
