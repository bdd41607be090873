// SPDX-License-Identifier: GPL-3.0-or-later
// The real program under a real X11 session manager: a private Xvfb, and a session manager made
// here with libSM's manager side, which sends the program the messages a desktop's session
// manager sends at a checkpoint, at a logout that is then cancelled, and at a logout that ends
// the session. The call runs because the program follows the loopback link, which is up.
#include "RuntimeDir.h"
#include "TempDataDir.h"

#include "CaseName.h"
#include "log/AccessLog.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// After Qt's headers: libICE defines Bool, Status, True and False as macros.
#include <xcb/xcb.h>

#include <X11/SM/SMlib.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// The limit for each single wait, in milliseconds. The waits end as soon as their condition holds,
// so a large value costs time only where something has failed.
constexpr int WaitMs = 20000;

// A display of its own, on the first free number.
class PrivateDisplay {
public:
    // Leaves the name empty when Xvfb does not start or ends before it has told its number;
    // nothing is thrown, and the fixture's SetUp turns the empty name into a failure.
    PrivateDisplay()
    {
        m_server.setProgram(QStringLiteral("Xvfb"));
        // With -displayfd the server picks a free display number itself and writes it to the given
        // descriptor, here its standard output, once it accepts connections. Waiting for that line
        // therefore also waits until the display can be used.
        m_server.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                               QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                               QStringLiteral("-screen"), QStringLiteral("0"),
                               QStringLiteral("1024x768x24")});
        // The number is read from standard output alone, so the server's messages on standard
        // error must not be mixed into it.
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.start();
        if (!m_server.waitForStarted(WaitMs))
            return;
        // The number may come in pieces, so the output is gathered until the newline. For "99\n"
        // the name becomes ":99". A server that ends early stops the wait at once instead of using
        // up the whole limit.
        QByteArray number;
        (void)QTest::qWaitFor(
            [&] {
                number += m_server.readAllStandardOutput();
                return number.endsWith('\n') || m_server.state() != QProcess::Running;
            },
            WaitMs);
        if (!number.trimmed().isEmpty())
            m_name = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    ~PrivateDisplay()
    {
        // Asks the server to end, rather than killing it, so that it can remove its own lock file
        // and socket. Without a running server both calls do nothing.
        m_server.terminate();
        m_server.waitForFinished(WaitMs);
    }
    const QString& name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

// What the program's windows show on the display, and a user's close and Return key.
class Screen {
public:
    explicit Screen(const QString& display)
    {
        // xcb_connect returns a connection object even when it fails, which is why the error is
        // asked for separately and why the destructor disconnects in either case. After a failure
        // the root and the atoms stay at none.
        m_connection = xcb_connect(display.toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_protocols = atom("WM_PROTOCOLS");
        m_delete = atom("WM_DELETE_WINDOW");
        m_utf8 = atom("UTF8_STRING");
        m_netName = atom("_NET_WM_NAME");
    }
    ~Screen() { xcb_disconnect(m_connection); }
    bool ok() const { return !xcb_connection_has_error(m_connection); }

    // A window shown with a title that holds this.
    std::optional<xcb_window_t> shown(const QString& title)
    {
        auto* tree =
            xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, m_root), nullptr);
        if (!tree)
            return std::nullopt;
        std::optional<xcb_window_t> found;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            // A window can vanish between the tree's reply and this question. The reply is then
            // null, and the window counts as not shown.
            auto* attributes = xcb_get_window_attributes_reply(
                m_connection, xcb_get_window_attributes(m_connection, children[i]), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            free(attributes);
            // Windows that exist but are not mapped are passed over. The title needs only to
            // contain the text, so words around it in the title do no harm.
            if (viewable && name(children[i]).contains(title))
                found = children[i];
        }
        free(tree);
        return found;
    }
    // The window manager's close button.
    void close(xcb_window_t window)
    {
        // A window manager does not destroy the window: it sends WM_PROTOCOLS with
        // WM_DELETE_WINDOW as its first value, and the program decides what follows. That is what
        // lets the program ask its question first.
        xcb_client_message_event_t message = {};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = m_protocols;
        message.data.data32[0] = m_delete;
        message.data.data32[1] = XCB_CURRENT_TIME;
        // With an empty event mask the server delivers the event to the client that created the
        // window, whatever events that client has selected.
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(m_connection);
    }
    // Return, typed into the window, which gets the keyboard first.
    void pressReturn(xcb_window_t window)
    {
        // No window manager is there to hand out the keyboard focus, so it is set here before the
        // keys are sent. The server accepts this only for a viewable window, which is what shown()
        // returns.
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        const xcb_keycode_t code = keycode(0xff0d); // XK_Return
        // Press and release have the same layout in the protocol and differ only in the response
        // type, so one structure serves for both.
        for (const uint8_t type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
            xcb_key_press_event_t key = {};
            key.response_type = type;
            key.detail = code;
            key.root = m_root;
            key.event = window;
            key.child = XCB_NONE;
            key.same_screen = 1;
            xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&key));
        }
        xcb_flush(m_connection);
    }

