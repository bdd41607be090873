// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told of the main window's own parts, which Qt would tell it only
// as plain labels and boxes: the letter-spaced headings as headings in plain words, the
// figures with their captions and values, each bar as one progress bar with its share and
// its words (the green box over it, and a figure's caption, are no objects of their own), and
// a panel the window does not show (beyond
// the narrow view's edge, or under the log viewer) as not shown.
#pragma once

class QAccessibleEvent;
class QString;
class QWidget;

namespace dialtaly {

enum class ReaderPart {
    Heading, // a heading; its accessible name holds its words
    Figure,  // a label showing a figure: its name is the caption with the figure, its value
             // the figure
    Bar,     // a bar's track: a progress bar whose value is its share (setBarShare)
    Merged,  // drawn for the eye alone and left out, as another part says what it shows: the
             // box drawn over a bar's track, a figure's caption
    Panel,   // holds the others; not shown to a reader while out of the window's sight
};

void setReaderPart(QWidget* widget, ReaderPart part);

// The bar's share in percent, and its words; a reader is told of a change.
void setBarShare(QWidget* bar, int percent, const QString& words);

// A figure's name anew, "Cost: £0.05", told to a reader only when it changed: a reader
// hears it when it asks, not at every tick.
void showFigureName(QWidget* figure, const QString& name);

// What the parts tell of their changes goes to Qt, which passes it on while a reader runs,
// and to the listener set here (none by default); the old one is returned. For tests, as Qt
// passes nothing on where no reader can run.
using ReaderListener = void (*)(QAccessibleEvent* event);
ReaderListener setReaderListener(ReaderListener listener);

} // namespace dialtaly
