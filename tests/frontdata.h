// The data files the front tests open: a price file and a real day file.
// The test program's target gives the folders.
#pragma once

#include <QString>

inline const QString kPriceFile = QStringLiteral(BARS_TEST_DATA "/ttrc-1985.csv");
inline const QString kDayFile = QStringLiteral(EVENTS_MARKET_DATA "/vipdoc/sh/lday/sh600000.day");
