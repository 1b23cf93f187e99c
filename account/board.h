// What the market's board of a stock code decides: its daily price limit
// and the lots it trades in. Codes are A-share codes when they hold six
// digits of the Shanghai (60, 68), Shenzhen (00, 30) or Beijing (43, 83,
// 87, 92) boards; any other code trades without limits in lots of 100.
#pragma once

#include "money.h"

#include <QDate>
#include <QString>
#include <cstdint>

enum class Board { Other, Main, ChiNext, Star, Beijing };

Board boardOfCode(const QString &code);

// Percent either way on the given day; 0: no limit.
int limitPercent(Board board, const QDate &date);

struct LimitPrices
{
    Price down = 0;
    Price up = 0;
};

// previous close × (1 ± percent), each rounded half up to the fen.
LimitPrices limitPrices(Price previousClose, int percent);

struct LotRule
{
    std::int64_t minimum = 0;
    std::int64_t step = 0;
};

// STAR: any number from 200 up; elsewhere whole lots of 100.
LotRule lotRule(Board board);
