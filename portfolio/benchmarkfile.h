// Where the benchmark's closes come from, for every front: the file named,
// or the file among those traded whose name is the code (sh000300), read
// as the account reads a price file.
#pragma once

#include "benchmark.h"

#include "events/eventslocation.h"

#include <QString>
#include <QStringList>
#include <vector>

// The file itself when name is one, else the file of files whose base name
// is name (in any case); empty when none is.
QString benchmarkFile(const QString &name, const QStringList &files);
// The file's closes in date order, read as the traded files are (a day
// file's events where they are looked for: their errors fail it). Throws
// Failure.
std::vector<DatedClose> closesOfFile(const QString &fileName, const events::Location &where);
