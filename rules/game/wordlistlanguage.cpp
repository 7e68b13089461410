/*
 * Settles which word list is played and what its file is called. A chosen code counts only if it
 * matches an entry of WordListLanguages exactly, so "FR" is refused. Otherwise the system's
 * interface languages are tried in order, with English as the last resort.
 */
#include "rules/game/wordlistlanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

namespace GameSetup {

QString wordListFileName(const QString &language)
{
    if (language == QLatin1String(WordListLanguages[0]))
        return QStringLiteral("word.SYS");
    return QStringLiteral("word.%1.SYS").arg(language);
}

bool isWordListLanguage(const QString &language)
{
    return std::any_of(WordListLanguages.begin(), WordListLanguages.end(),
                       [&](const char *shipped) { return language == QLatin1String(shipped); });
}

std::optional<QString> wordListLanguageError(const QString &source, const QString &value)
{
    if (isWordListLanguage(value))
        return std::nullopt;
    QStringList languages;
    for (const char *language : WordListLanguages)
        languages << QLatin1String(language);
    // For "it" given to --words this reads: --words is en, fr, de or es, not "it". The single arg
    // call leaves a "%1" typed in the value untouched.
    return QCoreApplication::translate("WordList", "%1 is %2 or %3, not \"%4\"")
        .arg(source, languages.mid(0, languages.size() - 1).join(QStringLiteral(", ")),
             languages.last(), value);
}

QString wordListLanguageInEnvironment()
{
    return qEnvironmentVariable(WordsVariable);
}

QString playersWordListLanguage()
{
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale locale(name);
        // With en_US before fr the walk stops and English is played; with it before fr_CA, it is
        // passed over and fr is returned.
        if (locale.language() == QLocale::English)
            break;
        const QString language = QLocale::languageToCode(locale.language());
        if (isWordListLanguage(language))
            return language;
    }
    return QLatin1String(WordListLanguages[0]);
}

QString wordListLanguage(const QString &chosen)
{
    return isWordListLanguage(chosen) ? chosen : playersWordListLanguage();
}

} // namespace GameSetup
