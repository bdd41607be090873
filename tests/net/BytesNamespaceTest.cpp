// SPDX-License-Identifier: GPL-3.0-or-later
// A metered call's bytes read from the kernel's counters of real interfaces, in a network
// namespace of the test's own: veth pairs made with "ip", and Ethernet frames of a known
// size handed straight to one end, so that nothing leaves the namespace and no other
// traffic runs. Needs root (or CAP_SYS_ADMIN) and iproute2; skipped, saying why, without.
#include "OwnersHarness.h"

#include "app/owners/CallSession.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <linux/if_ether.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

constexpr int FrameBytes = 1000;

class BytesInNamespace : public ::testing::Test, public OwnersHarness {
protected:
    void SetUp() override
    {
        m_ip = QStandardPaths::findExecutable(QStringLiteral("ip"));
        if (m_ip.isEmpty())
            GTEST_SKIP() << "no \"ip\" command: install iproute2 (scripts/deps.sh)";
        // A fresh namespace for each test, the one before left behind with its links.
        const int refused = ::unshare(CLONE_NEWNET) == 0 ? 0 : errno;
        if (refused)
            GTEST_SKIP() << "no network namespace of its own (unshare: " << std::strerror(refused)
                         << "); it needs root or CAP_SYS_ADMIN";
        m_socket = ::socket(AF_PACKET, SOCK_RAW | SOCK_CLOEXEC, 0);
        ASSERT_GE(m_socket, 0) << "no packet socket: " << std::strerror(errno);
        // Straight to the driver: a queue that a link only gets a moment later drops nothing.
        const int on = 1;
        ASSERT_EQ(::setsockopt(m_socket, SOL_PACKET, PACKET_QDISC_BYPASS, &on, sizeof on), 0);
    }
    void TearDown() override
    {
        if (m_socket >= 0)
            ::close(m_socket);
    }

    void ip(const QStringList& arguments)
    {
        QProcess process;
        process.start(m_ip, arguments);
        ASSERT_TRUE(process.waitForFinished(20000)) << arguments.join(' ').toStdString();
        ASSERT_EQ(process.exitCode(), 0) << arguments.join(' ').toStdString() << ": "
                                         << process.readAllStandardError().toStdString();
    }

    // A veth pair, both ends up, with no IPv6 of its own to send anything unasked.
    void pair(const QString& name, const QString& peer)
    {
        ip({"link", "add", name, "type", "veth", "peer", "name", peer});
        for (const QString& end : {name, peer}) {
            QFile off(QStringLiteral("/proc/sys/net/ipv6/conf/%1/disable_ipv6").arg(end));
            if (off.open(QIODevice::WriteOnly))
                off.write("1\n");
        }
        ip({"link", "set", peer, "up"});
        ip({"link", "set", name, "up"});
    }

    // Frames of FrameBytes each, as the interface's driver counts them.
    void send(const char* interfaceName, int frames)
    {
        sockaddr_ll to{};
        to.sll_family = AF_PACKET;
        to.sll_ifindex = static_cast<int>(::if_nametoindex(interfaceName));
        ASSERT_NE(to.sll_ifindex, 0) << interfaceName;
        to.sll_halen = ETH_ALEN;
        std::memset(to.sll_addr, 0xff, ETH_ALEN);
        unsigned char frame[FrameBytes] = {};
        std::memset(frame, 0xff, ETH_ALEN); // to everyone on the link
        frame[ETH_ALEN] = 0x02;             // from a local address
        frame[2 * ETH_ALEN] = 0x88;         // a protocol for local trials,
        frame[2 * ETH_ALEN + 1] = 0xb5;     // which no stack answers
        for (int i = 0; i < frames; ++i)
            ASSERT_EQ(::sendto(m_socket, frame, sizeof frame, 0, reinterpret_cast<sockaddr*>(&to),
                               sizeof to),
                      static_cast<ssize_t>(sizeof frame))
                << std::strerror(errno);
    }

    void tick()
    {
        clock.advance(1);
        session.Tick();
    }

    CallSession session{data.dir(), clock, questions, tariffs, regional};

private:
    QString m_ip;
    int m_socket = -1;
};

TEST_F(BytesInNamespace, NamedInterfaceCountsWhatItMovedDuringTheCall)
{
    pair("veth0", "peer0");
    data.write(QStringLiteral("Connection.ini"), "Follow=0\r\nInterface=veth0\r\n");
    send("veth0", 3); // before the call: not the call's

    session.start();
    ASSERT_EQ(session.bytes().received(), 0u) << "the interface is read at the start";
    send("peer0", 50);
    send("veth0", 30);
    tick();
    EXPECT_EQ(session.bytes().received(), 50u * FrameBytes);
    EXPECT_EQ(session.bytes().sent(), 30u * FrameBytes);

    send("veth0", 2);
    questions.answer(false);
    session.stop();
    send("veth0", 9); // after the call
    tick();
    EXPECT_EQ(session.bytes().received(), 50u * FrameBytes);
    EXPECT_EQ(session.bytes().sent(), 32u * FrameBytes);
}

TEST_F(BytesInNamespace, NamedInterfaceMadeAgainDuringTheCallAddsItsNewBytes)
{
    pair("veth0", "peer0");
    data.write(QStringLiteral("Connection.ini"), "Follow=1\r\nInterface=veth0\r\n");
    session.start();
    send("veth0", 5);
    tick();
    ip({"link", "delete", "veth0"});
    tick();
    EXPECT_EQ(session.bytes().sent(), 5u * FrameBytes);

    pair("veth0", "peer0");
    send("veth0", 4);
    tick();
    EXPECT_EQ(session.bytes().sent(), 9u * FrameBytes);
    send("veth0", 1);
    tick();
    EXPECT_EQ(session.bytes().sent(), 10u * FrameBytes);
}

TEST_F(BytesInNamespace, DefaultRouteIsFollowedWhenItChangesDuringTheCall)
{
    pair("veth0", "peer0");
    pair("veth1", "peer1");
    ip({"route", "add", "default", "dev", "veth0"});

    session.start();
    send("veth0", 4);
    send("veth1", 7); // no route of the call's
    tick();
    EXPECT_EQ(session.bytes().sent(), 4u * FrameBytes);

    ip({"route", "replace", "default", "dev", "veth1"});
    tick();
    send("veth0", 5);
    send("veth1", 6);
    tick();
    EXPECT_EQ(session.bytes().sent(), 10u * FrameBytes);

    // The route's interface deleted: what it moved stays, and nothing is left to count.
    ip({"link", "delete", "veth1"});
    tick();
    EXPECT_EQ(session.bytes().sent(), 10u * FrameBytes);
    EXPECT_EQ(session.bytes().received(), 0u);
}

TEST_F(BytesInNamespace, NoRouteAndNoNamedInterfaceGiveNoFigure)
{
    pair("veth0", "peer0");
    session.start();
    send("veth0", 4);
    tick();
    EXPECT_EQ(session.bytes().sent(), std::nullopt);
}

} // namespace
