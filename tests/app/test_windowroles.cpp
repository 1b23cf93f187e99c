// What a screen reader is told each window is: every window of the program
// a window, whatever class it is built on; menus, dialogs and the controls
// inside a window keep their own roles.
#include "portfoliowindow/portfoliowindow.h"
#include "rowname.h"
#include "scanwindow/scanwindow.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

struct RoleCase
{
    std::string name;
    std::function<std::unique_ptr<QWidget>()> make;
    QAccessible::Role role;
};

void PrintTo(const RoleCase &row, std::ostream *out)
{
    *out << row.name;
}

class WindowRoleTest : public ::testing::TestWithParam<RoleCase>
{
};

// The widget asked about: the one named "asked" inside what was made, else
// what was made.
TEST_P(WindowRoleTest, AnnouncesTheRoleOfWhatItIs)
{
    const std::unique_ptr<QWidget> made = GetParam().make();
    auto *asked = made->findChild<QWidget *>(QStringLiteral("asked"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(asked ? asked : made.get());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), GetParam().role);
}

template <typename Widget>
std::unique_ptr<QWidget> made()
{
    return std::make_unique<Widget>();
}

// A button inside a window: a control, not a window.
std::unique_ptr<QWidget> buttonInWindow()
{
    auto window = std::make_unique<QWidget>();
    (new QPushButton(QStringLiteral("OK"), window.get()))->setObjectName(QStringLiteral("asked"));
    return window;
}

// A panel of a window: its controls' container, not a window.
std::unique_ptr<QWidget> panelInWindow()
{
    auto window = std::make_unique<QWidget>();
    (new QWidget(window.get()))->setObjectName(QStringLiteral("asked"));
    return window;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowRoleTest,
    ::testing::Values(RoleCase{"scan window", made<ScanWindow>, QAccessible::Window},
                      RoleCase{"portfolio window", made<PortfolioWindow>, QAccessible::Window},
                      RoleCase{"a main window", made<QMainWindow>, QAccessible::Window},
                      RoleCase{"a dialog", made<QDialog>, QAccessible::Dialog},
                      RoleCase{"a menu", made<QMenu>, QAccessible::PopupMenu},
                      RoleCase{"a button", buttonInWindow, QAccessible::Button},
                      RoleCase{"a panel inside a window", panelInWindow, QAccessible::Client}),
    rowName<RoleCase>);

} // namespace
