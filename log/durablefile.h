// Writing the history so that a crash, a kill or a full disk at any moment
// leaves the old content whole. A replacement writes the new content into a
// copy next to the file ("<name>.saving-XXXXXX") and renames it over the
// file once it is on disk: the old content or the new one, nothing else. An
// append in place adds to the end and cuts the file back to its old length
// when that fails; it needs no room for a copy. The caller resolves links
// and holds the file's lock, so no other save runs beside its own.
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace durablefile {

// A new content written in pieces. It takes the file's place only through
// commit(); until then, and after any failure, the file stays as it was and
// the copy is removed.
class Replacement
{
public:
    // `existing` is the file's state when it exists (its owner and mode are
    // kept), nullptr for a file to create.
    Replacement(const QString &path, const struct stat *existing);
    ~Replacement();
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
    QString path_;
    QByteArray copyName_;
    int fd_ = -1;
    int error_ = 0;
};

// Appends to the open file `fd` and syncs it; on a failure the file is cut
// back to the length it had. 0 or the errno value.
int appendInPlace(int fd, const QByteArray &bytes);

// Removes the copies that saves stopped before their rename (a kill, a power
// cut) left next to `path`. Only call while holding the file's lock.
void removeStaleCopies(const QString &path);

// True for the failures that lack of room causes: a full disk, a quota,
// a file size limit.
bool isLackOfRoom(int error);

} // namespace durablefile
