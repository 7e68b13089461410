/*
 * Tests the Add Word dialog against real word files, from layout and keyboard to the exact bytes a
 * save leaves on disk. A test usually writes a word file, opens the dialog through
 * AddWordControls, fills it in, saves, and compares the recorded message and the file with what it
 * expects. Saves that fail or die midway run in a forked child, so that limits and kill signals
 * don't reach the test itself. For the lock test the program starts itself a second time, which is
 * why it has its own main.
 */
#include "support/dialogwindows.h"

#include "rules/worddb/rewrite.h"
#include "windows/settings/settingsdialog.h"
#include "windows/worddb/addworddialog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QLockFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// As with any Qt Test class, the private slots are the tests, and a slot ending in _data supplies
// the rows for its namesake. Each test, and each row, has its own main window and word file.
class tst_AddWordDialog : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void opensEmptyAndCentredOnTheMainWindow();
    void controls_data();
    void controls();
    void keyboard();
    void savedWordIsTrimmedAndInCapitals();
    void accepted_data();
    void accepted();
    void writtenFileGainsExactlyOneLine();
    void refused_data();
    void refused();
    void enterSaves_data();
    void enterSaves();
    void addingAgainAtOnceIsADuplicate();
    void escapeDoesNothing();
    void secondClickKeepsTheOpenDialog();
    void cancelDiscardsTheDialog();
    void missingWordFile();
    void failedWriteKeepsTheOldFile();
    void linkedWordFileKeepsItsLink();
    void readOnlyWordFileIsNotRewritten();
    void saveCutShortAtASync_data();
    void saveCutShortAtASync();
    void saveWaitsForAnotherProcessHoldingTheLock();
    void addedWordIsDrawnByNewGame();
};

namespace {

// The title shared by the refusals below. Constants in one source file are initialised from top to
// bottom, so this one has to stay above the messages built from it.
const QString error = QStringLiteral("Error !");
const ShownMessage added{QMessageBox::Information, QStringLiteral("Tamvory !"),
                         QStringLiteral("The Word has been successfully added to the database !"),
                         QMessageBox::Ok, QMessageBox::NoButton};
const ShownMessage fieldsMissing{QMessageBox::Critical, error,
                                 QStringLiteral("Please fill in all the required fields first !"),
                                 QMessageBox::Ok, QMessageBox::NoButton};
// Both ends are allowed: the tables below accept 3 and 25 characters and refuse 2 and 26, counted
// after trimming.
const ShownMessage wrongLength{
    QMessageBox::Critical, error,
    QStringLiteral("Sorry ! The Word length should be in between 3 and 25."), QMessageBox::Ok,
    QMessageBox::NoButton};
// Unlike the other refusals, this one has the information icon, although it shares their title.
const ShownMessage alreadyPresent{
    QMessageBox::Information, error,
    QStringLiteral("Sorry ! This Word is already present in the database."), QMessageBox::Ok,
    QMessageBox::NoButton};
// A double quote encloses each item in the file, so a word containing one couldn't be read back.
// The other half of the text covers characters outside Windows-1252, the encoding the words are
// stored in.
const ShownMessage noWrittenForm{QMessageBox::Critical, error,
                                 QStringLiteral("Sorry ! The Word can not hold a double quote or a "
                                                "character that the database can not store."),
                                 QMessageBox::Ok, QMessageBox::NoButton};
// An item starting with #### opens a category, so such a word would split the list in two wherever
// it was put.
const ShownMessage startsAsHeader{
    QMessageBox::Critical, error,
    QStringLiteral("Sorry ! The Word can not begin with \"####\", which starts a category in the "
                   "database."),
    QMessageBox::Ok, QMessageBox::NoButton};
const ShownMessage controlCharacter{
    QMessageBox::Critical, error,
    QStringLiteral("Sorry ! The Word can not hold a tab or another control character."),
    QMessageBox::Ok, QMessageBox::NoButton};
const ShownMessage categoryNotFound{
    QMessageBox::Critical, error,
    QStringLiteral("Sorry ! The category was not found in the database."), QMessageBox::Ok,
    QMessageBox::NoButton};

const ShownMessage noTileLetter{
    QMessageBox::Critical, error,
    QStringLiteral("Sorry ! The Word must hold at least one letter from A to Z."), QMessageBox::Ok,
    QMessageBox::NoButton};

// The usual starting file: two categories with one word each, every item in double quotes on a
// line of its own ended by CR and LF. With two categories a test can tell whether a word went
// under the right one.
const QByteArray twoCategories = writtenFile({"####Science", "ATOM", "####Religion", "PRAYER"});

// The Add Word dialog, open on a main window with the given word file.
struct AddWordControls
{
    // Initialisation follows the order of the fields, so dialog has to be declared first for the
    // lookups to have something to search in. While the dialog is open, a second instance gets
    // that same dialog.
    explicit AddWordControls(GameWindow &game)
        : dialog(openDialog<AddWordDialog>(game, "addWordButton")),
          wordBox(part<QLineEdit>(dialog, "wordBox")),
          categoryList(part<QComboBox>(dialog, "categoryList")),
          confirmButton(part<QPushButton>(dialog, "confirmButton")),
          cancelButton(part<QPushButton>(dialog, "cancelButton"))
    {
    }
    void fill(const QString &typed, const QString &category)
    {
        // An empty category leaves the list alone, so in a fresh dialog nothing is selected there.
        // The refusal rows use this for the case of a missing category.
        type(wordBox, typed);
        if (!category.isEmpty())
            choose(categoryList, category);
    }
    void save() { QTest::mouseClick(confirmButton, Qt::LeftButton); }

