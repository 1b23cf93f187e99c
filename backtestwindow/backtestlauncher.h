// Ctrl+B: the backtest window for the price file last opened or dropped on
// the main window; without one, the file is asked for as Ctrl+O does and
// fills the fields as well. The main window itself gains no control.
#pragma once

#include <QObject>

class BacktestWindow;
class PriceFileLoader;
class TForm1;

class BacktestLauncher : public QObject
{
    Q_OBJECT

public:
    BacktestLauncher(TForm1 &form, PriceFileLoader &loader);

    // The window opened, or nullptr when no file was chosen or it failed.
    BacktestWindow *open();
    // The backtest window of this file, leaving the fields as they are.
    BacktestWindow *openFile(const QString &fileName);

private:
    TForm1 &form_;
    PriceFileLoader &loader_;
};
