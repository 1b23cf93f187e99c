// Project1 scan [--horizon N] [--csv OUT.csv] [--no-cache] FILE|FOLDER...:
// one row per file with its verdict, points and backtest, predictions
// first by how far their backtest can be trusted.
#pragma once

int runScan(int &argc, char **argv);
