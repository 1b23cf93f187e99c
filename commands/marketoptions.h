// The options every subcommand taking FILE|FOLDER has for the day files of
// market folders: only A shares, only chosen markets, where their ex-rights
// events files lie.
#pragma once

#include "bars/marketfolders.h"
#include "events/eventslocation.h"

#include <QString>

class QCommandLineParser;

namespace marketoptions {

void add(QCommandLineParser &parser);
// False with problem set when --market names something else than sh, sz, bj.
bool read(const QCommandLineParser &parser, MarketFilter &filter, QString &problem);
// Where the events files of the day files named lie: --ex-rights FOLDER,
// else beside vipdoc or inside the folders named. False with problem set
// when FOLDER is no folder.
bool read(const QCommandLineParser &parser, const QStringList &names, events::Location &location, QString &problem);

} // namespace marketoptions
