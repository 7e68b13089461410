#include "rules/startup/translations.h"

#include <QLocale>
#include <QStringList>
#include <array>

namespace {

constexpr std::array<const char *, 6> translatedLanguages = {"fr", "de", "es", "it", "pt", "nl"};

} // namespace

QString playerLanguage()
{
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QString language = QLocale::languageToCode(QLocale(name).language());
        for (const char *translated : translatedLanguages) {
            if (language == QLatin1String(translated))
                return language;
        }
    }
    return QStringLiteral("en");
}
