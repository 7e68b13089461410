// A language's catalogue installed for the length of a test, as
// installTranslations installs it at start-up; the languages the game ships.
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QTest>
#include <QTranslator>

inline const QStringList shippedLanguages = {
    QStringLiteral("fr"), QStringLiteral("de"), QStringLiteral("es"),
    QStringLiteral("it"), QStringLiteral("pt"), QStringLiteral("nl"),
};

// Installs the game's catalogue of the language; "en" installs none.
class InstalledCatalogue
{
public:
    explicit InstalledCatalogue(const QString &language)
    {
        if (language == QLatin1String("en"))
            return;
        if (!translator.load(QStringLiteral(":/i18n/tamvory_%1.qm").arg(language)))
            qFatal("no catalogue for %s", qPrintable(language));
        QCoreApplication::installTranslator(&translator);
    }
    ~InstalledCatalogue() { QCoreApplication::removeTranslator(&translator); }
    InstalledCatalogue(const InstalledCatalogue &) = delete;
    InstalledCatalogue &operator=(const InstalledCatalogue &) = delete;

private:
    QTranslator translator;
};
