// SPDX-License-Identifier: GPL-3.0-or-later
// Clicks on an XEmbed tray's icon while a modal window is open. Such an icon is a window of
// the program's own, which Qt blocks like every other window while a question or an editor
// is open: the clicks would be lost, and with them the way back to that window. They are
// taken here from the X events, before Qt drops them, and handed to the tray. A tray of the
// StatusNotifierItem kind speaks over D-Bus and is never blocked.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

namespace dialtaly {

class BlockedTrayClicks : public QAbstractNativeEventFilter {
public:
    enum class Button { Left, Right };
    using IconWindow = std::function<WId()>;
    using Clicked = std::function<void(Button)>;

    // iconWindow: the icon's X window, or 0 where there is none; clicked: what a click that
    // Qt would have dropped does.
    BlockedTrayClicks(IconWindow iconWindow, Clicked clicked);

    // Where the icon is: tests, which have no XEmbed tray, put a window of their own here.
    void setIconWindow(IconWindow iconWindow) { m_iconWindow = std::move(iconWindow); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // The X Input extension's opcode on the display, whose button events stand for the core
    // ones where it is there; tests give one of their own.
    void setXInputOpcode(int opcode) { m_xinputOpcode = opcode; }

    // The X window of the XEmbed icon Qt made, or 0 (no tray, or one over D-Bus).
    static WId xembedIconWindow();
    // The X Input extension's opcode on Qt's display, or 0 (none, or not on X).
    static int xinputOpcode();

private:
    IconWindow m_iconWindow;
    Clicked m_clicked;
    int m_xinputOpcode = 0;
    std::optional<std::pair<uint32_t, uint32_t>> m_lastPress; // time and button
};

} // namespace dialtaly
