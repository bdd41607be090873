// SPDX-License-Identifier: GPL-3.0-or-later
// Budget alerts reach the desktop's notification service, tray or no tray, with the
// program's name, icon and an urgency, and are withdrawn when the month falls back; the
// tray's balloon only stands in where no service answers. And the tray icon comes when a
// tray appears after the program has started.
#include "app/desktop/DesktopNotifier.h"
#include "app/desktop/CallTray.h"
#include "app/desktop/DesktopIntegration.h"
#include "app/desktop/TrayWatch.h"

#include "CaseName.h"
#include "MainHarness.h"
#include "PrivateBus.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVariantMap>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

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

class FakeNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    std::vector<Received> received;
    std::vector<uint> closed;

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& icon,
                const QString& summary, const QString& body, const QStringList& actions,
                const QVariantMap& hints, int timeout)
    {
        Q_UNUSED(actions);
        received.push_back({appName, replacesId, icon, summary, body, hints, timeout});
        return static_cast<uint>(40 + received.size());
    }
    void CloseNotification(uint id) { closed.push_back(id); }
};

namespace {

class DesktopNotifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString why = bus.start();
        if (!why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        client =
            std::make_unique<DesktopNotifier>(bus.connect(QStringLiteral("notifier")), nullptr);
    }

    // The notification service appears on the bus.
    void startService()
    {
        QDBusConnection side = bus.connect(QStringLiteral("service"));
        ASSERT_TRUE(side.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                        QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(side.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    DesktopNotifier::Route send(const QString& text, bool critical)
    {
        QSignalSpy delivered(client.get(), &DesktopNotifier::delivered);
        client->notify(QStringLiteral("Dialtaly"), text, critical);
        if (delivered.isEmpty() && !delivered.wait(Bound))
            return DesktopNotifier::Route::Nowhere;
        EXPECT_EQ(delivered.size(), 1);
        return delivered.takeFirst().at(0).value<DesktopNotifier::Route>();
    }

    PrivateBus bus;
    FakeNotifications service;
    std::unique_ptr<DesktopNotifier> client;
};

struct AlertCase {
    const char* name;
    bool critical;
    bool tray;
    uchar urgency;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class AlertToService : public DesktopNotifierTest,
                       public ::testing::WithParamInterface<AlertCase> {};

TEST_P(AlertToService, CarriesNameIconWordsAndUrgency)
{
    startService();
    std::unique_ptr<CallTray> tray;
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
                         test::caseNames);

// "Spent" takes the place of the 80% alert still on screen, rather than piling up.
TEST_F(DesktopNotifierTest, TheNextAlertReplacesTheLast)
{
    startService();
    ASSERT_EQ(send(QStringLiteral("80%"), false), DesktopNotifier::Route::Service);
    ASSERT_EQ(send(QStringLiteral("spent"), true), DesktopNotifier::Route::Service);
    ASSERT_EQ(service.received.size(), 2u);
    EXPECT_EQ(service.received[1].replacesId, 41u);
}

// Qt's icon themes as the test sets them: one that has the program's icon, as an installed
// copy puts it, or one without it, as for a built copy; as they were after.
class ScopedIconTheme {
public:
    explicit ScopedIconTheme(bool withTheIcon)
        : m_paths(QIcon::themeSearchPaths()), m_name(QIcon::themeName())
    {
        if (withTheIcon) {
            QDir(m_root.path()).mkpath(QStringLiteral("hicolor/48x48/apps"));
            QFile index(m_root.filePath(QStringLiteral("hicolor/index.theme")));
            if (index.open(QIODevice::WriteOnly))
                index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                            "[48x48/apps]\nSize=48\nType=Fixed\n");
            QImage picture(48, 48, QImage::Format_ARGB32);
            picture.fill(Qt::blue);
            picture.save(m_root.filePath(QStringLiteral("hicolor/48x48/apps/") +
                                         DesktopNotifier::iconName() + QStringLiteral(".png")));
        }
        QIcon::setThemeSearchPaths({m_root.path()});
        QIcon::setThemeName(QStringLiteral("hicolor"));
    }
    ~ScopedIconTheme()
    {
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setThemeName(m_name);
    }

private:
    QTemporaryDir m_root;
    QStringList m_paths;
    QString m_name;
};

struct PictureCase {
    const char* name;
    bool installed;
};

class PictureWithTheAlert : public DesktopNotifierTest,
                            public ::testing::WithParamInterface<PictureCase> {};

// A built copy's icon name finds nothing on the desktop, so its picture goes along.
TEST_P(PictureWithTheAlert, GoesWhereNoInstalledIconHasItsName)
{
    const ScopedIconTheme theme(GetParam().installed);
    startService();
    ASSERT_EQ(send(QStringLiteral("spent"), true), DesktopNotifier::Route::Service);
    ASSERT_EQ(service.received.size(), 1u);
    const Received& got = service.received[0];
    EXPECT_EQ(got.icon, DesktopNotifier::iconName());
    ASSERT_EQ(got.hints.contains(QStringLiteral("image-data")), !GetParam().installed);
    if (GetParam().installed)
        return;

    const auto picture = got.hints.value(QStringLiteral("image-data")).value<QDBusArgument>();
    EXPECT_EQ(picture.currentSignature(), u"(iiibiiay)");
    int width = 0;
    int height = 0;
    int rowBytes = 0;
    bool alpha = false;
    int bitsPerSample = 0;
    int channels = 0;
    QByteArray bytes;
    picture.beginStructure();
    picture >> width >> height >> rowBytes >> alpha >> bitsPerSample >> channels >> bytes;
    picture.endStructure();
    EXPECT_GE(width, 32);
    EXPECT_EQ(height, width) << "square, as the icon is";
    EXPECT_TRUE(alpha);
    EXPECT_EQ(bitsPerSample, 8);
    EXPECT_EQ(channels, 4);
    ASSERT_GE(rowBytes, width * 4);
    ASSERT_EQ(bytes.size(), qsizetype(rowBytes) * height);
    // Red, green, blue, alpha in that order: the corner is clear, the hub of the stopwatch's
    // red hand at the face's middle red and solid.
    const auto pixel = [&](int x, int y) {
        const auto* at = reinterpret_cast<const uchar*>(bytes.constData()) + y * rowBytes + x * 4;
        return QColor(at[0], at[1], at[2], at[3]);
    };
    EXPECT_EQ(pixel(0, 0).alpha(), 0);
    const QColor hub = pixel(width / 2, qRound(height * 0.56));
    EXPECT_EQ(hub.alpha(), 255);
    EXPECT_GT(hub.red(), 150);
    EXPECT_LT(hub.green(), 60);
    EXPECT_LT(hub.blue(), 60);
}

INSTANTIATE_TEST_SUITE_P(Icon, PictureWithTheAlert,
                         ::testing::Values(PictureCase{"BuiltCopy", false},
                                           PictureCase{"InstalledCopy", true}),
                         test::caseNames);

struct WithdrawCase {
    const char* name;
    bool sent;        // an alert went out first
    bool answerFirst; // and its id came back before it was withdrawn
};

class WithdrawAlert : public DesktopNotifierTest,
                      public ::testing::WithParamInterface<WithdrawCase> {};

// The month fell back below the line: the alert shown is closed by the id the service gave,
// even when that id comes only after; and the next alert is a new one.
TEST_P(WithdrawAlert, ClosesTheOneShownByItsId)
{
    const WithdrawCase& row = GetParam();
    startService();
    if (row.sent) {
        QSignalSpy delivered(client.get(), &DesktopNotifier::delivered);
        client->notify(QStringLiteral("Dialtaly"), QStringLiteral("spent"), true);
        if (row.answerFirst) {
            ASSERT_TRUE(delivered.wait(Bound));
        }
        client->withdraw();
        if (!row.answerFirst) {
            ASSERT_TRUE(delivered.wait(Bound));
        }
    } else {
        client->withdraw();
    }
    // A later alert's round trip sees any close before it through.
    ASSERT_EQ(send(QStringLiteral("80%"), false), DesktopNotifier::Route::Service);
    EXPECT_EQ(service.closed, row.sent ? std::vector<uint>{41} : std::vector<uint>{});
    EXPECT_EQ(service.received.back().replacesId, 0u) << "nothing left to replace";
}

INSTANTIATE_TEST_SUITE_P(Budget, WithdrawAlert,
                         ::testing::Values(WithdrawCase{"AfterItsIdCame", true, true},
                                           WithdrawCase{"BeforeItsIdCame", true, false},
                                           WithdrawCase{"NothingShown", false, false}),
                         test::caseNames);

// The whole program: a running call spends the budget, is not recorded, and the
// notification that stays on screen until dismissed is taken off.
class NotificationsOfTheWindow : public ::testing::Test, public LondonTime, public MainHarness {
protected:
    void SetUp() override
    {
        const QString why = bus.start();
        if (!why.isEmpty())
            GTEST_SKIP() << why.toStdString();
        QDBusConnection side = bus.connect(QStringLiteral("service"));
        ASSERT_TRUE(side.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &service,
                                        QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(side.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }

    PrivateBus bus;
    FakeNotifications service;
};

TEST_F(NotificationsOfTheWindow, ASpentBudgetIsWithdrawnWhenTheCallIsNotRecorded)
{
    // £5 fee and £14.95: a call's minimum charge of 5p spends the £20 budget.
    data.write("DialtalyLog.11", "£14.95  14:05  Tuesday, November 25 1997    01:00:00\r\n");
    create().desktop().setNotificationBus(
        [this] { return bus.connect(QStringLiteral("program")); });
    window->startUp();
    window->session().start();
    tickFor(1);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !service.received.empty(); }, Bound));
    EXPECT_EQ(service.received[0].hints.value(QStringLiteral("urgency")).value<uchar>(), 2);
    EXPECT_TRUE(service.closed.empty());

    questions.answer(false);
    window->session().stop();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !service.closed.empty(); }, Bound));
    EXPECT_EQ(service.closed, std::vector<uint>{41});
}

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
    DesktopNotifier client(QDBusConnection(QStringLiteral("no such connection")), nullptr);
    CallTray tray(nullptr);
    client.setTray(&tray);
    QSignalSpy delivered(&client, &DesktopNotifier::delivered);
    client.notify(QStringLiteral("Dialtaly"), QStringLiteral("spent"), true);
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
    ASSERT_TRUE(QTest::qWaitFor([&watcher] { return watcher->listening(); }, Bound));
    EXPECT_EQ(busAsked, 1);
    ASSERT_TRUE(found.isEmpty());
    trayThere = true;
    QDBusConnection host = bus.connect(QStringLiteral("host"));
    ASSERT_TRUE(host.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    EXPECT_TRUE(found.wait(Bound)) << "not before the next look an hour later";
}

} // namespace

#include "DesktopNotifierTest.moc"
