// Widget tests run on the offscreen platform inside the real application
// object, so errors leaving handlers reach the same central catch. Each
// test program keeps its settings, cache and history in a home of its own:
// never the user's, and never another test's running beside it (Qt's test
// mode puts every program's settings in one folder under the home). They
// speak English as the program does, counts in their plural forms.
#include "widgets/application.h"
#include "platform/fpenv.h"
#include "platform/localesettings.h"

#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
        qunsetenv(variable);
    fpenv::reset();
    Application app(argc, argv);
    QTranslator englishCounts;
    if (englishCounts.load(QStringLiteral(":/i18n/project1_en")))
        QCoreApplication::installTranslator(&englishCounts);
    localesettings::setCurrent(FormatSettings::defaults());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
