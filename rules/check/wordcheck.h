// The findings of tamvory-words' check: the rule over a word file's lines and
// items that finds what a player would trip over.
#pragma once

#include "rules/check/finding.h"
#include "rules/check/linereader.h"
#include "rules/worddb/wordstream.h"

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

namespace check {

// The word file's own pieces that the check reads with.
using worddb::Item;

// The check's rule over the file's lines and items, fed in file order, each
// line before the items it holds.
class WordFileCheck
{
public:
    WordFileCheck(std::span<const QString> gameCategories, FindingSink sink);

    void line(const Line &line);
    // The items must carry their line numbers.
    void item(const Item &item);
    // After the last item: the categories that have no header, or no words
    // for one of the Settings' length choices.
    void finish();
    // True once the file was found to be no Windows-1252 text at all (UTF-16):
    // the rest of it is not looked at.
    bool stopped() const { return notText; }

private:
    void header(const Item &item);
    void word(const Item &item);
    void headerOf(std::size_t category, const Item &item);

    // What the check keeps of one of the game's categories.
    struct Category
    {
        qint64 firstHeaderLine = 0; // 0 while it has none
        bool exactHeader = false;   // one named exactly so, as Add Word needs
        // Its words of the Settings' Small, Medium and Long lengths, and of any.
        std::array<qint64, 3> byLength{};
        qint64 words = 0;
    };

    std::span<const QString> categories;
    FindingSink report;
    bool headerSeen = false;
    bool notText = false;
    std::vector<Category> kept;
    // The category whose header the last one was, if any.
    std::optional<std::size_t> current;
};
} // namespace check
