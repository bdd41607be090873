// SPDX-License-Identifier: GPL-3.0-or-later
// When the followed link may start or stop the call: with a fake link, fake modal windows
// and a real call session, no window.
#include "FakeLinkWatcher.h"
#include "OwnersHarness.h"

#include "app/owners/CallSession.h"
#include "app/owners/FollowGate.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

const QString Ppp0 = QStringLiteral("ppp0");

class FakeModals final : public ModalWindows {
public:
    // Reads the public flag, so a test decides when a modal window is open, and can change it
    // mid-test.
    bool anyOpen() const override { return open; }
    void whenClosed(std::function<void()> then) override
    {
        ++waits;
        // Holds one callback at a time: the first is kept until close() and later ones are
        // dropped.
        if (!m_then)
            m_then = std::move(then);
    }
    void close()
    {
        open = false;
        // The flag is cleared first, so a callback that asks anyOpen() gets false. Emptying m_then
        // before the call lets the callback register a new wait without it being lost.
        if (auto then = std::exchange(m_then, nullptr))
            then();
    }
    bool open = false;
    int waits = 0;

private:
    std::function<void()> m_then;
};

class FollowGateTest : public ::testing::Test, public OwnersHarness {
protected:
    FollowGateTest() { gate.followLinkWith(link); }
    void followPpp0()
    {
        FollowSettings settings;
        settings.on = true;
        settings.interfaceName = Ppp0;
        gate.apply(settings);
    }
    // What the event loop has queued runs.
    static void settle()
    {
        // The second pass picks up anything the first one left queued.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    void setLink(bool up)
    {
        link.set(Ppp0, up);
        settle();
    }

    CallSession session{data.dir(), clock, questions, tariffs, regional};
    FakeModals modals;
    FakeLinkWatcher link;
    // Declared last because it takes the session and the modals by reference and is handed the
    // link: it is built after them and destroyed before them.
    FollowGate gate{session, questions, modals};
};

TEST_F(FollowGateTest, TheLinkStartsAndStopsTheCall)
{
    session.recoverAndRun();
    followPpp0();
    setLink(true);
    EXPECT_TRUE(session.online());
    setLink(false);
    EXPECT_FALSE(session.online());
    EXPECT_EQ(questions.asked.size(), 1u) << "Record this call?";
}

TEST_F(FollowGateTest, NothingStartsBeforeTheStartUpsEnd)
{
    followPpp0();
    setLink(true);
    EXPECT_FALSE(session.online());
    // The start is not held for later either, unlike one that meets a modal window.
    EXPECT_FALSE(gate.startWaiting());
}

TEST_F(FollowGateTest, AStartWaitsForAModalWindowToClose)
{
    session.recoverAndRun();
    followPpp0();
    modals.open = true;
    setLink(true);
    EXPECT_FALSE(session.online());
    EXPECT_TRUE(gate.startWaiting());
    link.repeat(); // more news while it waits sets up nothing more to run
    settle();
    modals.close();
    settle();
    EXPECT_TRUE(session.online());
    EXPECT_FALSE(gate.startWaiting());
}

TEST_F(FollowGateTest, ALinkThatWentDownWhileWaitingStartsNothing)
{
    session.recoverAndRun();
    followPpp0();
    modals.open = true;
    setLink(true);
    setLink(false);
    // Closing runs any callback still held from when the link was up, so an outdated start would
    // show here.
    modals.close();
    settle();
    EXPECT_FALSE(session.online());
}

TEST_F(FollowGateTest, AStartWaitsWhileTheStoppedCallIsAnsweredFor)
{
    session.recoverAndRun();
    followPpp0();
    setLink(true);
    ASSERT_TRUE(session.online());
    // The link drops and comes back while "Record this call?" is open.
    questions.onAsk = [this](const Asked&) {
        // Runs inside the outer setLink(false), while the question is still unanswered, so the
        // event loop is entered a second time from within the first.
        setLink(true);
        EXPECT_FALSE(session.online()) << "not over the call being answered for";
        EXPECT_TRUE(gate.startWaiting());
    };
    setLink(false);
    // Cleared so that a later question cannot raise the link again.
    questions.onAsk = nullptr;
    settle();
    EXPECT_TRUE(session.online()) << "a new call once the question is answered";
}

TEST_F(FollowGateTest, ANewLinkForgetsAStartThatWaited)
{
    session.recoverAndRun();
    followPpp0();
    modals.open = true;
    setLink(true);
    FollowSettings other;
    other.on = true;
    other.interfaceName = QStringLiteral("ppp1");
    // ppp0 is still up at this point; only the interface followed changes.
    gate.apply(other);
    EXPECT_FALSE(gate.startWaiting());
    modals.close();
    settle();
    EXPECT_FALSE(session.online());
}

TEST_F(FollowGateTest, ALinkThatCannotBeFollowedIsTold)
{
    // Set before following begins, since the failure has to be there when the settings are
    // applied.
    link.failure = QStringLiteral("no such device");
    followPpp0();
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(u"no such device"));
}

} // namespace
