#include "rules/worddb/wordlist.h"

#include "rules/game/newgame.h"
#include "rules/worddb/addword.h"
#include "rules/worddb/rewrite.h"
#include "rules/worddb/wordfile.h"
#include "rules/worddb/wordstream.h"

#include <QBuffer>
#include <QStringDecoder>
#include <cstring>

namespace worddb {

namespace {

constexpr qsizetype shortestWord = 3;
constexpr qsizetype longestWord = 25;

// An item as a finding shows it: in double quotes, and cut short when it is
// long, so that one huge item does not fill the screen.
QString shown(QByteArrayView bytes, qint64 size)
{
    constexpr qsizetype longestShown = 40;
    if (size <= longestShown)
        return u'"' + decode(bytes) + u'"';
    return u'"' + decode(bytes.first(longestShown - 3)) + QStringLiteral("...\"");
}
QString shown(const Item &item)
{
    return shown(item.head, item.size);
}

// Where the first byte stands that does not belong to UTF-8 text (a stray
// continuation byte, a sequence cut short, an overlong or surrogate form, a
// code beyond U+10FFFF), or -1 when all of them do.
qsizetype firstNonUtf8Byte(QByteArrayView bytes)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    for (qsizetype at = 0; at < size;) {
        const unsigned lead = b[at];
        if (lead < 0x80) {
            ++at;
            continue;
        }
        const qsizetype length = lead >= 0xC2 && lead <= 0xDF   ? 2
                                 : lead >= 0xE0 && lead <= 0xEF ? 3
                                 : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                : 0;
        if (length == 0 || at + length > size)
            return at;
        // The second byte's range rules out overlong, surrogate and too large forms.
        const unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        if (b[at + 1] < low || b[at + 1] > high)
            return at;
        for (qsizetype i = 2; i < length; ++i) {
            if ((b[at + i] & 0xC0) != 0x80)
                return at;
        }
        at += length;
    }
    return -1;
}

// C0 and C1 control characters, DEL included: none belongs in a word.
bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The capital of each Windows-1252 byte, as per-character upper-casing gives
// it where the capital is in Windows-1252 too; ß and µ, whose capitals are
// not, stay as they are.
constexpr std::array<unsigned char, 256> capitals = [] {
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b)
        table[std::size_t(b)] = static_cast<unsigned char>(
            (b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7) ? b - 0x20 : b);
    table[0x9A] = 0x8A; // š
    table[0x9C] = 0x8C; // œ
    table[0x9E] = 0x8E; // ž
    table[0xFF] = 0x9F; // ÿ
    return table;
}();

// Why a line is not in the written form, or nothing when it is.
std::optional<QString> notWrittenForm(const Line &line)
{
    if (line.writtenForm)
        return std::nullopt;
    if (line.size == 0 && !line.end.isEmpty())
        return QStringLiteral("blank line");
    if (line.end == "\n")
        return QStringLiteral("line ends with LF alone, not CR LF");
    if (line.end == "\r")
        return QStringLiteral("line ends with CR alone, not CR LF");
    if (line.end.isEmpty())
        return QStringLiteral("last line has no CR LF at its end");
    return QStringLiteral("not one item in double quotes alone on its line");
}

// The bytes of the line that Windows-1252 leaves undefined, each once, as far
// as the line was held.
QString undefinedBytes(const Line &line)
{
    QString found;
    for (int byte = 0x80; byte < 0xA0; ++byte) {
        if (isUndefinedInWindows1252(char(byte)) && line.bytes.contains(char(byte)))
            found += (found.isEmpty() ? QStringLiteral(": 0x") : QStringLiteral(", 0x")) +
                     QString::number(byte, 16).toUpper();
    }
    // A line too long to hold has its first one found beyond what was held.
    return found.isEmpty()
               ? QStringLiteral(", the first at character %1").arg(line.firstUndefinedByte + 1)
               : found;
}

