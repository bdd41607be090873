#include "BlockedTrayClicks.h"

#include <QApplication>

#include <xcb/xcb.h>

namespace dialtaly {

BlockedTrayClicks::BlockedTrayClicks(IconWindow iconWindow, Clicked clicked)
    : m_iconWindow(std::move(iconWindow)), m_clicked(std::move(clicked))
{
}

bool BlockedTrayClicks::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks an event another client sent.
    if ((event->response_type & 0x7f) != XCB_BUTTON_PRESS)
        return false;
    // Only while Qt blocks the icon: otherwise the click reaches it as usual.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->windowModality() != Qt::ApplicationModal)
        return false;
    const auto* press = static_cast<const xcb_button_press_event_t*>(message);
    const WId icon = m_iconWindow();
    if (!icon || press->event != icon)
        return false;
    switch (press->detail) {
    case XCB_BUTTON_INDEX_1:
        m_clicked(Button::Left);
        return true;
    case XCB_BUTTON_INDEX_3:
        m_clicked(Button::Right);
        return true;
    default:
        return false;
    }
}

WId BlockedTrayClicks::xembedIconWindow()
{
    // Qt's own widget for the icon, made only for an XEmbed tray.
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QSystemTrayIconSys") && widget->testAttribute(Qt::WA_WState_Created))
            return widget->winId();
    return 0;
}

} // namespace dialtaly
