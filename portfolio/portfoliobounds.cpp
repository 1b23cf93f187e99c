/*
 * Words the refusal of a setting and reads settings from text, both against a CountBound.
 * readCountList() applies readCount() to each part, so a list and a single number obey the same
 * limits.
 */
#include "portfoliobounds.h"

#include <QCoreApplication>
#include <QStringList>

namespace portfoliobounds {

namespace {

QString translated(const char *text, const CountBound &bound)
{
    return QCoreApplication::translate("PortfolioBounds", text).arg(bound.lowest).arg(bound.highest);
}

} // namespace

QString need(const CountBound &bound)
{
    return translated(bound.need, bound);
}

QString listNeed(const CountBound &bound)
{
    // For bounds that have a list text; kMinimumTrades has none.
    return translated(bound.listNeed, bound);
}

bool readCount(const QString &text, const CountBound &bound, int &value)
{
    bool ok = false;
    const int read = text.trimmed().toInt(&ok);
    // toInt() gives 0 on failure, which some bounds take, so ok has to be tested as well.
    if (!ok || !bound.takes(read))
        return false;
    value = read;
    return true;
}

bool readCountList(const QString &text, const CountBound &bound, std::vector<int> &values)
{
    // Gathered aside, so a bad part leaves values untouched. "1, 3" is read, as each part is
    // trimmed; "1,,3" is refused for its empty part.
    std::vector<int> read;
    for (const QString &part : text.split(u',')) {
        int value = 0;
        if (!readCount(part, bound, value))
            return false;
        read.push_back(value);
    }
    values = std::move(read);
    return true;
}

} // namespace portfoliobounds
