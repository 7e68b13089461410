// The game in the player's language: the language chosen from the locale
// variables as start-up chooses it, every text of the windows and of what a
// screen reader hears in each language, English letter for letter under C,
// POSIX, English, a language unknown or malformed and no locale at all, a
// catalogue missing or damaged read as none, every catalogue complete, and
// the categories shown translated while the word file keeps its English
// headers. The start-ups run as processes of their own: this program, started
// with --texts, starts as the game does and prints every text.
#include "support/catalogue.h"
#include "support/dialogwindows.h"

#include "rules/game/spoken.h"
#include "rules/startup/translations.h"
#include "rules/startup/utf8locale.h"
#include "rules/worddb/addwordmessages.h"
#include "windows/settings/settingsdialog.h"
#include "windows/worddb/addworddialog.h"

#include <QAbstractButton>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cstdio>

// The start-up tests compare whole lists of texts: startWith() runs this program again with
// --texts, and englishTexts() makes the same list in this process. The last two tests need no
// second process; they hold an InstalledCatalogue while they work with the windows here.
class tst_Languages : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void englishUnderEveryOtherLocale_data();
    void englishUnderEveryOtherLocale();
    void translatedUnderLanguage_data();
    void translatedUnderLanguage();
    void unusableCatalogueLeavesEnglish_data();
    void unusableCatalogueLeavesEnglish();
    void catalogueComplete_data();
    void catalogueComplete();
    void addWordWritesTheEnglishHeader();
    void noWordFoundNamesTheShownCategory();
};

namespace {

using Environment = QList<std::pair<QString, QString>>;

// Appends one line for each text, led by the control's name and the kind of text, so a mismatch
// shows where it is. Empty texts are listed too, as lines ending in ": ", which keeps the lines of
// two languages in step for translatedUnderLanguage() to compare by index.
void addTexts(QStringList &texts, const QWidget *window)
{
    texts << window->objectName() + QStringLiteral(" title: ") + window->windowTitle();
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        const QString name = control->objectName() + u' ';
        if (const auto *label = qobject_cast<const QLabel *>(control))
            texts << name + QStringLiteral("text: ") + label->text();
        if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            texts << name + QStringLiteral("text: ") + button->text();
        // Takes every entry, not just the one currently selected.
        if (const auto *list = qobject_cast<const QComboBox *>(control)) {
            for (int i = 0; i < list->count(); ++i)
                texts << name + QStringLiteral("entry: ") + list->itemText(i);
        }
        texts << name + QStringLiteral("tip: ") + control->toolTip()
              << name + QStringLiteral("name: ") + control->accessibleName()
              << name + QStringLiteral("description: ") + control->accessibleDescription();
    }
}

