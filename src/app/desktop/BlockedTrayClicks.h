// Clicks on an XEmbed tray's icon while a modal window is open. Such an icon is a window of
// the program's own, which Qt blocks like every other window while a question or an editor
// is open: the clicks would be lost, and with them the way back to that window. They are
// taken here from the X events, before Qt drops them, and handed to the tray. A tray of the
// StatusNotifierItem kind speaks over D-Bus and is never blocked.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QWidget>

#include <functional>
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

    // The X window of the XEmbed icon Qt made, or 0 (no tray, or one over D-Bus).
    static WId xembedIconWindow();

private:
    IconWindow m_iconWindow;
    Clicked m_clicked;
};

} // namespace dialtaly
