// SPDX-License-Identifier: GPL-3.0-or-later
// What a reader sees of a widget: the colour its text is drawn in and the colour behind it, as
// the program's palettes (and style sheets, which the style turns into palettes when it
// polishes a widget) make them, and how far apart the two are by the WCAG 2 contrast ratio.
// Worked out here on its own, not with the program's code, so that a fault there shows.
#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace dialtaly::test {

// The relative luminance of an sRGB colour, 0 for black to 1 for white.
inline double relativeLuminance(const QColor& colour)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// From 1 (the same) to 21 (black and white). Text needs 4.5 to be read easily.
inline double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour seen over another, with as much of the other showing through as it lets.
inline QColor over(const QColor& colour, const QColor& behind)
{
    const double a = colour.alphaF();
    const QColor c = colour.toRgb();
    const QColor b = behind.toRgb();
    return QColor::fromRgbF(static_cast<float>(c.redF() * a + b.redF() * (1 - a)),
                            static_cast<float>(c.greenF() * a + b.greenF() * (1 - a)),
                            static_cast<float>(c.blueF() * a + b.blueF() * (1 - a)));
}

inline QPalette::ColorGroup groupOf(const QWidget* widget)
{
    return widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
}

// The colour the widget's area shows: its own background when it paints one, else that of the
// nearest parent that does. A window always paints its own.
inline QColor backgroundBehind(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const_cast<QWidget*>(w)->ensurePolished();
        if (w->autoFillBackground() || w->testAttribute(Qt::WA_StyledBackground) || w->isWindow()) {
            QColor parentColour = Qt::white;
            if (w->parentWidget() && !w->isWindow())
                parentColour = backgroundBehind(w->parentWidget());
            return over(w->palette().color(groupOf(w), w->backgroundRole()), parentColour);
        }
    }
    return Qt::white;
}

// The colour a label writes its text in, as it shows over what is behind it.
inline QColor textColour(const QLabel* label)
{
    const_cast<QLabel*>(label)->ensurePolished();
    return over(label->palette().color(groupOf(label), label->foregroundRole()),
                backgroundBehind(label));
}

// A filled box (a bar or a mark): its fill and, when it has one, its border.
struct BoxLook {
    QColor fill;
    std::optional<QColor> border;
};

inline BoxLook boxLook(const QFrame* box)
{
    const_cast<QFrame*>(box)->ensurePolished();
    BoxLook look;
    look.fill = box->palette().color(groupOf(box), box->backgroundRole());
    if (box->frameShape() != QFrame::NoFrame && box->lineWidth() > 0)
        look.border = box->palette().color(groupOf(box), box->foregroundRole());
    return look;
}

// How clearly a box stands out on a colour: by its border or its fill, whichever shows more.
inline double standsOut(const BoxLook& box, const QColor& on)
{
    const double fill = contrastRatio(box.fill, on);
    return box.border ? std::max(fill, contrastRatio(*box.border, on)) : fill;
}

} // namespace dialtaly::test
