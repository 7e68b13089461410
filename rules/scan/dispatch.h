// The byte kernels, for the algorithms that class bytes 64 at a time: each
// such algorithm is written once, as a template on the kernels, and
// dispatch() runs it in the build chosen for this processor (builds.h), built
// for that build's instructions. The kernels of a build, K:
//  - K::Bytes: 64 bytes loaded, from K::Bytes::load(const char *), which reads
//    64 bytes there; eq(c), below(c) and atLeast(c) (unsigned) give a K::Mask
//    of the bytes that are c, below c, c or above;
//  - K::Mask: one flag for each of the 64 bytes, combined with |, & and ^ and
//    except(other); bits() gives it as a 64-bit word, a bit for each byte, the
//    first byte's the lowest; none() is true when no flag is set.
// An algorithm keeps its masks as K::Mask for as long as it combines them, so
// that they stay in vector registers, and takes bits() for the result.
#pragma once

#include "rules/scan/avx2.h"
#include "rules/scan/baseline.h"
#include "rules/scan/builds.h"

namespace scan {

// run(kernels), in the current build: run is a generic lambda (or any
// callable) that takes the kernels' type, `auto kernels`, and runs the
// algorithm with decltype(kernels).
template <typename Run> decltype(auto) dispatch(Run &&run)
{
#if defined(__x86_64__) || defined(__i386__)
    switch (currentBuild()) {
    case Build::Avx2:
        return runAvx2(run);
    case Build::Popcnt:
        return runPopcnt(run);
    case Build::Baseline:
        break;
    }
#endif
    return runBaseline(run);
}

// The runner of Run in the current build, as a function to call with a Run:
// for an algorithm called again and again from code that is no template on
// the kernels, such as a reader that classes one block at a time, so that the
// build is chosen once rather than at every call.
template <typename Run> auto chosenRunner() -> decltype(&runBaseline<Run>)
{
#if defined(__x86_64__) || defined(__i386__)
    switch (currentBuild()) {
    case Build::Avx2:
        return &runAvx2<Run>;
    case Build::Popcnt:
        return &runPopcnt<Run>;
    case Build::Baseline:
        break;
    }
#endif
    return &runBaseline<Run>;
}

} // namespace scan
