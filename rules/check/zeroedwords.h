// A table of 64-bit words in huge pages, for the Bloom filter of the search for
// words found twice.
#pragma once

#include <QtGlobal>
#include <cstddef>

namespace check {

// 64-bit words, all 0 to begin with, in an anonymous mapping of their own,
// asked for in transparent huge pages where the system has them: a table
// looked at in random places would otherwise miss the TLB at nearly every
// look, and the page walk costs as much as the look itself.
class ZeroedWords
{
public:
    explicit ZeroedWords(std::size_t count = 0);
    ~ZeroedWords();
    ZeroedWords(ZeroedWords &&other) noexcept;
    ZeroedWords &operator=(ZeroedWords &&other) noexcept;

    quint64 &operator[](std::size_t at) { return words[at]; }
    const quint64 &operator[](std::size_t at) const { return words[at]; }
    std::size_t size() const { return count; }

private:
    quint64 *words = nullptr;
    std::size_t count = 0;
    std::size_t mapped = 0; // bytes
};

} // namespace check
