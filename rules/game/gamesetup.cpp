#include "rules/game/gamesetup.h"

#include "rules/game/wordlistlanguage.h"
#include "rules/worddb/rewrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace GameSetup {

void setProgramNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Quinbel"));
    QCoreApplication::setApplicationName(QStringLiteral("tamvory"));
}

QString shownCategoryName(const QString &englishName)
{
    for (const char *name : CategoryNames) {
        if (englishName == QLatin1String(name))
            return QCoreApplication::translate("Category", name);
    }
    return englishName;
}

void initialise()
{
    for (std::size_t i = 0; i < CategoryNames.size(); ++i)
        Categories[i] = QString::fromLatin1(CategoryNames[i]);
    PlayedWordListLanguage = wordListLanguage(ChosenWordListLanguage);
    const QString programFolder = QCoreApplication::applicationDirPath();
    // Asked of the folder a save would write: the word file's own, or that of
    // the file it links to (the installed list of the Debian layout).
    // QFileInfo::isWritable asks access(2) for W_OK, which creates nothing; the
    // player's folder is only named here, and made by the first added word.
    const QString savedFolder =
        QFileInfo(worddb::savedFile(wordFilePathIn(programFolder, PlayedWordListLanguage)))
            .absolutePath();
    const WordFilePaths paths = wordFilePathsFor(
        programFolder, QFileInfo(savedFolder).isWritable(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), PlayedWordListLanguage);
    WordFilePath = paths.wordFilePath;
    InstalledWordFilePath = paths.installedWordFilePath;
}

QString wordFileToRead()
{
    return InstalledWordFilePath.isEmpty()
               ? WordFilePath
               : worddb::fileToRead(InstalledWordFilePath, WordFilePath);
}

QString wordFilePathIn(const QString &programFolder, const QString &language)
{
    return programFolder + QDir::separator() + wordListFileName(language);
}

WordFilePaths wordFilePathsFor(const QString &programFolder, bool programFolderWritable,
                               const QString &appDataFolder, const QString &language)
{
    if (programFolderWritable)
        return {wordFilePathIn(programFolder, language), QString()};
    return {wordFilePathIn(appDataFolder, language), wordFilePathIn(programFolder, language)};
}

} // namespace GameSetup
