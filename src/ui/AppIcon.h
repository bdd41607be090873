// SPDX-License-Identifier: GPL-3.0-or-later
// The program's picture: a stopwatch, drawn rather than loaded so it is sharp at any size.
// The main window's icon and the About box use it.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace dialtaly {

// The stopwatch on a transparent square of size × size pixels; while a call runs, with a
// green light at its lower right (the tray's icon).
QPixmap appPicture(int size, bool running = false);
QIcon appIcon(bool running = false);

} // namespace dialtaly