private:
    xcb_atom_t atom(const char* name)
    {
        // The second argument, 0, has the server create an atom that does not exist yet. This
        // matters because the fixture builds the screen before it launches the program: both then
        // get the same number for the same name.
        auto* reply = xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<uint16_t>(strlen(name)), name), nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        free(reply);
        return result;
    }
    QString name(xcb_window_t window)
    {
        // Reads the title only if it is stored as UTF8_STRING. The length counts units of four
        // bytes, so 1024 allows 4096 bytes. A window without the property gives an empty string.
        auto* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_netName, m_utf8, 0, 1024),
            nullptr);
        QString result;
        if (reply)
            result = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                       xcb_get_property_value_length(reply));
        free(reply);
        return result;
    }
    // Finds the key that produces a keysym in the server's own keyboard map, since key events
    // carry keycodes. Returns 0, which is no valid keycode, if no key has it.
    xcb_keycode_t keycode(xcb_keysym_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto* reply = xcb_get_keyboard_mapping_reply(
            m_connection,
            xcb_get_keyboard_mapping(m_connection, setup->min_keycode, static_cast<uint8_t>(count)),
            nullptr);
        xcb_keycode_t result = 0;
        if (reply) {
            const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(reply);
            // The map is one flat list with a fixed number of keysyms for each keycode. With a
            // lowest keycode of 8 and 7 keysyms each, a match at index 196 gives 8 + 196 / 7 = 36.
            for (int i = 0; i < count * reply->keysyms_per_keycode && !result; ++i)
                if (keysyms[i] == keysym)
                    result = static_cast<xcb_keycode_t>(setup->min_keycode +
                                                        i / reply->keysyms_per_keycode);
        }
        free(reply);
        return result;
    }

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = XCB_NONE;
    xcb_atom_t m_protocols = XCB_ATOM_NONE;
    xcb_atom_t m_delete = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
    xcb_atom_t m_netName = XCB_ATOM_NONE;
};

// The manager's side of the session protocol, for one client at a time, on a local socket.
class SessionManager {
public:
    // Starts listening and ties each listening socket to Qt's event loop. On failure it returns
    // early and the address stays empty, which SetUp checks. Everything the manager receives is
    // handled in notifiers, so it makes progress only while the test runs the event loop, as
    // wait() does.
    SessionManager()
    {
        // The client's end closes its connection; the default handler would end this process.
        IceSetIOErrorHandler([](IceConn) {});
        char error[256] = {};
        // The host check given here is for the session protocol; the one set on each listener
        // below is for the ICE connection beneath it. Both accept, so the program needs no
        // authentication entry to connect.
        if (!SmsInitialize(
                "dialtaly-test", "1.0", &SessionManager::newClient, this,
                [](char*) -> Bool { return True; }, sizeof error, error))
            return;
        if (!IceListenForConnections(&m_listenCount, &m_listeners, sizeof error, error))
            return;
        for (int i = 0; i < m_listenCount; ++i) {
            IceSetHostBasedAuthProc(m_listeners[i], [](char*) -> Bool { return True; });
            char* id = IceGetListenConnectionString(m_listeners[i]);
            const QString address = QString::fromLatin1(id);
            free(id);
            // Only the first local address is handed to the program, for example
            // "local/box:/tmp/.ICE-unix/4242"; addresses of other transports are skipped, though
            // their listeners get a notifier too.
            if (address.startsWith(QStringLiteral("local/")) && m_address.isEmpty())
                m_address = address;
            auto notifier = std::make_unique<QSocketNotifier>(
                IceGetListenConnectionNumber(m_listeners[i]), QSocketNotifier::Read);
            IceListenObj listener = m_listeners[i];
            QObject::connect(notifier.get(), &QSocketNotifier::activated,
                             [this, listener] { accept(listener); });
            m_notifiers.push_back(std::move(notifier));
        }
    }
    ~SessionManager()
    {
        // The notifiers go before the listeners are freed, because they watch descriptors that the
        // listeners own.
        m_connections.clear();
        m_notifiers.clear();
        if (m_listeners)
            IceFreeListenObjs(m_listenCount, m_listeners);
    }
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    // What SESSION_MANAGER says.
    const QString& address() const { return m_address; }
    // True from the client's registration until its connection closes. The sending methods below
    // use m_client as it is, so a test must have seen this become true before it calls them.
    bool registered() const { return m_client != nullptr; }
    bool saveDone() const { return m_saveDone; }
    // The command the client last gave for restoring it at the next login.
    const QStringList& restartCommand() const { return m_restartCommand; }

