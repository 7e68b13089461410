// Ten thousand actions of a seeded random player on the real main window:
// New Games answered either way, tile clicks, settings changed through the
// Settings dialog and words added through the Add Word dialog. After every
// action the game's invariants must hold. The player's choices and the seeds
// of the game's draws all follow one seed, new at each run and printed first;
// TAMVORY_SOAK_SEED=<seed> repeats a run.
#include "support/dialogwindows.h"

#include "rules/game/guessing.h"
#include "rules/game/newgame.h"
#include "rules/worddb/wordstream.h"
#include "support/listedrules.h"
#include "windows/settings/settingsdialog.h"
#include "windows/worddb/addworddialog.h"

#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>

class tst_Soak : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void tenThousandActions();
};

namespace {

// What the player sees of the game.
struct Board
{
    QString word;
    QString mask;
    int chances;
    int correct;
    int wrong;
    // Index 0 stands for tile A and index 25 for tile Z.
    std::array<bool, 26> visible;

    // Compares every member, so one comparison shows that an action left the whole board alone.
    bool operator==(const Board &) const = default;
    int hiddenTiles() const { return int(std::count(visible.begin(), visible.end(), false)); }
};

// This list and the next go together by index: the button at an index must lead to the setting at
// the same index.
const QStringList lengthOptions = {"optSmall", "optMedium", "optLong", "optRandom"};
const QStringList lengthSettings = {"Small", "Medium", "Long", "Random"};

// The test's own version of the length rule, against which the game's draws are checked: Small is
// 3 or 4 characters, Medium 5 to 9, Long 10 or more. Spaces count, so RED LAMP with 8 is Medium.
// Other settings, such as Random, admit all lengths, even 0.
bool admits(const QString &setting, qsizetype length)
{
    if (setting == u"Small")
        return length > 2 && length < 5;
    if (setting == u"Medium")
        return length > 4 && length < 10;
    if (setting == u"Long")
        return length > 9;
    return true;
}

// Plays on the window and keeps its own model beside it: items mirrors the word file line by line,
// and lost tells which form the shown word must have. Each action takes a snapshot of the board,
// acts, takes another and compares the two with what the model predicts.
class Player
{
public:
    explicit Player(quint32 seed) : random(seed)
    {
        // The game's seeds come from the same generator as the player's choices, so one number
        // fixes the whole run. Adding, removing or reordering a call on random changes everything
        // that follows for a given seed. The lambda holds this, so the Player must stay where it
        // was built.
        game.form.newGameSeed = [this] { return random.generate(); };
        // Every category but Literature starts with words, not of every
        // length; some with an accent, a digit or a hyphen, one that can
        // never be lost.
        items = QStringList{"####Simple Nouns and Verbs",
                            "BOOK",
                            "TREE",
                            "RUN",
                            "RED LAMP",
                            "cat",
                            "####Animals and Insects",
                            "TIGER",
                            "ANT",
                            "POLAR BEAR",
                            "####Sports and Games",
                            "CHESS",
                            "TABLE TENNIS",
                            "####Countries, Cities and Places",
                            "PARIS",
                            "NEW YORK",
                            "####Food and Drinks",
                            QString::fromUtf8("CAFÉ"),
                            "ICE CREAM",
                            "####Computers and IT",
                            "MP3",
                            "E-MAIL",
                            "####Science",
                            "ATOM",
                            "ABCDEFGHIJKLMNOPQRSTUVW",
                            "####Famous People",
                            "ADA LOVELACE",
                            "####Religion",
                            "PRAYER",
                            "####Music, Drama and Shows",
                            "ROCK",
                            "OPERA",
                            "####Literature"};
        // From here on the file and items must agree. The word running from A to W has 23 letters
        // and so 28 chances, more than the 26 tiles there are to click, which is why it cannot be
        // lost.
        game.writeWordFile(writtenFile(items));
    }

