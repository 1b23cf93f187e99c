/*
 * Checks the wording of message boxes and then the real dialogs. The first two tests run tables of
 * input and expected text through the text functions. The other two open a modal box, which holds
 * the caller until it closes, so a zero timer is queued beforehand to inspect the box and send the
 * closing key.
 */
#include "platform/messageboxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

struct TextCase
{
    const char *name;
    QString message;
    QString shown;
};

// The rule compares character codes with the full stop, 0x2E: "/" is 0x2F and gets one, while ")"
// at 0x29 and the blank at 0x20 do not.
TEST(ErrorBoxText, AddsAFullStopOnlyAfterCharactersAboveIt)
{
    const TextCase cases[] = {
        {"letter", "Floating point overflow", "Floating point overflow."},
        {"digit", "code 5", "code 5."},
        {"chinese", QStringLiteral("不值得做"), QStringLiteral("不值得做.")},
        {"full stop", "done.", "done."},
        {"closing bracket", "see (x)", "see (x)"},
        {"double quote", "file \"a\"", "file \"a\""},
        {"exclamation", "stop!", "stop!"},
        {"blank", "trailing ", "trailing "},
        {"slash comes after the full stop", "a/", "a/."},
        {"empty", "", ""},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(errorBoxText(c.message), c.shown) << c.name;
}

// The first letter stays as it is and the rest become lower case: TOOL.V2.BIN is cut to TOOL and
// gives Tool, while project1 keeps its small p.
TEST(ApplicationTitle, IsTheProgramNameBeforeItsFirstDot)
{
    const TextCase cases[] = {
        {"plain", "/usr/bin/Project1", "Project1"},
        {"upper case with extension", "C:/APPS/PROJECT1.EXE", "Project1"},
        {"several dots", "/opt/TOOL.V2.BIN", "Tool"},
        {"first letter kept lower", "/x/project1", "project1"},
    };
    for (const TextCase &c : cases)
        EXPECT_EQ(titleFromProgramPath(c.message), c.shown) << c.name;
}

// The real dialog: no icon, the application title, one OK button that both
// Enter and Esc trigger.
TEST(RealMessageBox, ShowsPlainTextUnderTheTitleAndClosesOnEscape)
{
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), applicationTitle());
        EXPECT_EQ(box->text(), QStringLiteral("不值得做"));
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        ASSERT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->defaultButton(), box->buttons().first());
        EXPECT_EQ(box->escapeButton(), box->buttons().first());
        inspected = true;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    MessageBoxes::current().showMessage(QStringLiteral("不值得做"));
    // A failed ASSERT leaves only the lambda, so this flag proves that the checks ran through to
    // the key press.
    EXPECT_TRUE(inspected);
}

TEST(RealMessageBox, ErrorBoxCarriesTheStopIconAndClosesOnEnter)
{
    bool inspected = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->text(), "Floating point overflow.");
        inspected = true;
        QTest::keyClick(box, Qt::Key_Return);
    });
    MessageBoxes::current().showError("Floating point overflow.");
    EXPECT_TRUE(inspected);
}

} // namespace
