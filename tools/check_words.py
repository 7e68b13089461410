#!/usr/bin/env python3
"""Development check for the Tamvory word database (resources/word.SYS).

Usage: python3 tools/check_words.py [path/to/word.SYS]

Verifies the file format and content rules and prints per-category counts
of short (3-4 chars), medium (5-9 chars) and long (10+ chars) words.
Exits with status 1 and a message on the first class of violations found.
"""

import os
import sys

HEADER_PREFIX = "####"
HEADERS = [
    "Simple Nouns and Verbs",
    "Animals and Insects",
    "Sports and Games",
    "Countries, Cities and Places",
    "Food and Drinks",
    "Computers and IT",
    "Science",
    "Famous People",
    "Religion",
    "Music, Drama and Shows",
    "Literature",
]
MIN_LEN = 3
MAX_LEN = 25
MIN_PER_CLASS = 25
ALLOWED = set(b"ABCDEFGHIJKLMNOPQRSTUVWXYZ ")


def length_class(word):
    n = len(word)
    if n <= 4:
        return "short"
    if n <= 9:
        return "medium"
    return "long"


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    path = argv[1] if len(argv) > 1 else os.path.join(here, "..", "resources", "word.SYS")
    with open(path, "rb") as f:
        data = f.read()

    errors = []

    def err(msg):
        errors.append(msg)

    if not data:
        print("FAIL: file is empty")
        return 1
    if data.startswith(b"\xef\xbb\xbf"):
        err("file starts with a UTF-8 BOM")
    if not data.endswith(b"\r\n"):
        err("last line does not end with CR LF")

    # Every CR must be followed by LF and every LF preceded by CR.
    for i, b in enumerate(data):
        if b == 13 and (i + 1 >= len(data) or data[i + 1] != 10):
            err("lone CR at byte offset %d" % i)
        elif b == 10 and (i == 0 or data[i - 1] != 13):
            err("LF without CR at byte offset %d" % i)
        elif b > 127:
            err("non-ASCII byte 0x%02X at byte offset %d" % (b, i))

    body = data[:-2] if data.endswith(b"\r\n") else data
    lines = body.split(b"\r\n")

    header_items = {HEADER_PREFIX + h for h in HEADERS}
    categories = []  # list of (name, [words])
    seen = {}        # word -> (line number, category)

    for lineno, raw in enumerate(lines, start=1):
        if raw == b"":
            err("line %d: blank line" % lineno)
            continue
        if len(raw) < 2 or raw[:1] != b'"' or raw[-1:] != b'"':
            err("line %d: item not wrapped in double quotes: %r" % (lineno, raw))
            continue
        inner = raw[1:-1]
        if b'"' in inner:
            err("line %d: stray double quote inside item: %r" % (lineno, raw))
            continue
        try:
            item = inner.decode("ascii")
        except UnicodeDecodeError:
            continue  # already reported as non-ASCII

        if item.startswith(HEADER_PREFIX):
            name = item[len(HEADER_PREFIX):]
            idx = len(categories)
            if idx >= len(HEADERS):
                err("line %d: unexpected extra header %r" % (lineno, item))
            elif name != HEADERS[idx]:
                err("line %d: header #%d is %r, expected %r"
                    % (lineno, idx + 1, item, HEADER_PREFIX + HEADERS[idx]))
            categories.append((name, []))
            continue

        if not categories:
            err("line %d: word %r before the first header" % (lineno, item))
            continue
        cat_name = categories[-1][0]

        bad = sorted({chr(c) for c in inner if c not in ALLOWED})
        if bad:
            err("line %d: %r contains invalid characters %r" % (lineno, item, "".join(bad)))
        if item != item.strip():
            err("line %d: %r has leading or trailing space" % (lineno, item))
        if "  " in item:
            err("line %d: %r has double spaces" % (lineno, item))
        if not (MIN_LEN <= len(item) <= MAX_LEN):
            err("line %d: %r has length %d, allowed %d..%d"
                % (lineno, item, len(item), MIN_LEN, MAX_LEN))
        if item in header_items or item.upper() in {h.upper() for h in header_items}:
            err("line %d: word %r equals a header" % (lineno, item))
        if item in seen:
            pl, pc = seen[item]
            err("line %d: duplicate word %r (first at line %d in %r)"
                % (lineno, item, pl, pc))
        else:
            seen[item] = (lineno, cat_name)
        categories[-1][1].append(item)

    if len(categories) != len(HEADERS):
        err("found %d category headers, expected %d" % (len(categories), len(HEADERS)))

    total = 0
    print("%-30s %6s %6s %6s %6s" % ("Category", "short", "medium", "long", "total"))
    for name, words in categories:
        counts = {"short": 0, "medium": 0, "long": 0}
        for w in words:
            counts[length_class(w)] += 1
        total += len(words)
        print("%-30s %6d %6d %6d %6d"
              % (name, counts["short"], counts["medium"], counts["long"], len(words)))
        for cls, n in counts.items():
            if n < MIN_PER_CLASS:
                err("category %r has only %d %s words (need >= %d)"
                    % (name, n, cls, MIN_PER_CLASS))
    print("%-30s %27d" % ("Total words", total))

    if errors:
        print()
        print("FAIL: %d problem(s) found:" % len(errors))
        for e in errors:
            print("  - " + e)
        return 1
    print("OK")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
