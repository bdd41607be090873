// Budget alerts reach the desktop's notification service, tray or no tray, with the
// program's name, icon and an urgency; the tray's balloon only stands in where no service
// answers. And the tray icon comes when a tray appears after the program has started.
#include "app/DesktopNotifier.h"
#include "app/CallTray.h"
#include "app/TrayWatch.h"

#include "PrivateBus.h"

#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace dialtaly;
using dialtaly::test::PrivateBus;

namespace {

// Runs DesktopNotifier and TrayWatch against a private bus, so the user's own desktop is not
// involved. Both fixtures start that bus in SetUp and skip their tests, with the reason, where it
// cannot start. The notifier tests mostly go through send(), which turns the delivered signal into
// a route, while FakeNotifications keeps the arguments it was called with. The TrayWatch tests
// hand in a tray check and a bus maker that count their calls, which shows what was asked and
// when.
constexpr int Bound = 20 * 1000; // msecs for the bus to answer

} // namespace

// What a notification service received.
struct Received {
    QString appName;
    uint replacesId = 0;
    QString icon;
    QString summary;
    QString body;
    QVariantMap hints;
    int timeout = 0;
};

// Stands in for the desktop's service. The class info gives the exported interface its standard
// name. Without it Qt would make up a name from the class, and calls to the standard interface
// would not reach Notify.
class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    std::vector<Received> received;

public slots:
    // Qt builds the D-Bus signature from these parameter types and the returned id, so changing a
    // type changes which calls fit.
    uint Notify(const QString& appName, uint replacesId, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout)
    {
        Q_UNUSED(actions);
        received.push_back({appName, replacesId, icon, summary, body, hints, timeout});
        // The entry is already stored, so the first id is 41 and the second 42. Zero would not do,
        // as in replacesId it means that nothing is replaced.
        return static_cast<uint>(40 + received.size());
    }
};

namespace {

class DesktopNotifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString why = bus.start();
        // A skip here keeps the test body from running, where client would still be null.
        if (!why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        client =
            std::make_unique<DesktopNotifier>(bus.connect(QStringLiteral("notifier")), nullptr);
    }

