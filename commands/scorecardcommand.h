// "Project1 scorecard [--log FILE] [--horizon N] [--same-day] [--csv
// OUT.csv] FOLDER|FILE...": the prediction lines saved in the history file
// scored against the named price files, beside the backtest's own rate.
#pragma once

int runScorecard(int &argc, char **argv);