    void act(int step)
    {
        // Out of 100 rolls, 10 start a new game, 73 click a tile, 8 change settings and 9 add a
        // word. Over ten thousand steps that is about 1000, 7300, 800 and 900 actions.
        const quint32 roll = random.bounded(100u);
        if (roll < 10)
            newGame();
        else if (roll < 83)
            clickTile();
        else if (roll < 91)
            changeSettings();
        else
            addWord();
        // A failed check inside a helper only returns from that helper, so the failure has to be
        // looked up here. This stops the step and adds its number to the report.
        QVERIFY2(!QTest::currentTestFailed(), qPrintable(QStringLiteral("action %1").arg(step)));
        checkInvariants();
        QVERIFY2(!QTest::currentTestFailed(),
                 qPrintable(QStringLiteral("invariants after action %1").arg(step)));
    }

private:
    Board board()
    {
        Board b{game.form.round().word(),
                game.caption("wordDisplay"),
                game.caption("chancesCaption").toInt(),
                game.caption("correctCaption").toInt(),
                game.caption("wrongCaption").toInt(),
                {}};
        for (int i = 0; i < 26; ++i)
            b.visible[i] = game.tile(char('A' + i))->isVisible();
        return b;
    }
    // A game won or lost has nothing hidden any more, so it does not count as running, and New
    // Game then asks no question.
    bool running(const Board &b) const { return HasHiddenLetters(b.mask, b.word); }
    // The mask of the word at the start: what a tile uncovers hidden.
    static QChar shownAtStart(QChar character)
    {
        return uncoveringTile(character) ? QChar(u'?') : character;
    }
    // The spy's list keeps growing over the run, so an action notes its size beforehand and looks
    // only at what came after.
    QList<ShownMessage> messagesSince(qsizetype seen) const { return spy.shown.mid(seen); }

    void newGame()
    {
        const Board before = board();
        const bool answerYes = random.bounded(2u) == 0;
        spy.answers = {answerYes ? QMessageBox::Yes : QMessageBox::No};
        const qsizetype seen = spy.shown.size();
        game.click("newGameButton");
        // Without a running game the question does not come up and the reply stays unused; left in
        // the list, it could answer a later message.
        spy.answers.clear();
        QList<ShownMessage> shown = messagesSince(seen);
        const Board after = board();
        if (running(before)) {
            QVERIFY(!shown.isEmpty());
            // Taking the question off the list leaves only what followed it, so the checks below
            // serve both cases, asked and not asked.
            QCOMPARE(shown.takeFirst().text,
                     QStringLiteral("Do you want to close the current game ?"));
            if (!answerYes) {
                ++happened["game kept"];
                QVERIFY(shown.isEmpty());
                QVERIFY(after == before);
                return;
            }
        }
        // Counters and tiles are reset once New Game goes ahead, even if no word is then found.
        QCOMPARE(after.correct + after.wrong, 0);
        QCOMPARE(after.hiddenTiles(), 0);
        // A message left at this point can only be the notice that no word was found. Word, mask
        // and chances then stay as they were, so a running game goes on with fresh counters and
        // tiles.
        if (!shown.isEmpty()) {
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown[0].title, QStringLiteral("No word found !"));
            ++happened["no word found"];
            QCOMPARE(after.word, before.word);
            QCOMPARE(after.mask, before.mask);
            QCOMPARE(after.chances, before.chances);
            QVERIFY(candidates().isEmpty());
            return;
        }
        QVERIFY(candidates().contains(after.word));
        ++happened["word drawn"];
        // Spaces, digits and hyphens count as well: E-MAIL has 6 characters and gives 11 chances.
        QCOMPARE(after.chances, after.word.size() + 5);
        for (qsizetype p = 0; p < after.word.size(); ++p)
            QCOMPARE(after.mask[p], shownAtStart(after.word[p]));
        // Cleared only after a draw: when no word is found after a loss, the lost word stays on
        // show as stored.
        lost = false;
    }

