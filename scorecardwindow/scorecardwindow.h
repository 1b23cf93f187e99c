// Analysis → Prediction scorecard: the summary of the scorecard command
// above a sortable table of the saved predictions and their outcomes,
// gains and losses in the market's colours; Export CSV writes the very
// bytes of the command's --csv. Enter or a double-click on a row asks for
// its stock's chart with the prediction marked; a row without data only
// says so in the status line.
#pragma once

#include "scorecard/scorecard.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

class ScorecardWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ScorecardWindow(const ScorecardRequest &request, QWidget *parent = nullptr);

    // Writes the CSV to fileName; false when it cannot.
    bool exportTo(const QString &fileName) const;

    QLabel *summary;
    QTableView *table;
    QPushButton *exportButton;
    QLabel *status;

signals:
    void predictionChosen(const ScoredPrediction &scored);

private:
    void fillTable();
    void exportAsked();
    void rowActivated(const QModelIndex &index);

    Scorecard card_;
    QStandardItemModel *model_;
};
