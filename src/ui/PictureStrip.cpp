// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureStrip.h"

#include "Look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace dialtaly {

namespace {

// An old desk telephone: a handset resting on a body with a round dial, drawn in a box of
// the given width whose top-left corner is at the origin.
void drawTelephone(QPainter& painter, double width)
{
    const double height = width * 0.8;
    const QColor ink(235, 240, 255);

    QPainterPath body;
    body.moveTo(width * 0.22, height * 0.42);
    body.lineTo(width * 0.78, height * 0.42);
    body.lineTo(width * 0.95, height * 0.95);
    body.lineTo(width * 0.05, height * 0.95);
    body.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPath(body);

    QPainterPath handset;
    handset.moveTo(width * 0.02, height * 0.30);
    handset.cubicTo(width * 0.10, height * 0.05, width * 0.90, height * 0.05, width * 0.98,
                    height * 0.30);
    handset.lineTo(width * 0.80, height * 0.36);
    handset.cubicTo(width * 0.70, height * 0.22, width * 0.30, height * 0.22, width * 0.20,
                    height * 0.36);
    handset.closeSubpath();
    painter.drawPath(handset);

    // The dial: a ring of finger holes on the body.
    const QPointF centre(width * 0.5, height * 0.70);
    const double radius = width * 0.2;
    painter.setBrush(colours::darkBlue);
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(ink);
    const double hole = radius * 0.16;
    for (int i = 0; i < 8; ++i) {
        const double angle = (150.0 + i * 32.0) * 3.14159265358979 / 180.0;
        painter.drawEllipse(centre + QPointF(std::cos(angle), std::sin(angle)) * radius * 0.64,
                            hole, hole);
    }
    painter.drawEllipse(centre, radius * 0.25, radius * 0.25);
}

// Arcs spreading out from a point, like a signal going down the line.
void drawSignal(QPainter& painter, QPointF origin, double size)
{
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        QColor colour(180, 200, 255);
        colour.setAlpha(230 - i * 50);
        painter.setPen(QPen(colour, std::max(1.5, size * 0.06), Qt::SolidLine, Qt::RoundCap));
        const double r = size * 0.28 * i;
        painter.drawArc(QRectF(origin.x() - r, origin.y() - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
    }
}

} // namespace

PictureStrip::PictureStrip(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();

    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0.0, QColor(24, 40, 128));
    sky.setColorAt(1.0, QColor(4, 8, 48));
    painter.fillRect(area, sky);

    // A faint line of dots down the strip: the telephone wire.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(120, 150, 230, 90));
    const double dot = std::max(1.5, area.width() * 0.02);
    for (double y = area.height() * 0.5; y < area.height(); y += dot * 5)
        painter.drawEllipse(QPointF(area.width() * 0.5, y), dot, dot);

    const double phoneWidth = area.width() * 0.6;
    const double top = area.height() * 0.22;
    drawSignal(painter, QPointF(area.width() * 0.5, top - phoneWidth * 0.05), phoneWidth * 0.6);

    painter.save();
    painter.translate((area.width() - phoneWidth) / 2, top);
    drawTelephone(painter, phoneWidth);
    painter.restore();

    // A thin light edge where the strip meets the window's grey.
    painter.setPen(QPen(QColor(255, 255, 255, 60), 1));
    painter.drawLine(QPointF(area.right(), area.top()), QPointF(area.right(), area.bottom()));
}

} // namespace dialtaly
