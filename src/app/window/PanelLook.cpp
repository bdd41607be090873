// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelLook.h"

#include "ui/Look.h"

#include <QFrame>
#include <QLabel>

namespace dialtaly {

// Builds the plain widgets the panels are made of. The boxes take a pixel rectangle, while the
// three label helpers hand twips on to placeLabel and differ only in alignment and height. Each
// returned widget is made with the given parent.
QFrame* placeBox(QWidget* parent, const QString& name, Role fill, const QRect& rect, bool border)
{
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    box->setGeometry(rect);
    // Palette and frame rather than a style sheet: parsing one per box was a good part of
    // the window's start-up.
    setBackground(box, fill);
    if (border) {
        // Qt draws a Plain frame in the widget's foreground colour, so the border colour is set as
        // the box's text colour.
        setTextColour(box, Role::BarBorder);
        box->setFrameStyle(QFrame::Box | QFrame::Plain);
        box->setLineWidth(1);
    }
    return box;
}

QLabel* placeCaption(QWidget* parent, const QString& name, const QString& text, int x, int y,
                     int width)
{
    // 195 twips is the row height shared with placeValue, so a caption and value at the same y
    // line up.
    QLabel* label = placeLabel(parent, name, text, x, y, width, 195);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel* placeValue(QWidget* parent, const QString& name, const QString& text, int x, int y,
                   int width)
{
    QLabel* label = placeLabel(parent, name, text, x, y, width, 195);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel* placeCentred(QWidget* parent, const QString& name, const QString& text, int x, int y,
                     int width, int height)
{
    QLabel* label = placeLabel(parent, name, text, x, y, width, height);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace dialtaly