    // Plain pointers, valid until the closed dialog is deleted by the event loop. A test that runs
    // events after closing has to use a QPointer.
    AddWordDialog *dialog;
    QLineEdit *wordBox;
    QComboBox *categoryList;
    QPushButton *confirmButton;
    QPushButton *cancelButton;
};

} // namespace

void tst_AddWordDialog::cleanup()
{
    // Runs after each test and each row, so a dialog that a test forgot to close is reported
    // against that test and can't disturb the next.
    verifyNoWindowLeftOpen();
}

void tst_AddWordDialog::opensEmptyAndCentredOnTheMainWindow()
{
    MessageSpy spy;
    GameWindow game;
    AddWordControls add(game);
    QVERIFY(add.dialog->isVisible());
    QCOMPARE(add.dialog->parentWidget(), &game.form);
    QCOMPARE(add.dialog->windowType(), Qt::Tool);
    QVERIFY(add.dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(!add.dialog->isModal());
    QVERIFY(add.dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(add.dialog->windowTitle(), QStringLiteral("Add a new word"));
    QCOMPARE(add.dialog->size(), QSize(317, 186));
    QCOMPARE(add.dialog->minimumSize(), add.dialog->maximumSize());
    QCOMPARE(add.dialog->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    const QRect owner = game.form.frameGeometry();
    const QRect dialog = add.dialog->frameGeometry();
    // The margins on both sides may differ by one pixel, because an odd remainder can't be split
    // evenly.
    QVERIFY(qAbs((dialog.left() - owner.left()) - (owner.right() - dialog.right())) <= 1);
    QVERIFY(qAbs((dialog.top() - owner.top()) - (owner.bottom() - dialog.bottom())) <= 1);

    QCOMPARE(add.wordBox->text(), QString());
    // Index -1 means that no entry is selected. The player has to choose a category on purpose, as
    // there is no default that a word could end up in by mistake.
    QCOMPARE(add.categoryList->currentIndex(), -1);
    QCOMPARE(add.categoryList->currentText(), QString());
    QVERIFY(!add.categoryList->isEditable());
    QStringList entries;
    for (int i = 0; i < add.categoryList->count(); ++i)
        entries << add.categoryList->itemText(i);
    // The entries have to match in order as well as in name.
    QCOMPARE(entries, categoryNames);
    QVERIFY(spy.shown.isEmpty());
    add.dialog->close();
}

void tst_AddWordDialog::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("heading") << "heading"
                             << "Add a word to the database :" << QRect(16, 16, 249, 25);
    QTest::newRow("wordTitle") << "wordTitle"
                               << "Word :" << QRect(24, 68, 49, 17);
    QTest::newRow("wordBox") << "wordBox"
                             << "" << QRect(104, 64, 193, 25);
    QTest::newRow("categoryTitle") << "categoryTitle"
                                   << "Category :" << QRect(24, 104, 73, 17);
    QTest::newRow("categoryList") << "categoryList"
                                  << "" << QRect(104, 102, 193, 21);
    QTest::newRow("confirmButton") << "confirmButton"
                                   << "Add Word" << QRect(72, 142, 89, 25);
    QTest::newRow("cancelButton") << "cancelButton"
                                  << "Cancel" << QRect(168, 142, 89, 25);
    // In a dialog of 317 by 186 pixels this leaves a margin of one pixel on each side.
    QTest::newRow("border") << "border"
                            << "" << QRect(1, 1, 315, 184);
}

void tst_AddWordDialog::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, geometry);
    MessageSpy spy;
    GameWindow game;
    AddWordControls add(game);
    QWidget *control = part(add.dialog, name.toLatin1());
    QCOMPARE(control->geometry(), geometry);
    // The list and the border have no "text" property; for them property() gives an invalid value
    // that reads as an empty string, which is what their rows expect.
    QCOMPARE(control->property("text").toString(), text);
    compareDialogLook(control, name == u"wordBox");
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        // Add Word is the default button, the one that Return triggers while the word box has the
        // focus. Cancel must not be, or Return would throw the word away.
        QCOMPARE(button->isDefault(), name == u"confirmButton");
    } else if (name == u"wordBox") {
        QCOMPARE(add.wordBox->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(add.wordBox->font().pointSizeF(), 9.75);
        QVERIFY(!add.wordBox->font().bold());
    }
    add.dialog->close();
}

void tst_AddWordDialog::keyboard()
{
    MessageSpy spy;
    GameWindow game;
    AddWordControls add(game);
    QCOMPARE(QApplication::activeWindow(), add.dialog);
    QCOMPARE(focusName(), QStringLiteral("wordBox"));
    QStringList order;
    // Four presses go once round and end at the word box again. The order isn't the one on screen:
    // Add Word comes before the category list.
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Tab);
        order << focusName();
    }
    QCOMPARE(order, QStringList({"confirmButton", "categoryList", "cancelButton", "wordBox"}));
    QVERIFY(spy.shown.isEmpty());
    add.dialog->close();
}

