// Runs a test in a fresh, empty current directory, where the window's
// "log.txt" and "test.txt" live, and restores the old one afterwards.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

    // Writes a file below the directory, making its folders.
    void write(const QString &name, const QByteArray &bytes) const
    {
        const QString path = filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private:
    QString previous_;
    QTemporaryDir dir_;
};