// A control character as a message names it.
QString controlName(char32_t c)
{
    switch (c) {
    case U'\0':
        return QStringLiteral("NUL");
    case U'\t':
        return QStringLiteral("tab");
    default:
        return QStringLiteral("U+%1").arg(quint32(c), 4, 16, QLatin1Char('0')).toUpper();
    }
}

} // namespace

QByteArrayView KeptBytes::keep(QByteArrayView bytes)
{
    constexpr qsizetype blockSize = 1 << 16;
    if (blocks.empty() || blockFree < bytes.size()) {
        blocks.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
        blockFree = blockSize;
    }
    char *at = blocks.back().get() + (blockSize - blockFree);
    if (!bytes.isEmpty())
        std::memcpy(at, bytes.data(), std::size_t(bytes.size()));
    blockFree -= bytes.size();
    return QByteArrayView(at, bytes.size());
}

// ---- import ----

namespace {
// The table's first place for a hash: its bits mixed, so that the low ones
// that pick the place depend on all of them.
std::size_t spread(quint32 hash)
{
    return std::size_t((quint64(hash) * 0x9E3779B97F4A7C15u) >> 32);
}
} // namespace

std::size_t ImportList::slotOf(QByteArrayView word, quint32 hash) const
{
    const std::size_t mask = places.size() - 1;
    for (std::size_t at = spread(hash) & mask;; at = (at + 1) & mask) {
        const Slot &slot = places[at];
        if (slot.word == 0 ||
            (slot.hash == hash && accepted[slot.word - 1] == word))
            return at;
    }
}

qsizetype ImportList::indexOf(QByteArrayView word) const
{
    if (places.empty())
        return -1;
    return qsizetype(places[slotOf(word, quint32(qHash(word)))].word) - 1;
}

void ImportList::grow()
{
    std::vector<Slot> old(std::max<std::size_t>(1024, 2 * places.size()), Slot{0, 0});
    old.swap(places);
    const std::size_t mask = places.size() - 1;
    for (const Slot &slot : old) {
        if (slot.word == 0)
            continue;
        std::size_t at = spread(slot.hash) & mask;
        while (places[at].word != 0)
            at = (at + 1) & mask;
        places[at] = slot;
    }
}

void ImportList::take(QByteArrayView word)
{
    // Kept at most half full, so that a search ends soon at a free place.
    if (2 * (accepted.size() + 1) > places.size())
        grow();
    const quint32 hash = quint32(qHash(word));
    Slot &slot = places[slotOf(word, hash)];
    if (slot.word != 0) {
        ++repeated;
        return;
    }
    accepted.push_back(store.keep(word));
    slot = {hash, quint32(accepted.size())};
}

namespace {

// The lines of a list, cut from one fixed buffer: a line longer than
// longestListLine is passed over, only its start and length kept.
class ListLines
{
public:
    explicit ListLines(QIODevice &list) : device(list) {}

    struct ListLine
    {
        qint64 number = 0;
        QByteArrayView bytes; // without its line end; only the start of a long one
        qint64 size = 0;
        bool hasNul = false;
    };

    // The next line, false at the end of the list or when reading failed.
    bool next(ListLine &line)
    {
        if (!fillToLineEnd())
            return false;
        line.number = ++number;
        const char *start = buffer.data() + at;
        const auto *lineFeed =
            static_cast<const char *>(std::memchr(start, '\n', std::size_t(used - at)));
        const qsizetype held = lineFeed ? lineFeed - start : used - at;
        line.bytes = QByteArrayView(start, std::min(held, longestListLine + 1));
        line.size = held;
        line.hasNul = std::memchr(start, 0, std::size_t(held)) != nullptr;
        at += held;
        if (lineFeed) {
            ++at;
            return true;
        }
        // A line longer than the buffer: the rest of it is read and passed
        // over, unless a NUL refuses the whole list anyway.
        if (!atEnd && !line.hasNul)
            passOverRestOfLine(line);
        return true;
    }