// Every text the game shows or has heard, one a line, in a fixed order; the
// language loaded first.
QStringList allTexts()
{
    // Has to stay the first line: translatedUnderLanguage() reads the language from it and begins
    // its comparison at the second.
    QStringList texts{QStringLiteral("language: ") + playerLanguage()};
    MessageSpy messages;
    {
        // The window lives in a block of its own with the spy outside it, so messages shown while
        // the window closes are collected before the list is read below.
        GameWindow game;
        GameSettings settings;
        addTexts(texts, &game.form);
        auto *settingsDialog = new SettingsDialog(&game.form, settings);
        addTexts(texts, settingsDialog);
        auto *addWord = new AddWordDialog(&game.form);
        addTexts(texts, addWord);
        settingsDialog->close();
        addWord->close();
        game.click("aboutButton");
        // A header with no word under it, so New Game finds nothing to play.
        game.writeWordFile(writtenFile({"####Science"}));
        game.click("newGameButton");
        game.startGame(QStringLiteral("TWO WORDS?"));
        // T and W are right and Z is wrong. Three guesses do not end a game with a ten-character
        // word, so the window is closed in the middle of it.
        game.guessAll("TWZ");
        game.form.close();
        letEventsRun();
    }
    for (const ShownMessage &message : messages.shown)
        texts << QStringLiteral("message: ") + message.title + QStringLiteral(" | ") + message.text;
    // Counts of 1 and of more than 1 are both used, since a language may word them differently.
    texts << newGameAnnouncement(QStringLiteral("?? ?"), 1)
          << newGameAnnouncement(QStringLiteral("??"), 7)
          << guessAnnouncement(u'T', true, QStringLiteral("T?? ?"), QStringLiteral("TWO ?"), 1)
          << guessAnnouncement(u'Z', false, QStringLiteral("??"), QStringLiteral("AB"), 3)
          << alreadyGuessedAnnouncement(u'T') << noGameAnnouncement()
          << wordWasAnnouncement(QStringLiteral("TWO")) << spokenWord(QString(), QString());
    // Stops at NoTileLetter, so an outcome placed after it in the enum would be left out.
    for (int outcome = 0; outcome <= int(worddb::AddWordOutcome::NoTileLetter); ++outcome)
        texts << worddb::outcomeMessage(worddb::AddWordOutcome(outcome));
    // Qt's own buttons, from Qt's translation.
    texts << QCoreApplication::translate("QPlatformTheme", "&Yes");
    // Each text must stay on one line, because startWith() splits the output at line breaks.
    for (QString &text : texts)
        text.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
    // Qt's own "&Yes" is the last line, where translatedUnderLanguage() looks for it.
    return texts;
}

// This program started as the game starts, under exactly the locale variables
// given, printing every text; a folder given reads the catalogues from there.
struct Started
{
    QStringList texts;
    // All of standard error, kept so that a test can require a silent start.
    QByteArray errors;
};

// Starts the program and waits for it to end. A start that fails, hangs or exits with an error
// stops the whole test run through qFatal(), so callers never see half a list.
Started startWith(const Environment &variables, const QString &catalogueFolder = QString())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The locale variables of the machine running the tests go first; one left behind, such as
    // LC_ALL, could overrule what a row sets.
    for (const QString &name : environment.keys()) {
        if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") ||
            name.startsWith(QLatin1String("LC_")))
            environment.remove(name);
    }
    for (const auto &[name, value] : variables)
        environment.insert(name, value);
    // Where Qt would say it made one, on standard error.
    const QTemporaryDir runtimeFolder;
    // A notice from Qt would spoil the test that expects standard error to be empty. The folder is
    // declared before the process, so it is removed only after the process object is gone.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    QStringList arguments{QStringLiteral("--texts")};
    if (!catalogueFolder.isEmpty())
        arguments << catalogueFolder;
    process.start(QCoreApplication::applicationFilePath(), arguments);
    // waitForFinished() is also false when the process could not be started; otherwise it allows
    // 60 seconds.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        qFatal("the start with --texts failed: %s", process.readAllStandardError().constData());
    // printTexts() ends its output with a line break; without SkipEmptyParts the split would give
    // one entry more than allTexts() has.
    return {QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            process.readAllStandardError()};
}

// Made once, on the first call, with whatever translation this process has installed at that
// moment, and kept from then on. A first call while an InstalledCatalogue is alive would fix the
// list in that language.
QStringList englishTexts()
{
    static const QStringList texts = allTexts();
    return texts;
}

// The order matters: the locale is settled before QApplication is built, because Qt reads the
// locale there, and the translations are installed before the first text is made.
int printTexts(int argc, char **argv)
{
    chooseUtf8Locale();
    QApplication application(argc, argv);
    // The second argument is the catalogue folder that startWith() passes on.
    if (argc > 2)
        installTranslations(application, QString::fromLocal8Bit(argv[2]));
    else
        installTranslations(application);
    // Written as raw UTF-8 bytes, so no locale can alter them before startWith() decodes them.
    const QByteArray texts = allTexts().join(u'\n').toUtf8() + '\n';
    std::fwrite(texts.constData(), 1, std::size_t(texts.size()), stdout);
    return 0;
}

