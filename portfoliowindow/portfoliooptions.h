// The portfolio window's options: positions and horizon (a number, or a
// list that sweeps), the closed predictions a stock needs, the capital and
// fees, the benchmark (a code of the folder's files or any price file), the
// dates traded and a split date. Each starts from the trader's settings, as
// the command's do; a value that makes no sense is refused with the reason.
#pragma once

#include "portfolio/portfoliorequest.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

class PortfolioOptions : public QWidget
{
    Q_OBJECT

public:
    // The index the benchmark is when the folder has it.
    static constexpr const char *kDefaultBenchmark = "sh000300";

    explicit PortfolioOptions(QWidget *parent = nullptr);

    // The folder's price files: the benchmark's code is looked up among them.
    void setFiles(const QStringList &files);
    // The request the fields make; empty, or why a field is refused.
    QString read(PortfolioRequest &request) const;

    QLineEdit *positions;
    QLineEdit *horizon;
    QLineEdit *minimumTrades;
    QLineEdit *capital;
    QLineEdit *commissionRate;
    QLineEdit *minimumCommission;
    QCheckBox *stampDuty;
    QCheckBox *transferFee;
    QLineEdit *benchmark;
    QPushButton *chooseBenchmark;
    QLineEdit *from;
    QLineEdit *to;
    QLineEdit *split;

signals:
    // Enter in a field.
    void runRequested();

private:
    QLineEdit *addField(const QString &label, const QString &name, const QString &description, int row, int column);
    QString readDates(PortfolioRequest &request) const;

    QStringList files_;
};