void tst_AddWordDialog::savedWordIsTrimmedAndInCapitals()
{
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(twoCategories);
    AddWordControls add(game);
    // Two spaces on either side: the file gets PLANT without them, directly under its header and
    // above ATOM, the word already there.
    add.fill(QStringLiteral("  plant  "), QStringLiteral("Science"));
    add.save();
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], added);
    QCOMPARE(game.wordFileBytes(),
             writtenFile({"####Science", "PLANT", "ATOM", "####Religion", "PRAYER"}));
    // The dialog stays as it was, ready for the next word.
    QVERIFY(add.dialog->isVisible());
    // The box keeps the text as typed, spaces and small letters included; trimming and capitals
    // apply to the saved word only.
    QCOMPARE(add.wordBox->text(), QStringLiteral("  plant  "));
    QCOMPARE(add.categoryList->currentText(), QStringLiteral("Science"));
    add.dialog->close();
}

void tst_AddWordDialog::accepted_data()
{
    // The expected file is given as raw bytes in some rows, because there the encoding of a letter
    // is the very thing under test.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("3 characters") << twoCategories << "owl"
                                  << "Religion"
                                  << writtenFile(
                                         {"####Science", "ATOM", "####Religion", "OWL", "PRAYER"});
    // Exactly the upper limit; one more letter is refused in the other table.
    const QString longest(25, u'q');
    QTest::newRow("25 characters")
        << twoCategories << longest << "Science"
        << writtenFile({"####Science", longest.toUpper(), "ATOM", "####Religion", "PRAYER"});
    // Five characters typed, three left after trimming. The word passes only because the space
    // between the letters counts: without it the length would be 2.
    QTest::newRow("inner spaces count")
        << twoCategories << " a b "
        << "Science" << writtenFile({"####Science", "A B", "ATOM", "####Religion", "PRAYER"});
    // The new word is put in capitals but the stored ones are compared as they stand, so ATOM
    // equals neither atom nor Atom and is added beside them.
    QTest::newRow("lower-case stored word does not block")
        << writtenFile({"####Science", "atom", "Atom"}) << "atom"
        << "Science" << writtenFile({"####Science", "ATOM", "atom", "Atom"});
    // A category may have more than one header; the word goes under the first, and the second
    // section stays as it was.
    QTest::newRow("after the first of two headers")
        << writtenFile({"####Science", "ATOM", "####Religion", "PRAYER", "####Science", "ION"})
        << "cell"
        << "Science"
        << writtenFile(
               {"####Science", "CELL", "ATOM", "####Religion", "PRAYER", "####Science", "ION"});
    // A save writes the whole list anew, each item quoted on its own line, whatever the old layout
    // was. The comma at the end of the QUARK line adds no empty item.
    QTest::newRow("unquoted and comma-joined items")
        << QByteArray("EARLY, LATE\r\n####Science\r\n\"ATOM\",\"ION\"\r\nQUARK,\r\n") << "cell"
        << "Science"
        << writtenFile({"EARLY", "LATE", "####Science", "CELL", "ATOM", "ION", "QUARK"});
    // Ordinary capitals would turn the sharp s into SS and give MASSE, which is already stored, so
    // the word would be refused as a duplicate. The literal is split after \xDF because the E that
    // follows is a hex digit and would be read as part of the escape.
    QTest::newRow("sharp s stays, not double s")
        << writtenFile({"####Science", "MASSE"}) << QString::fromUtf8("Maße") << "Science"
        << QByteArray("\"####Science\"\r\n\"MA\xDF"
                      "E\"\r\n\"MASSE\"\r\n");
    // The capital of the micro sign is a Greek letter that Windows-1252 doesn't have, so capitals
    // there would make the word impossible to store. The sign is kept as the byte B5 and only the
    // letters after it change.
    QTest::newRow("micro sign stays")
        << writtenFile({"####Science"}) << QString::fromUtf8("µmol") << "Science"
        << QByteArray("\"####Science\"\r\n\"\xB5MOL\"\r\n");
    // É typed as E and a combining acute accent, as macOS and some editors write it.
    QTest::newRow("decomposed accent composed")
        << twoCategories << QString::fromUtf16(u"cafe\u0301") << "Science"
        << QByteArray("\"####Science\"\r\n\"CAF\xC9\"\r\n\"ATOM\"\r\n\"####Religion\"\r\n"
                      "\"PRAYER\"\r\n");
    // Accented letters do get capitals, and each is stored as a single byte: C8, DB and C9 here.
    // The literal is again split before the last E to end the hex escape.
    QTest::newRow("Windows-1252") << writtenFile({"####Food and Drinks"})
                                  << QString::fromUtf8("crème brûlée") << "Food and Drinks"
                                  << QByteArray("\"####Food and Drinks\"\r\n"
                                                "\"CR\xC8ME BR\xDBL\xC9"
                                                "E\"\r\n");
}

void tst_AddWordDialog::accepted()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, typed);
    QFETCH(QString, category);
    QFETCH(QByteArray, after);
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(before);
    AddWordControls add(game);
    add.fill(typed, category);
    add.save();
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], added);
    // Compares every byte, so a change anywhere else in the file, line ends included, fails the
    // row.
    QCOMPARE(game.wordFileBytes(), after);
    QCOMPARE(add.wordBox->text(), typed);
    add.dialog->close();
}

