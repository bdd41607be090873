// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon in a tray of the StatusNotifierItem kind, on a D-Bus session bus and an X
// display of the test's own: the tray's watcher is made here, the icon registers with it, and
// the tray activates the icon over the bus while a question is open, which brings the question
// forward; Qt blocks nothing that comes over the bus.
#include "MainHarness.h"
#include "TestEnvironment.h"

#include "app/desktop/CallTray.h"
#include "app/desktop/DesktopIntegration.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDialog>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

constexpr int WaitMs = 20000;

// Set by main() once the display and the bus run; empty where either could not be started.
QString& busAddress()
{
    static QString address;
    return address;
}

// The tray's side of the bus: a watcher with a host, which keeps the items that register.
class Watcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_item.isEmpty() ? QStringList() : QStringList{m_item};
    }
    // Where the item that registered answers: its bus name, or its connection's own name
    // where it gave only its object's path.
    QString item() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_item;
    }

public slots:
    void RegisterStatusNotifierItem(const QString& service, const QDBusMessage& message)
    {
        const QMutexLocker lock(&m_mutex);
        m_item = service.startsWith(u'/') ? message.service() : service;
    }
    void RegisterStatusNotifierHost(const QString&) {}

private:
    mutable QMutex m_mutex;
    QString m_item;
};

// The tray as another program would be: its watcher answers on a thread of its own, since
// the icon's calls to it wait for the answers.
struct TrayProgram {
    TrayProgram() : bus(QDBusConnection::connectToBus(busAddress(), QStringLiteral("tray")))
    {
        registered = bus.isConnected() &&
                     bus.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")) &&
                     bus.registerObject(QStringLiteral("/StatusNotifierWatcher"), watcher,
                                        QDBusConnection::ExportAllContents);
        watcher->moveToThread(&thread);
        thread.start();
    }
    ~TrayProgram()
    {
        // Gone on its own thread while the bus is still there, which follows its end.
        QMetaObject::invokeMethod(
            watcher, [this] { delete watcher; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
        QDBusConnection::disconnectFromBus(QStringLiteral("tray"));
    }

    QDBusConnection bus;
    Watcher* watcher = new Watcher;
    QThread thread;
    bool registered = false;
};

// Made by main() for the whole run, as a desktop's tray outlives the programs in it.
TrayProgram* trayProgram = nullptr;

class StatusNotifierTray : public ::testing::Test, public LondonTime, public MainHarness {
protected:
    void SetUp() override
    {
        if (busAddress().isEmpty())
            GTEST_SKIP() << "Xvfb or dbus-daemon could not be started";
        ASSERT_NE(trayProgram, nullptr);
        ASSERT_TRUE(trayProgram->registered);
        trayBus = &trayProgram->bus;
        tray = trayProgram->watcher;
        start().show();
        window->desktop().useTray();
        ASSERT_NE(window->desktop().tray(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !tray->item().isEmpty(); }, WaitMs))
            << "the icon never registered";
    }

    QDBusConnection* trayBus = nullptr;
    Watcher* tray = nullptr;
};

TEST_F(StatusNotifierTray, UnderAQuestionActivatingTheIconBringsItForward)
{
    CallTray* icon = window->desktop().tray();
    int toggles = 0;
    QObject::connect(icon, &CallTray::toggleRequested, [&] { ++toggles; });
    QDialog question(window.get());
    question.setModal(true);
    bool brought = false;
    QTimer::singleShot(0, &question, [&] {
        QDBusMessage activate = QDBusMessage::createMethodCall(
            tray->item(), QStringLiteral("/StatusNotifierItem"),
            QStringLiteral("org.kde.StatusNotifierItem"), QStringLiteral("Activate"));
        activate << 10 << 10;
        trayBus->send(activate);
        brought = QTest::qWaitFor([&] { return toggles == 1; }, WaitMs);
        question.reject();
    });
    question.exec();
    EXPECT_TRUE(brought) << "the activation was lost";
    EXPECT_TRUE(window->isVisible()) << "it brought the question forward, hid nothing";
}

} // namespace

int main(int argc, char** argv)
{
    pinTestEnvironment();
    bool listing = false;
    for (int n = 1; n < argc; ++n)
        listing = listing || std::strcmp(argv[n], "--gtest_list_tests") == 0;
    // A display and a session bus of the test's own, so that Qt takes the tray over D-Bus.
    QProcess server;
    QProcess daemon;
    const QTemporaryDir folder;
    QString display;
    const QString dbusDaemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (!listing && !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
        !dbusDaemon.isEmpty()) {
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1024x768x24")});
        QByteArray number;
        while (!number.endsWith('\n') && server.waitForReadyRead(WaitMs))
            number += server.readAllStandardOutput();
        if (!number.trimmed().isEmpty())
            display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

        QFile config(folder.filePath(QStringLiteral("bus.conf")));
        if (config.open(QIODevice::WriteOnly)) {
            config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus "
                         "Configuration 1.0//EN\" "
                         "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                         "<busconfig><type>session</type><listen>unix:dir=" +
                         QFile::encodeName(folder.path()) +
                         "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                         "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                         "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
            config.close();
            daemon.start(dbusDaemon,
                         {QStringLiteral("--config-file=") + config.fileName(),
                          QStringLiteral("--nofork"), QStringLiteral("--print-address")});
            QByteArray address;
            while (!address.endsWith('\n') && daemon.waitForReadyRead(WaitMs))
                address += daemon.readAllStandardOutput();
            if (!display.isEmpty())
                busAddress() = QString::fromUtf8(address.trimmed());
        }
    }
    const QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    if (!busAddress().isEmpty()) {
        qputenv("DISPLAY", display.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DBUS_SESSION_BUS_ADDRESS", busAddress().toUtf8());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    int result = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        std::unique_ptr<TrayProgram> program;
        if (!busAddress().isEmpty())
            program = std::make_unique<TrayProgram>();
        trayProgram = program.get();
        result = RUN_ALL_TESTS();
        trayProgram = nullptr;
    }
    daemon.kill();
    daemon.waitForFinished(WaitMs);
    server.terminate();
    server.waitForFinished(WaitMs);
    return result;
}

#include "StatusNotifierTrayTest.moc"
