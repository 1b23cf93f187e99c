// The data files the front tests open: a price file and a real day file.
// The test program's target gives the folders.
#pragma once

#include <QString>

// ttrc.csv's first 300 rows, of 1985 and early 1986: 241 of them analysed.
inline const QString kPriceFile = QStringLiteral(BARS_TEST_DATA "/ttrc-1985.csv");
inline const QString kDayFile = QStringLiteral(EVENTS_MARKET_DATA "/vipdoc/sh/lday/sh600000.day");
