// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs' fixed frame: a border with a caption and no minimize or maximize box, designed
// sizes in twips. The main window sizes itself by the same allowance.
#pragma once

#include <QString>

class QDialog;

namespace dialtaly {

// Designed sizes include the border and caption that the window manager draws; the client
// area is the size less this allowance.
constexpr int DialogFrameWidthTwips = 120;
constexpr int DialogFrameHeightTwips = 460;

// A close box leaves the dialog as Escape does; most dialogs have none.
enum class CloseBox { None, Shown };

// Names the dialog, sets its caption and flags, fixes its size and centres it.
void setUpFixedDialog(QDialog* dialog, const QString& objectName, const QString& caption,
                      int outerWidthTwips, int outerHeightTwips,
                      CloseBox closeBox = CloseBox::None);

// The twips by which a dialog of that outer width, at the font now in use, is wider than the
// free area of the screen with room for its borders; 0 where it fits. A dialog with room to
// give up (a picture strip) narrows by it.
int twipsTooWide(int outerWidthTwips);

} // namespace dialtaly
