#include "rules/check/zeroedwords.h"

#include <new>
#include <sys/mman.h>
#include <utility>

namespace check {

ZeroedWords::ZeroedWords(std::size_t size) : count(size)
{
    if (size == 0)
        return;
    // Whole huge pages of 2 MiB once it fills one; fresh anonymous memory is 0.
    constexpr std::size_t hugePage = std::size_t(1) << 21;
    const std::size_t bytes = size * sizeof(quint64);
    mapped = bytes >= hugePage ? (bytes + hugePage - 1) & ~(hugePage - 1) : bytes;
    void *memory =
        ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // Only a wish: without huge pages the memory is as good, only slower.
    if (mapped >= hugePage)
        ::madvise(memory, mapped, MADV_HUGEPAGE);
#endif
    words = static_cast<quint64 *>(memory);
}

ZeroedWords::~ZeroedWords()
{
    if (words)
        ::munmap(words, mapped);
}

ZeroedWords::ZeroedWords(ZeroedWords &&other) noexcept
    : words(std::exchange(other.words, nullptr)), count(std::exchange(other.count, 0)),
      mapped(std::exchange(other.mapped, 0))
{
}

ZeroedWords &ZeroedWords::operator=(ZeroedWords &&other) noexcept
{
    ZeroedWords gone(std::move(*this));
    words = std::exchange(other.words, nullptr);
    count = std::exchange(other.count, 0);
    mapped = std::exchange(other.mapped, 0);
    return *this;
}

} // namespace check
