/*
 * Writes the header and then one comma-joined row per prediction; the order of the cells in row()
 * must stay that of the names in the header. What is not known becomes an empty cell rather than a
 * zero. percentText() is also used by the summary, so both show a return alike.
 */
#include "scorecardcsv.h"

#include "analysis/numbertext.h"
#include "platform/csvfield.h"

#include <QByteArrayList>

namespace {

const QByteArray kLineEnd = "\r\n";
const QByteArray kHeader = "line,date,market,code,mode,buy_point,sell_point,outcome,entry_date,entry_price,"
                           "exit_date,exit_price,return_percent,note";

QByteArray scoredText(Scored outcome)
{
    switch (outcome) {
    case Scored::Reached:
        return "reached";
    case Scored::Expired:
        return "expired";
    case Scored::Unfilled:
        return "unfilled";
    case Scored::Open:
        return "open";
    case Scored::NoData:
        return "no_data";
    case Scored::Unreadable:
        break;
    }
    return "unreadable";
}

QByteArray dateCell(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate).toLatin1() : QByteArray();
}

// The date decides, not the price: a price that was never set is 0 and would otherwise look like a
// real one.
QByteArray priceCell(const QDate &date, Extended price)
{
    return date.isValid() ? numberText(price, u'.').toLatin1() : QByteArray();
}

QByteArray row(const ScoredPrediction &scored)
{
    const Prediction &p = scored.prediction;
    // Mode 0 means that none was read from the line.
    QByteArrayList cells = {QByteArray::number(p.line), dateCell(p.date), p.market.toLatin1(), p.code.toLatin1(),
                            p.mode > 0 ? QByteArray::number(p.mode) : QByteArray(), csvBytes(p.buyText),
                            csvBytes(p.sellText), scoredText(scored.outcome)};
    cells << dateCell(scored.entryDate) << priceCell(scored.entryDate, scored.entryPrice)
          << dateCell(scored.exitDate) << priceCell(scored.exitDate, scored.exitPrice)
          << (scored.returnHundredths ? percentText(*scored.returnHundredths) : QByteArray()) << csvBytes(scored.note);
    return cells.join(',') + kLineEnd;
}

} // namespace

QByteArray percentText(qint64 hundredths)
{
    // The sign is written apart because the whole part alone can lose it: -5 has magnitude 5,
    // split into 0 and "05", and gives "-0.05".
    const qint64 magnitude = hundredths < 0 ? -hundredths : hundredths;
    return (hundredths < 0 ? "-" : "") + QByteArray::number(magnitude / 100) + '.'
           + QByteArray::number(magnitude % 100).rightJustified(2, '0');
}

QByteArray scorecardCsv(const Scorecard &card)
{
    QByteArray text = kHeader + kLineEnd;
    for (const ScoredPrediction &scored : card.predictions)
        text += row(scored);
    return text;
}
