// Runs a test in a fresh, empty current directory, where the window's
// "log.txt" and "test.txt" live, and restores the old one afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

class TemporaryWorkDir
{
public:
    TemporaryWorkDir() : previous_(QDir::currentPath())
    {
        EXPECT_TRUE(dir_.isValid());
        QDir::setCurrent(dir_.path());
    }
    ~TemporaryWorkDir() { QDir::setCurrent(previous_); }
    TemporaryWorkDir(const TemporaryWorkDir &) = delete;
    TemporaryWorkDir &operator=(const TemporaryWorkDir &) = delete;

    QString filePath(const QString &name) const { return QDir(dir_.path()).absoluteFilePath(name); }

private:
    QString previous_;
    QTemporaryDir dir_;
};
