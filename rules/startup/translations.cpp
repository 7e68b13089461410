#include "rules/startup/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

QString loadedLanguage = QStringLiteral("en");

// The first language asked for that is English or has a catalogue in folder,
// loaded into translator; English stops the walk, since the texts are English.
bool loadFirstLanguage(QTranslator &translator, const QString &folder)
{
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale locale(name);
        if (locale.language() == QLocale::English)
            return false;
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        // A catalogue that does not name the language it was found for is damaged.
        if (translator.load(locale, QStringLiteral("tamvory"), QStringLiteral("_"), folder) &&
            !translator.isEmpty() &&
            QLocale(translator.language()).language() == locale.language()) {
            loadedLanguage = QLocale::languageToCode(locale.language());
            return true;
        }
    }
    return false;
}

} // namespace

void installTranslations(QCoreApplication &application, const QString &catalogueFolder)
{
    auto *own = new QTranslator(&application);
    if (!loadFirstLanguage(*own, catalogueFolder)) {
        delete own;
        return;
    }
    QCoreApplication::installTranslator(own);
    auto *standardButtons = new QTranslator(&application);
    if (standardButtons->load(QLocale(loadedLanguage), QStringLiteral("qtbase"),
                              QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(standardButtons);
    else
        delete standardButtons;
}

QString playerLanguage()
{
    return loadedLanguage;
}
