// The AVX2 build of the byte kernels (see dispatch.h): 32 bytes a compare.
// Every function here is built for AVX2 with the target attribute, and none is
// forced inline: runAvx2 takes them all in, with the algorithm that calls them,
// into one function built for AVX2, which only a processor with AVX2 runs.
#pragma once

#if defined(__x86_64__) || defined(__i386__)

#include <QtGlobal>
#include <immintrin.h>

#define TAMVORY_AVX2 __attribute__((target("avx2,bmi,bmi2,popcnt")))

namespace scan {

struct Avx2
{
    // One byte of 0xFF or 0x00 for each of 64 bytes, in two AVX2 registers.
    struct Mask
    {
        __m256i low, high;

        TAMVORY_AVX2 inline Mask operator|(const Mask &o) const
        {
            return {_mm256_or_si256(low, o.low), _mm256_or_si256(high, o.high)};
        }
        TAMVORY_AVX2 inline Mask operator&(const Mask &o) const
        {
            return {_mm256_and_si256(low, o.low), _mm256_and_si256(high, o.high)};
        }
        TAMVORY_AVX2 inline Mask operator^(const Mask &o) const
        {
            return {_mm256_xor_si256(low, o.low), _mm256_xor_si256(high, o.high)};
        }
        TAMVORY_AVX2 inline Mask except(const Mask &o) const
        {
            return {_mm256_andnot_si256(o.low, low), _mm256_andnot_si256(o.high, high)};
        }
        TAMVORY_AVX2 inline quint64 bits() const
        {
            return quint64(unsigned(_mm256_movemask_epi8(low))) |
                   quint64(unsigned(_mm256_movemask_epi8(high))) << 32;
        }
        TAMVORY_AVX2 inline bool none() const
        {
            const __m256i any = _mm256_or_si256(low, high);
            return _mm256_testz_si256(any, any) != 0;
        }
    };

    // 64 bytes in two AVX2 registers.
    struct Bytes
    {
        __m256i low, high;

        TAMVORY_AVX2 static inline Bytes load(const char *from)
        {
            return {_mm256_loadu_si256(reinterpret_cast<const __m256i *>(from)),
                    _mm256_loadu_si256(reinterpret_cast<const __m256i *>(from + 32))};
        }
        TAMVORY_AVX2 inline Mask eq(char c) const
        {
            const __m256i wanted = _mm256_set1_epi8(c);
            return {_mm256_cmpeq_epi8(low, wanted), _mm256_cmpeq_epi8(high, wanted)};
        }
        TAMVORY_AVX2 inline Mask below(quint8 c) const
        {
            const __m256i top = _mm256_set1_epi8(char(c - 1));
            return {_mm256_cmpeq_epi8(_mm256_min_epu8(low, top), low),
                    _mm256_cmpeq_epi8(_mm256_min_epu8(high, top), high)};
        }
        TAMVORY_AVX2 inline Mask atLeast(quint8 c) const
        {
            const __m256i bottom = _mm256_set1_epi8(char(c));
            return {_mm256_cmpeq_epi8(_mm256_max_epu8(low, bottom), low),
                    _mm256_cmpeq_epi8(_mm256_max_epu8(high, bottom), high)};
        }
    };
};

// Runs the algorithm with the AVX2 kernels, the algorithm and everything it
// calls that can be inlined built into this one function for AVX2.
template <typename Run> TAMVORY_AVX2 __attribute__((flatten)) decltype(auto) runAvx2(Run &run)
{
    return run(Avx2{});
}

} // namespace scan

#undef TAMVORY_AVX2

#endif
