// Runs the real program as a user does from a terminal, with no display:
// a window or a GUI application would fail.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QStringList>

struct ProgramRun
{
    int status = -1;
    QStringList out; // lines of standard output
    QString err;
};

// locale: NAME=value settings over LC_ALL=C.UTF-8, e.g. a language to speak.
inline ProgramRun runProgram(const QStringList &arguments, const QString &directory = QDir::currentPath(),
                             const QStringList &locale = {})
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    for (const QString &setting : locale)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory);
    process.start(QStringLiteral(PROJECT1_PROGRAM), arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    ProgramRun result;
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    result.out = out.split(u'\n', Qt::SkipEmptyParts);
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}
