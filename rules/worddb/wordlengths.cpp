/*
 * Turns a name back into its length class through a table search.
 */
#include "rules/worddb/wordlengths.h"

std::optional<LengthClass> lengthClassNamed(const QString &name, Qt::CaseSensitivity sensitivity)
{
    for (const LengthClassInfo &info : lengthClasses) {
        // Compares the untranslated name, so text from shownLengthClassName may not match.
        if (name.compare(QLatin1String(info.name), sensitivity) == 0)
            return info.lengthClass;
    }
    return std::nullopt;
}
