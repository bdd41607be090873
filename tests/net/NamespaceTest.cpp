// SPDX-License-Identifier: GPL-3.0-or-later
// The real watcher in a network namespace of the test's own: an interface made, brought up
// and down and deleted there with "ip" starts and stops the call of a real main window.
// Needs root (or CAP_SYS_ADMIN) and iproute2; where either is missing the test is skipped
// and says why.
#include "MainHarness.h"

#include "net/FollowSettings.h"
#include "net/NetlinkWatcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <sched.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Generous: the kernel tells of a change at once, but a loaded machine may be slow.
constexpr int WaitMsecs = 20000;

class LinkInNamespace : public ::testing::Test, public MainHarness {
protected:
    LinkInNamespace() { clock.set(QDateTime(QDate(2025, 3, 5), QTime(12, 0))); }
    // The window follows the watcher: it goes first.
    ~LinkInNamespace() override { window.reset(); }
    void SetUp() override
    {
        m_ip = QStandardPaths::findExecutable(QStringLiteral("ip"));
        if (m_ip.isEmpty())
            GTEST_SKIP() << "no \"ip\" command: install iproute2 (scripts/deps.sh)";
        // Once per process: every link made from here on is the test's own.
        static const int refused = ::unshare(CLONE_NEWNET) == 0 ? 0 : errno;
        if (refused)
            GTEST_SKIP() << "no network namespace of its own (unshare: " << std::strerror(refused)
                         << "); it needs root or CAP_SYS_ADMIN";
        FollowSettings settings;
        settings.on = true;
        ASSERT_TRUE(writeFollowSettings(data.dir(), settings).ok());
    }

    void ip(const QStringList& arguments)
    {
        QProcess process;
        process.start(m_ip, arguments);
        ASSERT_TRUE(process.waitForFinished(WaitMsecs)) << arguments.join(' ').toStdString();
        ASSERT_EQ(process.exitCode(), 0) << arguments.join(' ').toStdString() << ": "
                                         << process.readAllStandardError().toStdString();
    }

    Main& start()
    {
        create().followLinkWith(watcher);
        window->startUp();
        QCoreApplication::processEvents();
        return *window;
    }

    // Turns the event loop until the call runs or not as wanted, or the time is up.
    bool waitUntilOnline(bool wanted)
    {
        QSignalSpy news(&watcher, &LinkWatcher::linkChanged);
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            // The watcher's news, then the start or stop that it queued.
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            if (window->session().meter().online() == wanted)
                return true;
            const qint64 left = WaitMsecs - waited.elapsed();
            if (left <= 0)
                return false;
            news.wait(static_cast<int>(left));
        }
    }

    NetlinkWatcher watcher;

private:
    QString m_ip;
};

TEST_F(LinkInNamespace, CallStartsAndStopsWithTheInterface)
{
    start();
    EXPECT_TRUE(questions.told.empty());
    EXPECT_FALSE(window->session().meter().online());

    // A veth's state follows its peer's: the peer is up throughout.
    ip({"link", "add", "ppp0", "type", "veth", "peer", "name", "peer0"});
    ip({"link", "set", "peer0", "up"});
    ASSERT_TRUE(waitUntilOnline(false));
    EXPECT_FALSE(watcher.isUp());

    ip({"link", "set", "ppp0", "up"});
    ASSERT_TRUE(waitUntilOnline(true));
    EXPECT_TRUE(watcher.isUp());

    ip({"link", "set", "ppp0", "down"});
    ASSERT_TRUE(waitUntilOnline(false));
    EXPECT_EQ(questions.asked.size(), 1u);

    ip({"link", "set", "ppp0", "up"});
    ASSERT_TRUE(waitUntilOnline(true));

    ip({"link", "delete", "ppp0"});
    ASSERT_TRUE(waitUntilOnline(false));
    EXPECT_FALSE(watcher.isUp());
    EXPECT_EQ(questions.asked.size(), 2u);
}

TEST_F(LinkInNamespace, InterfaceUpBeforeTheStartStartsACall)
{
    ip({"link", "add", "ppp0", "type", "veth", "peer", "name", "peer0"});
    ip({"link", "set", "peer0", "up"});
    ip({"link", "set", "ppp0", "up"});
    start();
    ASSERT_TRUE(waitUntilOnline(true));
    // Other interfaces come and go without effect.
    ip({"link", "add", "wwan0", "type", "veth", "peer", "name", "peer1"});
    ip({"link", "delete", "wwan0"});
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->session().meter().online());
    EXPECT_TRUE(questions.asked.empty());
}

} // namespace
