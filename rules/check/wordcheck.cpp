/*
 * Checks a word file from two sides, the form of its lines and the meaning of its items, and hands
 * each oddity to the sink as a finding. Lines are judged one by one from their bytes. Items build
 * on each other: a header sets the current category, the words after it are counted there, and
 * finish() turns those counts into findings about whole categories. Items must therefore come in
 * file order, with finish() after the last. A file that starts as UTF-16 gets one finding for that
 * line and sets notText.
 */
#include "rules/check/wordcheck.h"

#include "rules/worddb/addword.h"
#include "rules/worddb/letters.h"
#include "rules/worddb/utfbytes.h"
#include "rules/worddb/wordfile.h"
#include "rules/worddb/wordlengths.h"

#include <QCoreApplication>
#include <QStringBuilder>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace check {

using worddb::decode;
using worddb::firstNonUtf8Byte;
using worddb::headerName;
using worddb::holdsTileLetter;
using worddb::isControl;
using worddb::isHeader;
using worddb::isWrittenForm;
using worddb::longestWord;
using worddb::shortestWord;
using worddb::startsWithUtf16Mark;
using worddb::undefinedInWindows1252;

namespace {

// Why a line is not in the written form, or nothing when it is.
std::optional<QString> notWrittenForm(const Line &line)
{
    // The first reason that fits is the only one given, so the order matters: an empty line ending
    // in LF alone is called blank, and a line with a wrong end is not also blamed for its quotes.
    if (line.writtenForm)
        return std::nullopt;
    if (line.size == 0 && !line.end.isEmpty())
        return QCoreApplication::translate("Check", "blank line");
    if (line.end == "\n")
        return QCoreApplication::translate("Check", "line ends with LF alone, not CR LF");
    if (line.end == "\r")
        return QCoreApplication::translate("Check", "line ends with CR alone, not CR LF");
    if (line.end.isEmpty())
        return QCoreApplication::translate("Check", "last line has no CR LF at its end");
    // Only lines that end in CR LF come this far, such as one with two items or with a missing
    // quote.
    return QCoreApplication::translate("Check", "not one item in double quotes alone on its line");
}

// The finding of the bytes of the line that Windows-1252 leaves undefined,
// each once, as far as the line was held.
QString undefinedBytes(const Line &line)
{
    QStringList found;
    // Walking the table instead of the line names each value once, however often the line repeats
    // it.
    for (const char byte : undefinedInWindows1252) {
        if (line.bytes.contains(byte))
            found << QStringLiteral("0x") + QString::number(quint8(byte), 16).toUpper();
    }
    // A line too long to hold has its first one found beyond what was held.
    if (found.isEmpty())
        return QCoreApplication::translate(
                   "Check", "bytes that Windows-1252 leaves undefined, the first at character %1")
            .arg(line.firstUndefinedByte + 1);
    return QCoreApplication::translate("Check", "bytes that Windows-1252 leaves undefined: %1")
        .arg(found.join(QStringLiteral(", ")));
}

// A control character as a message names it.
QString controlName(char32_t c)
{
    switch (c) {
    case U'\0':
        return QCoreApplication::translate("Check", "NUL");
    case U'\t':
        return QCoreApplication::translate("Check", "tab");
    default:
        // Four hexadecimal digits, filled up with zeros: the byte 0x1B becomes U+001B.
        return QStringLiteral("U+%1").arg(quint32(c), 4, 16, QLatin1Char('0')).toUpper();
    }
}

} // namespace

namespace {

// The Settings' length choices other than Random, the last of LengthClass.
constexpr std::size_t lengthChoices = lengthClasses.size() - 1;
// The loops over the choices stop before the last entry, so Random has to stand there; anywhere
// else it would be counted as a length of its own and a real choice would be left out.
static_assert(lengthClasses[lengthChoices].lengthClass == LengthClass::Random);

// The lengths a class admits, as the findings say them: "3 or 4", "5 to 9", "10 or more".
QString lengthsSaid(const LengthClassInfo &info)
{
    // anyLength stands for no upper limit, so it must not be shown as a number.
    if (info.longest == anyLength)
        return QCoreApplication::translate("Check", "%1 or more").arg(info.shortest);
    return (info.longest == info.shortest + 1 ? QCoreApplication::translate("Check", "%1 or %2")
                                              : QCoreApplication::translate("Check", "%1 to %2"))
        .arg(info.shortest)
        .arg(info.longest);
}

} // namespace

// kept gets one entry for each category in the same order, so one index serves for both.
WordFileCheck::WordFileCheck(std::span<const QString> gameCategories, FindingSink sink)
    : categories(gameCategories), report(std::move(sink)), kept(gameCategories.size())
{
}

