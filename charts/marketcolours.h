// The colours of the market's directions. Chinese charts show a rise in
// red and a fall in green; the Western convention is the reverse. Every
// chart that shows a direction takes its colours from here.
#pragma once

#include <QColor>
#include <QLocale>

struct MarketColours
{
    QColor rising;
    QColor falling;

    // The convention of the locale's language.
    static MarketColours of(const QLocale &locale);
    // The convention of the user's locale.
    static MarketColours current();
};
