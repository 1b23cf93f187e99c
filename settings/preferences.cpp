/*
 * Turns preferences into texts and back, one Setting at a time, and moves those texts to and from
 * a QSettings file. A text coming in passes through setText(), which stores its value or returns a
 * sentence saying what is needed instead. set() first checks that a folder exists, for a value
 * newly given; read() goes to setText() directly, so a saved folder that is gone is still kept.
 * The way out is text(), which write() uses for each setting.
 */
#include "preferences.h"

#include "account/money.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace preferences {

namespace {

// Gives the free functions below a tr() of their own. Translations are filed under this struct's
// name, so renaming it would lose them.
struct PreferencesText
{
    Q_DECLARE_TR_FUNCTIONS(PreferencesText)
};

// No default in the switch, here and in key() and text(), so a compiler can warn when a new
// Setting is left out. The return after it serves only a value outside the enum.
QString name(Setting setting)
{
    switch (setting) {
    case Setting::CommissionRate: return PreferencesText::tr("Commission rate");
    case Setting::MinimumCommission: return PreferencesText::tr("Minimum commission");
    case Setting::StampDuty: return PreferencesText::tr("Stamp duty");
    case Setting::TransferFee: return PreferencesText::tr("Transfer fee");
    case Setting::Capital: return PreferencesText::tr("Capital");
    case Setting::Horizon: return PreferencesText::tr("Horizon");
    case Setting::Positions: return PreferencesText::tr("Positions");
    case Setting::MinimumTrades: return PreferencesText::tr("Minimum trades");
    case Setting::MarketFolder: return PreferencesText::tr("Market folder");
    case Setting::ExRightsFolder: return PreferencesText::tr("Ex-rights folder");
    case Setting::Language: return PreferencesText::tr("Window language");
    }
    return QString();
}

// The three texts are put in by one arg() call, so a "%1" inside the refused text is quoted as it
// stands and not taken for a place to fill.
QString refused(Setting setting, const QString &need, const QString &text)
{
    return PreferencesText::tr("%1 needs %2, not \"%3\".").arg(name(setting), need, text);
}

// A decimal text as whole units of 10^-decimals; "." is the point.
bool readUnits(const QString &text, int decimals, std::int64_t &units)
{
    // Extra decimals are refused, not rounded away: with eight decimals "0.00025" gives 25000,
    // while "0.000000001" is not taken. On failure units keeps its value.
    const std::optional<std::int64_t> value = readDecimal(text.trimmed(), u'.', decimals, ExtraDecimals::Reject);
    if (value)
        units = *value;
    return value.has_value();
}

// Case and surrounding blanks do not matter, but only the two words count: " TRUE " is taken, "1"
// and "yes" are not. A refused text leaves on as it was.
bool readSwitch(const QString &text, bool &on)
{
    const QString word = text.trimmed().toLower();
    if (word != QLatin1String("true") && word != QLatin1String("false"))
        return false;
    on = word == QLatin1String("true");
    return true;
}

// A rate's shortest decimal text: 25000 is "0.00025".
QString rateText(Rate rate)
{
    // Padded to one digit more than the decimals, so that a digit always stands before the point:
    // 25000 becomes "000025000", then "0.00025000", and loses its last zeros below.
    QString digits = QString::number(rate).rightJustified(kRateDecimals + 1, u'0');
    digits.insert(digits.size() - kRateDecimals, u'.');
    while (digits.endsWith(u'0'))
        digits.chop(1);
    // A rate of 0 has become "0." by now and ends as "0". The point has kept the loop above from
    // eating the zero before it.
    if (digits.endsWith(u'.'))
        digits.chop(1);
    return digits;
}

// Only a text ending in ".00" is shortened: "5.00" becomes "5", but "5.50" stays as it is.
QString yuanText(Money money)
{
    QString text = moneyText(money);
    if (text.endsWith(QLatin1String(".00")))
        text.chop(3);
    return text;
}

QString switchText(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// A count of the portfolio's table, refused in the table's words.
QString setCount(Setting setting, const CountBound &bound, const QString &text, int &count)
{
    return portfoliobounds::readCount(text, bound, count) ? QString() : refused(setting, portfoliobounds::need(bound), text);
}

// Sets a setting from its text, folders as they are.
QString setText(Preferences &preferences, Setting setting, const QString &text)
{
    AccountRules &account = preferences.account;
    const QString yuanNeeded = PreferencesText::tr("an amount of yuan with at most two decimals");
    // Money is counted in units that may be finer than a fen, so an amount must also be a whole
    // number of fen: 5.001 yuan is refused.
    const auto fen = [](Money units) { return units % kUnitsPerFen == 0; };
    switch (setting) {
    case Setting::CommissionRate: {
        // Read into a local first, so a text that is a number but fails the range test does not
        // reach the account. "0.0001" is stored as 10000, and "1" is refused.
        Rate rate = 0;
        if (!readUnits(text, kRateDecimals, rate) || rate >= kWholeRate)
            return refused(setting, PreferencesText::tr("a rate below 1 with at most eight decimals (0.0001 is 0.01 %)"), text);
        account.fees.commissionRate = rate;
        return QString();
    }
    case Setting::MinimumCommission: {
        Money money = 0;
        if (!readUnits(text, kUnitDecimals, money) || !fen(money))
            return refused(setting, yuanNeeded, text);
        account.fees.minimumCommission = money;
        return QString();
    }
    case Setting::Capital: {
        // Must be above 0, a test the minimum commission does not have: there 0 means no minimum.
        Money money = 0;
        if (!readUnits(text, kUnitDecimals, money) || !fen(money) || money <= 0)
            return refused(setting, PreferencesText::tr("an amount of yuan above 0 with at most two decimals"), text);
        account.capital = money;
        return QString();
    }
    case Setting::StampDuty:
        return readSwitch(text, account.fees.stampDuty) ? QString() : refused(setting, PreferencesText::tr("true or false"), text);
    case Setting::TransferFee:
        return readSwitch(text, account.fees.transferFee) ? QString() : refused(setting, PreferencesText::tr("true or false"), text);
    case Setting::Horizon:
        return setCount(setting, portfoliobounds::kHorizon, text, account.horizon);
    case Setting::Positions:
        return setCount(setting, portfoliobounds::kPositions, text, preferences.positions);
    case Setting::MinimumTrades:
        return setCount(setting, portfoliobounds::kMinimumTrades, text, preferences.minimumTrades);
    case Setting::MarketFolder:
        // Taken without a look at the disk, as read() comes this way too and has to keep a folder
        // that is gone; set() has made that check before calling.
        preferences.marketFolder = text;
        return QString();
    case Setting::ExRightsFolder:
        preferences.exRightsFolder = text;
        return QString();
    case Setting::Language:
        // Compared with the very texts languageText() gives, so the two cannot drift apart. The
        // match is exact: "zh_cn" or a trailing blank is refused. A new WindowLanguage has to be
        // added to this list too, or its saved text is refused when read.
        for (const WindowLanguage language : {WindowLanguage::System, WindowLanguage::Chinese, WindowLanguage::English}) {
            if (text == languageText(language)) {
                preferences.language = language;
                return QString();
            }
        }
        return refused(setting, PreferencesText::tr("system, zh_CN or en"), text);
    }
    return QString();
}

} // namespace

// These texts are the file's format. With a key changed, a value saved under the old one counts as
// missing and the default is used in silence.
QString key(Setting setting)
{
    switch (setting) {
    case Setting::CommissionRate: return QStringLiteral("fees/commissionRate");
    case Setting::MinimumCommission: return QStringLiteral("fees/minimumCommission");
    case Setting::StampDuty: return QStringLiteral("fees/stampDuty");
    case Setting::TransferFee: return QStringLiteral("fees/transferFee");
    case Setting::Capital: return QStringLiteral("account/capital");
    case Setting::Horizon: return QStringLiteral("account/horizon");
    case Setting::Positions: return QStringLiteral("portfolio/positions");
    case Setting::MinimumTrades: return QStringLiteral("portfolio/minimumTrades");
    // The scan window has always remembered its last folder here.
    case Setting::MarketFolder: return QStringLiteral("scan/lastFolder");
    case Setting::ExRightsFolder: return QStringLiteral("exRights/folder");
    case Setting::Language: return QStringLiteral("window/language");
    }
    return QString();
}

// Each text has to be one that setText() takes, or the next read() reports the file that write()
// saved as damaged.
QString text(const Preferences &preferences, Setting setting)
{
    const AccountRules &account = preferences.account;
    switch (setting) {
    case Setting::CommissionRate: return rateText(account.fees.commissionRate);
    case Setting::MinimumCommission: return yuanText(account.fees.minimumCommission);
    case Setting::StampDuty: return switchText(account.fees.stampDuty);
    case Setting::TransferFee: return switchText(account.fees.transferFee);
    case Setting::Capital: return yuanText(account.capital);
    case Setting::Horizon: return QString::number(account.horizon);
    case Setting::Positions: return QString::number(preferences.positions);
    case Setting::MinimumTrades: return QString::number(preferences.minimumTrades);
    case Setting::MarketFolder: return preferences.marketFolder;
    case Setting::ExRightsFolder: return preferences.exRightsFolder;
    case Setting::Language: return languageText(preferences.language);
    }
    return QString();
}

// The disk is checked before anything is changed, so a refused path leaves the earlier one in
// place.
QString set(Preferences &preferences, Setting setting, const QString &text)
{
    // The ex-rights folder may also be a gbbq file.
    const QFileInfo named(text);
    if (setting == Setting::ExRightsFolder && !text.isEmpty() && !named.isDir() && !named.isFile())
        return PreferencesText::tr("%1: there is no folder or file \"%2\".")
            .arg(name(setting), QDir::toNativeSeparators(text));
    // An empty text passes both checks and clears the setting. Unlike the ex-rights folder, a
    // market folder cannot be a file.
    if (setting == Setting::MarketFolder && !text.isEmpty() && !named.isDir())
        return PreferencesText::tr("%1: there is no folder \"%2\".").arg(name(setting), QDir::toNativeSeparators(text));
    return setText(preferences, setting, text);
}

Preferences read(QSettings &file, QString &problem)
{
    problem.clear();
    Preferences preferences;
    // Loads what another process may have written since, and brings status() up to date for the
    // test that follows.
    file.sync();
    if (file.status() != QSettings::NoError) {
        problem = PreferencesText::tr("The settings file %1 cannot be read; the defaults are used.")
                      .arg(QDir::toNativeSeparators(file.fileName()));
        return preferences;
    }
    QStringList refusals;
    // A missing key is skipped without a message, as a new file has none. Each setting is judged
    // alone, so one bad value does not cost the others theirs; the refusals are gathered into one
    // message.
    for (const Setting setting : kAllSettings) {
        if (!file.contains(key(setting)))
            continue;
        const QString refusal = setText(preferences, setting, file.value(key(setting)).toString());
        if (!refusal.isEmpty())
            refusals << refusal;
    }
    if (!refusals.isEmpty())
        problem = PreferencesText::tr("The settings file %1 is damaged; the defaults are used for these settings:\n%2")
                      .arg(QDir::toNativeSeparators(file.fileName()), refusals.join(u'\n'));
    return preferences;
}

// Writes also the settings that equal their defaults, so a later change of a default does not
// reach a file once written. Other keys in the file, such as the recent places, are left alone.
void write(QSettings &file, const Preferences &preferences)
{
    for (const Setting setting : kAllSettings)
        file.setValue(key(setting), text(preferences, setting));
    // Until here the values may be in memory only. A failure to write shows in file.status(),
    // which is left to the caller to ask.
    file.sync();
}

QString languageText(WindowLanguage language)
{
    switch (language) {
    case WindowLanguage::System: return QStringLiteral("system");
    case WindowLanguage::Chinese: return QStringLiteral("zh_CN");
    case WindowLanguage::English: return QStringLiteral("en");
    }
    return QString();
}

} // namespace preferences
