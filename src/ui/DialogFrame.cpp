/*
 * Gives a dialog its name, caption, window flags and fixed client area, then centres it.
 */
#include "DialogFrame.h"

#include "ui/Look.h"
#include "ui/Twips.h"

#include <QDialog>

namespace dialtaly {

void setUpFixedDialog(QDialog* dialog, const QString& objectName, const QString& caption,
                      int outerWidthTwips, int outerHeightTwips, CloseBox closeBox)
{
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox == CloseBox::Shown)
        flags |= Qt::WindowCloseButtonHint;
    dialog->setWindowFlags(flags);
    // An outer size of 4920 by 3460 twips leaves a client area of 4800 by 3000.
    dialog->setFixedSize(twipsSize(outerWidthTwips - DialogFrameWidthTwips,
                                   outerHeightTwips - DialogFrameHeightTwips));
    // Centring reads the window's size, so it comes last.
    centreOnScreen(dialog);
}

} // namespace dialtaly