void tst_AddWordDialog::writtenFileGainsExactlyOneLine()
{
    MessageSpy spy;
    GameWindow game;
    // The word list that comes with the game, read from the source tree. The build has to define
    // TAMVORY_SOURCE_DIR for this.
    const QByteArray before =
        readFileBytes(QStringLiteral(TAMVORY_SOURCE_DIR "/resources/word.SYS"));
    game.writeWordFile(before);
    AddWordControls add(game);
    add.fill(QStringLiteral("zyzzyva quorl"), QStringLiteral("Science"));
    add.save();
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], added);

    // Splitting at the line feed leaves the carriage return at the end of each piece, which is why
    // the lines compared below end in \r.
    QList<QByteArray> lines = game.wordFileBytes().split('\n');
    const QList<QByteArray> oldLines = before.split('\n');
    // A save rewrites the whole file, so this holds only while the shipped list is already in the
    // form a save writes; a line with two items in it, for instance, would come out as two.
    QCOMPARE(lines.size(), oldLines.size() + 1);
    const qsizetype header = lines.indexOf("\"####Science\"\r");
    QVERIFY(header >= 0);
    // takeAt removes the new line while checking it. What remains has to equal the old lines
    // exactly, which proves that nothing was lost, changed or moved.
    QCOMPARE(lines.takeAt(header + 1), QByteArray("\"ZYZZYVA QUORL\"\r"));
    QCOMPARE(lines, oldLines);
    add.dialog->close();
}

void tst_AddWordDialog::refused_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("category"); // empty: no entry picked
    QTest::addColumn<ShownMessage>("message");
    QTest::newRow("nothing typed") << twoCategories << ""
                                   << "Science" << fieldsMissing;
    QTest::newRow("spaces only") << twoCategories << "     "
                                 << "Science" << fieldsMissing;
    QTest::newRow("no category") << twoCategories << "cell"
                                 << "" << fieldsMissing;
    // Both things are wrong here, a missing category and a word too short. The missing field is
    // reported, so that check comes before the one on the length.
    QTest::newRow("short word, no category") << twoCategories << "ab"
                                             << "" << fieldsMissing;
    // Four characters typed, but the length is taken after trimming, which leaves 2.
    QTest::newRow("2 characters") << twoCategories << " ab "
                                  << "Science" << wrongLength;
    QTest::newRow("26 characters")
        << twoCategories << QString(26, u'x') << "Science" << wrongLength;
    // A word may stand in the file once, whatever its category: PRAYER under Religion also blocks
    // it under Science.
    QTest::newRow("under another category") << twoCategories << "prayer"
                                            << "Science" << alreadyPresent;
    QTest::newRow("under its category") << twoCategories << "Atom"
                                        << "Science" << alreadyPresent;
    // Items above the first header belong to no category, yet they count as present.
    QTest::newRow("before the first header") << writtenFile({"EARLY", "####Science"}) << "early"
                                             << "Science" << alreadyPresent;
    // In capitals the typed text equals an item already in the file, but the answer names the ####
    // and not the duplicate, so the header check comes first.
    QTest::newRow("equal to a header item")
        << writtenFile({"####Science", "####RELIGION"}) << "####religion"
        << "Science" << startsAsHeader;
    QTest::newRow("a header of another category") << twoCategories << "####SCIENCE"
                                                  << "Religion" << startsAsHeader;
    // The spaces in front don't hide the ####, because the check sees the trimmed word.
    QTest::newRow("a header, spaces around") << twoCategories << "  ####Religion "
                                             << "Science" << startsAsHeader;
    QTest::newRow("tab inside") << twoCategories << "house\tHaus"
                                << "Science" << controlCharacter;
    // Trimming would remove a tab at the start along with the spaces. The row is refused all the
    // same, so control characters are looked for in the text as typed.
    QTest::newRow("tab first") << twoCategories << "\tokapi"
                               << "Science" << controlCharacter;
    // The length of 6 has to be given, since the conversion would otherwise stop at the NUL and
    // leave just "ze".
    QTest::newRow("NUL") << twoCategories << QString::fromUtf16(u"ze\0bra", 6) << "Science"
                         << controlCharacter;
    QTest::newRow("C1 code") << twoCategories << QString::fromUtf16(u"ze\u0085bra") << "Science"
                             << controlCharacter;
    QTest::newRow("double quote") << twoCategories << "say \"hi\""
                                  << "Science" << noWrittenForm;
    // Omega has no place in Windows-1252, neither small nor capital, so the word can't be written.
    QTest::newRow("beyond Windows-1252")
        << twoCategories << QString::fromUtf8("ωmega") << "Science" << noWrittenForm;
    // Long enough and storable, but without a letter from A to Z there would be nothing for the
    // player to uncover.
    QTest::newRow("digits only") << twoCategories << "1984"
                                 << "Science" << noTileLetter;
    QTest::newRow("dots only") << twoCategories << "..."
                               << "Science" << noTileLetter;
    QTest::newRow("dashes and a space") << twoCategories << "-- --"
                                        << "Science" << noTileLetter;
    // These are letters, and Windows-1252 has them all, but none lies between A and Z.
    QTest::newRow("a letter no tile uncovers")
        << twoCategories << QString::fromUtf8("ÆØ ß") << "Science" << noTileLetter;
    QTest::newRow("no header of the category") << twoCategories << "cell"
                                               << "Literature" << categoryNotFound;
    // Headers are matched by exact case, so ####SCIENCE isn't found for Science. A save doesn't
    // add a missing header either.
    QTest::newRow("header in another case") << writtenFile({"####SCIENCE", "ATOM"}) << "cell"
                                            << "Science" << categoryNotFound;
    // The file exists with no content, which is a different case from a missing file: it can be
    // read, and then lacks the category.
    QTest::newRow("empty file") << QByteArray() << "cell"
                                << "Science" << categoryNotFound;
}

