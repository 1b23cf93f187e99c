// Widget tests run on the offscreen platform inside the real application
// object, so errors leaving handlers reach the same central catch.
#include "app/application.h"
#include "platform/fpenv.h"
#include "platform/localesettings.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    fpenv::reset();
    Application app(argc, argv);
    localesettings::setCurrent(FormatSettings::defaults());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