// Reads the catalogue from the resources built into the program; the table of unusable catalogues
// is made from altered copies of it.
QByteArray shippedCatalogue(const QString &language)
{
    QFile file(QStringLiteral(":/i18n/tamvory_%1.qm").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no catalogue for %s", qPrintable(language));
    return file.readAll();
}

} // namespace

void tst_Languages::cleanup()
{
    verifyNoWindowLeftOpen();
}

void tst_Languages::englishUnderEveryOtherLocale_data()
{
    const auto variable = [](const char *name, const char *value) {
        return std::pair{QString::fromLatin1(name), QString::fromLatin1(value)};
    };
    QTest::addColumn<Environment>("variables");
    QTest::newRow("no locale") << Environment{};
    QTest::newRow("LANG=C") << Environment{variable("LANG", "C")};
    QTest::newRow("LC_ALL=POSIX") << Environment{variable("LC_ALL", "POSIX")};
    QTest::newRow("LANG=en_US.UTF-8") << Environment{variable("LANG", "en_US.UTF-8")};
    // The first entry decides. English comes first, so the French later in the list and in LANG
    // must not be taken.
    QTest::newRow("LANGUAGE=en_GB:fr")
        << Environment{variable("LANGUAGE", "en_GB:fr"), variable("LANG", "fr_FR.UTF-8")};
    QTest::newRow("LANGUAGE=xx") << Environment{variable("LANGUAGE", "xx")};
    QTest::newRow("LANG=sw_KE.UTF-8") << Environment{variable("LANG", "sw_KE.UTF-8")};
    QTest::newRow("malformed LANGUAGE")
        << Environment{variable("LANGUAGE", "::!!@@;:"), variable("LANG", "C")};
    QTest::newRow("malformed LANG") << Environment{variable("LANG", "_.@@%%%")};
    // LC_ALL outranks LANG, so C means English here although LANG names French.
    QTest::newRow("LC_ALL=C over LANG=fr")
        << Environment{variable("LC_ALL", "C"), variable("LANG", "fr_FR.UTF-8")};
}

void tst_Languages::englishUnderEveryOtherLocale()
{
    QFETCH(Environment, variables);
    const Started started = startWith(variables);
    QCOMPARE(started.texts, englishTexts());
}

void tst_Languages::translatedUnderLanguage_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("language");
    // A language added to shippedLanguages gets its row by itself.
    for (const QString &language : shippedLanguages)
        QTest::newRow(qPrintable(language)) << QStringLiteral("LANGUAGE") << language << language;
    // Country and encoding are dropped: fr_CA.UTF-8 has to find the catalogue for fr.
    QTest::newRow("LANG=fr_CA.UTF-8")
        << QStringLiteral("LANG") << QStringLiteral("fr_CA.UTF-8") << QStringLiteral("fr");
    QTest::newRow("LANGUAGE=pt_BR")
        << QStringLiteral("LANGUAGE") << QStringLiteral("pt_BR") << QStringLiteral("pt");
    QTest::newRow("LC_MESSAGES=de_AT.UTF-8")
        << QStringLiteral("LC_MESSAGES") << QStringLiteral("de_AT.UTF-8") << QStringLiteral("de");
    // Here a later entry is used: nothing is found for xx, so the list is followed on to es.
    QTest::newRow("LANGUAGE=xx:es")
        << QStringLiteral("LANGUAGE") << QStringLiteral("xx:es") << QStringLiteral("es");
}

