// SPDX-License-Identifier: GPL-3.0-or-later
#include "Twips.h"

#include "common/NumberText.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>

#include <algorithm>

namespace dialtaly {

namespace {

// Letters, digits and the marks of the program's labels and figures.
const QString& sampleText()
{
    static const QString text =
        QStringLiteral("Start time: 00:00:00 Tel cost: \u00A31,234.56 ABCDEFGHIJKLMNOPQRSTUVWXYZ "
                       "abcdefghijklmnopqrstuvwxyz 0123456789 (.,:;%)");
    return text;
}

struct Measure {
    double height = 0;
    double width = 0;
};

Measure measure(const QFont& font)
{
    const QFontMetricsF metrics(font);
    return {metrics.height(), metrics.horizontalAdvance(sampleText())};
}

double scaleNow()
{
    // The layout asks for a scale many times while a window is made: it is worked out again
    // only when the application's font has changed.
    static QFont measured;
    static double scale = 0;
    const QFont font = QGuiApplication::font();
    if (scale == 0 || !(font == measured)) {
        measured = font;
        scale = fontScale(font);
    }
    return scale;
}

} // namespace

QFont designFont()
{
    return QFont(QStringLiteral("Arial"), 8);
}

QFont programFont(const QFont& desktop)
{
    const QFont fallback(QStringLiteral("Sans Serif"), 9);
    if (desktop.family() == fallback.family() && desktop.pointSizeF() == fallback.pointSizeF())
        return designFont();
    return desktop;
}

double fontScale(const QFont& font)
{
    static const Measure design = measure(designFont());
    const Measure now = measure(font);
    if (!(design.height > 0) || !(design.width > 0))
        return 1;
    return std::max({1.0, now.height / design.height, now.width / design.width});
}

double headingPoints(double designPoints)
{
    QFont font = QGuiApplication::font();
    const double body = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    double points = designPoints * std::max(1.0, body / designFont().pointSizeF());
    // A line no taller than the design's grown with the twips: whole pixels round up, and a
    // heading has no room to spare.
    QFont design = designFont();
    design.setPointSizeF(designPoints);
    const double room = QFontMetricsF(design).height() * scaleNow();
    const auto height = [&font](double size) {
        font.setPointSizeF(size);
        return QFontMetricsF(font).height();
    };
    while (points - 0.25 >= designPoints && height(points) > room)
        points -= 0.25;
    return points;
}

double otherFacePoints(double designPoints)
{
    return designPoints * scaleNow();
}

int twips(int value)
{
    return static_cast<int>(roundHalfEven(static_cast<double>(value) * scaleNow() / TwipsPerPixel));
}

QRect twipsRect(int x, int y, int width, int height)
{
    return QRect(twips(x), twips(y), twips(width), twips(height));
}

QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}

} // namespace dialtaly