void WordFileCheck::line(const Line &line)
{
    // text may be moved past a byte-order mark below, while line.bytes keeps the true start of the
    // line, from which positions are counted.
    QByteArrayView text = line.bytes;
    bool markExplains = false;
    if (line.number == 1 && startsWithUtf16Mark(text)) {
        report({1, QCoreApplication::translate(
                       "Check",
                       "the file is UTF-16 text (it starts with the byte-order mark "
                       "%1), not Windows-1252: convert it with iconv -f UTF-16 -t WINDOWS-1252")
                       .arg(text.startsWith("\xFF") ? QStringLiteral("FF FE")
                                                    : QStringLiteral("FE FF"))});
        // The other checks are skipped for this line: in UTF-16 each ASCII letter brings a NUL
        // byte, which would only add findings with the same cause.
        notText = true;
        return;
    }
    if (line.number == 1 && text.startsWith("\xEF\xBB\xBF")) {
        report(
            {1, QCoreApplication::translate(
                    "Check", "the file starts with a UTF-8 byte-order mark (EF BB BF), which "
                             "the game reads as the characters \"%1\" in front of the first item")
                    .arg(decode("\xEF\xBB\xBF"))});
        text = text.sliced(3);
        // With the mark in front the line does not begin with a quote and so fails the written
        // form. If the rest is in that form, the mark is the whole reason and the line gets no
        // second finding: EF BB BF before "cat" and CR LF is reported once. A line held only in
        // part cannot be judged this way.
        markExplains = line.size == line.bytes.size() &&
                       isWrittenForm(text.toByteArray() + line.end.toByteArray());
    }
    if (const std::optional<QString> reason = notWrittenForm(line); reason && !markExplains)
        report({line.number,
                QCoreApplication::translate("Check", "not in the written form: %1").arg(*reason)});
    if (line.firstUndefinedByte >= 0)
        report({line.number, undefinedBytes(line)});
    // In Windows-1252 the bytes 0x80 to 0x9F are letters and signs, or undefined.
    const auto control = std::find_if(text.begin(), text.end(), [](char c) {
        // Without the cast, a signed char from 0x80 on would be negative and pass as less than
        // 0x80.
        return static_cast<unsigned char>(c) < 0x80 && isControl(char32_t(c));
    });
    // Only the first control character of a line is reported. Its place counts from the start of
    // the line, so one right after a UTF-8 mark is at character 4.
    if (control != text.end())
        report({line.number,
                QCoreApplication::translate("Check", "control character %1 at character %2")
                    .arg(controlName(char32_t(*control)))
                    .arg(control - line.bytes.begin() + 1)});
    // Plain ASCII is valid UTF-8 as well, so only a line with a high byte can tell the two apart.
    // An é written as C3 A9 is reported; the single byte E9 before a closing quote is not valid
    // UTF-8 and passes.
    const bool highBytes = std::any_of(text.begin(), text.end(), [](char c) { return c & 0x80; });
    if (highBytes && firstNonUtf8Byte(text) < 0) {
        QByteArrayView quoted = text;
        // The message puts its own quotes around the text. The size test keeps a lone quote from
        // being taken for both ends, which would ask for a slice of negative length.
        if (quoted.size() >= 2 && quoted.startsWith('"') && quoted.endsWith('"'))
            quoted = quoted.sliced(1, quoted.size() - 2);
        report({line.number, QCoreApplication::translate(
                                 "Check", "UTF-8 text in the Windows-1252 file: the game shows "
                                          "\"%1\" where \"%2\" was meant")
                                 .arg(decode(quoted), QString::fromUtf8(quoted))});
    }
}

void WordFileCheck::item(const Item &item)
{
    if (isHeader(item.head))
        header(item);
    else
        word(item);
}

