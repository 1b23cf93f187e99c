/*
 * Picks the language from the preferences or the system's list, loads its translators into the
 * application and keeps the locale for current(). install() has to run before texts are fetched,
 * as a string tr() has already returned does not change.
 */
#include "uilanguage.h"

#include "settings/preferences.h"
#include "settings/settingsfile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace uilanguage {

namespace {

const QString kProgramTranslations = QStringLiteral(":/i18n");

// Built at first use, so current() has an answer, English, even before install().
QLocale &installed()
{
    static QLocale locale(QLocale::English);
    return locale;
}

bool hasTranslation(const QLocale &locale)
{
    // Only whether it loads matters. QTranslator also tries shorter names, so zh_CN can be met by
    // a file for zh.
    QTranslator probe;
    return probe.load(locale, QStringLiteral("project1"), QStringLiteral("_"), kProgramTranslations);
}

void installTranslation(QCoreApplication &app, const QLocale &locale, const QString &name, const QString &folder)
{
    // Owned by the application: it is read as long as the program runs.
    auto *translator = new QTranslator(&app);
    if (translator->load(locale, name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

QLocale chosen(const QStringList &uiLanguages)
{
    // English ends the search without a look for its file. With "en, zh" the result is English;
    // with "fr, zh" and no French file it is Chinese, if that one is there.
    for (const QString &name : uiLanguages) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English)
            break;
        // QLocale turns a name it does not know into the C locale, which is passed over.
        if (locale.language() != QLocale::C && hasTranslation(locale))
            return locale;
    }
    return QLocale(QLocale::English);
}

void install(QCoreApplication &app)
{
    QSettings file = settingsfile::open();
    QString problem; // told by whoever reads the settings for its work
    const WindowLanguage language = preferences::read(file, problem).language;
    const QLocale locale = language == WindowLanguage::English   ? QLocale(QLocale::English)
                           : language == WindowLanguage::Chinese ? QLocale(QLocale::Chinese, QLocale::China)
                                                                 : chosen(QLocale::system().uiLanguages());
    installed() = locale;
    if (locale.language() == QLocale::English) {
        // The texts are English; only the counts' plural forms come from a file.
        installTranslation(app, locale, QStringLiteral("project1"), kProgramTranslations);
        return;
    }
    installTranslation(app, locale, QStringLiteral("project1"), kProgramTranslations);
    installTranslation(app, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QLocale current()
{
    return installed();
}

} // namespace uilanguage
