#include "Twips.h"

#include "common/NumberText.h"

namespace dialtaly {

int twips(int value)
{
    return static_cast<int>(roundHalfEven(static_cast<double>(value) / TwipsPerPixel));
}

QRect twipsRect(int x, int y, int width, int height)
{
    return QRect(twips(x), twips(y), twips(width), twips(height));
}

QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}

int pixelsToTwips(int pixels)
{
    return pixels * TwipsPerPixel;
}

} // namespace dialtaly
