// "Project1 backtest [--horizon N] [--trades OUT.csv] FILE|FOLDER...": how
// often the band rule's buy and sell points were reached on each price
// file's own history; a summary per file and, for several, one for all.
#pragma once

int runBacktest(int &argc, char **argv);