void tst_AddWordDialog::refused()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, typed);
    QFETCH(QString, category);
    QFETCH(ShownMessage, message);
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(file);
    AddWordControls add(game);
    add.fill(typed, category);
    add.save();
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], message);
    // A refusal must leave the file byte for byte as it was, even where a save would have tidied
    // its layout.
    QCOMPARE(game.wordFileBytes(), file);
    QVERIFY(add.dialog->isVisible());
    QCOMPARE(add.wordBox->text(), typed);
    // In the rows without a category the list still has no entry selected, and its text is empty
    // like the one in the row.
    QCOMPARE(add.categoryList->currentText(), category);
    add.dialog->close();
}

void tst_AddWordDialog::enterSaves_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("focus");
    // The Tab counts follow the order tested in keyboard(): from the word box one press reaches
    // Add Word, two reach the list.
    QTest::newRow("in the word box") << 0 << "wordBox";
    QTest::newRow("on the list") << 2 << "categoryList";
    QTest::newRow("on Add Word") << 1 << "confirmButton";
}

void tst_AddWordDialog::enterSaves()
{
    QFETCH(int, tabs);
    QFETCH(QString, focus);
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(twoCategories);
    AddWordControls add(game);
    add.fill(QStringLiteral("cell"), QStringLiteral("Science"));
    for (int i = 0; i < tabs; ++i)
        press(Qt::Key_Tab);
    QCOMPARE(focusName(), focus);
    // Return saves from all three places. On the list it must neither open the list nor be
    // swallowed there.
    press(Qt::Key_Return);
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], added);
    QCOMPARE(game.wordFileBytes(),
             writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"}));
    add.dialog->close();
}

void tst_AddWordDialog::addingAgainAtOnceIsADuplicate()
{
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(twoCategories);
    AddWordControls add(game);
    add.fill(QStringLiteral("cell"), QStringLiteral("Religion"));
    add.save();
    const QByteArray once = game.wordFileBytes();
    QCOMPARE(once, writtenFile({"####Science", "ATOM", "####Religion", "CELL", "PRAYER"}));
    // The dialog still holds the same word after the first save, so a second click repeats it. It
    // has to see what the first one wrote and leave the file alone.
    add.save();
    QCOMPARE(spy.shown.size(), 2);
    compareMessage(spy.shown[0], added);
    compareMessage(spy.shown[1], alreadyPresent);
    QCOMPARE(game.wordFileBytes(), once);
    add.dialog->close();
}

void tst_AddWordDialog::escapeDoesNothing()
{
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(twoCategories);
    AddWordControls add(game);
    add.fill(QStringLiteral("cell"), QStringLiteral("Science"));
    // The dialog has four Tab stops, so four rounds press Escape at each of them. Running events
    // afterwards brings out a close that was merely put off.
    for (int tab = 0; tab < 4; ++tab) {
        press(Qt::Key_Escape);
        letEventsRun();
        QVERIFY2(add.dialog->isVisible(), qPrintable(focusName()));
        press(Qt::Key_Tab);
    }
    QVERIFY(spy.shown.isEmpty());
    QCOMPARE(add.wordBox->text(), QStringLiteral("cell"));
    QCOMPARE(game.wordFileBytes(), twoCategories);
    add.dialog->close();
}

void tst_AddWordDialog::secondClickKeepsTheOpenDialog()
{
    MessageSpy spy;
    GameWindow game;
    AddWordControls add(game);
    add.fill(QStringLiteral("half typed"), QStringLiteral("Famous People"));
    // Clicking the button again has to bring back the open dialog, with the word and category
    // entered so far, and not an empty new one.
    AddWordControls again(game);
    QCOMPARE(again.dialog, add.dialog);
    QCOMPARE(again.wordBox->text(), QStringLiteral("half typed"));
    QCOMPARE(again.categoryList->currentText(), QStringLiteral("Famous People"));
    QVERIFY(spy.shown.isEmpty());
    add.dialog->close();
}

void tst_AddWordDialog::cancelDiscardsTheDialog()
{
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(twoCategories);
    AddWordControls add(game);
    add.fill(QStringLiteral("cell"), QStringLiteral("Science"));
    // The dialog is deleted only when events run, so the pointer is first used to see that it is
    // hidden and then checked for null.
    const QPointer<AddWordDialog> first = add.dialog;
    QTest::mouseClick(add.cancelButton, Qt::LeftButton);
    QVERIFY(!first->isVisible());
    letEventsRun();
    QVERIFY(first.isNull());
    QVERIFY(spy.shown.isEmpty());
    QCOMPARE(game.wordFileBytes(), twoCategories);

    // Unlike a second click on the button while the dialog is open, opening it after Cancel gives
    // a fresh dialog: no word, no category, all 11 entries.
    AddWordControls reopened(game);
    QCOMPARE(reopened.wordBox->text(), QString());
    QCOMPARE(reopened.categoryList->currentIndex(), -1);
    QCOMPARE(reopened.categoryList->count(), 11);
    reopened.dialog->close();
}

