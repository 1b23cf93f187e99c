// The account's report as aligned text: one line per figure, the account
// beside buy-and-hold, the labels in the user's language.
#pragma once

#include "report.h"

#include <QString>
#include <QStringList>

// Label and the two columns' texts, in order; what does not apply is empty.
struct ReportLine
{
    QString label;
    QString account;
    QString hold;
};

QList<ReportLine> reportLines(const AccountResult &result, const AccountReport &report);
QString reportHeadline(const QString &fileName, const AccountResult &result);
QString reportText(const QList<ReportLine> &lines);
