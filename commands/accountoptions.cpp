/*
 * Defines the capital and fee options and turns what was typed into account rules. A command adds
 * capital() and feeOptions() to its parser, parses, and then calls read, which overwrites only the
 * rules whose options were given. The options are built once and shared, so those registered and
 * those looked up are the same. warnOfNotAShares stands apart and only prints.
 */
#include "accountoptions.h"

#include "terminaltext.h"

#include "bars/instrumentclass.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace accountoptions {

namespace {

struct AccountOptions
{
    Q_DECLARE_TR_FUNCTIONS(AccountOptions)
};

struct Options
{
    // The default text serves the help and parser.value only; read skips an option that was not
    // given, so the rule's own value stands.
    QCommandLineOption capital{QStringLiteral("capital"),
                               AccountOptions::tr("Cash at the start, in yuan (default %1).").arg(moneyText(AccountRules().capital)),
                               QStringLiteral("YUAN"), QStringLiteral("100000")};
    QCommandLineOption commission{QStringLiteral("commission"),
                                  AccountOptions::tr("Commission rate on both sides (default 0.00025)."), QStringLiteral("RATE"),
                                  QStringLiteral("0.00025")};
    QCommandLineOption minCommission{QStringLiteral("min-commission"),
                                     AccountOptions::tr("Smallest commission of a trade, in yuan (default 5)."),
                                     QStringLiteral("YUAN"), QStringLiteral("5")};
    QCommandLineOption noStampDuty{QStringLiteral("no-stamp-duty"), AccountOptions::tr("Pay no stamp duty on sells.")};
    QCommandLineOption noTransferFee{QStringLiteral("no-transfer-fee"), AccountOptions::tr("Pay no transfer fee.")};
};

const Options &options()
{
    // Built on the first call, not at program start, so the tr texts can use a translator
    // installed before then.
    static const Options kOptions;
    return kOptions;
}

// Whole units of 10^-decimals from a decimal text; "." is the point.
bool readOption(const QCommandLineParser &parser, const QCommandLineOption &option, int decimals, std::int64_t &units)
{
    // Surplus decimals are refused, not rounded, and a text that can't be read leaves units as it
    // was.
    const std::optional<std::int64_t> value =
        readDecimal(parser.value(option), u'.', decimals, ExtraDecimals::Reject);
    if (value)
        units = *value;
    return value.has_value();
}

} // namespace

const QCommandLineOption &capital()
{
    return options().capital;
}

QList<QCommandLineOption> feeOptions()
{
    const Options &o = options();
    return {o.commission, o.minCommission, o.noStampDuty, o.noTransferFee};
}

void warnOfNotAShares(const QStringList &files)
{
    for (const QString &file : files) {
        const InstrumentClass kind = instrumentClassOf(dayfile::marketCodeOf(file));
        // A file classed as None gets no warning either.
        if (kind == InstrumentClass::None || kind == InstrumentClass::AShare)
            continue;
        terminaltext::printError(AccountOptions::tr("Warning: %1 is no A share (%2); the account's rules are those "
                                                    "of A shares.\n")
                                     .arg(QFileInfo(file).fileName(), instrumentClassText(kind)));
    }
}

QString optionError(const QCommandLineParser &parser, const QCommandLineOption &option, const QString &need)
{
    return AccountOptions::tr("--%1 needs %2, not \"%3\".\n").arg(option.names().constFirst(), need, parser.value(option));
}

// Checks in a fixed order and stops at the first complaint. The rules may be partly changed by
// then, so use them only when the answer is empty.
QString read(const QCommandLineParser &parser, AccountRules &rules)
{
    const Options &o = options();
    const QString yuanNeeded = AccountOptions::tr("an amount of yuan with at most two decimals");
    // True for a whole number of fen, which holds amounts to hundredths of a yuan: 12.34 is
    // accepted and 12.345 is not.
    const auto fen = [](std::int64_t units) { return units % kUnitsPerFen == 0; };
    // The value is read into the rules first, as the later tests look at it there. Zero capital is
    // refused, while a zero minimum commission below is accepted.
    if (parser.isSet(o.capital)
        && (!readOption(parser, o.capital, kUnitDecimals, rules.capital) || !fen(rules.capital) || rules.capital <= 0))
        return optionError(parser, o.capital, yuanNeeded);
    if (parser.isSet(o.commission)
        && (!readOption(parser, o.commission, kRateDecimals, rules.fees.commissionRate)
            || rules.fees.commissionRate >= kWholeRate))
        return optionError(parser, o.commission, AccountOptions::tr("a rate below 1 with at most eight decimals"));
    if (parser.isSet(o.minCommission)
        && (!readOption(parser, o.minCommission, kUnitDecimals, rules.fees.minimumCommission)
            || !fen(rules.fees.minimumCommission)))
        return optionError(parser, o.minCommission, yuanNeeded);
    if (parser.isSet(o.noStampDuty))
        rules.fees.stampDuty = false;
    if (parser.isSet(o.noTransferFee))
        rules.fees.transferFee = false;
    return QString();
}

} // namespace accountoptions
