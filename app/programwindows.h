// The program's windows as it starts them: the main window with its menus,
// and the price file loader and the backtest and scan launchers behind its
// keys and menu items.
#pragma once

#include "backtestwindow/backtestlauncher.h"
#include "mainwindow/menuwindow.h"
#include "mainwindow/pricefileloader.h"
#include "scanwindow/scanlauncher.h"

struct ProgramWindows
{
    ProgramWindows();

    MenuWindow window;
    PriceFileLoader loader;
    BacktestLauncher backtests;
    ScanLauncher scans;

    void openScorecard();
};
