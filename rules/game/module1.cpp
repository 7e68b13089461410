/*
 * Fills the shared category table, defaults and word file path, which initialise() must set before
 * wordFileToRead() can choose between the player's copy and the installed list.
 */
#include "rules/game/module1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Module1 {

void initialise()
{
    static constexpr std::array<const char *, 11> names = {
        "Simple Nouns and Verbs",
        "Animals and Insects",
        "Sports and Games",
        "Countries, Cities and Places",
        "Food and Drinks",
        "Computers and IT",
        "Science",
        "Famous People",
        "Religion",
        "Music, Drama and Shows",
        "Literature",
    };
    // The table has the same eleven slots, so the index stays in range.
    for (std::size_t i = 0; i < names.size(); ++i)
        Categories[i] = QString::fromLatin1(names[i]);
    SelectedCategory = QStringLiteral("Simple Nouns and Verbs");
    WordLengthSetting = QStringLiteral("Random");
    WordFilePath = wordFilePathIn(QCoreApplication::applicationDirPath());
}

QString wordFileToRead()
{
    // The disk is asked on each call, so a copy made while the game runs is picked up by the next
    // read.
    if (InstalledWordFilePath.isEmpty() || QFileInfo::exists(WordFilePath))
        return WordFilePath;
    return InstalledWordFilePath;
}

QString wordFilePathIn(const QString &programFolder)
{
    return programFolder + QDir::separator() + QStringLiteral("word.SYS");
}

} // namespace Module1
