// Word files made up for measuring, in the written form, in two layouts: the
// eleven category headers, each followed by an equal share of the words, or
// one header with every word under it, where every word is a candidate of New
// Game's default settings. The same count always gives the same bytes. The
// headers are the names of GameSetup::Categories, so GameSetup::initialise() must
// have run.
#pragma once

#include <QByteArray>
#include <functional>

namespace bench {

enum class Layout { ElevenCategories, OneCategory };

// Words of 3 to 25 characters: capitals, now and then a space inside, and now
// and then one of the Windows-1252 letters É, Ü, Ñ, Ç or Ø, as its byte. The
// file is handed to `write` in pieces of about a megabyte, so a file of
// gigabytes need not be held.
void generateWordFile(qsizetype wordCount, Layout layout,
                      const std::function<void(const QByteArray &)> &write);
// The same, whole.
QByteArray generatedWordFile(qsizetype wordCount, Layout layout);

// About how many words make a generated file of the given size.
qsizetype wordCountForBytes(qsizetype bytes);

} // namespace bench
