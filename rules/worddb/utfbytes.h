// Telling Unicode text by its bytes: UTF-8 that is whole, and UTF-16 by its
// byte-order mark. Import takes its lists in UTF-8; the check names a word
// file written in either.
#pragma once

#include <QByteArrayView>

namespace worddb {

// Where the first byte stands that does not belong to UTF-8 text (a stray
// continuation byte, a sequence cut short, an overlong or surrogate form, a
// code beyond U+10FFFF), or -1 when all of them do.
qsizetype firstNonUtf8Byte(QByteArrayView bytes);

// Bytes that start with a UTF-16 byte-order mark, in either byte order.
inline bool startsWithUtf16Mark(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

} // namespace worddb
