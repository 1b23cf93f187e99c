// Replacing a file's whole content so that a crash, a kill or a full disk at
// any moment leaves either the old content or the new one, and the new one
// is on disk once this returns. Symbolic links are followed (the file they
// point to is replaced), the file's permissions are kept, and a file the
// user made read-only is left alone.
#pragma once

#include <QByteArray>
#include <QString>

namespace durablefile {

// 0 on success; otherwise the errno value that says why, the file unchanged.
int replace(const QString &fileName, const QByteArray &bytes);

} // namespace durablefile