void tst_Languages::translatedUnderLanguage()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QString, language);
    const Started started = startWith({{variable, value}});
    const QStringList english = englishTexts();
    // The lines are paired by index below, so the counts have to match first.
    QCOMPARE(started.texts.size(), english.size());
    QCOMPARE(started.texts.front(), QStringLiteral("language: ") + language);
    // Every text that names something differs from its English; the texts
    // the translation leaves as they are (the game's name, "00") are few.
    QStringList same;
    // Lines ending in ": " hold empty texts, alike in every language, and are not counted as
    // untranslated.
    for (qsizetype i = 1; i < english.size(); ++i) {
        if (started.texts[i] == english[i] && !english[i].endsWith(QLatin1String(": ")))
            same << english[i];
    }
    // Fewer than one line in five may be the same: of 200 lines, 39 pass, as 195 is below 200, and
    // 40 do not.
    QVERIFY2(same.size() * 5 < english.size(), qPrintable(same.join(u'\n')));
    // Qt's own buttons, in the language too.
    QVERIFY(started.texts.back() != english.back());
    // A value with a region or a list must give exactly the texts that the bare language code
    // gives.
    if (value != language)
        QCOMPARE(started.texts, startWith({{QStringLiteral("LANGUAGE"), language}}).texts);
}

void tst_Languages::unusableCatalogueLeavesEnglish_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<bool>("read");
    const QByteArray french = shippedCatalogue(QStringLiteral("fr"));
    // Without this row the others would pass even if the folder were never read.
    QTest::newRow("whole, for the contrast") << french << true;
    QTest::newRow("empty") << QByteArray() << false;
    // 19 bytes repeated 40 times make 760, so this is more than a file that is merely too short.
    QTest::newRow("not a catalogue") << QByteArray("<TS version=\"2.1\">\n").repeated(40) << false;
    QTest::newRow("cut short") << french.left(french.size() / 2) << false;
    QTest::newRow("header alone") << french.left(16) << false;
    // The first 16 bytes stay whole, so the file still begins like a catalogue. After them every
    // seventh byte is changed, and XOR with a value other than 0 alters each byte it touches.
    QByteArray scrambled = french;
    for (qsizetype i = 16; i < scrambled.size(); i += 7)
        scrambled[i] = char(scrambled[i] ^ 0x5A);
    QTest::newRow("scrambled") << scrambled << false;
}

void tst_Languages::unusableCatalogueLeavesEnglish()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(bool, read);
    QTemporaryDir folder;
    // The name has to be the one looked up for LANGUAGE=fr; the whole catalogue in the first row
    // proves that it is.
    writeFileBytes(folder.filePath(QStringLiteral("tamvory_fr.qm")), catalogue);
    const Started started =
        startWith({{QStringLiteral("LANGUAGE"), QStringLiteral("fr")}}, folder.path());
    // An unusable catalogue is passed over silently, with nothing on standard error.
    QCOMPARE(started.errors, QByteArray());
    if (read)
        QCOMPARE_NE(started.texts, englishTexts());
    else
        QCOMPARE(started.texts, englishTexts());
}

void tst_Languages::catalogueComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// No entry is left unfinished, and none the code no longer has is kept.
void tst_Languages::catalogueComplete()
{
    QFETCH(QString, language);
    // Reads the .ts source and not the built .qm, because the marks for unfinished entries are in
    // the source.
    QFile file(QStringLiteral(TAMVORY_SOURCE_DIR "/translations/tamvory_%1.ts").arg(language));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    // A source comes before its translation in a .ts file, so this holds the text to report when
    // the next translation is incomplete.
    QString source;
    int translations = 0;
    QStringList unfinished;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == QLatin1String("source")) {
            source = reader.readElementText();
        } else if (reader.name() == QLatin1String("translation")) {
            ++translations;
            // Qt Linguist uses this attribute for unfinished, vanished and obsolete entries; a
            // finished one has none. The forms of a text with a count are child elements, at which
            // readElementText() would raise an error without IncludeChildElements.
            const bool marked = reader.attributes().hasAttribute(QLatin1String("type"));
            // A text with a count holds one form for each of its numbers.
            if (marked || reader.readElementText(QXmlStreamReader::IncludeChildElements).isEmpty())
                unfinished << source;
        }
    }
    // atEnd() is also true after an error, so a damaged file would otherwise be judged by the part
    // before the damage.
    QVERIFY2(!reader.hasError(), qPrintable(reader.errorString()));
    // A file without entries has nothing unfinished either; this keeps it from passing.
    QVERIFY(translations > 100);
    QVERIFY2(unfinished.isEmpty(), qPrintable(QStringLiteral("%1 unfinished:\n%2")
                                                  .arg(unfinished.size())
                                                  .arg(unfinished.join(u'\n'))));
}

