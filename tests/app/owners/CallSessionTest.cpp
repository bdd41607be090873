// SPDX-License-Identifier: GPL-3.0-or-later
// A call from Start to its log line, a recovery and an ending on a signal, driven with the
// fake clock and scripted answers and no window.
#include "OwnersHarness.h"

#include "CaseName.h"
#include "FakeCounters.h"
#include "app/owners/CallSession.h"
#include "log/DataUseText.h"
#include "log/LogDataUse.h"
#include "log/LogRecord.h"
#include "tariff/DataTariff.h"

#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// The two files most checks turn on: a call under way is kept in the first, and one answered Yes
// ends up in the second, whose ending is the month's number.
const QString AutosaveName = QStringLiteral("autosave.txt");
const QString NovemberLog = QStringLiteral("DialtalyLog.11");

// The harness is a base class, so its folder, clock, questions and tariffs are built before the
// session that takes them and outlive it.
class CallSessionTest : public ::testing::Test, public OwnersHarness {
protected:
    // The clock moves before each tick, so that tick n finds the call n seconds old. No real time
    // passes, and the session's own timer plays no part.
    void tickFor(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1);
            session.Tick();
        }
    }
    // Made afresh from the meter at each call, so a file equal to it is up to date at that moment.
    // After a stop the meter still holds the ended call, which lets the tests compare the log with
    // it.
    QByteArray line() const { return logRecordBytes(session.meter().callFields()); }

    CallSession session{data.dir(), clock, questions, tariffs, regional};
};

TEST_F(CallSessionTest, ACallIsKeptFromItsFirstSecondAndRecordedOnYes)
{
    QSignalSpy running(&session, &CallSession::runningChanged);
    QSignalSpy recorded(&session, &CallSession::recorded);
    QSignalSpy answered(&session, &CallSession::answered);
    session.start();
    ASSERT_TRUE(session.online());
    EXPECT_EQ(running.count(), 1);
    EXPECT_EQ(data.read(AutosaveName), line()) << "kept before the first tick";

    // 150 ticks put the meter at 00:02:30. The check below leaves the seconds open, since the last
    // save may be some seconds old.
    tickFor(150);
    // Autosaved at least once a minute: what is kept is never a minute behind the meter.
    const QByteArray kept = data.read(AutosaveName);
    EXPECT_TRUE(kept.contains("00:02:")) << kept.toStdString();

    bool askedWhileAsking = false;
    // Read from inside the question, as the flag is up only while stop() waits for the answer and
    // is down again once it returns.
    questions.onAsk = [&](const Asked&) { askedWhileAsking = session.askingToRecord(); };
    questions.answer(true);
    session.stop();
    EXPECT_TRUE(askedWhileAsking);
    EXPECT_FALSE(session.askingToRecord());
    EXPECT_FALSE(session.online());
    // One signal from the start and one from the stop; the second carries false.
    ASSERT_EQ(running.count(), 2);
    EXPECT_FALSE(running[1][0].toBool());
    ASSERT_EQ(recorded.count(), 1);
    EXPECT_EQ(logRecordBytes(recorded[0][0].value<LogFields>()), line());
    EXPECT_EQ(answered.count(), 1);
    // Equal to the whole file, so the log holds this one record and nothing else, and the autosave
    // is gone once the record is written.
    EXPECT_EQ(data.read(NovemberLog), line());
    EXPECT_FALSE(data.exists(AutosaveName));
}

TEST_F(CallSessionTest, ACallDeclinedIsDroppedAndTold)
{
    QSignalSpy recorded(&session, &CallSession::recorded);
    QSignalSpy dropped(&session, &CallSession::notRecorded);
    session.start();
    tickFor(30);
    session.stop(); // answered No
    // No answer was scripted, so the question came back as No: the call was offered once, then
    // left neither a log nor an autosave that a later start could offer again.
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].title, u"Record this call?");
    EXPECT_EQ(recorded.count(), 0);
    EXPECT_EQ(dropped.count(), 1);
    EXPECT_FALSE(data.exists(NovemberLog));
    EXPECT_FALSE(data.exists(AutosaveName));
}

