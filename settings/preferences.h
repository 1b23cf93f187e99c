// The trader's own settings, kept between runs in the user's configuration
// folder: the account's fees and capital, the horizon, the coming
// portfolio's size, the market and ex-rights folders, the window language.
// The windows and the commands read the same file; an option on the command
// line overrides a setting for that run. No widgets.
#pragma once

#include "account/account.h"
#include "portfolio/portfoliobounds.h"

#include <QString>
#include <QStringList>

class QSettings;

enum class WindowLanguage { System, Chinese, English };

struct Preferences
{
    AccountRules account;
    int positions = portfoliobounds::kPositions.byDefault;
    int minimumTrades = portfoliobounds::kMinimumTrades.byDefault;
    QString marketFolder;
    QString exRightsFolder;
    WindowLanguage language = WindowLanguage::System;
};

namespace preferences {

// The settings as texts, each under its key, as the file and the dialog
// hold them.
enum class Setting {
    CommissionRate,
    MinimumCommission,
    StampDuty,
    TransferFee,
    Capital,
    Horizon,
    Positions,
    MinimumTrades,
    MarketFolder,
    ExRightsFolder,
    Language,
};
constexpr Setting kAllSettings[] = {Setting::CommissionRate, Setting::MinimumCommission, Setting::StampDuty,
                                    Setting::TransferFee,    Setting::Capital,           Setting::Horizon,
                                    Setting::Positions,      Setting::MinimumTrades,     Setting::MarketFolder,
                                    Setting::ExRightsFolder, Setting::Language};

QString key(Setting setting);
QString text(const Preferences &preferences, Setting setting);
// Sets the setting from its text; empty when taken, else why it is refused.
QString set(Preferences &preferences, Setting setting, const QString &text);

// The settings in the file; the defaults for each one missing. A file that
// cannot be read or is damaged, or a value that makes no sense, leaves the
// defaults in its place and problem saying so.
Preferences read(QSettings &file, QString &problem);
void write(QSettings &file, const Preferences &preferences);

// Language texts in the file: "system", "zh_CN", "en".
QString languageText(WindowLanguage language);

} // namespace preferences
