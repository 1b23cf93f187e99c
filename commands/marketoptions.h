// The options every subcommand taking FILE|FOLDER has for the day files of
// market folders: only A shares, only chosen markets.
#pragma once

#include "bars/marketfolders.h"

#include <QString>

class QCommandLineParser;

namespace marketoptions {

void add(QCommandLineParser &parser);
// False with problem set when --market names something else than sh, sz, bj.
bool read(const QCommandLineParser &parser, MarketFilter &filter, QString &problem);

} // namespace marketoptions
