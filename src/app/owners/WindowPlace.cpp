// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlace.h"

#include "common/DataDir.h"

#include <QList>

#include <algorithm>

namespace dialtaly {

namespace {

// A few short lines; anything longer is not this file.
constexpr qint64 PlaceFileLimit = 4096;
// Corners further out than this are no screen's.
constexpr int FarthestCoordinate = 1000000;
// How much of the title strip must show for the window to be found and dragged.
constexpr int TitleStripHeight = 20;
constexpr int VisibleTitleWidth = 64;

QByteArray viewName(WindowPlace::View view)
{
    switch (view) {
    case WindowPlace::View::ThisCall:
        return QByteArrayLiteral("ThisCall");
    case WindowPlace::View::Log:
        return QByteArrayLiteral("Log");
    // Leaves the switch for the return at the end, so the function has a value on every path. With
    // no default label, a compiler can still warn when a new view lacks its case.
    case WindowPlace::View::ThisMonth:
        break;
    }
    return QByteArrayLiteral("ThisMonth");
}

std::optional<int> coordinate(const QByteArray& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // toInt gives 0 for text that is no number, and 0 is also a good coordinate, so ok has to be
    // asked. Negative values are allowed because a screen can lie left of or above the primary
    // one.
    if (!ok || value < -FarthestCoordinate || value > FarthestCoordinate)
        return std::nullopt;
    return value;
}

} // namespace

QByteArray windowPlaceText(const WindowPlace& place)
{
    return "Left=" + QByteArray::number(place.topLeft.x()) +
           "\r\nTop=" + QByteArray::number(place.topLeft.y()) + "\r\nView=" + viewName(place.view) +
           "\r\n";
}

std::optional<WindowPlace> parseWindowPlace(const QByteArray& contents)
{
    std::optional<int> left;
    std::optional<int> top;
    WindowPlace place;
    for (QByteArray line : contents.split('\n')) {
        // Splitting at the line feed leaves the carriage return at the end of the line; trimming
        // takes it off.
        line = line.trimmed();
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        // The last of several equal keys counts, even a bad one: "Left=10" followed by "Left=x"
        // leaves no left edge, and the whole place is refused. An unknown view changes nothing.
        if (key == "Left")
            left = coordinate(value);
        else if (key == "Top")
            top = coordinate(value);
        else if (key == "View" && value == "ThisCall")
            place.view = WindowPlace::View::ThisCall;
        else if (key == "View" && value == "Log")
            place.view = WindowPlace::View::Log;
    }
    if (!left || !top)
        return std::nullopt;
    place.topLeft = QPoint(*left, *top);
    return place;
}

std::optional<WindowPlace> readWindowPlace(const DataDir& dir)
{
    if (!dir.exists(WindowPlaceFileName))
        return std::nullopt;
    QByteArray contents;
    if (!readWholeFile(dir.filePath(WindowPlaceFileName), &contents, PlaceFileLimit).ok())
        return std::nullopt;
    return parseWindowPlace(contents);
}

IoResult writeWindowPlace(const DataDir& dir, const WindowPlace& place)
{
    return writeFileWhole(dir.filePath(WindowPlaceFileName), windowPlaceText(place));
}

bool placeIsOnScreen(const QRect& frame, const QList<QRect>& screens)
{
    const QRect title(frame.topLeft(), QSize(frame.width(), TitleStripHeight));
    // A window narrower than 64 pixels could never show that much, so its whole width is asked for
    // instead.
    const int needed = qMin(VisibleTitleWidth, frame.width());
    for (const QRect& screen : screens) {
        // Each screen is judged alone: a strip 80 pixels wide with 40 on each of two screens fails
        // on both, as 64 are needed on one.
        const QRect shown = title & screen;
        if (shown.width() >= needed && shown.height() >= TitleStripHeight / 2)
            return true;
    }
    return false;
}

QPoint placeBeside(const QRect& main, const QSize& size, const QRect& screen)
{
    const int firstLeft = screen.left();
    // QRect's right is the last pixel inside, hence the + 1. On a screen from 0 to 1919, a width
    // of 300 gives 1620, and the window covers 1620 to 1919.
    const int lastLeft = screen.right() + 1 - size.width(); // flush with the screen's right
    const int right = main.right() + 1;
    const int left = main.left() - size.width();
    const auto fits = [&](int x) { return x >= firstLeft && x <= lastLeft; };
    // Stays when the window is wider than the screen, as no test below holds then. Where neither
    // side fits, the roomier one is clamped: on a screen from 0 to 999 with the main window from
    // 100 to 899 and a width of 300, both sides have 100, the tie goes right, and 900 is brought
    // back to 700.
    int x = firstLeft;
    if (fits(right))
        x = right;
    else if (fits(left))
        x = left;
    else if (lastLeft >= firstLeft)
        x = std::clamp(screen.right() - main.right() >= main.left() - screen.left() ? right : left,
                       firstLeft, lastLeft);
    const int lastTop = screen.bottom() + 1 - size.height();
    // std::clamp needs its lower bound not to exceed its upper one, so a window taller than the
    // screen is dealt with before it is called.
    const int y =
        lastTop < screen.top() ? screen.top() : std::clamp(main.top(), screen.top(), lastTop);
    return QPoint(x, y);
}

} // namespace dialtaly
