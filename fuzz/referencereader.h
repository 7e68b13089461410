// The reading rules of worddb::ItemReader, written the plainest way: one byte
// at a time, with nothing skipped. The fuzzer holds the fast reader to it.
#pragma once

#include <QByteArrayView>
#include <vector>

class ReferenceReader
{
public:
    explicit ReferenceReader(QByteArrayView bytes) : pos(bytes.begin()), end(bytes.end()) {}

    bool atEnd()
    {
        while (pos != end && isBlank(*pos))
            ++pos;
        return pos == end;
    }

    QByteArrayView next()
    {
        const char *start;
        const char *stop;
        if (*pos == '"') {
            start = ++pos;
            while (pos != end && *pos != '"' && !isLineEnd(*pos))
                ++pos;
            stop = pos;
            skipToSeparator();
        } else {
            start = pos;
            skipToSeparator();
            stop = pos;
            while (stop != start && (stop[-1] == ' ' || stop[-1] == '\t'))
                --stop;
        }
        if (pos != end && *pos == ',')
            ++pos;
        return QByteArrayView(start, stop - start);
    }

private:
    static bool isLineEnd(char c) { return c == '\r' || c == '\n'; }
    static bool isBlank(char c) { return c == ' ' || c == '\t' || isLineEnd(c); }

    void skipToSeparator()
    {
        while (pos != end && *pos != ',' && !isLineEnd(*pos))
            ++pos;
    }

    const char *pos;
    const char *end;
};
