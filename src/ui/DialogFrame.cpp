// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogFrame.h"

#include "ui/Look.h"
#include "ui/Twips.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace dialtaly {

void setUpFixedDialog(QDialog* dialog, const QString& objectName, const QString& caption,
                      int outerWidthTwips, int outerHeightTwips, CloseBox closeBox)
{
    dialog->setObjectName(objectName);
    dialog->setWindowTitle(caption);
    // CustomizeWindowHint turns off the default title bar buttons, so the close box appears only
    // when its flag is added.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox == CloseBox::Shown)
        flags |= Qt::WindowCloseButtonHint;
    // Qt hides a widget whose window flags change, so this setup belongs before the dialog is
    // shown.
    dialog->setWindowFlags(flags);
    dialog->setFixedSize(twipsSize(outerWidthTwips - DialogFrameWidthTwips,
                                   outerHeightTwips - DialogFrameHeightTwips));
    // Last, once the size to be centred is fixed.
    centreOnScreen(dialog);
}

int twipsTooWide(int outerWidthTwips)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    // Borders a window manager may draw either side.
    constexpr int Borders = 16;
    const int free = screen->availableGeometry().width() - Borders;
    const int wide = twips(outerWidthTwips - DialogFrameWidthTwips);
    if (wide <= free)
        return 0;
    // Measured over 100 pixels' worth of twips, so that rounding to whole pixels hardly affects
    // the scale.
    const double pixelsPerTwip = twips(TwipsPerPixel * 100) / (TwipsPerPixel * 100.0);
    // Rounded up, as rounding down could leave the narrowed dialog still slightly too wide.
    return static_cast<int>(std::ceil((wide - free) / pixelsPerTwip));
}

} // namespace dialtaly
