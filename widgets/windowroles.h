// Screen readers tell a window from a panel by its role. Qt gives a
// QMainWindow the window role but leaves a window built on a plain QWidget
// (the scan, backtest and portfolio windows) as a generic container, which
// AT-SPI announces as "filler". This gives such windows the window role.
#pragma once

namespace windowroles {

// Once, after the application object exists.
void install();

} // namespace windowroles
