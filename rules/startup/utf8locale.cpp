#include "rules/startup/utf8locale.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <strings.h>

void chooseUtf8Locale()
{
    const bool given = std::setlocale(LC_ALL, "") != nullptr;
    if (given && strcasecmp(nl_langinfo(CODESET), "UTF-8") == 0)
        return;
    if (!given) {
        // A locale that is not installed: Qt's own setlocale() fails as well
        // and leaves the process as it is, so the character type set here
        // holds, while the variables still tell Qt the language, the country
        // and the paper the user asked for.
        std::setlocale(LC_CTYPE, "C.UTF-8");
        return;
    }
    // Only the character type changes; LC_ALL, when set, overrides every other
    // variable, so it is the one changed then.
    const char *all = std::getenv("LC_ALL");
    const bool allSet = all != nullptr && *all != '\0';
    setenv(allSet ? "LC_ALL" : "LC_CTYPE", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "");
}