void tst_AddWordDialog::missingWordFile()
{
    MessageSpy spy;
    GameWindow game;
    // No word file has been written here, so the save has to fail when it opens the file. The
    // dialog itself opens without one.
    AddWordControls add(game);
    add.fill(QStringLiteral("cell"), QStringLiteral("Science"));
    add.save();
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], withReason(unexpectedError, "Cannot open the word file " +
                                                                 GameSetup::WordFilePath +
                                                                 ": No such file or directory."));
    // A failed save must not create the file: a list without headers would turn this error into a
    // missing category at the next attempt.
    QVERIFY(!QFile::exists(GameSetup::WordFilePath));
    QVERIFY(add.dialog->isVisible());
    QCOMPARE(add.wordBox->text(), QStringLiteral("cell"));

    // The refusals that need no file still come first.
    add.wordBox->clear();
    add.save();
    QCOMPARE(spy.shown.size(), 2);
    compareMessage(spy.shown[1], fieldsMissing);
    add.dialog->close();
}

void tst_AddWordDialog::failedWriteKeepsTheOldFile()
{
    MessageSpy spy;
    GameWindow game;
    QByteArray before = writtenFile({"####Science", "ATOM"});
    // The 200 words bring the file to 2313 bytes: 23 for the first two items, then 100, 990 and
    // 1200 for numbers of one, two and three digits. Half of that, 1156, becomes the limit, so the
    // new file of 2321 bytes can't be completed.
    for (int i = 0; i < 200; ++i)
        before += writtenFile({QStringLiteral("WORD %1").arg(i)});
    game.writeWordFile(before);
    AddWordControls add(game);
    add.fill(QStringLiteral("cell"), QStringLiteral("Science"));

    // Root may write anywhere, so the write is made to fail by a file size
    // limit, in a child process that drives the same dialog and reports the
    // message it saw.
    int report[2];
    QCOMPARE(pipe(report), 0);
    // The child gets a copy of the open, filled-in dialog and of the spy. Limits set there end
    // with it and don't touch the parent.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        close(report[0]);
        // By default a write beyond the size limit kills the process with SIGXFSZ. With the signal
        // ignored the write fails with an error instead, which the dialog can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{rlim_t(before.size() / 2), rlim_t(before.size() / 2)};
        // Status 2 means that the limit couldn't be set, 3 that the report didn't get through
        // whole. Either one fails the parent's check for 0.
        int status = setrlimit(RLIMIT_FSIZE, &limit) == 0 ? 0 : 2;
        add.save();
        QByteArray seen;
        for (const ShownMessage &message : spy.shown)
            seen += QByteArray::number(message.icon) + '|' + message.title.toUtf8() + '|' +
                    message.text.toUtf8() + '|' + message.informative.toUtf8() + '|' +
                    QByteArray::number(message.buttons.toInt()) + '\n';
        // A pipe isn't subject to the file size limit, so the report still gets out.
        if (write(report[1], seen.constData(), seen.size()) != seen.size())
            status = 3;
        // Leaves without running destructors, so the child's copies of the window and its folder
        // can't clean up what the parent still uses.
        _exit(status);
    }
    // The parent has to close its own copy of the write end, or the read loop would never see the
    // end of the data and would wait for good.
    close(report[1]);
    QByteArray seen;
    char buffer[512];
    // Reads until the child has closed its end, and only then waits for it. The other order could
    // hang if the report ever filled the pipe.
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
        seen.append(buffer, n);
    close(report[0]);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);

    // A full disk, as the player meets it.
    const QByteArray expected = QByteArray::number(QMessageBox::Critical) + "|Error !|" +
                                unexpectedError.text.toUtf8() + "|Cannot write the new word file " +
                                QFile::encodeName(GameSetup::WordFilePath) + ": File too large.|" +
                                QByteArray::number(int(QMessageBox::Ok)) + '\n';
    // One line in the report means exactly one message; a second one would make the text longer
    // and fail here.
    QCOMPARE(seen, expected);
    QCOMPARE(game.wordFileBytes(), before);
    // Hidden and system files are listed too, so a half-written new file or a lock left behind
    // would show up.
    QCOMPARE(QDir(game.dir.path())
                 .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"word.SYS"});

    // Without the limit the same save goes through.
    add.save();
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], added);
    QVERIFY(game.wordFileBytes().startsWith(writtenFile({"####Science", "CELL", "ATOM"})));
    add.dialog->close();
}

