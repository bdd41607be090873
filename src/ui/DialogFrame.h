// The frame shared by the main window and the dialogs: a fixed dialog border with
// a caption and nothing else (no minimize, maximize or close box), designed sizes in twips.
#pragma once

#include <QString>

class QDialog;

namespace dialtaly {

// Designed sizes include the border and caption that the window manager draws; the client
// area is the size less this allowance.
constexpr int DialogFrameWidthTwips = 120;
constexpr int DialogFrameHeightTwips = 460;

// Names the dialog, sets its caption and flags, fixes its size and centres it.
void setUpFixedDialog(QDialog* dialog, const QString& objectName, const QString& caption,
                      int outerWidthTwips, int outerHeightTwips);

} // namespace dialtaly
