// Telling Unicode text by its bytes.
#pragma once

#include <QByteArrayView>

namespace worddb {

// Where the first byte stands that does not belong to UTF-8 text (a stray
// continuation byte, a sequence cut short, an overlong or surrogate form, a
// code beyond U+10FFFF), or -1 when all of them do.
qsizetype firstNonUtf8Byte(QByteArrayView bytes);

// A list that starts with a UTF-16 byte-order mark, in either byte order.
inline bool startsWithUtf16Mark(QByteArrayView bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

} // namespace worddb
