// "Project1 simulate [options] FILE|FOLDER...": an account that trades
// every prediction of each price file under the A-share rules, with fees,
// reported beside buy-and-hold; optionally its trades and its equity series
// as CSV files.
#pragma once

int runSimulate(int &argc, char **argv);