void tst_AddWordDialog::linkedWordFileKeepsItsLink()
{
    // The word file a link to the list in another folder, as the Debian
    // layout's is: the list gets the word, and the link stays a link.
    MessageSpy spy;
    GameWindow game;
    QTemporaryDir listFolder;
    const QString list = listFolder.filePath(QStringLiteral("word.SYS"));
    writeFileBytes(list, twoCategories);
    // The first argument is the target, the second the link to create. A save that simply renamed
    // its new file over this path would replace the link with a plain file.
    QVERIFY(QFile::link(list, GameSetup::WordFilePath));
    AddWordControls add(game);
    add.fill(QStringLiteral("cell"), QStringLiteral("Science"));
    add.save();
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], added);
    QCOMPARE(QFileInfo(GameSetup::WordFilePath).symLinkTarget(), list);
    QCOMPARE(readFileBytes(list),
             writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"}));
    // The lock stood beside the list, and nothing is left in either folder.
    QCOMPARE(filesIn(game.dir.path()), QStringList{"word.SYS"});
    QCOMPARE(filesIn(listFolder.path()), QStringList{"word.SYS"});
    add.dialog->close();
}

void tst_AddWordDialog::readOnlyWordFileIsNotRewritten()
{
    // Mode 444 in a writable folder: the parent's protection holds, for root too.
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(twoCategories);
    // Renaming a new file over the old one needs write access to the folder only, so the system
    // wouldn't stop a save here. The save has to look at the file's own permissions.
    QVERIFY(QFile::setPermissions(GameSetup::WordFilePath,
                                  QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    AddWordControls add(game);
    add.fill(QStringLiteral("cell"), QStringLiteral("Science"));
    add.save();
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], withReason(unexpectedError, "The word file is read-only: " +
                                                                 GameSetup::WordFilePath + '.'));
    QCOMPARE(game.wordFileBytes(), twoCategories);
    // The owner's, group's and others' bits; the user's tell what this user may do.
    QCOMPARE(QFileInfo(GameSetup::WordFilePath).permissions() & 0x7077,
             QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QCOMPARE(filesIn(game.dir.path()), QStringList{"word.SYS"});
    add.dialog->close();
}

void tst_AddWordDialog::saveCutShortAtASync_data()
{
    QTest::addColumn<worddb::SaveStep>("step");
    QTest::addColumn<bool>("added"); // whether the killed save's word is in the file
    // The value says whether the new file had already taken the place of the old one when the
    // process died. Up to the rename the old list is complete, afterwards the new one is; a
    // mixture is never expected.
    QTest::newRow("before the new file is synced") << worddb::SaveStep::NewFileWritten << false;
    QTest::newRow("before the new file is renamed") << worddb::SaveStep::NewFileSynced << false;
    QTest::newRow("before the folder is synced") << worddb::SaveStep::NewFileInPlace << true;
}

void tst_AddWordDialog::saveCutShortAtASync()
{
    // A save killed (kill -9, a power cut) at one of its syncs, in a child
    // process driving the same dialog; then the next save leaves the folder
    // as clean as it was, the player's own files beside the list untouched.
    QFETCH(worddb::SaveStep, step);
    // This flag hides the message constant of the same name, which is why the message is written
    // ::added further down.
    QFETCH(bool, added);
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(twoCategories);
    // Names close to those a save uses for its own files. Cleaning up after a dead save must not
    // take them for leftovers.
    const QStringList playerFiles{"word.SYS.backup", "word.SYS.old", ".word.SYS.new-mine"};
    for (const QString &name : playerFiles)
        writeFileBytes(game.dir.filePath(name), "the player's own\n");
    AddWordControls add(game);
    add.fill(QStringLiteral("cell"), QStringLiteral("Science"));

    // Static, so that the lambda below can read it without capturing anything.
    static worddb::SaveStep killedAt;
    // Assigned separately because a static is initialised once only, while this function runs for
    // each row. An initialiser would keep the first row's step.
    killedAt = step;
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Set after the fork, in the child alone, so the parent's own save later on runs to its
        // end.
        worddb::setSaveStepHook([](worddb::SaveStep reached) {
            // SIGKILL can't be caught, so no destructor or handler gets to remove the lock or the
            // new file, just as in a real crash.
            if (reached == killedAt)
                ::raise(SIGKILL);
        });
        add.save();
        // Reached only if the save never came to the chosen step. The parent then finds a normal
        // exit instead of a signal and fails.
        _exit(0);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGKILL);
    const QByteArray withCell =
        writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"});
    // The word file has to be whole at this moment, before any later save could repair it.
    QCOMPARE(game.wordFileBytes(), added ? withCell : twoCategories);
    // What the killed save left: its new file, unless it was in place, and its lock.
    QStringList left = filesIn(game.dir.path());
    // The lock is taken out before counting. That leaves the three player files and the word file,
    // 4 in all, plus the unfinished new file if the rename hadn't happened, which makes 5.
    left.removeOne(QStringLiteral("word.SYS.lock"));
    QCOMPARE(left.size(), playerFiles.size() + (added ? 1 : 2));

    add.wordBox->clear();
    add.fill(QStringLiteral("ion"), QStringLiteral("Science"));
    // This save has to get past the lock of the dead process and remove its leftover file, and it
    // must still succeed at the first attempt.
    add.save();
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], ::added);
    QCOMPARE(game.wordFileBytes(),
             added ? writtenFile({"####Science", "ION", "CELL", "ATOM", "####Religion", "PRAYER"})
                   : writtenFile({"####Science", "ION", "ATOM", "####Religion", "PRAYER"}));
    // Neither a lock nor a new file may remain. The names are sorted because the whole lists are
    // compared, order included.
    QStringList expected = playerFiles + QStringList{"word.SYS"};
    expected.sort();
    QCOMPARE(filesIn(game.dir.path()), expected);
    for (const QString &name : playerFiles)
        QCOMPARE(readFileBytes(game.dir.filePath(name)), QByteArray("the player's own\n"));
    add.dialog->close();
}