    void saveYourself(int saveType, bool shutdown, int interactStyle, bool fast)
    {
        // Cleared before the message goes out, so that a later saveDone() speaks of this save and
        // not of the one before.
        m_saveDone = false;
        SmsSaveYourself(m_client, saveType, shutdown ? True : False, interactStyle,
                        fast ? True : False);
        flush();
    }
    void saveComplete()
    {
        SmsSaveComplete(m_client);
        flush();
    }
    void shutdownCancelled()
    {
        SmsShutdownCancelled(m_client);
        flush();
    }
    void die()
    {
        SmsDie(m_client);
        flush();
    }
    // Counted over the life of the manager, which is the whole process, and not reset between
    // tests.
    int interactRequests() const { return m_interactRequests; }

private:
    struct Connection {
        IceConn ice;
        std::unique_ptr<QSocketNotifier> notifier;
    };

    void flush()
    {
        // libICE keeps outgoing messages in a buffer. Without the flush the program might not see
        // the message while the test waits for its answer.
        if (m_client)
            IceFlush(SmsGetIceConnection(m_client));
    }

    // Takes a new connection and gives it a notifier of its own. Accepting is only the beginning:
    // the ICE handshake, the protocol setup and the registration all come later through
    // IceProcessMessages, one readable socket at a time.
    void accept(IceListenObj listener)
    {
        IceAcceptStatus status = IceAcceptSuccess;
        IceConn ice = IceAcceptConnection(listener, &status);
        if (!ice || status != IceAcceptSuccess)
            return;
        auto connection = std::make_unique<Connection>();
        connection->ice = ice;
        connection->notifier =
            std::make_unique<QSocketNotifier>(IceConnectionNumber(ice), QSocketNotifier::Read);
        // The notifier's function keeps this plain pointer. It stays valid when the vector grows,
        // because the vector holds pointers, and after a drop, because entries are removed only in
        // the manager's destructor.
        Connection* raw = connection.get();
        QObject::connect(raw->notifier.get(), &QSocketNotifier::activated, [this, raw] {
            const IceProcessMessagesStatus result = IceProcessMessages(raw->ice, nullptr, nullptr);
            if (result != IceProcessMessagesSuccess)
                drop(raw);
        });
        m_connections.push_back(std::move(connection));
    }
    void drop(Connection* connection)
    {
        // The notifier lives on until the event loop deletes it, so it is switched off first;
        // otherwise it could fire again for a closed connection.
        connection->notifier->setEnabled(false);
        // Without this, closing could first negotiate with the other end, which may already be
        // gone.
        IceSetShutdownNegotiation(connection->ice, False);
        IceCloseConnection(connection->ice);
        if (m_client && SmsGetIceConnection(m_client) == connection->ice)
            m_client = nullptr;
        // Deleted later: this runs from its own notifier.
        connection->notifier.release()->deleteLater();
    }

