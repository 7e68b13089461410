// What both fuzz targets share: how a broken rule is reported, reading all the
// items of bytes in memory, and a file in memory to stream them from.
#pragma once

#include <QByteArrayView>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

// For the checking code's own loops: only the code under test needs the
// coverage that steers the fuzzer, and counting it in the checks slows it down.
#define NOT_STEERING __attribute__((no_sanitize("coverage")))

inline void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

template <typename Reader> std::vector<QByteArrayView> itemsOf(QByteArrayView bytes)
{
    std::vector<QByteArrayView> items;
    Reader reader(bytes);
    while (!reader.atEnd())
        items.push_back(reader.next());
    return items;
}

// The bytes as a file in memory, for the streaming reader.
class MemoryFile
{
public:
    explicit MemoryFile(QByteArrayView bytes) : fd(::memfd_create("fuzz", MFD_CLOEXEC))
    {
        require(fd >= 0, "a file in memory cannot be made");
        require(::write(fd, bytes.data(), std::size_t(bytes.size())) == bytes.size(),
                "a file in memory cannot be written");
    }
    ~MemoryFile() { ::close(fd); }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    const int fd;
};
