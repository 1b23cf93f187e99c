/*
 * Sorts a stock into a class by the leading digits of its code, and gives each class a fixed key
 * and a translated text. The market is settled first, because the same digits differ between
 * exchanges: 000001 is an index in Shanghai and an A share in Shenzhen. Within a market the first
 * matching prefix decides, and a code that matches none is Other.
 */
#include "instrumentclass.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

namespace {

bool startsWithAny(const QString &code, std::initializer_list<const char16_t *> prefixes)
{
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [&](const char16_t *prefix) { return code.startsWith(QStringView(prefix)); });
}

// Shanghai: 600, 601, 603, 605 main board, 688, 689 STAR; 900 B shares;
// 000, 880, 881, 999 indices; 50-52, 56, 58 funds; 0, 1 and 2 otherwise
// bonds, convertibles and repos.
InstrumentClass shanghai(const QString &code)
{
    if (startsWithAny(code, {u"600", u"601", u"603", u"605", u"688", u"689"}))
        return InstrumentClass::AShare;
    if (code.startsWith(u"900"))
        return InstrumentClass::BShare;
    // Must come before the single digits below: 000300 would otherwise match "0" and be taken for
    // a bond.
    if (startsWithAny(code, {u"000", u"880", u"881", u"999"}))
        return InstrumentClass::Index;
    if (startsWithAny(code, {u"50", u"51", u"52", u"56", u"58"}))
        return InstrumentClass::Fund;
    // Catches what the longer prefixes left over, so 113050 becomes a bond by its leading 1.
    if (startsWithAny(code, {u"0", u"1", u"2"}))
        return InstrumentClass::Bond;
    return InstrumentClass::Other;
}

// Shenzhen: 000-003 main board, 300, 301 ChiNext; 200 B shares; 399
// indices; 15, 16, 18 funds; 10-13 bonds, convertibles and repos.
InstrumentClass shenzhen(const QString &code)
{
    if (startsWithAny(code, {u"000", u"001", u"002", u"003", u"300", u"301"}))
        return InstrumentClass::AShare;
    if (code.startsWith(u"200"))
        return InstrumentClass::BShare;
    if (code.startsWith(u"399"))
        return InstrumentClass::Index;
    // No prefix of one class here begins another's, so the order of these tests does not matter:
    // 159915 is a fund by 15, 128136 a bond by 12.
    if (startsWithAny(code, {u"15", u"16", u"18"}))
        return InstrumentClass::Fund;
    if (startsWithAny(code, {u"10", u"11", u"12", u"13"}))
        return InstrumentClass::Bond;
    return InstrumentClass::Other;
}

// Beijing: 899 indices; the stocks' 4, 8 and 92 codes.
InstrumentClass beijing(const QString &code)
{
    // Tested before the bare 8 below, which would turn the index 899050 into an A share.
    if (code.startsWith(u"899"))
        return InstrumentClass::Index;
    if (startsWithAny(code, {u"4", u"8", u"92"}))
        return InstrumentClass::AShare;
    return InstrumentClass::Other;
}

} // namespace

InstrumentClass instrumentClassOf(const dayfile::MarketCode &stock)
{
    if (stock.market.isEmpty())
        return InstrumentClass::None;
    // Without this check a truncated code such as "600" would pass the prefix tests and count as
    // an A share.
    if (stock.code.size() != 6)
        return InstrumentClass::Other;
    // The comparison is case-sensitive: a market written "SH" would fall through to Other.
    if (stock.market == u"sh")
        return shanghai(stock.code);
    if (stock.market == u"sz")
        return shenzhen(stock.code);
    if (stock.market == u"bj")
        return beijing(stock.code);
    return InstrumentClass::Other;
}

QString instrumentClassKey(InstrumentClass kind)
{
    switch (kind) {
    case InstrumentClass::None:
        return QString();
    case InstrumentClass::AShare:
        return QStringLiteral("a_share");
    case InstrumentClass::BShare:
        return QStringLiteral("b_share");
    case InstrumentClass::Fund:
        return QStringLiteral("fund");
    case InstrumentClass::Bond:
        return QStringLiteral("bond");
    case InstrumentClass::Index:
        return QStringLiteral("index");
    case InstrumentClass::Other:
        break;
    }
    // Reached by Other, and by a value outside the enumerators.
    return QStringLiteral("other");
}

// The text is looked up at each call, so it follows the translator installed at that moment; the
// key above never changes.
QString instrumentClassText(InstrumentClass kind)
{
    switch (kind) {
    case InstrumentClass::None:
        return QString();
    case InstrumentClass::AShare:
        return QCoreApplication::translate("InstrumentClass", "A share");
    case InstrumentClass::BShare:
        return QCoreApplication::translate("InstrumentClass", "B share");
    case InstrumentClass::Fund:
        return QCoreApplication::translate("InstrumentClass", "Fund");
    case InstrumentClass::Bond:
        return QCoreApplication::translate("InstrumentClass", "Bond");
    case InstrumentClass::Index:
        return QCoreApplication::translate("InstrumentClass", "Index");
    case InstrumentClass::Other:
        break;
    }
    return QCoreApplication::translate("InstrumentClass", "Other");
}
