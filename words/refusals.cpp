/*
 * Turns the rules' refusals into the lines the user reads, and counts them by kind. A Reason has
 * two texts: the kind, which is the same for like refusals and groups them, and the full text with
 * the details of one line. RefusalReport takes lines one at a time, counts each and prints it
 * while its kind is under the limit or every line is wanted. Once the list is read, its closing
 * methods tell from those counts what was held back, whether a conversion would help, and how many
 * lines each kind had.
 */
#include "words/refusals.h"

#include "rules/game/gamesetup.h"
#include "rules/worddb/addwordmessages.h"
#include "rules/worddb/wordfile.h"
#include "words/output.h"
#include "words/request.h"

#include <QCoreApplication>

namespace words {

namespace {

// Lines of one kind that are printed before the rest are only counted, unless every line is
// wanted.
constexpr qint64 shownOfEachKind = 20;
// The kinds of refusal that more than one reason gives.
const char characterKind[] =
    QT_TRANSLATE_NOOP("tamvory-words", "a character the word file cannot store");
// Kept untranslated, as the constant is set before a translator can be installed; translated()
// looks it up at each use.
const char controlKind[] = QT_TRANSLATE_NOOP("tamvory-words", "a control character");

// For texts marked with QT_TRANSLATE_NOOP: Qt's extraction tool cannot see a text that reaches
// translate() through a variable.
QString translated(const char *text)
{
    return QCoreApplication::translate("tamvory-words", text);
}

// A double quote is named in words; any other character stands for itself.
QString characterShown(char32_t c)
{
    return c == U'"' ? QCoreApplication::translate("tamvory-words", "a double quote")
                     : QString::fromUcs4(&c, 1);
}

// The first character of the prepared word that the word file cannot store,
// as the text it was prepared from has it (ł for the Ł of "łódź").
std::optional<char32_t> unstorable(const QString &text)
{
    // Both are compared as whole code points, so that a character that takes two UTF-16 units has
    // one index.
    const QList<uint> typed = text.toUcs4();
    const QList<uint> prepared = worddb::preparedWord(text).toUcs4();
    for (qsizetype i = 0; i < prepared.size(); ++i) {
        const char32_t c = prepared[i];
        // The double quote is tested on its own, whatever encode() makes of it. The typed
        // character is given only when both texts have the same number of characters; otherwise
        // the index may point at another one, and the prepared character is given.
        if (c == U'"' || !worddb::encode(QString::fromUcs4(&c, 1)))
            return prepared.size() == typed.size() ? char32_t(typed[i]) : c;
    }
    return std::nullopt;
}

// The code in capital hexadecimal digits, at least `digits` of them.
QString hex(char32_t code, int digits)
{
    // Padded but never cut: 0x1B with 4 digits gives "001B", and 0x1F600 gives "1F600".
    return QString::number(quint32(code), 16).toUpper().rightJustified(digits, u'0');
}

// Whether the bytes, each held as the character of its code (as a refusal
// holds a line that is not UTF-8), are text in Windows-1252.
bool readsAsWindows1252(const QString &bytes)
{
    // Fails on the first character that is no byte value or that Windows-1252 leaves undefined.
    // Empty text passes.
    return std::none_of(bytes.begin(), bytes.end(), [](QChar c) {
        const auto &undefined = worddb::undefinedInWindows1252;
        return c.unicode() > 0xFF ||
               std::find(undefined.begin(), undefined.end(), char(c.unicode())) != undefined.end();
    });
}

// The commas, semicolons and tabs between a line's words, as "commas" or "a
// semicolon and tabs".
QString separatorsNamed(const QString &separators)
{
    struct Separator
    {
        char16_t character;
        const char *one;
        const char *several;
    };
    // Filled in the order of the table below, not in that of the line.
    QStringList named;
    for (const Separator &separator :
         {Separator{u',', QT_TRANSLATE_NOOP("tamvory-words", "a comma"),
                    QT_TRANSLATE_NOOP("tamvory-words", "commas")},
          Separator{u';', QT_TRANSLATE_NOOP("tamvory-words", "a semicolon"),
                    QT_TRANSLATE_NOOP("tamvory-words", "semicolons")},
          Separator{u'\t', QT_TRANSLATE_NOOP("tamvory-words", "a tab"),
                    QT_TRANSLATE_NOOP("tamvory-words", "tabs")}}) {
        const qsizetype count = separators.count(QChar(separator.character));
        if (count > 0)
            named << translated(count == 1 ? separator.one : separator.several);
    }
    // The separators must hold at least one of the three, as takeLast() needs an entry. For one
    // comma, one semicolon and two tabs, the last is "tabs" and the rest is joined to "a comma, a
    // semicolon", giving "a comma, a semicolon and tabs". With a single kind nothing is left to
    // join, and it stands alone.
    const QString last = named.takeLast();
    //: The separators of a line's words, the last two: "commas, a semicolon and tabs"
    return named.isEmpty() ? last
                           : QCoreApplication::translate("tamvory-words", "%1 and %2")
                                 .arg(named.join(QStringLiteral(", ")), last);
}

// Tab and NUL have names; the others are given by code, as U+001B for 0x1B.
QString controlShown(char32_t c)
{
    if (c == U'\t')
        return QCoreApplication::translate("tamvory-words", "a tab");
    if (c == 0)
        return QCoreApplication::translate("tamvory-words", "a NUL");
    return QCoreApplication::translate("tamvory-words", "the control character U+%1")
        .arg(hex(c, 4));
}

} // namespace

// The word in double quotes, with its control characters made visible, so that they do not act on
// the terminal: a tab becomes \t, and 0x1B becomes \x1B.
QString shownWord(const QString &word)
{
    QString shown = QStringLiteral("\"");
    for (const QChar c : word) {
        if (c == u'\t')
            shown += QStringLiteral("\\t");
        else if (worddb::isControl(c.unicode()))
            shown += QStringLiteral("\\x") + hex(c.unicode(), 2);
        else
            shown += c;
    }
    return shown + u'"';
}

// Why a word was refused, from the outcome and the text it was given as. Where the outcome does
// not say which character is at fault, the text is searched for it again; should that find none,
// the case breaks out to the general message at the end.
Reason wordReason(const QString &text, worddb::AddWordOutcome outcome)
{
    using worddb::AddWordOutcome;
    switch (outcome) {
    case AddWordOutcome::WrongLength: {
        // Measured on the prepared word, which may differ in length from the text as typed.
        const qsizetype length = worddb::preparedWord(text).size();
        return {QCoreApplication::translate("tamvory-words", "wrong length"),
                (length == 1 ? QCoreApplication::translate("tamvory-words",
                                                           "1 character, but a word has %1 to %2")
                             : QCoreApplication::translate("tamvory-words",
                                                           "%n characters, but a word has %1 to %2",
                                                           nullptr, int(length)))
                    .arg(worddb::shortestWord)
                    .arg(worddb::longestWord)};
    }
    case AddWordOutcome::NoWrittenForm:
        if (const std::optional<char32_t> c = unstorable(text))
            return {
                translated(characterKind),
                QCoreApplication::translate("tamvory-words", "%1 cannot be stored in the word file")
                    .arg(characterShown(*c))};
        break;
    case AddWordOutcome::StartsAsHeader:
        return {
            QCoreApplication::translate("tamvory-words", "begins as a header"),
            QCoreApplication::translate(
                "tamvory-words", "begins with \"####\", which would make it a category header")};
    case AddWordOutcome::ControlCharacter:
        // Names the first control character alone, even when the text holds more.
        for (const char32_t c : text.toUcs4()) {
            if (worddb::isControl(c))
                return {
                    translated(controlKind),
                    QCoreApplication::translate("tamvory-words", "holds %1").arg(controlShown(c))};
        }
        break;
    case AddWordOutcome::AlreadyPresent:
        return {QCoreApplication::translate("tamvory-words", "already present"),
                QCoreApplication::translate("tamvory-words", "already in the word file")};
    case AddWordOutcome::FieldsMissing:
        return {QCoreApplication::translate("tamvory-words", "no word"),
                QCoreApplication::translate("tamvory-words", "no word given")};
    case AddWordOutcome::NoTileLetter:
        return {QCoreApplication::translate("tamvory-words", "no letter"),
                QCoreApplication::translate(
                    "tamvory-words", "holds no letter from A to Z, so no tile could uncover it")};
    default:
        break;
    }
    // Any other refusal of Add Word, in the dialog's own words.
    const QString message = worddb::outcomeMessage(outcome);
    // No shorter form exists for these, so the message serves as the kind as well.
    return {message, message};
}

// Why a line of a list was refused. Faults of the line itself are worded here; a line that was
// read as a word and then refused is passed on to wordReason().
Reason lineReason(const worddb::ImportRefusal &refusal)
{
    using worddb::LineRefusal;
    switch (refusal.why) {
    case LineRefusal::NotUtf8:
        // The text of such a line holds one character for each byte, so the character at the fault
        // is the byte itself: 0xE9 is shown as "byte 0xE9".
        return {QCoreApplication::translate("tamvory-words", "not UTF-8"),
                QCoreApplication::translate("tamvory-words", "not UTF-8 text (byte 0x%1)")
                    .arg(hex(refusal.text[refusal.at].unicode(), 2))};
    case LineRefusal::ControlCharacter:
        return {translated(controlKind),
                QCoreApplication::translate("tamvory-words", "holds %1")
                    .arg(controlShown(refusal.text[refusal.at].unicode()))};
    case LineRefusal::TooLong:
        return {
            QCoreApplication::translate("tamvory-words", "a line too long"),
            QCoreApplication::translate("tamvory-words", "a line of %1 bytes, longer than any word")
                .arg(refusal.bytes)};
    case LineRefusal::SeveralWords:
        return {QCoreApplication::translate("tamvory-words", "more than one word"),
                QCoreApplication::translate(
                    "tamvory-words", "one word a line: this line holds %1 words separated by %2")
                    .arg(refusal.words)
                    .arg(separatorsNamed(refusal.separators))};
    case LineRefusal::Word:
        break;
    }
    return wordReason(refusal.text, refusal.outcome);
}

RefusalReport::RefusalReport(const QString &listName, bool everyLine)
    : list(listName), all(everyLine)
{
}

// The kind alone, needed for every refused line, even those that are not printed. For a word
// without a written form it is known from the outcome, which spares the search for the character
// that lineReason() would make.
QString lineReasonKind(const worddb::ImportRefusal &refusal)
{
    using worddb::AddWordOutcome;
    if (refusal.why == worddb::LineRefusal::Word &&
        refusal.outcome == AddWordOutcome::NoWrittenForm)
        return translated(characterKind);
    return lineReason(refusal).kind;
}

// Counts the line, then says whether to print it. The count must stay on the left of the ||, or
// with every line wanted nothing would be counted. The 20th line of a kind is printed, the 21st
// only when all are wanted.
bool RefusalReport::counted(Count &count)
{
    return ++count.lines <= shownOfEachKind || all;
}

void RefusalReport::tell(qint64 line, const QString &word, const QString &reason) const
{
    // The word and the reason go in together, so that a "%4" in the word is not taken for the
    // reason's place.
    printError(QStringLiteral("%1:%2: %3: %4").arg(list).arg(line).arg(shownWord(word), reason));
}

void RefusalReport::refused(const worddb::ImportRefusal &refusal)
{
    if (refusal.why == worddb::LineRefusal::NotUtf8) {
        ++notUtf8;
        // Once one such line does not read as Windows-1252, this stays false for the rest of the
        // list.
        notUtf8AllWindows1252 = notUtf8AllWindows1252 && readsAsWindows1252(refusal.text);
    }
    const QString kind = lineReasonKind(refusal);
    // Kinds are told apart by their translated text and kept in the order in which they first came
    // up, which is also the order of the closing lines.
    auto count =
        std::find_if(counts.begin(), counts.end(), [&](const Count &c) { return c.kind == kind; });
    // A new kind starts at 0, as counted() adds the line. The iterator is taken from insert(),
    // since the old one does not point at the new entry.
    if (count == counts.end())
        count = counts.insert(counts.end(), {kind, 0});
    // The full reason is only put together for a line that is printed.
    if (counted(*count))
        tell(refusal.line, refusal.text, lineReason(refusal).text);
}

// Shares its count, and so its limit of printed lines, with present().
void RefusalReport::repeated(const worddb::ListRepeat &repeat)
{
    if (counted(alreadyThere))
        tell(repeat.line, worddb::decode(repeat.word),
             QCoreApplication::translate("tamvory-words", "already on line %1")
                 .arg(repeat.firstLine));
}

void RefusalReport::present(qint64 line, const QString &word, const std::optional<QString> &header)
{
    // Without a header the word stands above the first one in the file.
    if (counted(alreadyThere))
        tell(line, word,
             header ? QCoreApplication::translate("tamvory-words", "already under \"%1\"")
                          .arg(GameSetup::shownCategoryName(*header))
                    : QCoreApplication::translate(
                          "tamvory-words", "already in the word file, before the first header"));
}

void RefusalReport::notFound(qint64 line, const QString &word, const QString &reason)
{
    // The latest reason is kept, for tellHidden() to name the lines that were not printed.
    notThereReason = reason;
    if (counted(notThere))
        tell(line, word, reason);
}

// To be called after the last line, as it reads the counts as they stand. It does not clear them,
// so a second call would print the same again.
void RefusalReport::tellHidden() const
{
    for (const Count &count : counts)
        tellHidden(count,
                   QCoreApplication::translate("tamvory-words", "refused for %1").arg(count.kind));
    tellHidden(alreadyThere, alreadyThere.kind);
    tellHidden(notThere, notThereReason);
}

void RefusalReport::tellHidden(const Count &count, const QString &lines) const
{
    // With 23 lines of a kind, 20 were printed and this tells of 3 more; with 20 or fewer it
    // prints nothing.
    if (!all && count.lines > shownOfEachKind)
        printError(
            QCoreApplication::translate(
                "tamvory-words", "%1: %2 more lines %3 not shown (--verbose shows every line)")
                .arg(list)
                .arg(count.lines - shownOfEachKind)
                .arg(lines));
}

// Advises a conversion only when it would suit the whole list: some lines are not UTF-8, all of
// those read as Windows-1252, and no line holds UTF-8 beyond ASCII. Plain ASCII lines do not
// matter, as their bytes are the same in both.
void RefusalReport::tellConversion(const worddb::ImportList &words) const
{
    // A list of both would come out of the conversion with its UTF-8 lines garbled.
    if (notUtf8 == 0 || !notUtf8AllWindows1252 || words.nonAsciiUtf8Lines > 0)
        return;
    printError(QCoreApplication::translate(
                   "tamvory-words", "%1: its lines that are not UTF-8 read as Windows-1252 text: "
                                    "convert the list with iconv -f WINDOWS-1252 -t UTF-8")
                   .arg(list));
}

// The full count of each kind of refusal, printed or not. Repeated, present and missing words are
// counted elsewhere and do not appear.
QString RefusalReport::countsByKind() const
{
    QStringList parts;
    for (const Count &count : counts)
        //: A count of refused lines and their kind of refusal: "2 wrong length"
        parts << QCoreApplication::translate("tamvory-words", "%1 %2", "lines of a kind")
                     .arg(count.lines)
                     .arg(count.kind);
    // The leading space lets the caller append it to a sentence as it is, as in " (2 wrong length,
    // 1 not UTF-8)"; with nothing refused it adds nothing.
    return parts.isEmpty() ? QString() : QStringLiteral(" (") + parts.join(u", ") + u')';
}

} // namespace words
