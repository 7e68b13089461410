#include "rules/game/utf8locale.h"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <strings.h>

void chooseUtf8Locale()
{
    const bool given = std::setlocale(LC_ALL, "") != nullptr;
    if (given && strcasecmp(nl_langinfo(CODESET), "UTF-8") == 0)
        return;
    // Where the locale given is installed, only its character type changes;
    // LC_ALL, when set, overrides every other variable, and a locale that is
    // not installed leaves the whole process in C anyway.
    const char *all = std::getenv("LC_ALL");
    const bool allSet = all != nullptr && *all != '\0';
    setenv(given && !allSet ? "LC_CTYPE" : "LC_ALL", "C.UTF-8", 1);
    std::setlocale(LC_ALL, "");
}
