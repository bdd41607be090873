// SPDX-License-Identifier: GPL-3.0-or-later
// What another copy may ask of the running one over its socket: start, stop or toggle the
// call and what the call is now, each reaching the program once; every other line reaches
// nothing and is answered with nothing.
#include "CaseName.h"
#include "RuntimeDir.h"
#include "TempDataDir.h"

#include "app/desktop/LocalSocket.h"
#include "app/desktop/SingleInstance.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Each test claims a data folder as the first copy, then asks it from a second thread while the
// test's own thread runs the event loop that answers. The two callbacks registered in SetUp work
// on the fixture's state: one logs the request in acted and returns answer, the other hands over
// call. A test therefore sets answer or call before it asks, and checks the reply and acted
// afterwards. Raw lines go through sendLine, and the last test asks before any callback is
// registered.
class Requests : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test asks a copy
        // that could not claim the folder or listen.
        ASSERT_EQ(instance.claim(1000), SingleInstance::Claim::First);
        ASSERT_TRUE(instance.listening());
        instance.answerCallRequests(
            [this](CallRequest request) {
                acted.push_back(request);
                return answer;
            },
            [this] { return call; });
    }
    // Asked from another thread, as another copy would, while this one's loop answers.
    template <typename Ask> auto fromAnotherCopy(Ask ask)
    {
        // The call inside decltype is not evaluated, so nothing is sent here. The other thread
        // writes result by reference, and this one reads it only after wait() has returned.
        decltype(ask()) result{};
        std::unique_ptr<QThread> other(QThread::create([&] { result = ask(); }));
        other->start();
        // qWaitFor keeps processing events while it polls. A plain wait() in its place would block
        // the very loop that has to answer the other thread.
        EXPECT_TRUE(QTest::qWaitFor([&] { return other->isFinished(); }, 10000));
        other->wait();
        return result;
    }
    // Sends the bytes as they are, line end included, so a test can try lines that are no
    // CallRequest. The server name is worked out from the same folder path the instance was built
    // with, which is how the two sides meet.
    QByteArray sendLine(const QByteArray& line)
    {
        const QString name = SingleInstance::serverName(data.dir().path());
        return fromAnotherCopy(
            [&] { return askLocal(name, line, QDeadlineTimer(3000), false).reply; });
    }

    RuntimeDir runtime;
    TempDataDir data;
    // Takes its path from data, so it has to be declared after it: members are built in order and
    // destroyed in reverse.
    SingleInstance instance{data.dir().path()};
    std::vector<CallRequest> acted;
    CallAnswer answer = CallAnswer::Started;
    RunningCall call;
};

TEST_F(Requests, EachRequestReachesTheProgramOnceAndItsAnswerComesBack)
{
    struct Case {
        CallRequest request;
        CallAnswer answer;
    };
    // Stop appears with Stopped and again with NotRunning, so the reply has to carry what the
    // callback returned and cannot be derived from the request.
    for (const Case c : {Case{CallRequest::Start, CallAnswer::Started},
                         Case{CallRequest::Stop, CallAnswer::Stopped},
                         Case{CallRequest::Toggle, CallAnswer::AlreadyRunning},
                         Case{CallRequest::Stop, CallAnswer::NotRunning},
                         Case{CallRequest::Start, CallAnswer::Busy}}) {
        // Emptied for each row, so that the comparison below also catches a request delivered
        // twice, which would leave two entries.
        acted.clear();
        answer = c.answer;
        const CallReply reply =
            fromAnotherCopy([&] { return SingleInstance::ask(data.dir().path(), c.request); });
        EXPECT_EQ(reply.outcome, CallReply::Outcome::Answered);
        EXPECT_EQ(reply.answer, c.answer);
        EXPECT_EQ(acted, std::vector<CallRequest>{c.request});
    }
}

TEST_F(Requests, TheCallIsToldWithoutActingOnIt)
{
    call = RunningCall{true, 754, 0.37};
    const CallReply running =
        fromAnotherCopy([&] { return SingleInstance::ask(data.dir().path(), CallRequest::Show); });
    EXPECT_EQ(running.outcome, CallReply::Outcome::Answered);
    EXPECT_TRUE(running.call.running);
    EXPECT_EQ(running.call.seconds, 754);
    EXPECT_DOUBLE_EQ(running.call.cost, 0.37);
    // Changed between two questions to show that the state is read anew for each Show and not kept
    // from the first.
    call = RunningCall{};
    const CallReply idle =
        fromAnotherCopy([&] { return SingleInstance::ask(data.dir().path(), CallRequest::Show); });
    EXPECT_EQ(idle.outcome, CallReply::Outcome::Answered);
    EXPECT_FALSE(idle.call.running);
    EXPECT_TRUE(acted.empty());
}

struct LineCase {
    const char* name;
    QByteArray line;
};
using dialtaly::test::operator<<;

class OtherLines : public Requests, public ::testing::WithParamInterface<LineCase> {};

TEST_P(OtherLines, ReachNothingAndAreAnsweredWithNothing)
{
    EXPECT_EQ(sendLine(GetParam().line), QByteArray());
    EXPECT_TRUE(acted.empty());
}

// Matching is exact: another case, a leading space, or a carriage return before the newline makes
// a request unknown. In "quit\nstart\n" the second line is a valid request, yet it must not act
// after an unknown first one.
INSTANTIATE_TEST_SUITE_P(
    Lines, OtherLines,
    ::testing::Values(LineCase{"quit", "quit\n"}, LineCase{"record", "record\n"},
                      LineCase{"capitals", "START\n"}, LineCase{"with more", "start now\n"},
                      LineCase{"blank before", " stop\n"}, LineCase{"carriage return", "stop\r\n"},
                      LineCase{"a call's figures sent", "call 10 0.5\n"},
                      LineCase{"a request after another line", "quit\nstart\n"},
                      LineCase{"empty", "\n"}),
    dialtaly::test::caseNames);

// Before the window is there to act, a request gets no answer rather than a wrong one.
TEST(RequestsBeforeTheWindow, AreAnsweredWithNothing)
{
    RuntimeDir runtime;
    TempDataDir data;
    SingleInstance instance(data.dir().path());
    // The folder is claimed but answerCallRequests is not called, which is the state between the
    // claim and the window.
    ASSERT_EQ(instance.claim(1000), SingleInstance::Claim::First);
    CallReply reply;
    std::unique_ptr<QThread> other(QThread::create(
        [&] { reply = SingleInstance::ask(data.dir().path(), CallRequest::Start); }));
    other->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return other->isFinished(); }, 10000));
    other->wait();
    EXPECT_EQ(reply.outcome, CallReply::Outcome::Unknown);
}

} // namespace
