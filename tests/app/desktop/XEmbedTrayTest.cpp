// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon in a real XEmbed tray, on an X display of the test's own: the tray's host is
// made here (it owns the tray's selection, takes the icon's request to dock and shows the
// icon in a window of its own), and the server's pointer clicks on the icon while a question
// is open: the clicks bring the question forward or open the menu, which Qt alone would drop.
#include "MainHarness.h"
#include "TestEnvironment.h"

#include "app/desktop/BlockedTrayClicks.h"
#include "app/desktop/CallTray.h"
#include "app/desktop/DesktopIntegration.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

constexpr int WaitMs = 20000;

// The display's name, set by main() once its Xvfb runs; empty where none could be started.
QString& displayName()
{
    static QString name;
    return name;
}

// An XEmbed tray's host that was there before the program: it owns the tray's selection, and
// shows the window the icon asks to dock in a window of its own.
class TrayHost {
public:
    TrayHost()
    {
        m_connection = xcb_connect(displayName().toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        m_window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t selection = atom("_NET_SYSTEM_TRAY_S0");
        m_opcode = atom("_NET_SYSTEM_TRAY_OPCODE");
        xcb_set_selection_owner(m_connection, m_window, selection, XCB_CURRENT_TIME);

        xcb_flush(m_connection);
    }
    ~TrayHost() { xcb_disconnect(m_connection); }
    bool ok() const { return !xcb_connection_has_error(m_connection); }

    // The icon's window once it has asked to dock, and been put in the tray; 0 until then.
    xcb_window_t icon()
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                // SYSTEM_TRAY_REQUEST_DOCK is opcode 0; the icon's window comes third.
                if (message->type == m_opcode && message->data.data32[1] == 0)
                    dock(message->data.data32[2]);
            }
            free(event);
        }
        return m_icon;
    }

    // A click of a mouse button on the icon, by the server's own pointer, as a user's.
    void click(int button)
    {
        const int16_t x = TrayX + IconSize / 2;
        const int16_t y = TrayY + IconSize / 2;
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(m_connection, m_tray, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_test_fake_input(m_connection, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, x, y, 0);
        const auto detail = static_cast<uint8_t>(button);
        xcb_test_fake_input(m_connection, XCB_BUTTON_PRESS, detail, XCB_CURRENT_TIME, m_root, 0, 0,
                            0);
        xcb_test_fake_input(m_connection, XCB_BUTTON_RELEASE, detail, XCB_CURRENT_TIME, m_root, 0,
                            0, 0);
        xcb_flush(m_connection);
    }

private:
    // The tray: a window in the screen's corner, away from the program's windows, that the
    // icon is put into and shown in.
    static constexpr int16_t TrayX = 980;
    static constexpr int16_t TrayY = 720;
    static constexpr uint16_t IconSize = 32;

    void dock(xcb_window_t icon)
    {
        // An icon that asks again, in a window made anew, takes the old one's place.
        if (!m_tray) {
            m_tray = xcb_generate_id(m_connection);
            xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_tray, m_root, TrayX, TrayY,
                              IconSize, IconSize, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                              XCB_COPY_FROM_PARENT, 0, nullptr);
            xcb_map_window(m_connection, m_tray);
        }
        if (m_icon)
            xcb_unmap_window(m_connection, m_icon);
        xcb_reparent_window(m_connection, icon, m_tray, 0, 0);
        const uint32_t size[] = {IconSize, IconSize};
        xcb_configure_window(m_connection, icon, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                             size);
        xcb_map_window(m_connection, icon);
        xcb_flush(m_connection);
        m_icon = icon;
    }

    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return found;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_window_t m_window = 0;
    xcb_window_t m_tray = 0;
    xcb_atom_t m_opcode = 0;
    xcb_window_t m_icon = 0;
};

class XEmbedTray : public ::testing::Test, public LondonTime, public MainHarness {
protected:
    void SetUp() override
    {
        if (displayName().isEmpty())
            GTEST_SKIP() << "Xvfb could not be started";
        // One host for the whole run, as a desktop's tray outlives the programs in it.
        static TrayHost desktopTray;
        host = &desktopTray;
        ASSERT_TRUE(host->ok());
        ASSERT_TRUE(
            QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, WaitMs));
        start().show();
        window->desktop().useTray();
        tray = window->desktop().tray();
        ASSERT_NE(tray, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return host->icon() != 0 &&
                       WId(host->icon()) == BlockedTrayClicks::xembedIconWindow();
            },
            WaitMs))
            << "the icon never docked";
    }

    TrayHost* host = nullptr;
    CallTray* tray = nullptr;
};

TEST_F(XEmbedTray, TheIconsWindowIsTheOneThatDocked)
{
    EXPECT_EQ(BlockedTrayClicks::xembedIconWindow(), WId(host->icon()));
}

TEST_F(XEmbedTray, UnderAQuestionAClickBringsItForwardAndTheMenuOpens)
{
    QSignalSpy toggles(tray, &CallTray::toggleRequested);
    QDialog question(window.get());
    question.setModal(true);
    bool brought = false;
    bool menuOpened = false;
    QTimer::singleShot(0, &question, [&] {
        host->click(1);
        brought = QTest::qWaitFor([&] { return toggles.count() == 1; }, WaitMs);
        host->click(3);
        menuOpened = QTest::qWaitFor([&] { return tray->menu()->isVisible(); }, WaitMs);
        tray->menu()->hide();
        question.reject();
    });
    question.exec();
    EXPECT_TRUE(brought) << "the left click was lost";
    EXPECT_TRUE(menuOpened) << "the right click was lost";
    EXPECT_TRUE(window->isVisible()) << "the click brought the question forward, hid nothing";
}

} // namespace

int main(int argc, char** argv)
{
    pinTestEnvironment();
    // A display of the test's own, on the first free number; no session bus, so that Qt
    // takes the XEmbed tray rather than one over D-Bus.
    QProcess server;
    bool listing = false;
    for (int n = 1; n < argc; ++n)
        listing = listing || std::strcmp(argv[n], "--gtest_list_tests") == 0;
    if (!listing && !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1024x768x24")});
        QByteArray number;
        while (!number.endsWith('\n') && server.waitForReadyRead(WaitMs))
            number += server.readAllStandardOutput();
        if (!number.trimmed().isEmpty())
            displayName() = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    const QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    // A bus that is not there, rather than none, which would have one started for the display.
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            "unix:path=" + QFile::encodeName(dataHome.filePath(QStringLiteral("no-bus"))));
    if (!displayName().isEmpty()) {
        qputenv("DISPLAY", displayName().toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    server.terminate();
    server.waitForFinished(WaitMs);
    return result;
}
