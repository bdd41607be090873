#include "DialogFrame.h"

#include "ui/Look.h"
#include "ui/Twips.h"

#include <QDialog>

namespace dialtaly {

void setUpFixedDialog(QDialog* dialog, const QString& objectName, const QString& caption,
                      int outerWidthTwips, int outerHeightTwips) {
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setFixedSize(twipsSize(outerWidthTwips - DialogFrameWidthTwips,
                                   outerHeightTwips - DialogFrameHeightTwips));
    centreOnScreen(dialog);
}

} // namespace dialtaly
