/*
 * Walks the bytes one UTF-8 sequence at a time, judging each by its lead byte, then its second,
 * then the rest.
 */
#include "rules/worddb/utfbytes.h"

namespace worddb {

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
        // C0 and C1 could only begin overlong forms, so they get 0, as stray continuation bytes
        // do.
        const qsizetype length = lead >= 0xC2 && lead <= 0xDF   ? 2
                                 : lead >= 0xE0 && lead <= 0xEF ? 3
                                 : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                : 0;
        // Checked before any later byte is read; the place returned is the lead byte's, so 41 E2
        // 82 gives 1.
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
    // Empty input also ends here.
    return -1;
}

} // namespace worddb
