// The language the program speaks: the one chosen in the preferences, else
// the first of the user's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as
// Qt reads them) that it has a translation for, English when an English one
// comes first or none fits.
#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

namespace uilanguage {

// Installs the program's translation and Qt's own for that language on the
// application object (a window's or a command's); for English, the plural
// forms of its counts.
void install(QCoreApplication &app);

// The locale of the language chosen from these languages, English if none.
QLocale chosen(const QStringList &uiLanguages);

// The language install() chose; English before it, or when it chose none.
QLocale current();

} // namespace uilanguage
