// The lengths of a word, in characters, each defined here alone: the shortest
// and the longest a word added to the file may have, and the classes of
// length the Settings offer, with their names and the lengths each admits.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>
#include <limits>
#include <optional>

namespace worddb {

// The lengths of a word Add Word and tamvory-words take.
inline constexpr qsizetype shortestWord = 3;
inline constexpr qsizetype longestWord = 25;

} // namespace worddb

enum class LengthClass { Small, Medium, Long, Random };

// A class of length: its name, as the Settings and every message say it, and
// the lengths it admits, from shortest to longest.
struct LengthClassInfo
{
    LengthClass lengthClass;
    const char *name;
    qsizetype shortest;
    qsizetype longest;
};

// The longest of a class that has no bound above.
inline constexpr qsizetype anyLength = std::numeric_limits<qsizetype>::max();

// In the order of LengthClass.
inline constexpr std::array<LengthClassInfo, 4> lengthClasses = {{
    {LengthClass::Small, QT_TRANSLATE_NOOP("LengthClass", "Small"), 3, 4},
    {LengthClass::Medium, QT_TRANSLATE_NOOP("LengthClass", "Medium"), 5, 9},
    {LengthClass::Long, QT_TRANSLATE_NOOP("LengthClass", "Long"), 10, anyLength},
    {LengthClass::Random, QT_TRANSLATE_NOOP("LengthClass", "Random"), 0, anyLength},
}};

constexpr const LengthClassInfo &lengthClassInfo(LengthClass lengthClass)
{
    return lengthClasses[static_cast<std::size_t>(lengthClass)];
}

constexpr bool admitsLength(LengthClass lengthClass, qsizetype length)
{
    const LengthClassInfo &info = lengthClassInfo(lengthClass);
    return length >= info.shortest && length <= info.longest;
}

inline QString lengthClassName(LengthClass lengthClass)
{
    return QLatin1String(lengthClassInfo(lengthClass).name);
}

// The name in the player's language, as the game shows it.
inline QString shownLengthClassName(LengthClass lengthClass)
{
    return QCoreApplication::translate("LengthClass", lengthClassInfo(lengthClass).name);
}

// The class of that name, compared exactly or ignoring letter case.
std::optional<LengthClass> lengthClassNamed(const QString &name,
                                            Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);
