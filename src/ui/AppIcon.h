// The program's picture: a stopwatch, drawn rather than loaded so it is sharp at any size.
// The main window's icon and the About box use it.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace dialtaly {

// The stopwatch on a transparent square of size × size pixels.
QPixmap appPicture(int size);
QIcon appIcon();

} // namespace dialtaly