    // Called by libSM when a client has set up the session protocol, before it registers. Fills in
    // the functions for that client's messages; returning 1 accepts the client.
    static Status newClient(SmsConn, SmPointer data, unsigned long* mask, SmsCallbacks* callbacks,
                            char** /*failure*/)
    {
        auto* self = static_cast<SessionManager*>(data);
        *callbacks = {};
        callbacks->register_client.callback = [](SmsConn conn, SmPointer data, char*) -> Status {
            auto* self = static_cast<SessionManager*>(data);
            // Each client gets a fresh ID, even if it names an earlier one. Returning 1 tells
            // libSM that the registration is accepted. The ID is allocated by libSM and freed here
            // once it has been sent.
            char* id = SmsGenerateClientID(conn);
            SmsRegisterClientReply(conn, id);
            free(id);
            self->m_client = conn;
            return 1;
        };
        callbacks->register_client.manager_data = self;
        // Permission to ask the user is granted at once, so a program that wants to ask can do so
        // and is not left waiting; the count then shows the test that it did.
        callbacks->interact_request.callback = [](SmsConn conn, SmPointer data, int) {
            ++static_cast<SessionManager*>(data)->m_interactRequests;
            SmsInteract(conn);
        };
        callbacks->interact_request.manager_data = self;
        callbacks->interact_done.callback = [](SmsConn, SmPointer, Bool) {};
        callbacks->save_yourself_request.callback = [](SmsConn, SmPointer, int, Bool, int, Bool,
                                                       Bool) {};
        // The second phase is meant to begin when the other clients have finished the first. There
        // is one client here, so it can begin immediately.
        callbacks->save_yourself_phase2_request.callback = [](SmsConn conn, SmPointer) {
            SmsSaveYourselfPhase2(conn);
        };
        callbacks->save_yourself_done.callback = [](SmsConn, SmPointer data, Bool) {
            static_cast<SessionManager*>(data)->m_saveDone = true;
        };
        callbacks->save_yourself_done.manager_data = self;
        callbacks->close_connection.callback = [](SmsConn conn, SmPointer data, int count,
                                                  char** reasons) {
            SmFreeReasons(count, reasons);
            auto* self = static_cast<SessionManager*>(data);
            // The pointer is cleared before SmsCleanUp frees the connection object. drop() reads
            // m_client afterwards and must not find the freed one.
            if (self->m_client == conn)
                self->m_client = nullptr;
            SmsCleanUp(conn);
        };
        callbacks->close_connection.manager_data = self;
        callbacks->set_properties.callback = [](SmsConn, SmPointer data, int count,
                                                SmProp** props) {
            auto* self = static_cast<SessionManager*>(data);
            for (int i = 0; i < count; ++i) {
                // The restart command is a list property with one value for each argument, so the
                // values are taken over one by one: "dialtaly", "--data-dir", "/tmp/x" become
                // three entries. Clearing first makes a newer command replace the older one
                // instead of adding to it.
                if (std::strcmp(props[i]->name, SmRestartCommand) == 0) {
                    self->m_restartCommand.clear();
                    for (int v = 0; v < props[i]->num_vals; ++v)
                        self->m_restartCommand << QString::fromLocal8Bit(
                            static_cast<const char*>(props[i]->vals[v].value),
                            props[i]->vals[v].length);
                }
                // The callback owns the properties and their array. Each is freed whether or not
                // it was the one wanted, and the array itself last.
                SmFreeProperty(props[i]);
            }
            free(props);
        };
        callbacks->set_properties.manager_data = self;
        callbacks->delete_properties.callback = [](SmsConn, SmPointer, int count, char** names) {
            for (int i = 0; i < count; ++i)
                free(names[i]);
            free(names);
        };
        // The properties are not stored for reading back, so a client that asks gets an empty
        // list; it still gets an answer and does not hang.
        callbacks->get_properties.callback = [](SmsConn conn, SmPointer) {
            SmsReturnProperties(conn, 0, nullptr);
        };
        *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
                SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
                SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask |
                SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
        // libSM takes over only the callbacks whose bit is in the mask, so a callback added above
        // needs its bit there as well.
        return 1;
    }

    int m_listenCount = 0;
    IceListenObj* m_listeners = nullptr;
    QString m_address;
    std::vector<std::unique_ptr<QSocketNotifier>> m_notifiers;
    // Holds dropped connections too, with their notifier already released, until the manager is
    // destroyed.
    std::vector<std::unique_ptr<Connection>> m_connections;
    // Owned by libSM; null while no client is registered.
    SmsConn m_client = nullptr;
    bool m_saveDone = false;
    QStringList m_restartCommand;
    int m_interactRequests = 0;
};

// One per process: the manager's socket is named after the process.
SessionManager& sessionManager()
{
    static SessionManager manager;
    return manager;
}

// What the manager says after the save has been answered. Nothing stands for the plain end of a
// checkpoint, at which only SaveComplete is sent.
enum class Then { Nothing, ShutdownCancelled, Die };