TEST_F(CallSessionTest, StartAndStopTwiceDoNothingMore)
{
    QSignalSpy running(&session, &CallSession::runningChanged);
    // A stop with no call running must neither signal nor ask. The two signals counted below come
    // from the first start and the stop that ends it, and the one question from that same stop.
    session.stop();
    session.start();
    session.start();
    session.stop();
    session.stop();
    EXPECT_EQ(running.count(), 2);
    EXPECT_EQ(questions.asked.size(), 1u);
}

struct RecoveryCase {
    const char* name;
    bool yes;
    bool logChanged;
};

// Each case leaves a call behind from an earlier run and answers the offer to record it.
class Recovery : public CallSessionTest, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(Recovery, ALeftCallIsOfferedBeforeTheHeartbeatStarts)
{
    // Written by hand rather than by a session, so the log must receive these very bytes, not a
    // record worked out again from the tariff.
    const QByteArray left = "£0.40   07:10  Wednesday, November 26 1997    00:10:00\r\n";
    data.write(AutosaveName, left);
    QSignalSpy changed(&session, &CallSession::logsChanged);
    // Starts as true, the failing value, so the test also fails if the question is never asked.
    bool tickingWhenAsked = true;
    questions.onAsk = [&](const Asked&) { tickingWhenAsked = session.ticking(); };
    questions.answer(GetParam().yes);
    session.recoverAndRun();
    EXPECT_FALSE(tickingWhenAsked);
    EXPECT_TRUE(session.ticking());
    EXPECT_EQ(changed.count(), GetParam().logChanged ? 1 : 0);
    EXPECT_EQ(data.exists(NovemberLog), GetParam().logChanged);
    if (GetParam().logChanged) {
        EXPECT_EQ(data.read(NovemberLog), left);
    }
    // Gone after either answer, so a call the user declined is not offered at every start.
    EXPECT_FALSE(data.exists(AutosaveName));
}

INSTANTIATE_TEST_SUITE_P(CallSession, Recovery,
                         ::testing::Values(RecoveryCase{"Yes", true, true},
                                           RecoveryCase{"No", false, false}),
                         test::caseNames);

TEST_F(CallSessionTest, EndingNowStopsAndKeepsTheCallWithoutAQuestion)
{
    session.recoverAndRun();
    session.start();
    // 45 seconds is short of the first minute's autosave, so a file that reads 00:00:45 can only
    // have been written by endNow().
    tickFor(45);
    session.endNow();
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_FALSE(session.online());
    EXPECT_FALSE(session.ticking());
    EXPECT_EQ(data.read(AutosaveName), line());
    EXPECT_TRUE(line().contains("00:00:45"));
    EXPECT_FALSE(data.exists(NovemberLog));
}

struct ClosedQuestionCase {
    const char* name;
    bool answer; // what the question closed by the end comes back as
};

// The end of the program comes while stop() is still waiting for its answer. Whatever the closed
// question then returns is not the user's word, so the call is neither recorded nor dropped but
// kept.
class QuestionClosedByTheEnd : public CallSessionTest,
                               public ::testing::WithParamInterface<ClosedQuestionCase> {};

TEST_P(QuestionClosedByTheEnd, KeepsTheStoppedCallForTheNextStart)
{
    session.recoverAndRun();
    session.start();
    tickFor(90);
    QSignalSpy recorded(&session, &CallSession::recorded);
    // Runs endNow() inside stop(): when the question returns, stop() carries on in a session that
    // has already ended, and must leave the autosave alone.
    questions.onAsk = [this](const Asked&) { session.endNow(); };
    questions.answer(GetParam().answer);
    session.stop();
    const QByteArray kept = line();
    EXPECT_EQ(recorded.count(), 0);
    EXPECT_EQ(data.read(AutosaveName), kept);
    EXPECT_FALSE(data.exists(NovemberLog));

    // The next start offers it.
    CallSession next(data.dir(), clock, questions, tariffs, regional);
    // The old handler would end the first session again when the second one asks, so it is taken
    // away before the recovery.
    questions.onAsk = nullptr;
    questions.answer(true);
    next.recoverAndRun();
    EXPECT_EQ(data.read(NovemberLog), kept);
}

