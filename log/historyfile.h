// The prediction history "log.txt": a save appends the display log's bytes
// as one block behind a separator line, a view reads the whole file, a
// clear empties it. Files are replaced atomically and durably, keeping
// their permissions and following symbolic links, so an interrupted save
// leaves either the old history or the new one.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

class HistoryFile
{
public:
    static constexpr char kSeparator[] = "------------------";

    explicit HistoryFile(QString fileName = QStringLiteral("log.txt"));

    // Appends a block; does nothing when the file is missing. Every failure
    // is silent and leaves the file as it was.
    void save(QByteArrayList &worklist, const QByteArray &displayText) const noexcept;
    // The file's bytes; fails with "Cannot open file "<path>". <reason>".
    QByteArray read() const;
    // Empties (or creates) the file; fails with
    // "Cannot create file "<path>". <reason>".
    void clear(QByteArrayList &worklist) const;

private:
    QString fileName_;
};
