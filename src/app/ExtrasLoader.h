// Finds the charts and printing (see extras/Extras.h) the first time they are asked for:
// linked into this process (the tests), else the module beside the program, installed with
// it, or in the build tree it was built in.
#pragma once

#include <QString>
#include <QStringList>

namespace dialtaly {

class Extras;

// Where the module is looked for, in order.
QStringList extrasFolders();

// The extras, or null with why not in *error. A module once loaded stays loaded.
Extras* loadExtras(QString* error, const QStringList& folders = extrasFolders());

} // namespace dialtaly
