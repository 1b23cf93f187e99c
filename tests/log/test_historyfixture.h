// A fresh temporary directory as the current directory for each test, and
// helpers to put and take the bytes and modes of files in it.
#pragma once

#include "literalbytes.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

// Readable failure output: bytes escaped, text as UTF-8.
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << ::testing::PrintToString(bytes.toStdString());
}
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << ::testing::PrintToString(text.toStdString());
}

// The history file each test works on, in the current directory.
inline const QString kLog = QStringLiteral("log.txt");
// A history's line before the test, and the block a save of "x" adds.
inline const QByteArray kOld = "old line\r\n";
inline const QByteArray kBlock = "------------------\r\nx\r\n\r\n";

inline void put(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray take(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline bool exists(const QString &name)
{
    struct stat st;
    return ::lstat(QFile::encodeName(name).constData(), &st) == 0;
}

inline mode_t modeOf(const QString &name)
{
    struct stat st;
    return ::stat(QFile::encodeName(name).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The entries of the current directory, to see that no temporary file is left.
inline QStringList entries()
{
    return QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

inline QString absolute(const QString &name)
{
    return QDir::currentPath() + u'/' + name;
}

class HistoryDir : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    QTemporaryDir dir_;
    QString previous_;
};
