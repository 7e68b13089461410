// The baseline build of the byte kernels (see dispatch.h): 16 bytes at a time
// with SSE2, which every amd64 processor has, and a byte at a time on the
// architectures where the baseline has no such instructions.
#pragma once

#include <QtGlobal>
#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace scan {

struct Baseline
{
#ifdef __SSE2__
    // One byte of 0xFF or 0x00 for each of 64 bytes, in four SSE2 registers,
    // written out so that the compiler keeps them in registers.
    struct Mask
    {
        __m128i p0, p1, p2, p3;

        Q_ALWAYS_INLINE Mask operator|(const Mask &o) const
        {
            return {_mm_or_si128(p0, o.p0), _mm_or_si128(p1, o.p1), _mm_or_si128(p2, o.p2),
                    _mm_or_si128(p3, o.p3)};
        }
        Q_ALWAYS_INLINE Mask operator&(const Mask &o) const
        {
            return {_mm_and_si128(p0, o.p0), _mm_and_si128(p1, o.p1), _mm_and_si128(p2, o.p2),
                    _mm_and_si128(p3, o.p3)};
        }
        Q_ALWAYS_INLINE Mask operator^(const Mask &o) const
        {
            return {_mm_xor_si128(p0, o.p0), _mm_xor_si128(p1, o.p1), _mm_xor_si128(p2, o.p2),
                    _mm_xor_si128(p3, o.p3)};
        }
        // This mask without the bytes of the other.
        Q_ALWAYS_INLINE Mask except(const Mask &o) const
        {
            return {_mm_andnot_si128(o.p0, p0), _mm_andnot_si128(o.p1, p1),
                    _mm_andnot_si128(o.p2, p2), _mm_andnot_si128(o.p3, p3)};
        }
        // One bit for each byte, the first byte's the lowest.
        Q_ALWAYS_INLINE quint64 bits() const
        {
            return bitsOf(p0) | bitsOf(p1) << 16 | bitsOf(p2) << 32 | bitsOf(p3) << 48;
        }
        Q_ALWAYS_INLINE bool none() const
        {
            return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(p0, p1), _mm_or_si128(p2, p3))) == 0;
        }

    private:
        static Q_ALWAYS_INLINE quint64 bitsOf(__m128i part)
        {
            return quint64(unsigned(_mm_movemask_epi8(part)));
        }
    };

    // 64 bytes in four SSE2 registers.
    struct Bytes
    {
        __m128i p0, p1, p2, p3;

        static Q_ALWAYS_INLINE Bytes load(const char *from)
        {
            return {loadPart(from), loadPart(from + 16), loadPart(from + 32), loadPart(from + 48)};
        }
        Q_ALWAYS_INLINE Mask eq(char c) const
        {
            const __m128i wanted = _mm_set1_epi8(c);
            return {_mm_cmpeq_epi8(p0, wanted), _mm_cmpeq_epi8(p1, wanted),
                    _mm_cmpeq_epi8(p2, wanted), _mm_cmpeq_epi8(p3, wanted)};
        }
        // The bytes below c (1 to 255), as unsigned numbers.
        Q_ALWAYS_INLINE Mask below(quint8 c) const
        {
            const __m128i top = _mm_set1_epi8(char(c - 1));
            return {_mm_cmpeq_epi8(_mm_min_epu8(p0, top), p0),
                    _mm_cmpeq_epi8(_mm_min_epu8(p1, top), p1),
                    _mm_cmpeq_epi8(_mm_min_epu8(p2, top), p2),
                    _mm_cmpeq_epi8(_mm_min_epu8(p3, top), p3)};
        }
        // The bytes of c or above, as unsigned numbers.
        Q_ALWAYS_INLINE Mask atLeast(quint8 c) const
        {
            const __m128i bottom = _mm_set1_epi8(char(c));
            return {_mm_cmpeq_epi8(_mm_max_epu8(p0, bottom), p0),
                    _mm_cmpeq_epi8(_mm_max_epu8(p1, bottom), p1),
                    _mm_cmpeq_epi8(_mm_max_epu8(p2, bottom), p2),
                    _mm_cmpeq_epi8(_mm_max_epu8(p3, bottom), p3)};
        }

    private:
        static Q_ALWAYS_INLINE __m128i loadPart(const char *from)
        {
            return _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
        }
    };
#else
    // One bit for each of 64 bytes.
    struct Mask
    {
        quint64 set;

        Mask operator|(const Mask &o) const { return {set | o.set}; }
        Mask operator&(const Mask &o) const { return {set & o.set}; }
        Mask operator^(const Mask &o) const { return {set ^ o.set}; }
        Mask except(const Mask &o) const { return {set & ~o.set}; }
        quint64 bits() const { return set; }
        bool none() const { return set == 0; }
    };

    // 64 bytes, copied.
    struct Bytes
    {
        std::array<quint8, 64> bytes;

        static Bytes load(const char *from)
        {
            Bytes loaded;
            std::memcpy(loaded.bytes.data(), from, loaded.bytes.size());
            return loaded;
        }
        Mask eq(char c) const
        {
            return where([c](quint8 byte) { return byte == quint8(c); });
        }
        Mask below(quint8 c) const
        {
            return where([c](quint8 byte) { return byte < c; });
        }
        Mask atLeast(quint8 c) const
        {
            return where([c](quint8 byte) { return byte >= c; });
        }

    private:
        template <typename Test> Mask where(Test test) const
        {
            quint64 set = 0;
            for (int i = 0; i < 64; ++i)
                set |= quint64(test(bytes[std::size_t(i)])) << i;
            return {set};
        }
    };
#endif
};

// Runs the algorithm with the baseline kernels, built as the rest of the program is.
template <typename Run> decltype(auto) runBaseline(Run &run)
{
    return run(Baseline{});
}

#if defined(__x86_64__) || defined(__i386__)
// The same kernels, with the whole algorithm built again for processors that
// have popcount as one instruction; without it, std::popcount takes a call
// and a dozen instructions.
template <typename Run>
__attribute__((target("popcnt"), flatten)) decltype(auto) runPopcnt(Run &run)
{
    return run(Baseline{});
}
#endif

} // namespace scan