// One row of the table at the end. The save type, shutdown, interact style and fast go unchanged
// into the SaveYourself message.
struct SessionCase {
    const char* name;
    int saveType;
    bool shutdown;
    int interactStyle;
    bool fast;
    bool asking; // the user has closed the window and "Record this call?" is open
    Then then;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class UnderASessionManager : public ::testing::TestWithParam<SessionCase> {
protected:
    // A failed assertion here skips the test's body, while TearDown still runs. The display's name
    // is checked first because the screen depends on it.
    void SetUp() override
    {
        ASSERT_FALSE(display.name().isEmpty()) << "Xvfb could not be started";
        ASSERT_TRUE(screen.ok());
        ASSERT_FALSE(sessionManager().address().isEmpty()) << "no session manager socket";
        ASSERT_TRUE(QFile::copy(QStringLiteral(DIALTALY_EXECUTABLE),
                                data.path(QStringLiteral("dialtaly"))));
        // The loopback link is up, so following it starts a call once the start is over.
        data.write(QStringLiteral("Connection.ini"), "Follow=1\r\nInterface=lo\r\n");
    }
    void TearDown() override
    {
        // A test that failed midway leaves the program running, perhaps with its question open. It
        // is killed because an ordinary request to end might wait for an answer.
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(WaitMs);
        }
    }

    void launch(const QStringList& arguments = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The session manager's messages reach the program through Qt's xcb platform, so this
        // replaces whatever platform the tests themselves run on.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        environment.insert(QStringLiteral("SESSION_MANAGER"), sessionManager().address());
        // The tests find windows by their English titles, so the language must not come from the
        // machine's settings.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(data.path(QStringLiteral("dialtaly")), arguments);
        ASSERT_TRUE(program.waitForStarted(WaitMs));
    }
    QStringList logs() const
    {
        return QDir(data.dir().path())
            .entryList({QStringLiteral("DialtalyLog.*")}, QDir::Files, QDir::Name);
    }
    // Runs the event loop while it waits. The manager lives in this process and answers through
    // that loop, so a plain sleep would leave the program without replies.
    bool wait(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, WaitMs); }

    // The order of the members matters: the screen is built from the display's name, and
    // destruction runs backwards, so the program's process object and the screen's connection go
    // before the server ends.
    PrivateDisplay display;
    Screen screen{display.name()};
    // The program's own runtime folder, so that it makes its socket there and tells nothing.
    RuntimeDir runtime;
    TempDataDir data;
    QProcess program;
};

// The session goes on: the running call is saved for safety and still answered for by the
// user, as a close of the window asks.
TEST_P(UnderASessionManager, OnlyTheSessionsEndEndsTheCall)
{
    launch();
    SessionManager& manager = sessionManager();
    // Both are needed: registration shows that the manager can send messages, and the autosave
    // file shows that a call is running and there is something to lose.
    ASSERT_TRUE(wait([&] { return manager.registered() && data.exists(AutosaveFileName); }))
        << "the program did not register, or no call started";
    const SessionCase& c = GetParam();
    std::optional<xcb_window_t> question;
    // The user closes the window: the call stops and the question comes, as on any day.
    const auto closeAndSeeTheQuestion = [&] {
        std::optional<xcb_window_t> main;
        ASSERT_TRUE(wait([&] {
            main = screen.shown(QStringLiteral("This is Dialtaly"));
            return main.has_value();
        }));
        screen.close(*main);
        // The end of the program also ends the wait, so a close without a question is reported at
        // once and not after the full limit.
        ASSERT_TRUE(wait([&] {
            question = screen.shown(QStringLiteral("Record this call?"));
            return question.has_value() || program.state() == QProcess::NotRunning;
        }));
        ASSERT_TRUE(question.has_value()) << "the program ended without asking";
    };
    if (c.asking) {
        ASSERT_NO_FATAL_FAILURE(closeAndSeeTheQuestion());
    }

    manager.saveYourself(c.saveType, c.shutdown, c.interactStyle, c.fast);
    ASSERT_TRUE(wait([&] { return manager.saveDone(); })) << "the save was not answered";
    // Holds even for the rows whose interact style would allow the program to ask.
    EXPECT_EQ(manager.interactRequests(), 0) << "nothing is asked at a save";
    EXPECT_EQ(program.state(), QProcess::Running);
    // A file that ends with a line break was written through to the end of its last line.
    EXPECT_TRUE(data.read(AutosaveFileName).endsWith("\r\n"));

    // In the rows where the question is already open, nobody answers it: the program must end by
    // itself with exit code 0, keep the autosave file and write no log.
    if (c.then == Then::Die) {
        manager.die();
        ASSERT_TRUE(program.waitForFinished(WaitMs)) << "the session's end waited for someone";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        const QByteArray kept = data.read(AutosaveFileName);
        EXPECT_TRUE(kept.endsWith("\r\n")) << "the call is kept for the next start";
        EXPECT_TRUE(logs().isEmpty()) << "nobody said to record it";
        return;
    }
    if (c.then == Then::ShutdownCancelled)
        manager.shutdownCancelled();
    else
        manager.saveComplete();

    // Where the question was not open before the save, the window is closed now. Either way the
    // question is set from here on, which the key press below relies on.
    if (!c.asking) {
        ASSERT_NO_FATAL_FAILURE(closeAndSeeTheQuestion());
    }
    screen.pressReturn(*question); // Yes
    ASSERT_TRUE(program.waitForFinished(WaitMs));
    EXPECT_EQ(program.exitCode(), 0);
    // The answer turns the call into a log, so the autosave file is gone and exactly one log
    // exists, the reverse of what the session's end leaves.
    EXPECT_FALSE(data.exists(AutosaveFileName));
    ASSERT_EQ(logs().size(), 1);
    EXPECT_TRUE(data.read(logs().front()).endsWith("\r\n"));
}

