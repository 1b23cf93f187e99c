// Points the program's cache ($XDG_CACHE_HOME) at a test's own folder for
// the test's life, so no test reads or writes the user's cache, and puts
// the old setting back afterwards.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

class ScopedCacheHome
{
public:
    explicit ScopedCacheHome(const QString &folder) : previous_(qgetenv("XDG_CACHE_HOME"))
    {
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folder));
    }
    ~ScopedCacheHome()
    {
        if (previous_.isNull())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", previous_);
    }
    ScopedCacheHome(const ScopedCacheHome &) = delete;
    ScopedCacheHome &operator=(const ScopedCacheHome &) = delete;

private:
    QByteArray previous_;
};
