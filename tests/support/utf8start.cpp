// Every test program starts as the game and tamvory-words do: in the C.UTF-8
// character type where the locale given is not UTF-8, before the test's main
// makes the application, so that a test run by hand without a locale gets no
// warning from Qt.
#include "rules/startup/utf8locale.h"

namespace {
[[maybe_unused]] const bool utf8LocaleChosen = (chooseUtf8Locale(), true);
} // namespace
