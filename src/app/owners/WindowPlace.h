// SPDX-License-Identifier: GPL-3.0-or-later
// Where the main window was left and in which view, kept in "Window.ini" so the window
// comes back there: "Left=", "Top=" (the frame's top-left corner, in pixels) and "View="
// ("ThisMonth", "ThisCall" or "Log"), CR LF line ends. "Dialtaly.ini" keeps its two lines.
#pragma once

#include "common/SafeFile.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace dialtaly {

class DataDir;

inline const QString WindowPlaceFileName = QStringLiteral("Window.ini");

struct WindowPlace {
    enum class View { ThisMonth, ThisCall, Log };
    QPoint topLeft;
    View view = View::ThisMonth;
    bool operator==(const WindowPlace& other) const
    {
        return topLeft == other.topLeft && view == other.view;
    }
};

QByteArray windowPlaceText(const WindowPlace& place);

// Both corner fields are needed; the view defaults to ThisMonth. Anything unreadable gives
// nothing, and the window is centred as on a first start.
std::optional<WindowPlace> parseWindowPlace(const QByteArray& contents);

// Nothing when the file is missing or cannot be used: a lost place is no loss worth a word.
std::optional<WindowPlace> readWindowPlace(const DataDir& dir);
IoResult writeWindowPlace(const DataDir& dir, const WindowPlace& place);

// Whether a window whose frame would be frame can be seen and dragged: enough of its title
// strip lies on one of the screens (their available areas).
bool placeIsOnScreen(const QRect& frame, const QList<QRect>& screens);

// Where the frame of a window of the given size goes beside the main window's frame, on
// the screen's available area: right of it where it fits there, else left of it, else on
// the side with more room as near as the screen allows, over part of the main window. Its
// top is level with the main window's, moved up or down as little as keeps it on the
// screen; a window larger than the screen starts at the screen's corner.
QPoint placeBeside(const QRect& main, const QSize& size, const QRect& screen);

} // namespace dialtaly
