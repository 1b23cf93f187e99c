// A command's error reaches the error box from the command itself, never by
// unwinding through Qt's signal and widget code, which does not clean up
// behind exceptions (the event and guard objects of every click leaked). So
// the box comes also when the button is pressed from code, outside any
// event.
#include "mainwindow/Unit1.h"
#include "recordingboxes.h"
#include "temporaryworkdir.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <ostream>

namespace {

struct FailingCommand
{
    const char *name;
    void (*prepare)(TForm1 &form);
    QPushButton *TForm1::*button;
    const char *errorStart;
};

void PrintTo(const FailingCommand &command, std::ostream *out)
{
    *out << command.name;
}

const FailingCommand kFailingCommands[] = {
    {"view_without_history", [](TForm1 &) {}, &TForm1::Button4, "Cannot open file \""},
    {"clear_over_a_directory", [](TForm1 &) { QDir().mkdir(QStringLiteral("log.txt")); }, &TForm1::Button5,
     "Cannot create file \""},
    {"fault_after_the_labels",
     [](TForm1 &form) {
         form.Edit3->setText(QStringLiteral("0.01"));
         form.Edit4->setText(QStringLiteral("0"));
         form.Edit1->setText(QStringLiteral("0.001"));
     },
     &TForm1::Button1, "Floating point division by zero."},
};

class HandlerErrors : public ::testing::TestWithParam<FailingCommand>
{
protected:
    TemporaryWorkDir workDir;
    RecordingBoxes boxes;
    TForm1 form;
};

TEST_P(HandlerErrors, ReachTheErrorBoxWithoutLeavingTheHandler)
{
    const FailingCommand &command = GetParam();
    command.prepare(form);
    EXPECT_NO_THROW((form.*command.button)->click());
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.first().startsWith(QLatin1String(command.errorStart)))
        << boxes.errors.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Commands, HandlerErrors, ::testing::ValuesIn(kFailingCommands),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