    bool failed() const { return readFailed; }

private:
    // Reads until the buffer holds a line end or is full, or the list ends;
    // false when nothing is left.
    bool fillToLineEnd()
    {
        while (!atEnd && !std::memchr(buffer.data() + at, '\n', std::size_t(used - at))) {
            if (at > 0) {
                std::memmove(buffer.data(), buffer.data() + at, std::size_t(used - at));
                used -= at;
                at = 0;
            }
            if (used == qsizetype(buffer.size()))
                break;
            readMore();
        }
        return at < used;
    }

    void readMore()
    {
        const qint64 got = device.read(buffer.data() + used, qint64(buffer.size()) - used);
        if (got < 0)
            readFailed = true;
        if (got <= 0)
            atEnd = true;
        else
            used += qsizetype(got);
    }

    void passOverRestOfLine(ListLine &line)
    {
        // Keep the line's start at the front, where the view points.
        std::memmove(buffer.data(), line.bytes.data(), std::size_t(line.bytes.size()));
        line.bytes = QByteArrayView(buffer.data(), line.bytes.size());
        const qsizetype keptBytes = line.bytes.size();
        for (;;) {
            used = keptBytes;
            at = keptBytes;
            readMore();
            if (atEnd)
                return;
            const char *from = buffer.data() + keptBytes;
            const auto *lineFeed =
                static_cast<const char *>(std::memchr(from, '\n', std::size_t(used - keptBytes)));
            const qsizetype passed = lineFeed ? lineFeed - from : used - keptBytes;
            line.size += passed;
            line.hasNul = std::memchr(from, 0, std::size_t(passed)) != nullptr;
            if (line.hasNul)
                return;
            if (lineFeed) {
                at = keptBytes + passed + 1;
                return;
            }
        }
    }

    QIODevice &device;
    std::array<char, 1 << 16> buffer;
    qsizetype used = 0;
    qsizetype at = 0;
    qint64 number = 0;
    bool atEnd = false;
    bool readFailed = false;
};

// One line of a list through the checks: its word taken, or its refusal told.
void takeLine(ImportList &list, qint64 number, QByteArrayView bytes, const QString &category,
              const RefusalSink &refused)
{
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!bytes.isEmpty() && isBlank(bytes.front()))
        bytes = bytes.sliced(1);
    while (!bytes.isEmpty() && isBlank(bytes.back()))
        bytes.chop(1);
    if (bytes.isEmpty())
        return;
    const auto refuse = [&](ImportRefusal refusal) {
        ++list.refused;
        if (refused)
            refused(refusal);
    };
    if (const qsizetype bad = firstNonUtf8Byte(bytes); bad >= 0) {
        refuse({number, LineRefusal::NotUtf8, QString::fromLatin1(bytes), bad});
        return;
    }
    const QString text = QString::fromUtf8(bytes);
    const auto control =
        std::find_if(text.begin(), text.end(), [](QChar c) { return isControl(c.unicode()); });
    if (control != text.end()) {
        refuse({number, LineRefusal::ControlCharacter, text, control - text.begin()});
        return;
    }
    const QString word = preparedWord(text);
    if (const std::optional<AddWordOutcome> refusal = refusalBeforeReading(word, category)) {
        refuse({number, LineRefusal::Word, text, -1, *refusal});
        return;
    }
    // The checks let through only words that Windows-1252 holds.
    list.take(*encode(word));
}

} // namespace

ImportList readImportList(QIODevice &device, const QString &category, const RefusalSink &refused)
{
    ImportList list;
    ListLines lines(device);
    ListLines::ListLine line;
    while (lines.next(line)) {
        QByteArrayView bytes = line.bytes;
        if (line.number == 1 && (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))) {
            list.fault = ListFault::Utf16;
        } else if (line.hasNul) {
            list.fault = ListFault::Binary;
        } else if (line.size > longestListLine) {
            ++list.refused;
            if (refused)
                refused({line.number, LineRefusal::TooLong,
                         QString::fromUtf8(bytes.first(std::min<qsizetype>(bytes.size(), 40))), -1,
                         AddWordOutcome::Added, line.size});
            continue;
        } else {
            if (line.number == 1 && bytes.startsWith("\xEF\xBB\xBF"))
                bytes = bytes.sliced(3);
            takeLine(list, line.number, bytes, category, refused);
            continue;
        }
        list.faultLine = line.number;
        return list;
    }
    if (lines.failed()) {
        list.fault = ListFault::ReadError;
        list.faultText = device.errorString();
    }
    return list;
}

