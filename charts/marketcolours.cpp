/*
 * Picks the rising and falling colours by language alone: Chinese in any territory gets red for
 * rising.
 */
#include "marketcolours.h"

namespace {

const QColor kRed(210, 0, 0);
const QColor kGreen(0, 150, 0);

} // namespace

MarketColours MarketColours::of(const QLocale &locale)
{
    if (locale.language() == QLocale::Chinese)
        return {kRed, kGreen};
    return {kGreen, kRed};
}

MarketColours MarketColours::current()
{
    return of(QLocale::system());
}
