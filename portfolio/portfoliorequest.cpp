/*
 * Holds the check made before a run: it returns a translated sentence when both dates are set and
 * the first is after the last, otherwise an empty text. Equal dates pass as a single day.
 */
#include "portfoliorequest.h"

#include <QCoreApplication>

namespace {

struct PortfolioRequestText
{
    Q_DECLARE_TR_FUNCTIONS(PortfolioRequestText)
};

} // namespace

QString portfolioRefusal(const PortfolioRequest &request)
{
    if (request.from.isValid() && request.to.isValid() && request.from > request.to)
        return PortfolioRequestText::tr("The first day traded, %1, is after the last, %2.")
            .arg(request.from.toString(Qt::ISODate), request.to.toString(Qt::ISODate));
    return QString();
}