namespace {

// As another copy of the game in the middle of a save: holds the word file's
// lock, says so, and lets it go once its standard input closes.
int holdLock(const QString &wordFile)
{
    // The lock file's name is the word file's with .lock added. It has to be the name that a save
    // uses, or the two wouldn't exclude each other.
    QLockFile lock(wordFile + QStringLiteral(".lock"));
    if (!lock.tryLock(10000))
        return 1;
    std::puts("locked");
    // Output to a pipe is buffered, so without the flush the parent would wait for the word
    // "locked" while the lock is already held.
    std::fflush(stdout);
    // Blocks until the parent closes the channel. The lock is released as the function returns,
    // when the QLockFile is destroyed.
    while (std::getchar() != EOF) {
    }
    return 0;
}

} // namespace

void tst_AddWordDialog::saveWaitsForAnotherProcessHoldingTheLock()
{
    MessageSpy spy;
    GameWindow game;
    game.writeWordFile(twoCategories);
    QProcess other;
    other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Starts this same test program again; main sees the option and runs holdLock instead of the
    // tests.
    other.start(QCoreApplication::applicationFilePath(), {"--hold-lock", GameSetup::WordFilePath});
    // The lock has to be held before the save begins. Waiting for the child's line ensures this
    // without a guessed delay.
    QVERIFY(other.waitForReadyRead(30000));
    QCOMPARE(other.readLine(), QByteArray("locked\n"));

    AddWordControls add(game);
    add.fill(QStringLiteral("cell"), QStringLiteral("Science"));
    QElapsedTimer waited;
    waited.start();
    add.save();
    // It waited for the other save's 5 seconds before it gave up.
    QVERIFY2(waited.elapsed() >= 4900, qPrintable(QString::number(waited.elapsed())));
    QCOMPARE(spy.shown.size(), 1);
    compareMessage(spy.shown[0], withReason(unexpectedError,
                                            "Cannot lock the word file " + GameSetup::WordFilePath +
                                                ": another save held it for over 5 s."));
    QCOMPARE(game.wordFileBytes(), twoCategories);
    QVERIFY(add.dialog->isVisible());
    QCOMPARE(add.wordBox->text(), QStringLiteral("cell"));

    // Once the other is done, the same click saves.
    other.closeWriteChannel();
    QVERIFY(other.waitForFinished(30000));
    QCOMPARE(other.exitCode(), 0);
    add.save();
    // The second save succeeds with the word still in the box, so the failed attempt cost the
    // player nothing but the wait.
    QCOMPARE(spy.shown.size(), 2);
    compareMessage(spy.shown[1], added);
    QCOMPARE(game.wordFileBytes(),
             writtenFile({"####Science", "CELL", "ATOM", "####Religion", "PRAYER"}));
    QCOMPARE(QDir(game.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"word.SYS"});
    add.dialog->close();
}

void tst_AddWordDialog::addedWordIsDrawnByNewGame()
{
    MessageSpy spy;
    GameWindow game;
    // Science starts with a header and no words, so the word added next is the only one that a
    // game in this category can draw. That makes the outcome certain in spite of the random
    // choice.
    game.writeWordFile(writtenFile({"####Simple Nouns and Verbs", "PLANT", "####Science"}));
    AddWordControls add(game);
    add.fill(QStringLiteral("quark"), QStringLiteral("Science"));
    add.save();
    QTest::mouseClick(add.cancelButton, Qt::LeftButton);

    // The new game draws from the stored category, so Science has to be confirmed in the Settings
    // dialog first; the default would give PLANT.
    auto *settings = openDialog<SettingsDialog>(game, "settingsButton");
    choose(part<QComboBox>(settings, "categoryList"), QStringLiteral("Science"));
    QTest::mouseClick(part<QPushButton>(settings, "confirmButton"), Qt::LeftButton);
    QCOMPARE(game.form.settings.category, QStringLiteral("Science"));

    game.click("newGameButton");
    // The two messages are those of the added word and the changed settings; the new game itself
    // shows none.
    QCOMPARE(spy.shown.size(), 2);
    QCOMPARE(game.form.round().word(), QStringLiteral("QUARK"));
    // QUARK has five letters, so the display starts with five question marks.
    QCOMPARE(game.caption("wordDisplay"), QStringLiteral("?????"));
}

int main(int argc, char *argv[])
{
    // Checked before Qt Test sees the arguments, as it would reject an option that it doesn't
    // know. The lock holder opens no window, so a QCoreApplication is enough for it.
    if (argc == 3 && std::strcmp(argv[1], "--hold-lock") == 0) {
        QCoreApplication app(argc, argv);
        return holdLock(QString::fromLocal8Bit(argv[2]));
    }
    // As QTEST_MAIN does.
    QApplication app(argc, argv);
    // Fixes the resolution at 96 dots per inch, so that fonts given in points have the same pixel
    // size on any screen.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    tst_AddWordDialog test;
    // The exit code is the number of failed tests, so 0 means that all passed.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_addworddialog.moc"
