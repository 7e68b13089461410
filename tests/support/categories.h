// The game's eleven categories, in the order of its category table, written
// out once for every test. Qt Core only.
#pragma once

#include <QStringList>

inline const QStringList categoryNames = {
    "Simple Nouns and Verbs",
    "Animals and Insects",
    "Sports and Games",
    "Countries, Cities and Places",
    "Food and Drinks",
    "Computers and IT",
    "Science",
    "Famous People",
    "Religion",
    "Music, Drama and Shows",
    "Literature",
};
