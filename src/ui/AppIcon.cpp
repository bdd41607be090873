// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <map>

namespace dialtaly {

namespace {

QPointF onCircle(const QPointF& centre, double radius, double degreesFromTop)
{
    const double angle = qDegreesToRadians(degreesFromTop);
    return {centre.x() + radius * std::sin(angle), centre.y() - radius * std::cos(angle)};
}

void drawStopwatch(QPainter& painter, double size)
{
    const QColor metal(150, 155, 165);
    const QColor darkMetal(70, 75, 85);
    const QPointF centre(size * 0.5, size * 0.56);
    const double radius = size * 0.40;
    const double line = std::max(1.0, size / 32.0);

    // Crown and its stem on top, a side button at the upper right.
    painter.setPen(QPen(darkMetal, line));
    painter.setBrush(metal);
    const double stemWidth = size * 0.12;
    painter.drawRect(QRectF(centre.x() - stemWidth / 2, size * 0.07, stemWidth, size * 0.10));
    painter.drawRoundedRect(QRectF(centre.x() - size * 0.14, size * 0.02, size * 0.28, size * 0.08),
                            line, line);
    painter.save();
    painter.translate(onCircle(centre, radius + size * 0.04, 45));
    painter.rotate(45);
    painter.drawRect(QRectF(-size * 0.05, -size * 0.05, size * 0.10, size * 0.09));
    painter.restore();

    // Case and face.
    QRadialGradient rim(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.6);
    rim.setColorAt(0, QColor(225, 228, 235));
    rim.setColorAt(1, darkMetal);
    painter.setBrush(rim);
    painter.drawEllipse(centre, radius, radius);
    const double faceRadius = radius * 0.82;
    painter.setPen(QPen(darkMetal, line * 0.6));
    painter.setBrush(QColor(255, 255, 250));
    painter.drawEllipse(centre, faceRadius, faceRadius);

    // Marks: every five seconds, heavier at the quarters (left out when too small to see).
    if (size >= 24) {
        for (int mark = 0; mark < 12; ++mark) {
            const bool quarter = mark % 3 == 0;
            painter.setPen(
                QPen(Qt::black, quarter ? line * 1.2 : line * 0.6, Qt::SolidLine, Qt::FlatCap));
            const double inner = faceRadius * (quarter ? 0.74 : 0.84);
            painter.drawLine(onCircle(centre, inner, mark * 30.0),
                             onCircle(centre, faceRadius * 0.94, mark * 30.0));
        }
    }

    // A minute hand at ten past and the red sweep hand at forty seconds.
    painter.setPen(QPen(Qt::black, line * 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, onCircle(centre, faceRadius * 0.55, 60));
    painter.setPen(QPen(QColor(200, 0, 0), std::max(1.0, line * 0.8), Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(onCircle(centre, faceRadius * 0.18, 60),
                     onCircle(centre, faceRadius * 0.85, 240));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 0, 0));
    painter.drawEllipse(centre, line * 1.3, line * 1.3);
}

// Draws the stopwatch at the sizes asked for, when they are asked for: drawing every size up
// front took most of the main window's start-up, and a window system asks for a few sizes
// at most (an offscreen one for none).
class StopwatchIconEngine final : public QIconEngine {
public:
    explicit StopwatchIconEngine(bool running) : m_running(running) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const int side = std::min(rect.width(), rect.height());
        if (side <= 0)
            return;
        painter->drawPixmap(rect.x() + (rect.width() - side) / 2,
                            rect.y() + (rect.height() - side) / 2,
                            pixmap(QSize(side, side), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        if (side <= 0)
            return QPixmap();
        QPixmap& drawn = m_drawn[side];
        if (drawn.isNull())
            drawn = appPicture(side, m_running);
        return drawn;
    }

    QIconEngine* clone() const override { return new StopwatchIconEngine(*this); }

private:
    bool m_running;
    std::map<int, QPixmap> m_drawn;
};

} // namespace

QPixmap appPicture(int size, bool running)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawStopwatch(painter, size);
    if (running) {
        // A green light at the lower right, large enough to see at tray sizes.
        const double radius = size * 0.22;
        painter.setPen(QPen(QColor(0, 90, 0), std::max(1.0, size / 24.0)));
        painter.setBrush(QColor(0, 200, 0));
        painter.drawEllipse(QPointF(size - radius - 1, size - radius - 1), radius, radius);
    }
    return picture;
}

QIcon appIcon(bool running)
{
    return QIcon(new StopwatchIconEngine(running));
}

} // namespace dialtaly