    // The words that New Game may draw with the current settings.
    QStringList candidates() const
    {
        QStringList words;
        QString category;
        for (const QString &item : items) {
            // Dropping the four marks leaves the category name, which is compared without regard
            // to case.
            if (item.startsWith(u"####"))
                category = item.sliced(4);
            else if (category.toLower() == game.form.settings.category.toLower() &&
                     admits(lengthClassName(game.form.settings.length), item.size()) &&
                     !item.isEmpty())
                words << item;
        }
        return words;
    }

    void clickTile()
    {
        const Board before = board();
        // Half the time the player picks a letter of the word, as one who has
        // guessed it would, so that games are won as well as lost.
        const bool knowing = random.bounded(2u) == 0;
        // Collects the tiles still visible, or with ofTheWord only those that uncover some
        // character of the current word. Going through uncoveringTile leaves digits, spaces and
        // hyphens without a tile.
        const auto tiles = [&before](bool ofTheWord) {
            QList<int> found;
            for (int i = 0; i < 26; ++i) {
                const bool inTheWord =
                    std::any_of(before.word.begin(), before.word.end(),
                                [i](QChar c) { return uncoveringTile(c) == QChar(u'A' + i); });
                if (before.visible[i] && (!ofTheWord || inTheWord))
                    found << i;
            }
            return found;
        };
        // When no tile of the word is left to click, for instance before the first word is drawn,
        // any visible tile will do.
        QList<int> visible = tiles(knowing);
        if (visible.isEmpty())
            visible = tiles(false);
        // An empty list offers no index to pick, so the step passes without a click.
        if (visible.isEmpty())
            return;
        const int index = visible[int(random.bounded(quint32(visible.size())))];
        const QChar capital(u'A' + index);
        const qsizetype seen = spy.shown.size();
        const int beeps = spy.beeps;
        game.guess(char('A' + index));
        const QList<ShownMessage> shown = messagesSince(seen);
        const Board after = board();
        // With no game running, a click gives one beep and changes nothing; the tile stays
        // visible.
        if (!running(before)) {
            ++happened["beep"];
            QCOMPARE(spy.beeps, beeps + 1);
            QVERIFY(shown.isEmpty());
            QVERIFY(after == before);
            return;
        }
        // Each guess costs a chance, whether it is right or wrong.
        QCOMPARE(after.chances, before.chances - 1);
        // Builds the mask to expect from the one before the click, without asking the game.
        QString uncovered = before.mask;
        bool matched = false;
        for (qsizetype p = 0; p < before.word.size(); ++p) {
            if (uncoveringTile(before.word[p]) == capital) {
                uncovered[p] = before.word[p].toUpper();
                matched = true;
            }
        }
        // A right guess counts once however many places it uncovers: O in BOOK fills two places
        // but adds 1.
        QCOMPARE(after.correct, before.correct + (matched ? 1 : 0));
        QCOMPARE(after.wrong, before.wrong + (matched ? 0 : 1));
        QVERIFY(!after.visible[index]);
        // The win is tested before the chances, because the last chance can still win. BOOK gives
        // 4 + 5 = 9 chances; six wrong guesses and then B, O and K use all nine, and the game is
        // won with 0 left.
        if (!HasHiddenLetters(uncovered, before.word)) {
            QCOMPARE(after.mask, uncovered);
            QCOMPARE(shown.size(), 1);
            QVERIFY(
                shown[0].text.startsWith(QStringLiteral("Congratulations ! You won the game. ")));
            ++happened["won"];
        } else if (after.chances == 0) {
            // The word shows as stored once the message is closed.
            QCOMPARE(after.mask, before.word);
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown[0].text, QStringLiteral("Sorry ! You lose the game ... "));
            // From now until the next draw, checkInvariants expects the word as stored instead of
            // a mask with capitals.
            lost = true;
            ++happened["lost"];
        } else {
            QCOMPARE(after.mask, uncovered);
            QVERIFY(shown.isEmpty());
        }
    }

    void changeSettings()
    {
        auto *dialog = openDialog<SettingsDialog>(game, "settingsButton");
        const int option = int(random.bounded(4u));
        const QString category = categoryNames[int(random.bounded(11u))];
        // Two dialogs in three are confirmed, the rest cancelled.
        const bool confirm = random.bounded(3u) != 0;
        // Kept for the cancelled case: the choices made in the dialog must then leave no trace in
        // the game's settings.
        const QString lengthBefore = lengthClassName(game.form.settings.length);
        const QString categoryBefore = game.form.settings.category;
        // On its round mark: the rest of the button's width takes no click.
        auto *lengthOption = part<QRadioButton>(dialog, qPrintable(lengthOptions[option]));
        QTest::mouseClick(lengthOption, Qt::LeftButton, {}, QPoint(6, lengthOption->height() / 2));
        choose(part<QComboBox>(dialog, "categoryList"), category);
        const qsizetype seen = spy.shown.size();
        QTest::mouseClick(part<QPushButton>(dialog, confirm ? "confirmButton" : "cancelButton"),
                          Qt::LeftButton);
        const QList<ShownMessage> shown = messagesSince(seen);
        QVERIFY(!dialog->isVisible());
        letEventsRun();
        ++happened[confirm ? "settings changed" : "settings cancelled"];
        if (confirm) {
            QCOMPARE(shown.size(), 1);
            QCOMPARE(shown[0].text,
                     QStringLiteral("Game settings has been changed successfully !"));
            // The option clicked and the setting expected are found by the same index in the two
            // lists.
            QCOMPARE(lengthClassName(game.form.settings.length), lengthSettings[option]);
            QCOMPARE(game.form.settings.category, category);
        } else {
            QVERIFY(shown.isEmpty());
            QCOMPARE(lengthClassName(game.form.settings.length), lengthBefore);
            QCOMPARE(game.form.settings.category, categoryBefore);
        }
    }

    void addWord()
    {
        // Mostly new words of 2 to 12 letters, some with a space, some in
        // lower case; now and then a word that is there already.
        QString typed;
        // One time in five an existing item is typed. It may be a header, which leads to the
        // refusals for length or for the leading marks.
        if (random.bounded(5u) == 0) {
            typed = items[int(random.bounded(quint32(items.size())))];
        } else {
            // The upper bound is exclusive, so the length runs from 2 to 12. Two letters are too
            // few, which brings up the length message as well.
            const int length = int(random.bounded(2u, 13u));
            for (int i = 0; i < length; ++i) {
                const quint32 kind = random.bounded(12u);
                // Of the twelve kinds, 0 gives a space, 1 to 3 a small letter and 4 to 11 a
                // capital. In first place kind 0 gives a small letter instead, so the text does
                // not begin with a space.
                typed += kind == 0 && i > 0 ? QChar(u' ')
                                            : QChar((kind < 4 ? u'a' : u'A') + random.bounded(26u));
            }
        }
        // Never into Literature, which stays empty, so that a New Game there
        // finds no word however long the run.
        const QString category = categoryNames[int(random.bounded(10u))];
        // The form in which the dialog is expected to judge and store the word. Trimming can
        // shorten it: three characters ending in a space leave only two, which is too short.
        const QString word = typed.trimmed().toUpper();

        auto *dialog = openDialog<AddWordDialog>(game, "addWordButton");
        type(part<QLineEdit>(dialog, "wordBox"), typed);
        choose(part<QComboBox>(dialog, "categoryList"), category);
        const qsizetype seen = spy.shown.size();
        QTest::mouseClick(part<QPushButton>(dialog, "confirmButton"), Qt::LeftButton);
        const QList<ShownMessage> shown = messagesSince(seen);
        QCOMPARE(shown.size(), 1);
        // The branches follow the order in which the dialog is expected to check, since a text can
        // break more than one rule. The header of Countries, Cities and Places has 32 characters,
        // so it is refused for its length and not for its marks.
        if (word.isEmpty()) {
            QCOMPARE(shown[0].text,
                     QStringLiteral("Please fill in all the required fields first !"));
        } else if (word.size() < 3 || word.size() > 25) {
            QCOMPARE(shown[0].text,
                     QStringLiteral("Sorry ! The Word length should be in between 3 and 25."));
        } else if (word.startsWith(u"####")) {
            QCOMPARE(shown[0].text, QStringLiteral("Sorry ! The Word can not begin with \"####\", "
                                                   "which starts a category in the database."));
            ++happened["header refused"];
        } else if (items.contains(word)) {
            QCOMPARE(shown[0].text,
                     QStringLiteral("Sorry ! This Word is already present in the database."));
            ++happened["word already present"];
        } else {
            QCOMPARE(shown[0].text,
                     QStringLiteral("The Word has been successfully added to the database !"));
            // A new word goes directly below the header of its category, ahead of the older ones.
            // The model has to insert it in the same place, as the file is compared in order.
            items.insert(items.indexOf(QStringLiteral("####") + category) + 1, word);
            ++happened["word added"];
        }
        // Confirming leaves the dialog open whatever the message says, so it has to be closed
        // separately.
        QTest::mouseClick(part<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
        letEventsRun();
    }

    void checkInvariants()
    {
        const Board b = board();
        // After a loss the word is shown as stored, so "cat" appears in small letters; in the
        // other states a letter is either hidden or a capital.
        if (lost) {
            QCOMPARE(b.mask, b.word);
        } else {
            QCOMPARE(b.mask.size(), b.word.size());
            for (qsizetype p = 0; p < b.word.size(); ++p) {
                // Characters that no tile uncovers, such as the 3 in MP3, must show from the
                // start.
                if (!uncoveringTile(b.word[p]))
                    QCOMPARE(b.mask[p], b.word[p]);
                else
                    QVERIFY(b.mask[p] == u'?' || b.mask[p] == b.word[p].toUpper());
            }
        }
        // Each guess hides one tile and adds to one counter, and New Game resets both together.
        // For example, 3 right and 2 wrong guesses leave 5 tiles hidden.
        QCOMPARE(b.hiddenTiles(), b.correct + b.wrong);
        // Reads the whole file back after each action, so a word lost, doubled or put in the wrong
        // place fails at the step that caused it.
        QCOMPARE(readItems(worddb::readWordFile(GameSetup::WordFilePath)), items);
    }

public:
    // How often each kind of outcome came up.
    QMap<QString, int> happened;

private:
    // Declared before game, so it is built earlier and destroyed later: the seed callback kept in
    // the form draws from it. The spy likewise outlives the window.
    QRandomGenerator random;
    MessageSpy spy;
    GameWindow game;
    QStringList items;
    bool lost = false;
};

} // namespace