ImportList importList(QByteArrayView listBytes, const QString &category, const RefusalSink &refused)
{
    QByteArray bytes = listBytes.toByteArray();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readImportList(buffer, category, refused);
}

// ---- check ----

namespace {
// The Settings' length choices other than Random, with the lengths they admit.
struct LengthChoice
{
    LengthClass lengthClass;
    const char *setting;
    const char *lengths;
};
constexpr std::array<LengthChoice, 3> lengthChoices = {{
    {LengthClass::Small, "Small", "3 or 4"},
    {LengthClass::Medium, "Medium", "5 to 9"},
    {LengthClass::Long, "Long", "10 or more"},
}};

bool startsWithUtf16Mark(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}
} // namespace

WordFileCheck::WordFileCheck(std::span<const QString> gameCategories, FindingSink sink)
    : categories(gameCategories), report(std::move(sink)), kept(gameCategories.size())
{
}

void WordFileCheck::line(const Line &line)
{
    QByteArrayView text = line.bytes;
    bool markExplains = false;
    if (line.number == 1 && startsWithUtf16Mark(text)) {
        report({1, QStringLiteral("the file is UTF-16 text (it starts with the byte-order mark "
                                  "%1), not Windows-1252: convert it with iconv -f UTF-16 -t "
                                  "WINDOWS-1252")
                       .arg(text.startsWith("\xFF") ? QStringLiteral("FF FE")
                                                    : QStringLiteral("FE FF"))});
        notText = true;
        return;
    }
    if (line.number == 1 && text.startsWith("\xEF\xBB\xBF")) {
        report({1, QStringLiteral("the file starts with a UTF-8 byte-order mark (EF BB BF), which "
                                  "the game reads as the characters \"%1\" in front of the first "
                                  "item")
                       .arg(decode("\xEF\xBB\xBF"))});
        text = text.sliced(3);
        markExplains = line.size == line.bytes.size() &&
                       isWrittenForm(text.toByteArray() + line.end.toByteArray());
    }
    if (const std::optional<QString> reason = notWrittenForm(line); reason && !markExplains)
        report({line.number, QStringLiteral("not in the written form: ") + *reason});
    if (line.firstUndefinedByte >= 0)
        report({line.number,
                QStringLiteral("bytes that Windows-1252 leaves undefined") + undefinedBytes(line)});
    // In Windows-1252 the bytes 0x80 to 0x9F are letters and signs, or undefined.
    const auto control = std::find_if(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 && isControl(char32_t(c));
    });
    if (control != text.end())
        report({line.number, QStringLiteral("control character %1 at character %2")
                                 .arg(controlName(char32_t(*control)))
                                 .arg(control - line.bytes.begin() + 1)});
    const bool highBytes = std::any_of(text.begin(), text.end(), [](char c) { return c & 0x80; });
    if (highBytes && firstNonUtf8Byte(text) < 0) {
        QByteArrayView quoted = text;
        if (quoted.size() >= 2 && quoted.startsWith('"') && quoted.endsWith('"'))
            quoted = quoted.sliced(1, quoted.size() - 2);
        report({line.number, QStringLiteral("UTF-8 text in the Windows-1252 file: the game shows "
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
    headerSeen = true;
    current.reset();
    // No category's name is long enough to fill a header too long to hold.
    const QString name = item.whole() ? decode(headerName(item.head)) : QString();
    for (std::size_t i = 0; i < categories.size(); ++i) {
        if (name == categories[i]) {
            headerOf(i, item);
            return;
        }
    }
    for (std::size_t i = 0; i < categories.size(); ++i) {
        if (name.compare(categories[i], Qt::CaseInsensitive) == 0) {
            report({item.line, QStringLiteral("header %1 differs from \"%2\" in letter case, so "
                                              "Add Word does not find it")
                                   .arg(shown(item), categories[i])});
            headerOf(i, item);
            return;
        }
    }
    const QString trimmed = name.trimmed();
    for (const QString &category : categories) {
        if (trimmed != name && trimmed.compare(category, Qt::CaseInsensitive) == 0) {
            report({item.line, QStringLiteral("header %1 has spaces around its name, so neither "
                                              "New Game nor Add Word finds \"%2\" there")
                                   .arg(shown(item), category)});
            return;
        }
    }
    report({item.line,
            QStringLiteral("header %1 names none of the game's categories").arg(shown(item))});
}

// A header New Game takes for the category: the words after it are its words.
void WordFileCheck::headerOf(std::size_t category, const Item &item)
{
    Category &seen = kept[category];
    if (seen.firstHeaderLine == 0)
        seen.firstHeaderLine = item.line;
    else
        report({item.line, QStringLiteral("a second header of \"%1\", after the one at line %2: "
                                          "New Game takes the words after it as words of \"%1\" "
                                          "too")
                               .arg(categories[category])
                               .arg(seen.firstHeaderLine)});
    seen.exactHeader = seen.exactHeader || decode(headerName(item.head)) == categories[category];
    current = category;
}

void WordFileCheck::word(const Item &item)
{
    if (!headerSeen)
        report(
            {item.line,
             QStringLiteral("%1 stands before the first header, in no category").arg(shown(item))});
    if (item.size == 0)
        report({item.line, QStringLiteral("empty item")});
    else if (item.size < shortestWord)
        report({item.line, QStringLiteral("%1 is shorter than %2 characters")
                               .arg(shown(item))
                               .arg(shortestWord)});
    else if (item.size > longestWord)
        report({item.line, QStringLiteral("%1 is longer than %2 characters (%3)")
                               .arg(shown(item))
                               .arg(longestWord)
                               .arg(item.size)});
    // New Game passes over an item too long to hold.
    if (current && item.whole()) {
        Category &category = kept[*current];
        ++category.words;
        for (std::size_t c = 0; c < lengthChoices.size(); ++c)
            category.byLength[c] += admitsLength(lengthChoices[c].lengthClass, item.size) ? 1 : 0;
    }
}

void WordFileCheck::finish()
{
    for (std::size_t i = 0; i < categories.size(); ++i) {
        const Category &category = kept[i];
        if (!category.exactHeader)
            report({0, QStringLiteral("no header for the category \"%1\"").arg(categories[i])});
        if (category.firstHeaderLine == 0)
            continue;
        if (category.words == 0) {
            report({category.firstHeaderLine,
                    QStringLiteral("the category \"%1\" has no words: New Game gives \"No word "
                                   "found !\"")
                        .arg(categories[i])});
            continue;
        }
        for (std::size_t c = 0; c < lengthChoices.size(); ++c) {
            if (category.byLength[c] == 0)
                report({category.firstHeaderLine,
                        QStringLiteral("the category \"%1\" has no word of %2 characters: with "
                                       "the word length %3 in Settings, New Game gives \"No word "
                                       "found !\"")
                            .arg(categories[i], QLatin1String(lengthChoices[c].lengths),
                                 QLatin1String(lengthChoices[c].setting))});
        }
    }
}

RepeatedWords::RepeatedWords(quint32 thisPart, quint32 partCount, FindingSink sink)
    : part(thisPart), parts(partCount), report(std::move(sink))
{
}

void RepeatedWords::item(const Item &item)
{
    // Empty items and headers have findings of their own, or none.
    if (repeatedWordCost(item) == 0)
        return;
    // The word in capitals, the key, followed by its own bytes, which the
    // finding of a later one shows.
    const qsizetype size = item.head.size();
    std::array<char, 2 * longestItem> keyAndWord;
    for (qsizetype i = 0; i < size; ++i)
        keyAndWord[std::size_t(i)] = char(capitals[static_cast<unsigned char>(item.head[i])]);
    std::memcpy(keyAndWord.data() + size, item.head.data(), std::size_t(size));
    const QByteArrayView key(keyAndWord.data(), size);
    if (parts > 1 && qHash(key) % parts != part)
        return;
    const auto first = firstLine.constFind(key);
    if (first == firstLine.cend()) {
        const QByteArrayView keptBoth = kept.keep(QByteArrayView(keyAndWord.data(), 2 * size));
        firstLine.insert(keptBoth.first(size), item.line);
        return;
    }
    const QByteArrayView firstWord(first.key().data() + size, size);
    if (firstWord == item.head)
        report({item.line, QStringLiteral("%1 is there already, at line %2")
                               .arg(shown(item))
                               .arg(first.value())});
    else
        report({item.line, QStringLiteral("%1 differs from %2 at line %3 only in letter case: "
                                          "New Game draws that word more often, and remove "
                                          "takes out only one of them")
                               .arg(shown(item), shown(firstWord, size))
                               .arg(first.value())});
}

namespace {
constexpr qint64 repeatedWordsMemory = qint64(32) << 20;
// A table entry, with its share of the table's free places.
constexpr qint64 repeatedWordEntry = 40;
} // namespace

qint64 repeatedWordCost(const Item &item)
{
    if (item.size == 0 || !item.whole() || isHeader(item.head))
        return 0;
    return repeatedWordEntry + 2 * item.size;
}

quint32 repeatedWordParts(qint64 totalCost)
{
    return quint32(
        std::max<qint64>(1, (totalCost + repeatedWordsMemory - 1) / repeatedWordsMemory));
}

qint64 largestFileForOnePart()
{
    return repeatedWordsMemory * 2 / (repeatedWordEntry + 2);
}

// ---- reading and rewriting the word file ----

namespace {

// Each item of the file, in file order; the file is open only during the call.
template <typename Found>
void forEachItem(const QString &path, Found found,
                 WordFileReader::LineNumbers lines = WordFileReader::LineNumbers::Skip)
{
    const OpenWordFile file(path);
    WordFileReader reader(file, lines);
    Item item;
    while (reader.next(item))
        found(item);
}

// An item as a text: one too long to hold is shown by its start.
QString itemText(const Item &item)
{
    return item.whole() ? decode(item.head) : decode(item.head) + QStringLiteral("...");
}

} // namespace

void forEachHeader(const QString &wordFilePath,
                   const std::function<void(const QString &name, qint64 words)> &found)
{
    std::optional<QString> header;
    qint64 words = 0;
    forEachItem(wordFilePath, [&](const Item &item) {
        if (!isHeader(item.head)) {
            ++words;
            return;
        }
        if (header)
            found(*header, words);
        header = itemText(item).sliced(4);
        words = 0;
    });
    if (header)
        found(*header, words);
}

bool forEachWordIn(const QString &wordFilePath, const QString &category,
                   const std::function<void(const QString &word)> &found)
{
    const QString wanted = category.toLower();
    bool inCategory = false;
    bool headerFound = false;
    forEachItem(wordFilePath, [&](const Item &item) {
        if (isHeader(item.head)) {
            inCategory = item.whole() && decode(headerName(item.head)).toLower() == wanted;
            headerFound = headerFound || inCategory;
        } else if (inCategory) {
            found(itemText(item));
        }
    });
    return headerFound;
}

namespace {

// Import's save: the new words right after the first header named exactly
// so. Which of the list's words the file holds already was found by a
// reading before; a file that changed since is refused, to be read again.
class ImportEdit final : public WordFileEdit
{
public:
    ImportEdit(const QString &path, const FileStamp &stamp, const QByteArray &headerItem,
               QByteArrayList newWords)
        : readPath(path), readAs(stamp), header(headerItem), headerLine(writtenLine(headerItem)),
          words(std::move(newWords))
    {
    }

    void start() override
    {
        // The rewrite holds the lock of every save here, so no other save
        // changes the file between this look and its own reading.
        changed = stampOf(readPath) != readAs;
        inserted = false;
    }

    ItemAction item(const Item &item, QByteArrayList &after) override
    {
        if (changed)
            return ItemAction::Refuse;
        if (!inserted && item.whole() && item.head == header) {
            after = words;
            inserted = true;
        }
        return ItemAction::Keep;
    }

    LinesAction writtenLines(QByteArrayView lines, RewriteOutput &out) override
    {
        if (changed)
            return LinesAction::Refuse;
        if (!inserted && copyWithItemsAfterLine(lines, headerLine, words, out))
            inserted = true;
        else
            out.copyLines(lines);
        return LinesAction::Done;
    }

    bool finish(QByteArrayList &) override { return !changed && inserted; }

private:
    bool changed = false;
    QString readPath;
    FileStamp readAs;
    QByteArray header;
    QByteArray headerLine;
    QByteArrayList words;
    bool inserted = false;
};

// How many times import reads the file again when it changed between its
// reading and its save.
constexpr int importAttempts = 5;

} // namespace

ImportResult importWords(const QString &sourcePath, const QString &targetPath,
                         const ImportList &list, const QString &category, SaveMode mode)
{
    const std::optional<QByteArray> header = encode(QStringLiteral("####") + category);
    const std::vector<QByteArrayView> &words = list.words();
    for (int attempt = 1;; ++attempt) {
        // Which of the list's words the file holds already, and whether it has the header.
        const QString readPath = fileToRead(sourcePath, targetPath);
        const OpenWordFile file(readPath);
        WordFileReader reader(file);
        std::vector<bool> present(words.size(), false);
        ImportResult result;
        Item item;
        while (reader.next(item)) {
            if (!item.whole())
                continue;
            if (const qsizetype at = list.indexOf(item.head); at >= 0)
                present[std::size_t(at)] = true;
            result.categoryFound = result.categoryFound || (header && item.head == *header);
        }
        QByteArrayList added;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (!present[i])
                added << QByteArray::fromRawData(words[i].data(), words[i].size());
        }
        result.alreadyPresent = list.repeated + qint64(words.size()) - added.size();
        if (!result.categoryFound || added.isEmpty() || mode == SaveMode::DryRun) {
            result.added = result.categoryFound ? added.size() : 0;
            return result;
        }

        ImportEdit edit(readPath, file.stamp(), *header, added);
        if (rewriteWordFile(sourcePath, targetPath, edit) == RewriteOutcome::Replaced) {
            result.added = added.size();
            return result;
        }
        // Refused: the file changed since it was read, and is read again.
        if (attempt == importAttempts)
            fail(targetPath, "the word file kept changing while words were imported",
                 QStringLiteral("read %1 times").arg(attempt));
    }
}

namespace {

// Remove's save: every item that is one of the words goes, under the
// category's headers only when there is one.
class RemoveEdit final : public WordFileEdit
{
public:
    // For one word, its written line, which lines without it need not be
    // looked at for.
    RemoveEdit(std::function<bool(QByteArrayView)> isRemoved,
               const std::optional<QByteArray> &categoryHeader,
               std::optional<QByteArray> onlyWord = std::nullopt)
        : removes(std::move(isRemoved)), wordLine(onlyWord ? writtenLine(*onlyWord) : QByteArray()),
          header(categoryHeader)
    {
    }

    void start() override
    {
        removed = 0;
        inCategory = !header;
    }

    ItemAction item(const Item &item, QByteArrayList &) override
    {
        if (header && isHeader(item.head))
            inCategory = item.whole() && item.head == *header;
        if (inCategory && item.whole() && removes(item.head)) {
            ++removed;
            return ItemAction::Drop;
        }
        return ItemAction::Keep;
    }

    // Lines without the word's own line lose nothing; without a header they
    // leave the category as it was.
    LinesAction writtenLines(QByteArrayView lines, RewriteOutput &out) override
    {
        if (wordLine.isEmpty() || findBytes(lines, wordLine) >= 0 ||
            (header && lines.contains('#')))
            return LinesAction::ItemByItem;
        out.copyLines(lines);
        return LinesAction::Done;
    }

    // Nothing is written when nothing went.
    bool finish(QByteArrayList &) override { return removed > 0; }

    qint64 removed = 0;

private:
    std::function<bool(QByteArrayView)> removes;
    QByteArray wordLine;
    std::optional<QByteArray> header;
    bool inCategory = true;
};

// Runs the edit, or for a dry run only its rule over the items read; when
// there is nothing to remove, only opens the file, which must still be there.
qint64 removeIn(const QString &sourcePath, const QString &targetPath, RemoveEdit &edit,
                bool nothingToRemove, SaveMode mode = SaveMode::Save)
{
    const QString readPath = fileToRead(sourcePath, targetPath);
    if (nothingToRemove) {
        const OpenWordFile file(readPath);
        return 0;
    }
    if (mode == SaveMode::DryRun) {
        edit.start();
        QByteArrayList after;
        forEachItem(readPath, [&](const Item &item) { edit.item(item, after); });
        return edit.removed;
    }
    if (rewriteWordFile(sourcePath, targetPath, edit) == RewriteOutcome::Refused)
        return 0;
    return edit.removed;
}

std::optional<QByteArray> categoryHeader(const std::optional<QString> &category)
{
    return category ? encode(QStringLiteral("####") + *category) : std::optional<QByteArray>();
}

} // namespace

qint64 removeWord(const QString &sourcePath, const QString &targetPath, const QString &word,
                  const std::optional<QString> &category)
{
    const std::optional<QByteArray> wordBytes = encode(word);
    const std::optional<QByteArray> header = categoryHeader(category);
    const QByteArray wanted = wordBytes.value_or(QByteArray());
    RemoveEdit edit([&](QByteArrayView item) { return item == wanted; }, header, wanted);
    // What Windows-1252 cannot hold stands nowhere in the file.
    return removeIn(sourcePath, targetPath, edit, !wordBytes || (category && !header));
}

qint64 removeWords(const QString &sourcePath, const QString &targetPath, const ImportList &list,
                   const std::optional<QString> &category, SaveMode mode)
{
    const std::optional<QByteArray> header = categoryHeader(category);
    RemoveEdit edit([&](QByteArrayView item) { return list.indexOf(item) >= 0; }, header);
    return removeIn(sourcePath, targetPath, edit, list.words().empty() || (category && !header),
                    mode);
}

qint64 checkWordFile(const QString &wordFilePath, std::span<const QString> categories,
                     const FindingSink &report)
{
    qint64 found = 0;
    const FindingSink counted = [&](const Finding &finding) {
        ++found;
        report(finding);
    };
    WordFileCheck check(categories, counted);
    // The lines and the items are read side by side, so that the findings
    // of both come in line order.
    const OpenWordFile linesFile(wordFilePath);
    const OpenWordFile itemsFile(wordFilePath);
    WordFileReader items(itemsFile, WordFileReader::LineNumbers::Count);
    // A small file is looked at for words found twice in the same reading;
    // for a larger one, the reading tells how many parts it needs.
    const bool onePart = linesFile.stamp().size <= largestFileForOnePart();
    qint64 cost = 0;
    {
        RepeatedWords repeated(0, 1, counted);
        Item item;
        bool itemAhead = items.next(item);
        const auto itemsUpTo = [&](qint64 line) {
            for (; itemAhead && item.line <= line; itemAhead = items.next(item)) {
                check.item(item);
                if (onePart)
                    repeated.item(item);
                else
                    cost += repeatedWordCost(item);
            }
        };
        forEachLine(linesFile, [&](const Line &line) {
            check.line(line);
            if (check.stopped())
                return false;
            itemsUpTo(line.number);
            return true;
        });
        if (check.stopped())
            return found;
        // Items the lines did not reach, in a file that grew meanwhile.
        itemsUpTo(std::numeric_limits<qint64>::max());
    }
    const quint32 parts = onePart ? 0 : repeatedWordParts(cost);
    for (quint32 part = 0; part < parts; ++part) {
        RepeatedWords repeated(part, parts, counted);
        forEachItem(
            wordFilePath, [&](const Item &item) { repeated.item(item); },
            WordFileReader::LineNumbers::Count);
    }
    check.finish();
    return found;
}

} // namespace worddb
