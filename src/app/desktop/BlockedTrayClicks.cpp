// SPDX-License-Identifier: GPL-3.0-or-later
#include "BlockedTrayClicks.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

#include <xcb/xcb.h>

namespace dialtaly {

BlockedTrayClicks::BlockedTrayClicks(IconWindow iconWindow, Clicked clicked)
    : m_iconWindow(std::move(iconWindow)), m_clicked(std::move(clicked)),
      m_xinputOpcode(xinputOpcode())
{
}

namespace {

// A pointer's button pressed, as the X Input extension (version 2) sends it: Qt takes the
// pointer from it where the server has it, and the core event is then not sent at all.
struct XInputButtonPress {
    uint8_t responseType; // XCB_GE_GENERIC
    uint8_t extension;    // the extension's major opcode
    uint16_t sequence;
    uint32_t length;
    uint16_t eventType; // 4: a button pressed
    uint16_t device;
    uint32_t time;
    uint32_t button;
    uint32_t root;
    uint32_t window;
};
constexpr uint16_t XInputButtonPressType = 4;

} // namespace

bool BlockedTrayClicks::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The high bit marks an event another client sent.
    const uint8_t type = event->response_type & 0x7f;
    uint32_t button = 0;
    uint32_t window = 0;
    uint32_t time = 0;
    if (type == XCB_BUTTON_PRESS) {
        const auto* press = static_cast<const xcb_button_press_event_t*>(message);
        button = press->detail;
        window = press->event;
        time = press->time;
    } else if (type == XCB_GE_GENERIC && m_xinputOpcode > 0) {
        const auto* press = static_cast<const XInputButtonPress*>(message);
        if (press->extension != m_xinputOpcode || press->eventType != XInputButtonPressType)
            return false;
        button = press->button;
        window = press->window;
        time = press->time;
    } else {
        return false;
    }
    // Only while Qt blocks the icon: otherwise the click reaches it as usual.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal->windowModality() != Qt::ApplicationModal)
        return false;
    const WId icon = m_iconWindow();
    if (!icon || window != icon)
        return false;
    // One press comes as the pointer's and again as the device's under it, at one time.
    const bool again = m_lastPress && m_lastPress->first == time && m_lastPress->second == button;
    m_lastPress = std::pair(time, button);
    if (again)
        return true;
    switch (button) {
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

int BlockedTrayClicks::xinputOpcode()
{
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return 0;
    static const char Name[] = "XInputExtension";
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
        x11->connection(), xcb_query_extension(x11->connection(), sizeof Name - 1, Name), nullptr);
    const int opcode = reply && reply->present ? reply->major_opcode : 0;
    free(reply);
    return opcode;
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
