// What Add Word says of each outcome of its save, in one place: the dialog
// shows these texts in its message boxes and tamvory-words prints them.
#pragma once

#include "rules/worddb/addword.h"

#include <QString>

namespace worddb {

QString outcomeMessage(AddWordOutcome outcome);

} // namespace worddb