// A copy opened on a folder named on the command line is restored on the same folder.
TEST_F(UnderASessionManager, ARestoredSessionOpensOnTheFolderNamed)
{
    // A second folder, apart from the one that holds the program and its Connection.ini, so that
    // the path in the restart command can only come from the argument.
    TempDataDir other;
    launch({QStringLiteral("--data-dir"), other.dir().path()});
    SessionManager& manager = sessionManager();
    // The file appearing in the other folder shows that the program has taken the argument and is
    // using that folder.
    ASSERT_TRUE(wait([&] { return manager.registered() && other.exists("websites.txt"); }));
    manager.saveYourself(SmSaveLocal, false, SmInteractStyleNone, false);
    ASSERT_TRUE(wait([&] { return manager.saveDone(); }));
    // Read only after the save has been answered, since the program sends its restart command as
    // part of the save.
    const QStringList command = manager.restartCommand();
    EXPECT_TRUE(command.contains(QStringLiteral("-session"))) << command.join(u' ').toStdString();
    const qsizetype named = command.indexOf(QStringLiteral("--data-dir"));
    ASSERT_GE(named, 0) << command.join(u' ').toStdString();
    // The folder must be the very next argument. If the option came last, value() would return an
    // empty string and the comparison would fail without reading past the end.
    EXPECT_EQ(command.value(named + 1), other.dir().path());
}

// Four kinds of save, each with the question closed and open. The fast rows also forbid
// interaction and save only local state. The restart test takes no parameter and runs once,
// outside this table.
INSTANTIATE_TEST_SUITE_P(
    SessionManager, UnderASessionManager,
    ::testing::Values(
        SessionCase{"Checkpoint", SmSaveBoth, false, SmInteractStyleAny, false, false,
                    Then::Nothing},
        SessionCase{"CheckpointWhileAsked", SmSaveBoth, false, SmInteractStyleAny, false, true,
                    Then::Nothing},
        SessionCase{"LogoutCancelled", SmSaveBoth, true, SmInteractStyleAny, false, false,
                    Then::ShutdownCancelled},
        SessionCase{"LogoutCancelledWhileAsked", SmSaveBoth, true, SmInteractStyleAny, false, true,
                    Then::ShutdownCancelled},
        SessionCase{"Logout", SmSaveBoth, true, SmInteractStyleAny, false, false, Then::Die},
        SessionCase{"LogoutWhileAsked", SmSaveBoth, true, SmInteractStyleAny, false, true,
                    Then::Die},
        SessionCase{"FastLogout", SmSaveLocal, true, SmInteractStyleNone, true, false, Then::Die},
        SessionCase{"FastLogoutWhileAsked", SmSaveLocal, true, SmInteractStyleNone, true, true,
                    Then::Die}),
    test::caseNames);

} // namespace
