// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the charts and printing (see Extras.h) the first time they are asked for:
// linked into this process (the tests), else the module in the one folder the program takes
// it from. Another user's code must never run as the user's: a module, and its folder, that
// anyone but the user (or root) could have written is refused, as is a module of another
// build, before any of it is loaded.
#pragma once

#include <QString>

namespace dialtaly {

class Extras;

// The one folder a program in programDir takes its module from: lib/dialtaly under an
// installed copy's prefix (its desktop entry is there), else programDir, where the build
// puts the module beside the program.
QString extrasFolder(const QString& programDir);

// Why the module at path may not be loaded, empty when nothing speaks against it: it must be
// an ordinary file (no link), the user's own or root's, and writable by no one else, in a
// folder of the same kind, and a module of this very build.
QString extrasRefusal(const QString& path);

// The extras, or null with the file and why not in *error. Nothing but the module in folder
// is tried. A module once loaded stays loaded.
Extras* loadExtras(QString* error, const QString& folder);

} // namespace dialtaly
