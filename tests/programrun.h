// Runs the real program as a user does from a terminal, with no display:
// a window or a GUI application would fail.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>

// The locale setting for a run in Chinese.
inline const QStringList kChinese = {QStringLiteral("LC_ALL=zh_CN.UTF-8")};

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

// The first line that starts with start, spaces simplified; empty if none.
inline QString lineStarting(const QStringList &lines, const QString &start)
{
    for (const QString &line : lines) {
        if (line.startsWith(start))
            return line.simplified();
    }
    return QString();
}

// A file the run wrote; empty if it cannot be read.
inline QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
