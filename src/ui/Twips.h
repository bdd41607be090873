// SPDX-License-Identifier: GPL-3.0-or-later
// Window geometry is designed in twips, for the program's own small sans-serif face: there 15
// twips make one logical pixel (96 dpi). A larger font makes every twip larger in proportion,
// as dialog units grow with the system font, so that each text keeps the room it was given.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace dialtaly {

constexpr int TwipsPerPixel = 15;

// The face the windows were designed for ("Arial" maps to Liberation Sans).
QFont designFont();

// The font the program uses: the desktop's own where its theme names one, else the design
// face. Qt's own fallback (no theme) is "Sans Serif" at 9 points.
QFont programFont(const QFont& desktop);

// How much room a text in font needs against the same text in the design face: the larger of
// the two ratios of line height and of width over the program's usual characters, 1 at least.
double fontScale(const QFont& font);

// The point size for a text the design gives designPoints in a font of its own. A heading in
// the program's face keeps its ratio to the body text, so that it stays the larger at every
// desktop font; another face (the log's fixed pitch) grows as the twips do, so that its lines
// keep the room they were given.
double headingPoints(double designPoints);
double otherFacePoints(double designPoints);

// The pixels of a twip measure for the application's font now (fontScale); windows are laid
// out when they are made, with the font then in use.
int twips(int value);
QRect twipsRect(int x, int y, int width, int height);
QSize twipsSize(int width, int height);

} // namespace dialtaly
