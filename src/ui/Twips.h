// Window geometry is designed in twips; 15 twips make one logical pixel (96 dpi).
#pragma once

#include <QRect>
#include <QSize>

namespace dialtaly {

constexpr int TwipsPerPixel = 15;

int twips(int value);
QRect twipsRect(int x, int y, int width, int height);
QSize twipsSize(int width, int height);
int pixelsToTwips(int pixels);

} // namespace dialtaly