void tst_Soak::cleanup()
{
    verifyNoWindowLeftOpen();
}

void tst_Soak::tenThousandActions()
{
    const QString given = qEnvironmentVariable("TAMVORY_SOAK_SEED");
    bool valid = true;
    // Without a given seed, valid keeps its initial true; toUInt sets it to false for text that is
    // not a number or does not fit.
    const quint32 seed =
        given.isEmpty() ? QRandomGenerator::global()->generate() : given.toUInt(&valid);
    QVERIFY2(valid, qPrintable("TAMVORY_SOAK_SEED is no seed: " + given));
    // Printed before the first action, so that even a run that crashes can be repeated.
    qInfo("Seed %u; TAMVORY_SOAK_SEED=%u repeats this run", seed, seed);
    Player player(seed);
    // A failed check in act returns only from act, so the loop has to test for failure itself or
    // it would play on with a broken state.
    for (int step = 0; step < 10000 && !QTest::currentTestFailed(); ++step)
        player.act(step);
    // The player met every kind of outcome, and often.
    const QStringList outcomes = {"game kept",
                                  "no word found",
                                  "word drawn",
                                  "beep",
                                  "won",
                                  "lost",
                                  "settings changed",
                                  "settings cancelled",
                                  "word already present",
                                  "word added"};
    qInfo() << player.happened;
    // Fewer than ten of one kind means the run hardly exercised it, so the test fails even though
    // no invariant broke.
    for (const QString &outcome : outcomes)
        QVERIFY2(player.happened.value(outcome) >= 10, qPrintable(outcome));
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
