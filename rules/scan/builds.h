// The builds of the byte kernels (see dispatch.h): which of them this
// processor runs, the one the program runs, and, for tests and fuzzers, a
// way to run each in turn.
#pragma once

#include <QString>
#include <vector>

namespace scan {

// From the plainest up; every build finds the same bits.
enum class Build {
    Baseline, // what Debian's baseline of the architecture runs: SSE2 on amd64
    Popcnt,   // the baseline's kernels, with popcount as one instruction
    Avx2,     // 32 bytes a compare, with BMI and popcount
};

// The builds this processor runs, the plainest first.
const std::vector<Build> &buildsHere();
namespace detail {
extern Build chosen;
}
// The build the kernels run in: the best this processor runs, chosen once as
// the program starts, unless a UseBuild says otherwise.
inline Build currentBuild()
{
    return detail::chosen;
}
// The build's name, for a test's messages.
QString buildName(Build build);

// For tests and fuzzers: while it lives, the kernels run in `build`, which
// must be one of buildsHere(); the build before comes back after it.
class UseBuild
{
public:
    explicit UseBuild(Build build);
    ~UseBuild();
    UseBuild(const UseBuild &) = delete;
    UseBuild &operator=(const UseBuild &) = delete;

private:
    Build before;
};

} // namespace scan