INSTANTIATE_TEST_SUITE_P(CallSession, QuestionClosedByTheEnd,
                         ::testing::Values(ClosedQuestionCase{"ThenNo", false},
                                           ClosedQuestionCase{"ThenYes", true}),
                         test::caseNames);

struct SessionSaveCase {
    const char* name;
    bool whileAsked; // the save comes while "Record this call?" is open, else while running
    bool answer;
};

class SessionManagerSave : public CallSessionTest,
                           public ::testing::WithParamInterface<SessionSaveCase> {};

// A checkpoint, or a logout the user then cancels: the answer given afterwards counts, for
// this call and the next.
TEST_P(SessionManagerSave, LeavesEveryLaterAnswerToTheUser)
{
    session.recoverAndRun();
    // The second call shows that a save leaves nothing behind in the session that would stop a
    // later answer from counting.
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        session.start();
        tickFor(20);
        if (!GetParam().whileAsked) {
            // At 20 seconds no autosave is due, so the matching file is this save's work. The call
            // stays online and runs on to 40 seconds before the stop.
            session.keepForSessionSave();
            EXPECT_TRUE(session.online());
            EXPECT_EQ(data.read(AutosaveName), line());
            EXPECT_TRUE(line().contains("00:00:20"));
            tickFor(20);
        }
        questions.onAsk = [this](const Asked&) {
            if (GetParam().whileAsked)
                session.keepForSessionSave();
        };
        questions.answer(GetParam().answer);
        // Made anew for each call, so the count is 1 or 0 for that call and not a running total.
        QSignalSpy recorded(&session, &CallSession::recorded);
        session.stop();
        EXPECT_EQ(recorded.count(), GetParam().answer ? 1 : 0);
        EXPECT_FALSE(data.exists(AutosaveName));
    }
    EXPECT_EQ(data.exists(NovemberLog), GetParam().answer);
    if (GetParam().answer) {
        // Both calls were recorded, one line each, so a call saved for the session manager is not
        // written twice.
        EXPECT_EQ(data.read(NovemberLog).count("\r\n"), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(CallSession, SessionManagerSave,
                         ::testing::Values(SessionSaveCase{"RunningThenYes", false, true},
                                           SessionSaveCase{"RunningThenNo", false, false},
                                           SessionSaveCase{"AskedThenYes", true, true},
                                           SessionSaveCase{"AskedThenNo", true, false}),
                         test::caseNames);

TEST_F(CallSessionTest, TheUpdateIntervalSetsTheHeartbeat)
{
    QSignalSpy changed(&session, &CallSession::preferencesChanged);
    session.setUpdateSeconds(5);
    session.setTwentyFourHour(true);
    // The setting is in seconds and the timer in milliseconds: 5 becomes 5000. The preferences
    // file below keeps the 5.
    EXPECT_EQ(session.timer()->interval(), 5000);
    EXPECT_TRUE(session.meter().twentyFourHour());
    EXPECT_EQ(changed.count(), 2);
    session.writePreferences(false);
    EXPECT_EQ(data.read(QStringLiteral("Dialtaly.ini")), "Clock=24\r\nUpdate=5\r\n");
}

struct IntervalCase {
    const char* name;
    int seconds; // the update interval
};

class AutosaveInterval : public CallSessionTest,
                         public ::testing::WithParamInterface<IntervalCase> {
protected:
    // One tick per interval, as the heartbeat would give. The time passed comes out exact only if
    // it is a multiple of the interval; the intervals in the table all divide 60.
    void tickEvery(int interval, int seconds)
    {
        for (int passed = 0; passed < seconds; passed += interval) {
            clock.advance(interval);
            session.Tick();
        }
    }
};

// The call is in "autosave.txt" from its start, and what is there is never more than a
// minute old, whatever the update interval: a crash loses at most the last minute.
TEST_P(AutosaveInterval, TheCallIsSavedAtItsStartAndEveryMinute)
{
    // Ten minutes clear of the hour, and the ticks before the call take at most 30 seconds, so the
    // record still starts at 07:50.
    clock.set(QDateTime(QDate(1997, 11, 26), QTime(7, 50)));
    const int interval = GetParam().seconds;
    session.setUpdateSeconds(interval);
    tickEvery(interval, 3 * interval); // ticks before the call do not count
    session.start();
    EXPECT_EQ(data.read(AutosaveName),
              QByteArray("£0.05   07:50  Wednesday, November 26 1997   00:00:00\r\n"));
    // Stops one tick short of the minute: with an interval of 5 that is 11 ticks, 55 seconds, and
    // the file must still be the one from the start. The twelfth tick reaches 60 and saves.
    tickEvery(interval, 60 - interval);
    EXPECT_TRUE(data.read(AutosaveName).endsWith(" 00:00:00\r\n"));
    tickEvery(interval, interval);
    EXPECT_TRUE(data.read(AutosaveName).endsWith(" 00:01:00\r\n"));
    tickEvery(interval, 60);
    EXPECT_TRUE(data.read(AutosaveName).endsWith(" 00:02:00\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Table, AutosaveInterval,
                         ::testing::Values(IntervalCase{"EditUpdate1", 1},
                                           IntervalCase{"EditUpdate2", 2},
                                           IntervalCase{"EditUpdate5", 5},
                                           IntervalCase{"EditUpdate10", 10}),
                         test::caseNames);

// The call's bytes: which interface the session counts, read at each tick and at the stop.
class CallSessionBytes : public ::testing::Test, public OwnersHarness {
protected:
    // Runs after the session member is built, so the session meets these interfaces only when a
    // call starts.
    CallSessionBytes()
    {
        // The counters do not start at zero, so a figure of 0 at the start of a call shows that
        // the session counts from its first reading and not from the interface's totals.
        links->now = {{"eth0", 2, 1000, 100, true, false}, {"ppp0", 9, 50, 5, false, false}};
    }
    // Moves every interface alike, so the tests that use it do not depend on which one is counted.
    void move(quint64 received, quint64 sent)
    {
        for (FakeLink& link : links->now) {
            link.received += received;
            link.sent += sent;
        }
    }

    // Shared with the counters given to the session, so a change made here is what the session
    // reads next. Declared before the session, whose initializer uses it.
    std::shared_ptr<FakeLinks> links = std::make_shared<FakeLinks>();
    CallSession session{data.dir(),
                        clock,
                        questions,
                        tariffs,
                        regional,
                        nullptr,
                        std::make_unique<FakeCounters>(links)};
};

struct NamedCase {
    const char* name;
    QByteArray connectionFile; // "" for none
    quint64 received;          // after 300 bytes on eth0 and 7 on ppp0
};

using dialtaly::test::operator<<;

// The two amounts tell the interfaces apart: 300 is the default route, eth0, and 7 is ppp0. In the
// last case Follow=2 spoils the whole file, so its Interface line is not used either.
const NamedCase NamedCases[] = {
    {"NoSettingsCountTheDefaultRoute", "", 300},
    {"NamedInterfaceWithFollowingOff", "Follow=0\r\nInterface=ppp0\r\n", 7},
    {"NamedInterfaceWithFollowingOn", "Follow=1\r\nInterface=ppp0\r\n", 7},
    {"DamagedSettingsCountTheDefaultRoute", "Follow=2\r\nInterface=ppp0\r\n", 300},
};

class CountedInterface : public CallSessionBytes,
                         public ::testing::WithParamInterface<NamedCase> {};

TEST_P(CountedInterface, IsTheOneTheConnectionSettingsName)
{
    if (!GetParam().connectionFile.isEmpty())
        data.write(QStringLiteral("Connection.ini"), GetParam().connectionFile);
    // The settings file was written after the session was built, so the session must read it for
    // the call and not once when it is made.
    session.start();
    for (FakeLink& link : links->now)
        link.received += link.defaultRoute ? 300 : 7;
    clock.advance(1);
    session.Tick();
    EXPECT_EQ(session.bytes().received(), GetParam().received);
    EXPECT_TRUE(questions.told.empty()) << "a damaged file is told by the dialog, not each call";
}

INSTANTIATE_TEST_SUITE_P(CallSession, CountedInterface, ::testing::ValuesIn(NamedCases),
                         test::caseNames);

TEST_F(CallSessionBytes, CountsFromTheStartToTheStopAndKeepsTheFigure)
{
    // No figure at all, as against the 0 of a call that has just started.
    EXPECT_EQ(session.bytes().received(), std::nullopt) << "no call yet";
    session.start();
    EXPECT_EQ(session.bytes().received(), 0u);
    move(100, 10);
    clock.advance(1);
    session.Tick();
    EXPECT_EQ(session.bytes().received(), 100u);
    EXPECT_EQ(session.bytes().sent(), 10u);

    // What moved after the last tick counts too, and nothing after the stop.
    move(20, 2);
    // These bytes move while the question is open, after the call has ended. The stop takes a
    // reading of its own before it asks, so the figures are 100 + 20 = 120 and 10 + 2 = 12.
    questions.onAsk = [&](const Asked&) { move(5000, 5000); };
    questions.answer(true);
    session.stop();
    session.Tick();
    EXPECT_EQ(session.bytes().received(), 120u);
    EXPECT_EQ(session.bytes().sent(), 12u);
}

TEST_F(CallSessionBytes, EndingNowKeepsTheBytesUpToTheEnd)
{
    session.start();
    move(70, 7);
    session.endNow();
    EXPECT_FALSE(session.bytes().counting());
    EXPECT_EQ(session.bytes().received(), 70u);
    // Checked while the session is still alive, so the release comes from the end of the call and
    // not from the destructor.
    EXPECT_EQ(links->releases, 1);
}

// The data use a call is recorded with: split by the clock, in the byte file beside its log,
// and recovered with the call after a crash.
class CallSessionDataUse : public CallSessionBytes {
protected:
    // Ten seconds before the hour, so that even a short call crosses 08:00, where a part must
    // split.
    CallSessionDataUse() { clock.set(QDateTime(QDate(1997, 11, 26), QTime(7, 59, 50))); }

    // What November's log and byte file say of the log's lines: each line's bytes, or -1.
    std::vector<qint64> recordedFigures() const
    {
        LogDataUse use;
        LogSums sums;
        // An EXPECT, as an ASSERT cannot be used in a function that returns a value: a failed read
        // fails the test but the function goes on.
        EXPECT_TRUE(readLogDataUse(data.path(NovemberLog), &use, &sums).ok());
        std::vector<qint64> out;
        for (qsizetype i = 0; i < sums.lines; ++i)
            out.push_back(use.forLine(i) ? qint64(use.forLine(i)->total()) : -1);
        return out;
    }
};

TEST_F(CallSessionDataUse, PartsSplitAtTheHourAndAtTheGivenChangesAndGoWithTheCall)
{
    // A change of rate at 08:00:30, then one that names the past, which counts for nothing.
    session.setDataBoundaries([](const QDateTime& after) {
        const QDateTime change(QDate(1997, 11, 26), QTime(8, 0, 30));
        return after < change ? change : after;
    });
    session.start();
    move(100, 0);
    clock.advance(20);
    session.Tick();
    move(300, 30);
    clock.advance(30);
    questions.answer(true);
    session.stop();

    const std::optional<DataUse> use = session.dataUse();
    ASSERT_TRUE(use);
    EXPECT_EQ(use->received, 400u);
    EXPECT_EQ(use->sent, 30u);
    std::vector<std::pair<QTime, quint64>> parts;
    for (const DataPart& part : use->parts)
        parts.emplace_back(part.start.toLocalTime().time(), part.bytes);
    // Bytes are spread evenly over the time between readings. The first 100 cover 20 seconds, half
    // of them before 08:00: 50 and 50. The next 330, both ways together, cover 30 seconds at 11 a
    // second: 220 up to 08:00:30 and 110 after. The middle part is therefore 50 + 220 = 270.
    EXPECT_EQ(parts, (std::vector<std::pair<QTime, quint64>>{
                         {QTime(7, 59, 50), 50}, {QTime(8, 0), 270}, {QTime(8, 0, 30), 110}}));
    EXPECT_EQ(recordedFigures(), (std::vector<qint64>{430}));
    EXPECT_FALSE(data.exists(WaitingBytesFileName));
}

TEST_F(CallSessionDataUse, PartsSplitWhereTheDataTariffsRateChangesUntilItIsSwitchedOff)
{
    // Wednesdays 2p a megabyte, 10p from 08:01: a part starts at 08:01 besides the hour.
    DataTariffFile file = DataTariffFile::defaults();
    file.on = true;
    file.band(4, 0) = {2, 0};
    // 801 is the time of day 08:01, hours and minutes run together, not a count of minutes.
    file.band(4, 1) = {10, 801};
    const auto partStarts = [&](const std::optional<DataTariff>& tariff) {
        session.setDataTariff(tariff);
        session.start();
        // 80 seconds from 07:59:50 end at 08:01:10, past both the hour and the change of rate.
        for (int second = 0; second < 80; ++second) {
            move(1, 0);
            clock.advance(1);
            session.Tick();
        }
        questions.answer(true);
        session.stop();
        const std::optional<DataUse> use = session.dataUse();
        std::vector<QTime> starts;
        for (const DataPart& part : use->parts)
            starts.push_back(part.start.toLocalTime().time());
        // Put back so that the second run covers the same times, and only the tariff differs
        // between the two.
        clock.set(QDateTime(QDate(1997, 11, 26), QTime(7, 59, 50)));
        return starts;
    };
    EXPECT_EQ(partStarts(DataTariff::fromFile(file)),
              (std::vector<QTime>{QTime(7, 59, 50), QTime(8, 0), QTime(8, 1)}));
    // The same session had the tariff a moment ago, so this also shows that its 08:01 change does
    // not linger.
    EXPECT_EQ(partStarts(std::nullopt), (std::vector<QTime>{QTime(7, 59, 50), QTime(8, 0)}));
}

TEST_F(CallSessionDataUse, ACallWithNoInterfaceToCountWritesNoFigure)
{
    // Emptied before the start, so the call finds nothing to count. It is still recorded, but with
    // no figure, shown as -1, rather than with a false 0.
    links->now.clear();
    session.start();
    clock.advance(60);
    session.Tick();
    questions.answer(true);
    session.stop();
    EXPECT_FALSE(session.dataUse());
    EXPECT_EQ(recordedFigures(), (std::vector<qint64>{-1}));
    EXPECT_FALSE(data.exists(QStringLiteral("DialtalyBytes.11")));
    EXPECT_FALSE(data.exists(WaitingBytesFileName));
}

TEST_F(CallSessionDataUse, ACrashDuringTheCallRecoversItsBytes)
{
    session.start();
    const QByteArray first = data.read(AutosaveName);
    quint64 atAutosave = 0;
    for (int second = 0; second < 70; ++second) {
        move(10, 1);
        clock.advance(1);
        session.Tick();
        // Notes the total at the first tick that changes the file. If that is the sixtieth, it is
        // 60 x 11 = 660 bytes, while the call goes on to 770 by the end of the loop; the recovery
        // must give the earlier figure, which belongs to the saved line.
        if (atAutosave == 0 && data.read(AutosaveName) != first)
            atAutosave = session.dataUse()->total();
    }
    ASSERT_GT(atAutosave, 0u);
    // Killed here; the next start records the call as its last autosave left it, with the
    // bytes it had moved then.
    const QByteArray autosaved = data.read(AutosaveName);
    // Questions of its own, so the Yes goes to the restarted session. The first one is neither
    // stopped nor ended, as after a crash, and only its files are taken over.
    ScriptedQuestions next;
    next.answer(true);
    CallSession restarted{
        data.dir(), clock, next, tariffs, regional, nullptr, std::make_unique<FakeCounters>(links)};
    restarted.recoverAndRun();
    EXPECT_EQ(data.read(NovemberLog), autosaved);
    EXPECT_EQ(recordedFigures(), (std::vector<qint64>{qint64(atAutosave)}));
    EXPECT_FALSE(data.exists(WaitingBytesFileName));
}

} // namespace
