// The main window as the program shows it: the form TForm1 exactly as it
// is, every control at its place, with a menu bar above it; the window is
// as much taller as the menu. The menus hold every command with its key
// beside it; the keys work as ever without the menus.
#pragma once

#include <QMainWindow>
#include <functional>

class QAction;
class QMenu;
class TForm1;

// The commands other parts of the program carry out for the menus.
struct MenuCommands
{
    std::function<void()> openFile;      // Ctrl+O
    std::function<void()> scanFolder;    // Ctrl+L
    std::function<void()> scanLastFolder;
    std::function<void(const QString &)> openRecentFile;
    std::function<void(const QString &)> scanRecentFolder;
    std::function<void()> backtest;      // Ctrl+B
    std::function<void()> account;
    std::function<void()> scorecard;    // Ctrl+H
    std::function<void()> preferences;
};

class MenuWindow : public QMainWindow
{
    Q_OBJECT

public:
    MenuWindow();
    ~MenuWindow() override;

    TForm1 &form() const { return *form_; }
    // Fills the menus; before it they are empty.
    void setCommands(MenuCommands commands);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createFileMenu();
    void createAnalysisMenu();
    void createSettingsMenu();
    void createHelpMenu();
    void fillRecent(QMenu *menu, bool folders);
    void showKeys();
    void showAbout();

    TForm1 *form_;
    MenuCommands commands_;
};