    // The notification service appears on the bus.
    void startService()
    {
        QDBusConnection side = bus.connect(QStringLiteral("service"));
        // The object is there before the name is taken, so a caller that sees the name also finds
        // Notify.
        ASSERT_TRUE(side.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                        QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(side.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    // Sends one alert and returns the route it took. Hearing nothing within Bound counts as
    // Nowhere too.
    DesktopNotifier::Route send(const QString& text, bool critical)
    {
        QSignalSpy delivered(client.get(), &DesktopNotifier::delivered);
        client->notify(QStringLiteral("Dialtaly"), text, critical);
        // The signal may come from inside notify(). wait() looks for a new one, so it would sit
        // out the whole Bound after a signal already recorded.
        if (delivered.isEmpty() && !delivered.wait(Bound))
            return DesktopNotifier::Route::Nowhere;
        EXPECT_EQ(delivered.size(), 1);
        return delivered.takeFirst().at(0).value<DesktopNotifier::Route>();
    }

    // Declared first and so destroyed last, after the client that is connected to it.
    PrivateBus bus;
    FakeNotifications service;
    std::unique_ptr<DesktopNotifier> client;
};

struct AlertCase {
    const char* name;
    bool critical;
    bool tray;
    // In the notification standard 1 is normal and 2 is critical.
    uchar urgency;
};

// googletest finds this by its name and uses it in messages, instead of printing the row's raw
// bytes.
void PrintTo(const AlertCase& row, std::ostream* out)
{
    *out << row.name;
}

class AlertToService : public DesktopNotifierTest,
                       public ::testing::WithParamInterface<AlertCase> {};

TEST_P(AlertToService, CarriesNameIconWordsAndUrgency)
{
    startService();
    std::unique_ptr<CallTray> tray;
    // With a tray at hand the alert must still go to the service, not to the balloon.
    if (GetParam().tray) {
        tray = std::make_unique<CallTray>(nullptr);
        client->setTray(tray.get());
    }
    const QString text = QStringLiteral("80% of this month's budget is spent: £16.40 of £20.00");
    EXPECT_EQ(send(text, GetParam().critical), DesktopNotifier::Route::Service);

    ASSERT_EQ(service.received.size(), 1u);
    const Received& got = service.received[0];
    EXPECT_EQ(got.appName, u"Dialtaly");
    EXPECT_EQ(got.icon, u"io.github.dialtaly.Dialtaly");
    EXPECT_EQ(got.summary, u"Dialtaly");
    EXPECT_EQ(got.body, text);
    EXPECT_EQ(got.replacesId, 0u);
    const QVariant urgency = got.hints.value(QStringLiteral("urgency"));
    // The type is checked apart from the value, because value<uchar>() would also convert an int.
    // The standard asks for a byte, and an int would travel with another D-Bus type.
    EXPECT_EQ(urgency.metaType(), QMetaType::fromType<uchar>()) << "a byte, not an int";
    EXPECT_EQ(urgency.value<uchar>(), GetParam().urgency);
    EXPECT_EQ(got.hints.value(QStringLiteral("desktop-entry")).toString(),
              u"io.github.dialtaly.Dialtaly");
}

INSTANTIATE_TEST_SUITE_P(Budget, AlertToService,
                         ::testing::Values(AlertCase{"NearWithoutTray", false, false, 1},
                                           AlertCase{"SpentWithoutTray", true, false, 2},
                                           AlertCase{"NearWithTray", false, true, 1},
                                           AlertCase{"SpentWithTray", true, true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// "Spent" takes the place of the 80% alert still on screen, rather than piling up.
TEST_F(DesktopNotifierTest, TheNextAlertReplacesTheLast)
{
    startService();
    ASSERT_EQ(send(QStringLiteral("80%"), false), DesktopNotifier::Route::Service);
    ASSERT_EQ(send(QStringLiteral("spent"), true), DesktopNotifier::Route::Service);
    ASSERT_EQ(service.received.size(), 2u);
    // 41 is the id the fake gave the first alert, so the client has kept the answer and sent it
    // back.
    EXPECT_EQ(service.received[1].replacesId, 41u);
}

// The same client is used twice, so a tray set after a failed alert counts for the next one.
TEST_F(DesktopNotifierTest, WithoutAServiceTheTrayBalloonStandsIn)
{
    EXPECT_EQ(send(QStringLiteral("80%"), false), DesktopNotifier::Route::Nowhere);
    CallTray tray(nullptr);
    client->setTray(&tray);
    EXPECT_EQ(send(QStringLiteral("80%"), false), DesktopNotifier::Route::TrayBalloon);
    EXPECT_TRUE(service.received.empty());
}

TEST(DesktopNotifierWithoutBus, UsesTheTrayBalloonAtOnce)
{
    // Looking up a name that no connection has gives one that is not connected.
    DesktopNotifier client(QDBusConnection(QStringLiteral("no such connection")), nullptr);
    CallTray tray(nullptr);
    client.setTray(&tray);
    QSignalSpy delivered(&client, &DesktopNotifier::delivered);
    client.notify(QStringLiteral("Dialtaly"), QStringLiteral("spent"), true);
    // No waiting here: the signal must have been emitted before notify() returned.
    ASSERT_EQ(delivered.size(), 1);
    EXPECT_EQ(delivered[0][0].value<DesktopNotifier::Route>(), DesktopNotifier::Route::TrayBalloon);
}

// A tray whose host starts after the program, as at login, still gets its icon.
class TrayWatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString why = bus.start();
        if (!why.isEmpty())
            GTEST_SKIP() << why.toStdString();
    }
    // Builds a watcher whose tray check answers with trayThere. Both callbacks use the fixture's
    // counters, so the watcher must not outlive the fixture. Without listenAfter the delay before
    // listening is zero.
    std::unique_ptr<TrayWatch> watch(std::chrono::milliseconds interval,
                                     std::chrono::milliseconds listenAfter = {})
    {
        return std::make_unique<TrayWatch>(
            [this] {
                ++looks;
                return trayThere;
            },
            [this] {
                ++busAsked;
                return bus.connect(QStringLiteral("watch"));
            },
            interval, listenAfter, nullptr);
    }

    PrivateBus bus;
    bool trayThere = false;
    int looks = 0;
    int busAsked = 0;
};

TEST_F(TrayWatchTest, ATrayThereAtStartIsFoundAtOnceWithoutTheBus)
{
    trayThere = true;
    // With an hour between looks, a tray found here was found by the look that start() makes.
    auto watcher = watch(std::chrono::hours(1));
    QSignalSpy found(watcher.get(), &TrayWatch::trayAvailable);
    watcher->start();
    EXPECT_EQ(found.size(), 1);
    EXPECT_TRUE(watcher->found());
    QCoreApplication::processEvents();
    EXPECT_EQ(busAsked, 0);
    EXPECT_FALSE(watcher->listening());
}

// The bus is not connected to at start, only once the time to listen has come.
TEST_F(TrayWatchTest, TheBusIsNotConnectedToAtStart)
{
    // The hour given as listenAfter keeps the listening from falling due while the events are
    // processed.
    auto watcher = watch(std::chrono::hours(1), std::chrono::hours(1));
    watcher->start();
    QCoreApplication::processEvents();
    EXPECT_EQ(busAsked, 0);
    EXPECT_FALSE(watcher->listening());
}

TEST_F(TrayWatchTest, ATrayThatComesLaterIsFoundByLookingAgain)
{
    auto watcher = watch(std::chrono::milliseconds(10));
    QSignalSpy found(watcher.get(), &TrayWatch::trayAvailable);
    watcher->start();
    EXPECT_TRUE(found.isEmpty());
    // Three looks without a tray show that the search goes on after a failed repeat, not just
    // after the first look.
    ASSERT_TRUE(QTest::qWaitFor([this] { return looks >= 3; }, Bound)) << "it keeps looking";
    trayThere = true;
    ASSERT_TRUE(found.wait(Bound));
    EXPECT_EQ(found.size(), 1);
    EXPECT_TRUE(watcher->found());
}

TEST_F(TrayWatchTest, AStatusNotifierWatcherOnTheBusIsLookedAtStraightAway)
{
    auto watcher = watch(std::chrono::hours(1));
    QSignalSpy found(watcher.get(), &TrayWatch::trayAvailable);
    watcher->start();
    // Listening begins from the event loop, so the test has to let it run before the host appears.
    ASSERT_TRUE(QTest::qWaitFor([&watcher] { return watcher->listening(); }, Bound));
    EXPECT_EQ(busAsked, 1);
    ASSERT_TRUE(found.isEmpty());
    // Set before the name is registered, because the name sets off the look. In the other order
    // that look could miss the tray, and the next is an hour away.
    trayThere = true;
    QDBusConnection host = bus.connect(QStringLiteral("host"));
    ASSERT_TRUE(host.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    EXPECT_TRUE(found.wait(Bound)) << "not before the next look an hour later";
}

} // namespace

#include "DesktopNotifierTest.moc"
