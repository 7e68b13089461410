// Word files made up for measuring: the eleven category headers, each followed
// by an equal share of the words, in the written form. The same count always
// gives the same bytes. The headers are the names of Module1::Categories, so
// Module1::initialise() must have run.
#pragma once

#include <QByteArray>

namespace bench {

// Words of 3 to 25 characters: capitals, now and then a space inside, and now
// and then one of the Windows-1252 letters É, Ü, Ñ, Ç or Ø, as its byte.
QByteArray generatedWordFile(qsizetype wordCount);

// About how many words make a generated file of the given size.
qsizetype wordCountForBytes(qsizetype bytes);

} // namespace bench