// The word added in French goes under the file's English header, byte for byte
// as in English.
void tst_Languages::addWordWritesTheEnglishHeader()
{
    const QByteArray before = writtenFile(
        {"####Simple Nouns and Verbs", "TABLE", "####Science", "ATOM", "####Literature", "NOVEL"});
    // One entry from each run, English first and French last, which front() and back() rely on
    // below.
    QByteArrayList written;
    QStringList shownNames;
    for (const QString &language : {QStringLiteral("en"), QStringLiteral("fr")}) {
        // Declared before the window, so the window's texts are made in this language and the
        // catalogue outlives it.
        const InstalledCatalogue catalogue(language);
        MessageSpy messages;
        GameWindow game;
        // Both runs begin with the same bytes, so the resulting files can be compared.
        game.writeWordFile(before);
        auto *dialog = openDialog<AddWordDialog>(game, "addWordButton");
        auto *list = part<QComboBox>(dialog, "categoryList");
        const QString science = GameSetup::shownCategoryName(QStringLiteral("Science"));
        shownNames << science;
        choose(list, science);
        // Typed in small letters; the file is expected to hold QUARK.
        type(part<QLineEdit>(dialog, "wordBox"), QStringLiteral("quark"));
        QTest::mouseClick(part<QPushButton>(dialog, "confirmButton"), Qt::LeftButton);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown.front().text,
                 worddb::outcomeMessage(worddb::AddWordOutcome::Added));
        written << game.wordFileBytes();
        dialog->close();
        game.form.close();
        letEventsRun();
    }
    QCOMPARE(shownNames.front(), QStringLiteral("Science"));
    // If French showed "Science" as well, equal files below would prove nothing.
    QCOMPARE_NE(shownNames.back(), QStringLiteral("Science"));
    QCOMPARE(written.back(), written.front());
    // The new word may come before or after ATOM, but must stand under the English header.
    QVERIFY(written.front().contains("\"####Science\"\r\n\"ATOM\"\r\n\"QUARK\"\r\n") ||
            written.front().contains("\"####Science\"\r\n\"QUARK\"\r\n\"ATOM\"\r\n"));
}

// New Game's "no word found" names the category as Settings showed it, in French.
void tst_Languages::noWordFoundNamesTheShownCategory()
{
    const InstalledCatalogue catalogue(QStringLiteral("fr"));
    MessageSpy messages;
    GameWindow game;
    // Science has a header but no word, while TABLE keeps the file as a whole from being without
    // words.
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "TABLE", "####Science"}));
    auto *settings = openDialog<SettingsDialog>(game, "settingsButton");
    const QString science = GameSetup::shownCategoryName(QStringLiteral("Science"));
    choose(part<QComboBox>(settings, "categoryList"), science);
    QTest::mouseClick(part<QPushButton>(settings, "confirmButton"), Qt::LeftButton);
    letEventsRun();
    game.click("newGameButton");
    QCOMPARE(messages.shown.size(), 2);
    const QString &text = messages.shown.back().text;
    // The English name is looked for with its quotes, because a translated name may contain the
    // same letters.
    QVERIFY2(text.contains(science) && !text.contains(QLatin1String("\"Science\"")),
             qPrintable(text));
    game.form.close();
    letEventsRun();
}

// Written out in place of QTEST_MAIN because --texts has to be handled before a QApplication
// exists: printTexts() builds its own after choosing the locale.
int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--texts") == 0)
        return printTexts(argc, argv);
    QApplication application(argc, argv);
    // QTEST_MAIN sets this too; it makes fonts assume 96 dpi whatever the screen reports.
    application.setAttribute(Qt::AA_Use96Dpi, true);
    tst_Languages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"
