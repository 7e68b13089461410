// The locale both programs run under: Qt reads and writes text as UTF-8 and,
// finding another encoding, switches to C.UTF-8 itself, with a warning on
// standard error that the player never asked for. The programs make that
// choice first, quietly.
#pragma once

// Sets the process's locale from the environment as Qt will, and when its
// character encoding is not UTF-8 (no LANG, LC_ALL=C, a locale that is not
// installed), takes the C.UTF-8 character type instead, through the
// environment where the locale given is installed. Called before the
// QCoreApplication is made.
void chooseUtf8Locale();
