// A stock's events file: CSV with a header naming at least Date, Category,
// FenHong, PeiGuJia, SongZhuanGu and PeiGu, case-insensitive, in any order;
// other columns (Code, Name, share counts) are passed by. UTF-8 or GBK.
// Dates as 2015-05-05 or 20150505. Only category 1 (除权除息) adjusts
// prices; the other categories record changes of the share count.
#pragma once

#include "exrightsevent.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace events {

// A figure as the files write it: no sign, at most nine significant digits
// (leading zeros and zeros ending the decimals do not count), nine before
// the point and nine after it; empty is 0. None when it is no such number.
std::optional<Nanos> readFigure(QStringView text);
std::optional<Nanos> readFigure(QLatin1String text);

// The category-1 events in date order (file order on one date); throws
// EventsFileError naming fileName and the line.
std::vector<Event> parseEvents(const QByteArray &bytes, const QString &fileName);

} // namespace events
