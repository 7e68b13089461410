/*
 * Finds the kernel builds this processor can run and holds the one in use. The list is filled
 * once, plainest first, and its last entry is the starting choice. A UseBuild swaps that choice
 * and restores it when destroyed, so nested ones must end in reverse order.
 */
#include "rules/scan/builds.h"

#include <algorithm>

namespace scan {

namespace {

std::vector<Build> supportedBuilds()
{
    std::vector<Build> supported{Build::Baseline};
#if defined(__x86_64__) || defined(__i386__)
    // Before main the processor's features may not have been read yet.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("popcnt"))
        supported.push_back(Build::Popcnt);
    // These are the four features in runAvx2's target attribute; its code may use instructions of
    // any of them.
    if (__builtin_cpu_supports("popcnt") && __builtin_cpu_supports("avx2") &&
        __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2"))
        supported.push_back(Build::Avx2);
#endif
    return supported;
}

} // namespace

// Baseline is always listed, so back() has an entry to return.
Build detail::chosen = buildsHere().back();

const std::vector<Build> &buildsHere()
{
    static const std::vector<Build> builds = supportedBuilds();
    return builds;
}

QString buildName(Build build)
{
    switch (build) {
    case Build::Avx2:
        return QStringLiteral("AVX2");
    case Build::Popcnt:
        return QStringLiteral("POPCNT");
    case Build::Baseline:
        break;
    }
    return QStringLiteral("baseline");
}

UseBuild::UseBuild(Build build) : before(currentBuild())
{
    Q_ASSERT(std::find(buildsHere().begin(), buildsHere().end(), build) != buildsHere().end());
    detail::chosen = build;
}

UseBuild::~UseBuild()
{
    detail::chosen = before;
}

} // namespace scan
