// SPDX-License-Identifier: GPL-3.0-or-later
// Building blocks of the main window's panels, placed in twips: filled boxes for the bars
// and the double lines, and labels aligned as the panels align them.
#pragma once

#include "ui/Look.h"

#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace dialtaly {

// A box filled with the colour of a role at rect (pixels), with a thin border when asked.
QFrame* placeBox(QWidget* parent, const QString& name, Role fill, const QRect& rect, bool border);
// Right-aligned, 195 twips high: the captions of the "This call" panel.
QLabel* placeCaption(QWidget* parent, const QString& name, const QString& text, int x, int y,
                     int width);
// Left-aligned, 195 twips high: the values beside those captions.
QLabel* placeValue(QWidget* parent, const QString& name, const QString& text, int x, int y,
                   int width);
QLabel* placeCentred(QWidget* parent, const QString& name, const QString& text, int x, int y,
                     int width, int height = 195);

} // namespace dialtaly