void WordFileCheck::header(const Item &item)
{
    // Both are set before the name is looked up. After a header that matches nothing, words belong
    // to no category and are not counted, yet they are no longer reported as standing before the
    // first header.
    headerSeen = true;
    current.reset();
    // No category's name is long enough to fill a header too long to hold.
    const QString name = item.whole() ? decode(headerName(item.head)) : QString();
    // Exact names are tried for all categories before looser matches, so that a correct header
    // never gets the finding about letter case.
    for (std::size_t i = 0; i < categories.size(); ++i) {
        if (name == categories[i]) {
            headerOf(i, item);
            return;
        }
    }
    for (std::size_t i = 0; i < categories.size(); ++i) {
        if (name.compare(categories[i], Qt::CaseInsensitive) == 0) {
            report({item.line, QCoreApplication::translate(
                                   "Check", "header %1 differs from \"%2\" in letter case, so "
                                            "Add Word does not find it")
                                   .arg(shown(item), categories[i])});
            // The words still count for the category, but exactHeader is not set by this header,
            // so finish() also reports the category as lacking one unless an exact header turns up
            // elsewhere.
            headerOf(i, item);
            return;
        }
    }
    // Here headerOf() is not called: the finding names the category that was probably meant, but
    // the words that follow are not counted for it.
    const QString trimmed = name.trimmed();
    for (const QString &category : categories) {
        if (trimmed != name && trimmed.compare(category, Qt::CaseInsensitive) == 0) {
            report({item.line, QCoreApplication::translate(
                                   "Check", "header %1 has spaces around its name, so neither "
                                            "New Game nor Add Word finds \"%2\" there")
                                   .arg(shown(item), category)});
            return;
        }
    }
    report({item.line,
            QCoreApplication::translate("Check", "header %1 names none of the game's categories")
                .arg(shown(item))});
}

// A header New Game takes for the category: the words after it are its words.
void WordFileCheck::headerOf(std::size_t category, const Item &item)
{
    Category &seen = kept[category];
    // Lines are numbered from 1, so 0 means no header yet. The first line is kept, and a third
    // header is also compared with it.
    if (seen.firstHeaderLine == 0)
        seen.firstHeaderLine = item.line;
    else
        report({item.line, QCoreApplication::translate(
                               "Check", "a second header of \"%1\", after the one at line %2: "
                                        "New Game takes the words after it as words of \"%1\" too")
                               .arg(categories[category])
                               .arg(seen.firstHeaderLine)});
    // One exact header is enough, whether it comes before or after one in other letter case.
    seen.exactHeader = seen.exactHeader || decode(headerName(item.head)) == categories[category];
    current = category;
}

void WordFileCheck::word(const Item &item)
{
    if (!headerSeen)
        report({item.line, QCoreApplication::translate(
                               "Check", "%1 stands before the first header, in no category")
                               .arg(shown(item))});
    // At most one of these findings is given for an item. They go by its size in the file, which
    // is right even when only its head is held.
    if (item.size == 0)
        report({item.line, QCoreApplication::translate("Check", "empty item")});
    else if (item.size < shortestWord)
        report({item.line, QCoreApplication::translate("Check", "%1 is shorter than %2 characters")
                               .arg(shown(item))
                               .arg(shortestWord)});
    else if (item.size > longestWord)
        report(
            {item.line, QCoreApplication::translate("Check", "%1 is longer than %2 characters (%3)")
                            .arg(shown(item))
                            .arg(longestWord)
                            .arg(item.size)});
    // An empty item has its finding already, and in one held only in part a letter might stand
    // beyond the head.
    if (item.size > 0 && item.whole() && !holdsTileLetter(item.head))
        report({item.line, QCoreApplication::translate(
                               "Check", "%1 holds no letter from A to Z, which a tile uncovers: "
                                        "New Game never draws it")
                               .arg(shown(item))});
    // New Game passes over an item too long to hold.
    if (current && item.whole()) {
        Category &category = kept[*current];
        ++category.words;
        // Each choice has its own count; a word whose length none of them admits adds to words
        // alone.
        for (std::size_t c = 0; c < lengthChoices; ++c)
            category.byLength[c] += admitsLength(lengthClasses[c].lengthClass, item.size) ? 1 : 0;
    }
}

void WordFileCheck::finish()
{
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const Category &category = kept[i];
        if (!category.exactHeader)
            report({0, QCoreApplication::translate("Check", "no header for the category \"%1\"")
                           .arg(categories[i])});
        // Without a header there is no line to point at, and the finding above has said what is
        // wrong.
        if (category.firstHeaderLine == 0)
            continue;
        if (category.words == 0) {
            report({category.firstHeaderLine,
                    QCoreApplication::translate(
                        "Check",
                        "the category \"%1\" has no words: New Game gives \"No word found !\"")
                        .arg(categories[i])});
            // With no words at all, every length choice would be empty too, and its findings would
            // only repeat this one.
            continue;
        }
        // A category can have words and still fail for one setting, so each empty choice gets a
        // finding of its own, placed at the category's first header.
        for (std::size_t c = 0; c < lengthChoices; ++c) {
            if (category.byLength[c] == 0)
                report(
                    {category.firstHeaderLine,
                     QCoreApplication::translate(
                         "Check", "the category \"%1\" has no word of %2 characters: with the "
                                  "word length %3 in Settings, New Game gives \"No word found !\"")
                         .arg(categories[i], lengthsSaid(lengthClasses[c]),
                              shownLengthClassName(lengthClasses[c].lengthClass))});
        }
    }
}

} // namespace check
