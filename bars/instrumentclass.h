// What a day file holds, told from its market and code by the exchanges'
// code allocation: the account's rules (lots, limits, fees, stamp duty,
// T+1, the yuan) are those of A shares, and only A shares are traded by
// the portfolio. A file whose name gives no market has no class.
#pragma once

#include "dayfile.h"

#include <QString>

enum class InstrumentClass {
    None, // no market in the name: a price file the trader chose
    AShare,
    BShare,
    Fund,
    Bond, // bonds, convertibles and repos
    Index,
    Other,
};

InstrumentClass instrumentClassOf(const dayfile::MarketCode &stock);
// The machine name for CSV files, the same in every language: a_share,
// b_share, fund, bond, index, other; empty for None.
QString instrumentClassKey(InstrumentClass kind);
// The class in the user's language; empty for None.
QString instrumentClassText(InstrumentClass kind);
