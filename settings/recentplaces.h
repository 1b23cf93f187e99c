// The price files and market folders opened last, newest first, ten of
// each, kept in the settings file for the File menu.
#pragma once

#include <QSettings>
#include <QStringList>

class RecentPlaces
{
public:
    static constexpr int kMost = 10;
    enum class Kind { Files, Folders };

    RecentPlaces(QSettings &file, Kind kind);

    QStringList places() const;
    // To the top; an older entry of the same place goes.
    void add(const QString &place);
    // Takes out the places that are gone and returns them.
    QStringList removeVanished();
    void clear();

private:
    void store(const QStringList &places);

    QSettings &file_;
    QString key_;
};
