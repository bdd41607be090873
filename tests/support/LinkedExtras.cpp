// SPDX-License-Identifier: GPL-3.0-or-later
// The charts and printing linked into the test, found by the program's loader in place of
// the module.
#include <QtPlugin>

Q_IMPORT_PLUGIN(ExtrasPlugin)
