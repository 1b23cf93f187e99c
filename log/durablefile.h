// Replacing a file's whole content so that a crash, a kill or a full disk at
// any moment leaves either the old content or the new one, and the new one
// is on disk once the replacement is committed. Symbolic links are followed
// (the file they point to is replaced), the file's owner and permissions
// are kept, and a file the user made read-only is left alone.
#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace durablefile {

// A new content written in pieces. It takes the file's place only through
// commit(); until then, and after any failure, the file stays as it was.
class Replacement
{
public:
    explicit Replacement(const QString &fileName);
    Replacement(const Replacement &) = delete;
    Replacement &operator=(const Replacement &) = delete;

    // 0 while all went well, else the errno value of the first failure;
    // writes after a failure are ignored.
    int error() const { return error_; }
    void write(const QByteArray &bytes);
    // Puts the new content in the file's place, synced to disk. 0 on
    // success, else the errno value that says why the file is unchanged.
    int commit();

private:
    QSaveFile file_;
    QString target_;
    int error_ = 0;
};

// The whole content at once; 0 or the errno value, as commit().
int replace(const QString &fileName, const QByteArray &bytes);

} // namespace durablefile
