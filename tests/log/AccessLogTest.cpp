// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/AccessLog.h"
#include "Locales.h"

#include "CaseName.h"
#include "FakeClock.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "common/SafeFile.h"
#include "log/LogRecord.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace dialtaly {
namespace {

using test::FakeClock;
using test::ScriptedQuestions;
using test::TempDataDir;

const QString Autosave = QStringLiteral("autosave.txt");
const QString Recording = QStringLiteral("recording.txt");
const QString KeptCall1 = QStringLiteral("kept-call-1.txt");

using dialtaly::test::british;

// The start fields as the meter fills them when the call starts.
LogFields startedAt(const QDateTime& start)
{
    LogFields fields;
    fields.startTime = padRight(british().shortTime(start.time()), 7);
    fields.startDate = padRight(british().longDate(start.date()), 30);
    return fields;
}

// The whole line as the meter hands it out: the start fields, the cost padded to 8 and the
// duration.
LogFields callAt(const QDateTime& start, const QString& cost, const QString& duration)
{
    LogFields fields = startedAt(start);
    fields.cost = padRight(cost, 8);
    fields.duration = duration;
    return fields;
}

QByteArray utf8(const char* text)
{
    return QByteArray(text);
}

const QString CrashQuestion =
    QStringLiteral(" The program quit unexpectedly \r\n last time without saving the \r\n "
                   "access log. Do you want to \r\n save it now?\r\n");
const QString KeptCallQuestion =
    QStringLiteral(" The call could not be added to the \r\n access log last time, so it "
                   "was kept. \r\n Do you want to add it now?\r\n");

// The start-up question about a left call: why it was left, then which call it is.
QString askedAbout(const QString& question, const char* date, const char* start,
                   const char* duration, const char* cost)
{
    return question + QStringLiteral("\r\n The call started on %1 at %2, \r\n lasted %3 and "
                                     "cost %4.\r\n")
                          .arg(QString::fromUtf8(date), QString::fromUtf8(start),
                               QString::fromUtf8(duration), QString::fromUtf8(cost));
}

const QByteArray MarchCall = utf8("\xC2\xA3"
                                  "0.19   23:55  Monday, March 31 2025         00:15:00\r\n");

class AccessLogTest : public ::testing::Test {
protected:
    TempDataDir data;
    ScriptedQuestions questions;
    FakeClock clock{QDateTime(QDate(2025, 1, 31), QTime(23, 55))};
    AccessLog log{data.dir(), questions, clock};
};

TEST_F(AccessLogTest, CallIsRecordedInTheMonthItEndsWithItsStartDate)
{
    const LogFields call = callAt(clock.now(), QStringLiteral("£0.19"), QStringLiteral("00:15:00"));
    clock.set(QDateTime(QDate(2025, 2, 1), QTime(0, 10)));

    EXPECT_TRUE(log.RecordCall(call));

    EXPECT_EQ(data.read(QStringLiteral("DialtalyLog.2")),
              utf8("\xC2\xA3"
                   "0.19   23:55  Friday, January 31 2025       00:15:00\r\n"));
    EXPECT_FALSE(data.exists(QStringLiteral("DialtalyLog.1")));
    EXPECT_TRUE(questions.told.empty());
}

TEST_F(AccessLogTest, RecordedCallsFollowOneAnotherOldestFirst)
{
    ASSERT_TRUE(
        log.RecordCall(callAt(clock.now(), QStringLiteral("£0.05"), QStringLiteral("00:01:00"))));
    ASSERT_TRUE(log.RecordCall(
        callAt(clock.now().addSecs(120), QStringLiteral("£1.20"), QStringLiteral("00:40:00"))));

    const QList<QByteArray> lines = data.read(QStringLiteral("DialtalyLog.1")).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith(utf8("\xC2\xA3"
                                         "0.05   23:55  ")));
    EXPECT_TRUE(lines[1].startsWith(utf8("\xC2\xA3"
                                         "1.20   23:57  ")));
    EXPECT_TRUE(lines[2].isEmpty());
}

TEST_F(AccessLogTest, LogWithTornLastLineGetsTheCallOnALineOfItsOwn)
{
    const QByteArray torn = utf8("\xC2\xA3"
                                 "0.05   14:05  Wednesday, Janu");
    data.write(QStringLiteral("DialtalyLog.1"), torn);
    const LogFields call = callAt(clock.now(), QStringLiteral("£0.07"), QStringLiteral("00:02:00"));

    ASSERT_TRUE(log.RecordCall(call));

    const QByteArray line = logRecordBytes(call);
    EXPECT_EQ(data.read(QStringLiteral("DialtalyLog.1")), torn + "\r\n" + line);
    EXPECT_TRUE(parseLogRecordUtf8(line).has_value());
}

TEST_F(AccessLogTest, AutosaveWritesTheCallsSingleLineWhole)
{
    ASSERT_TRUE(
        log.Autosave(callAt(clock.now(), QStringLiteral("£0.05"), QStringLiteral("00:01:00"))));
    ASSERT_TRUE(
        log.Autosave(callAt(clock.now(), QStringLiteral("£0.12"), QStringLiteral("00:02:00"))));

    EXPECT_EQ(data.read(Autosave),
              utf8("\xC2\xA3"
                   "0.12   23:55  Friday, January 31 2025       00:02:00\r\n"));
    EXPECT_EQ(data.files(), QStringList{Autosave});
}

// Answers the question and notes what "autosave.txt" held while it was open.
class WatchingQuestions final : public Questions {
public:
    WatchingQuestions(const TempDataDir& data, bool answer) : m_data(data), m_answer(answer) {}
    bool askYesNo(const QString& title, const QString& text, QuestionDefault defaultButton) override
    {
        asked.push_back({title, text, defaultButton});
        autosaveDuringQuestion = m_data.read(Autosave);
        return m_answer;
    }
    void tell(const QString& title, const QString& text) override { told.push_back({title, text}); }

    std::vector<test::Asked> asked;
    std::vector<test::Asked> told;
    QByteArray autosaveDuringQuestion;

private:
    const TempDataDir& m_data;
    bool m_answer;
};

struct StopCase {
    const char* name;
    bool answer;
    bool autosavedBefore; // stopped after or before its first autosave
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class StoppedCall : public ::testing::TestWithParam<StopCase> {};

// The call is in "autosave.txt" for as long as the question is open, so a crash then
// loses nothing; afterwards it is in the log (Yes) or gone (No).
TEST_P(StoppedCall, IsKeptUntilTheAnswerThenRecordedOrDropped)
{
    TempDataDir data;
    FakeClock clock(QDateTime(QDate(2025, 3, 31), QTime(23, 55)));
    WatchingQuestions questions(data, GetParam().answer);
    AccessLog log(data.dir(), questions, clock);
    const QDateTime start = clock.now();
    if (GetParam().autosavedBefore) {
        ASSERT_TRUE(
            log.Autosave(callAt(start, QStringLiteral("£0.05"), QStringLiteral("00:01:00"))));
    }
    clock.advance(15 * 60);

    const bool recorded =
        log.offerToRecord(callAt(start, QStringLiteral("£0.19"), QStringLiteral("00:15:00")));

    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].title, QStringLiteral("Record this call?"));
    EXPECT_EQ(questions.asked[0].text,
              QStringLiteral(" Do you want to add this \n\r call to the access log? "));
    EXPECT_EQ(questions.autosaveDuringQuestion, MarchCall);
    EXPECT_FALSE(data.exists(Autosave));
    EXPECT_EQ(recorded, GetParam().answer);
    if (GetParam().answer) {
        EXPECT_EQ(data.read(QStringLiteral("DialtalyLog.4")), MarchCall);
    } else {
        EXPECT_EQ(data.files(), QStringList());
    }
    EXPECT_TRUE(questions.told.empty());
}

INSTANTIATE_TEST_SUITE_P(Answers, StoppedCall,
                         ::testing::Values(StopCase{"YesAfterAutosaves", true, true},
                                           StopCase{"YesBeforeFirstAutosave", true, false},
                                           StopCase{"NoAfterAutosaves", false, true},
                                           StopCase{"NoBeforeFirstAutosave", false, false}),
                         test::caseNames);

// A log that cannot be written: the call is not reported as recorded, the user learns
// which file and why, and the line waits in a kept file for the next start. Here and below
// the log is a link to a device, which is refused as no log; a full disk is among the write
// faults (tests/faults).
TEST_F(AccessLogTest, AnUnwritableLogKeepsTheCallForTheNextStart)
{
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/dev/full"), data.path(QStringLiteral("DialtalyLog.1"))));
    questions.answer(true);
    const LogFields call = callAt(clock.now(), QStringLiteral("£0.19"), QStringLiteral("00:15:00"));

    EXPECT_FALSE(log.offerToRecord(call));

    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(QStringLiteral("DialtalyLog.1")));
    EXPECT_TRUE(questions.told[0].text.contains(QStringLiteral("not an ordinary file")));
    EXPECT_TRUE(questions.told[0].text.contains(KeptCall1));
    const QByteArray line = logRecordBytes(call);
    EXPECT_EQ(data.read(KeptCall1), line + KeptAfterFailedWriteLine);
    EXPECT_EQ(data.files(), (QStringList{QStringLiteral("DialtalyLog.1"), KeptCall1}));

    // Next start, with room again: the call is offered, as kept rather than left by a crash,
    // and lands in the log.
    QFile::remove(data.path(QStringLiteral("DialtalyLog.1")));
    ScriptedQuestions nextStart;
    nextStart.answer(true);
    AccessLog restarted(data.dir(), nextStart, clock);
    EXPECT_EQ(restarted.OfferRecovery(), RecoveryOutcome::Recorded);
    ASSERT_EQ(nextStart.asked.size(), 1u);
    EXPECT_EQ(nextStart.asked[0].text, askedAbout(KeptCallQuestion, "Friday, January 31 2025",
                                                  "23:55", "00:15:00", "£0.19"));
    EXPECT_EQ(data.read(QStringLiteral("DialtalyLog.1")), line);
    EXPECT_EQ(data.files(), QStringList{QStringLiteral("DialtalyLog.1")});
}

TEST_F(AccessLogTest, RecordingWithoutEarlierAutosaveStillKeepsTheCallOnFailure)
{
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/dev/full"), data.path(QStringLiteral("DialtalyLog.1"))));
    const LogFields call = callAt(clock.now(), QStringLiteral("£0.19"), QStringLiteral("00:15:00"));

    EXPECT_FALSE(log.RecordCall(call));

    EXPECT_EQ(data.read(KeptCall1), logRecordBytes(call) + KeptAfterFailedWriteLine);
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(QStringLiteral("will be offered again")));
}

// A call kept after a failed write stays out of the way of the calls that follow it in the
// same session, however many fail, and the next start offers each, oldest first.
TEST_F(AccessLogTest, KeptCallsSurviveTheCallsAfterThem)
{
    const QString logName = QStringLiteral("DialtalyLog.1");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), data.path(logName)));
    const QDateTime start = clock.now();
    const LogFields first = callAt(start, QStringLiteral("£0.05"), QStringLiteral("00:01:00"));
    const LogFields second = callAt(start, QStringLiteral("£0.07"), QStringLiteral("00:02:00"));
    const LogFields third = callAt(start, QStringLiteral("£0.09"), QStringLiteral("00:03:00"));
    questions.answer(true);
    questions.answer(true);
    questions.answer(true);

    ASSERT_TRUE(log.Autosave(first));
    EXPECT_FALSE(log.offerToRecord(first));
    ASSERT_TRUE(log.Autosave(second));
    EXPECT_FALSE(log.offerToRecord(second));
    // Room again: the third call goes into the log, past the two kept ones.
    ASSERT_TRUE(QFile::remove(data.path(logName)));
    ASSERT_TRUE(log.Autosave(third));
    EXPECT_TRUE(log.offerToRecord(third));

    EXPECT_EQ(data.read(KeptCall1), logRecordBytes(first) + KeptAfterFailedWriteLine);
    EXPECT_EQ(data.read(keptCallFileName(2)), logRecordBytes(second) + KeptAfterFailedWriteLine);
    EXPECT_EQ(data.read(logName), logRecordBytes(third));

    ScriptedQuestions nextStart;
    nextStart.answer(true);
    nextStart.answer(true);
    AccessLog restarted(data.dir(), nextStart, clock);
    EXPECT_EQ(restarted.OfferRecovery(), RecoveryOutcome::Recorded);
    ASSERT_EQ(nextStart.asked.size(), 2u);
    EXPECT_EQ(nextStart.asked[0].text, askedAbout(KeptCallQuestion, "Friday, January 31 2025",
                                                  "23:55", "00:01:00", "£0.05"));
    EXPECT_EQ(nextStart.asked[1].text, askedAbout(KeptCallQuestion, "Friday, January 31 2025",
                                                  "23:55", "00:02:00", "£0.07"));
    EXPECT_EQ(data.read(logName),
              logRecordBytes(third) + logRecordBytes(first) + logRecordBytes(second));
    EXPECT_EQ(data.files(), QStringList{logName});
}

// A kept call numbered as high as the names go: the next one kept gets a number that the
// next start reads, and both are offered.
TEST_F(AccessLogTest, AKeptCallAfterTheLastNumberIsOfferedToo)
{
    const QString logName = QStringLiteral("DialtalyLog.1");
    const LogFields first =
        callAt(clock.now(), QStringLiteral("£0.05"), QStringLiteral("00:01:00"));
    const LogFields second =
        callAt(clock.now(), QStringLiteral("£0.07"), QStringLiteral("00:02:00"));
    data.write(keptCallFileName(MaxKeptCallNumber),
               logRecordBytes(first) + KeptAfterFailedWriteLine);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), data.path(logName)));
    EXPECT_FALSE(log.RecordCall(second));
    ASSERT_TRUE(QFile::remove(data.path(logName)));

    ScriptedQuestions nextStart;
    nextStart.answer(true);
    nextStart.answer(true);
    AccessLog restarted(data.dir(), nextStart, clock);
    EXPECT_EQ(restarted.OfferRecovery(), RecoveryOutcome::Recorded);
    EXPECT_EQ(nextStart.asked.size(), 2u);
    EXPECT_EQ(data.read(logName), logRecordBytes(second) + logRecordBytes(first));
    EXPECT_EQ(data.files(), QStringList{logName});
}

// Two short calls started in the same minute and lasting as long have the same line; both
// are recorded, and the second, left by a crash, is offered rather than taken for the first.
TEST_F(AccessLogTest, ASecondCallWithTheSameLineIsNeitherDroppedNorTakenForTheFirst)
{
    const LogFields call = callAt(clock.now(), QStringLiteral("£0.05"), QStringLiteral("00:00:20"));
    const QByteArray line = logRecordBytes(call);
    const QString logName = QStringLiteral("DialtalyLog.1");
    questions.answer(true);
    questions.answer(true);

    ASSERT_TRUE(log.offerToRecord(call));
    ASSERT_TRUE(log.offerToRecord(call));
    EXPECT_EQ(data.read(logName), line + line);

    // A third such call, autosaved when the program stopped.
    ASSERT_TRUE(log.Autosave(call));
    ScriptedQuestions nextStart;
    nextStart.answer(true);
    AccessLog restarted(data.dir(), nextStart, clock);
    EXPECT_EQ(restarted.OfferRecovery(), RecoveryOutcome::Recorded);
    EXPECT_EQ(nextStart.asked.size(), 1u);
    EXPECT_EQ(data.read(logName), line + line + line);
}

TEST(AccessLogMissingDirectory, EveryWriteFailureIsToldWithFileAndReason)
{
    TempDataDir parent;
    const DataDir gone(parent.path(QStringLiteral("missing")));
    ScriptedQuestions questions;
    questions.answer(true);
    FakeClock clock;
    AccessLog log(gone, questions, clock);

    EXPECT_FALSE(log.offerToRecord(
        callAt(clock.now(), QStringLiteral("£0.19"), QStringLiteral("00:15:00"))));

    // The stopped call could not be kept, then not recorded: two messages, neither
    // claiming the call is safe.
    ASSERT_EQ(questions.told.size(), 2u);
    EXPECT_TRUE(questions.told[0].text.contains(gone.filePath(QStringLiteral("autosave.txt"))));
    EXPECT_TRUE(questions.told[1].text.contains(gone.filePath(QStringLiteral("DialtalyLog.11"))));
    EXPECT_TRUE(questions.told[1].text.contains(QStringLiteral("not recorded")));
    for (const test::Asked& message : questions.told) {
        EXPECT_TRUE(message.text.contains(QStringLiteral("No such file or directory")))
            << message.text.toStdString();
    }
}

TEST(AccessLogMissingDirectory, FailingAutosaveIsToldOnceUntilItWorksAgain)
{
    TempDataDir parent;
    const DataDir later(parent.path(QStringLiteral("later")));
    ScriptedQuestions questions;
    FakeClock clock;
    AccessLog log(later, questions, clock);
    const QDateTime start = clock.now();
    const QString cost = QStringLiteral("£0.05");

    EXPECT_FALSE(log.Autosave(callAt(start, cost, QStringLiteral("00:01:00"))));
    EXPECT_FALSE(log.Autosave(callAt(start, cost, QStringLiteral("00:02:00"))));
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(later.filePath(QStringLiteral("autosave.txt"))));

    ASSERT_TRUE(QDir().mkpath(later.path()));
    EXPECT_TRUE(log.Autosave(callAt(start, cost, QStringLiteral("00:03:00"))));
    ASSERT_TRUE(QDir(later.path()).removeRecursively());
    EXPECT_FALSE(log.Autosave(callAt(start, cost, QStringLiteral("00:04:00"))));
    EXPECT_EQ(questions.told.size(), 2u);
}

// A start-up on 2 April 2025 at 8:00 with a data folder of its own, for the tables of what
// was left behind.
template <typename Row> class StartUp : public ::testing::TestWithParam<Row> {
protected:
    TempDataDir data;
    ScriptedQuestions questions;
    FakeClock clock{QDateTime(QDate(2025, 4, 2), QTime(8, 0))};
    AccessLog log{data.dir(), questions, clock};
};

struct RecoveryCase {
    const char* name;
    const char* autosave; // nullptr: no file
    const char* log;      // today's log before; nullptr: no file
    bool answer;
    RecoveryOutcome outcome;
    bool asked;
    bool told;
    const char* logAfter; // nullptr: no file
};

const char* const Call = "\xC2\xA3"
                         "0.19   23:55  Monday, March 31 2025         00:15:00\r\n";
const char* const Other = "\xC2\xA3"
                          "1.20   09:00  Tuesday, April 1 2025         00:40:00\r\n";

class Recovery : public StartUp<RecoveryCase> {};

// A call left in "autosave.txt" by a crash in March, offered at a start-up in April.
TEST_P(Recovery, OfferAtStartUp)
{
    const RecoveryCase& c = GetParam();
    questions.answer(c.answer);
    if (c.autosave)
        data.write(Autosave, c.autosave);
    if (c.log)
        data.write(QStringLiteral("DialtalyLog.4"), c.log);

    EXPECT_EQ(log.OfferRecovery(), c.outcome);

    EXPECT_EQ(questions.asked.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(questions.asked[0].title, QStringLiteral(" Dialtaly"));
        EXPECT_EQ(questions.asked[0].text,
                  askedAbout(CrashQuestion, "Monday, March 31 2025", "23:55", "00:15:00", "£0.19"));
    }
    EXPECT_EQ(questions.told.size(), c.told ? 1u : 0u);
    if (c.told) {
        EXPECT_TRUE(questions.told[0].text.contains(data.path(Autosave)));
    }
    EXPECT_FALSE(data.exists(Autosave));
    EXPECT_EQ(data.exists(QStringLiteral("DialtalyLog.4")), c.logAfter != nullptr);
    if (c.logAfter) {
        EXPECT_EQ(data.read(QStringLiteral("DialtalyLog.4")), QByteArray(c.logAfter));
    }
    EXPECT_FALSE(data.exists(QStringLiteral("DialtalyLog.3")));
}

const std::string CallThenOther = std::string(Call) + Other;
const std::string OtherThenCall = std::string(Other) + Call;
const std::string TornThenCall = std::string("\xC2\xA3"
                                             "0.0") +
                                 "\r\n" + Call;
const std::string CallOtherCall = CallThenOther + Call;
const std::string OtherThenCallCall = OtherThenCall + Call;
const std::string CallWithoutLineEnd(Call, std::strlen(Call) - 2);

INSTANTIATE_TEST_SUITE_P(
    Cases, Recovery,
    ::testing::Values(
        RecoveryCase{"NothingLeft", nullptr, nullptr, true, RecoveryOutcome::NothingLeft, false,
                     false, nullptr},
        RecoveryCase{"YesGoesIntoThisMonth", Call, nullptr, true, RecoveryOutcome::Recorded, true,
                     false, Call},
        RecoveryCase{"YesAfterEarlierCalls", Call, Other, true, RecoveryOutcome::Recorded, true,
                     false, OtherThenCall.c_str()},
        RecoveryCase{"YesOntoTornLog", Call,
                     "\xC2\xA3"
                     "0.0",
                     true, RecoveryOutcome::Recorded, true, false, TornThenCall.c_str()},
        RecoveryCase{"YesFromLineWithoutLineEnd", CallWithoutLineEnd.c_str(), nullptr, true,
                     RecoveryOutcome::Recorded, true, false, Call},
        RecoveryCase{"NoTouchesNoLog", Call, nullptr, false, RecoveryOutcome::Declined, true, false,
                     nullptr},
        RecoveryCase{"NoLeavesLogAsItWas", Call, Other, false, RecoveryOutcome::Declined, true,
                     false, Other},
        // The same line may be a second call: an autosave is never taken for recorded.
        RecoveryCase{"SameAsTheLastLineIsOffered", Call, OtherThenCall.c_str(), true,
                     RecoveryOutcome::Recorded, true, false, OtherThenCallCall.c_str()},
        RecoveryCase{"SameLineEarlierIsNotLast", Call, CallThenOther.c_str(), true,
                     RecoveryOutcome::Recorded, true, false, CallOtherCall.c_str()},
        // Truncated by a crash before the line was written.
        RecoveryCase{"EmptyFile", "", Other, true, RecoveryOutcome::Damaged, false, true, Other},
        RecoveryCase{"NotALogLine", "garbage\r\n", nullptr, true, RecoveryOutcome::Damaged, false,
                     true, nullptr},
        RecoveryCase{"TornLine",
                     "\xC2\xA3"
                     "0.19   23:55  Mon",
                     nullptr, true, RecoveryOutcome::Damaged, false, true, nullptr}),
    test::caseNames);

struct WordingCase {
    const char* name;
    QByteArray autosave;
    const QString* question;
};

class RecoveryWording : public StartUp<WordingCase> {};

// The question says whether the call was left by a crash or kept by the program after the
// log could not be written; either way only the call's line goes into the log.
TEST_P(RecoveryWording, SaysWhyTheCallWasLeft)
{
    questions.answer(true);
    data.write(Autosave, GetParam().autosave);

    EXPECT_EQ(log.OfferRecovery(), RecoveryOutcome::Recorded);

    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].title, QStringLiteral(" Dialtaly"));
    EXPECT_EQ(questions.asked[0].text, askedAbout(*GetParam().question, "Monday, March 31 2025",
                                                  "23:55", "00:15:00", "£0.19"));
    EXPECT_EQ(data.read(QStringLiteral("DialtalyLog.4")), QByteArray(Call));
    EXPECT_FALSE(data.exists(Autosave));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecoveryWording,
    ::testing::Values(
        WordingCase{"Crash", Call, &CrashQuestion},
        WordingCase{"KeptAfterAFailedWrite", Call + KeptAfterFailedWriteLine, &KeptCallQuestion},
        WordingCase{"AnyOtherSecondLineIsACrash", Call + QByteArray("kept\r\n"), &CrashQuestion}),
    test::caseNames);

struct WhichCallCase {
    const char* name;
    QByteArray line; // as the file holds it
    const char* date;
    const char* start;
    const char* duration;
    const char* cost;
};

class RecoveryQuestion : public StartUp<WhichCallCase> {};

// The question names the call by its start, duration and cost as its line has them, in
// whatever form the line was written.
TEST_P(RecoveryQuestion, SaysWhichCallItIs)
{
    data.write(Autosave, GetParam().line);

    EXPECT_EQ(log.OfferRecovery(), RecoveryOutcome::Declined);

    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].text, askedAbout(CrashQuestion, GetParam().date, GetParam().start,
                                                  GetParam().duration, GetParam().cost));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecoveryQuestion,
    ::testing::Values(
        WhichCallCase{"British", Call, "Monday, March 31 2025", "23:55", "00:15:00", "£0.19"},
        WhichCallCase{"EuroAfterTheNumber",
                      utf8("1,05 \xE2\x82\xAC 08:05  Montag, 31. M\xC3\xA4rz 2025        "
                           "01:02:03\r\n"),
                      "Montag, 31. März 2025", "08:05", "01:02:03", "1,05 €"},
        WhichCallCase{"CostLongerThanItsField",
                      utf8("CHF 1234.50 19:40  Tuesday, March 4 2025         101:12:30\r\n"),
                      "Tuesday, March 4 2025", "19:40", "101:12:30", "CHF 1234.50"},
        // Older copies wrote the pound sign as one byte.
        WhichCallCase{"OlderCopysPoundSign",
                      QByteArray("\xA3"
                                 "0.05   08:10  Monday, March 3 2025          00:02:00\r\n"),
                      "Monday, March 3 2025", "08:10", "00:02:00", "£0.05"}),
    test::caseNames);

TEST_F(AccessLogTest, RecoveryThatCannotAppendKeepsTheCall)
{
    data.write(Autosave, MarchCall);
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/dev/full"), data.path(QStringLiteral("DialtalyLog.1"))));
    questions.answer(true);

    EXPECT_EQ(log.OfferRecovery(), RecoveryOutcome::Failed);

    // Out of the way of this session's calls, for the next start.
    EXPECT_EQ(data.read(KeptCall1), MarchCall + KeptAfterFailedWriteLine);
    EXPECT_FALSE(data.exists(Autosave));
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(data.path(QStringLiteral("DialtalyLog.1"))));
    EXPECT_TRUE(questions.told[0].text.contains(QStringLiteral("not an ordinary file")));
    EXPECT_TRUE(questions.told[0].text.contains(data.path(KeptCall1)));
}

struct LeftRecordingCase {
    const char* name;
    QByteArray recording;
    QByteArray marchLog; // empty: no file
    QByteArray aprilLog;
    bool answer;
    RecoveryOutcome outcome;
    bool asked;
    QByteArray marchAfter;
    QByteArray aprilAfter;
};

QByteArray noted(const char* call, const char* log, qsizetype sizeBefore)
{
    return call + recordingNote(QString::fromLatin1(log), sizeBefore);
}

class LeftRecording : public StartUp<LeftRecordingCase> {};

// "recording.txt" is left when the program stopped while a call was being appended, after
// the user had said Yes to it. Where its note says the line went, the log tells whether it
// got there: whole, the file just goes; in part, the line is finished; not at all, the call
// is offered. Today is in April; the call may have been recorded in March.
TEST_P(LeftRecording, IsFinishedWhereItBeganOrOffered)
{
    const LeftRecordingCase& c = GetParam();
    questions.answer(c.answer);
    data.write(Recording, c.recording);
    const QString march = QStringLiteral("DialtalyLog.3");
    const QString april = QStringLiteral("DialtalyLog.4");
    if (!c.marchLog.isNull())
        data.write(march, c.marchLog);
    if (!c.aprilLog.isNull())
        data.write(april, c.aprilLog);

    EXPECT_EQ(log.OfferRecovery(), c.outcome);

    EXPECT_EQ(questions.asked.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_EQ(questions.asked[0].text,
                  askedAbout(CrashQuestion, "Monday, March 31 2025", "23:55", "00:15:00", "£0.19"));
    }
    EXPECT_FALSE(data.exists(Recording));
    EXPECT_EQ(data.exists(march), !c.marchAfter.isNull());
    EXPECT_EQ(data.read(march), c.marchAfter);
    EXPECT_EQ(data.exists(april), !c.aprilAfter.isNull());
    EXPECT_EQ(data.read(april), c.aprilAfter);
    EXPECT_EQ(questions.told.size(), c.outcome == RecoveryOutcome::Damaged ? 1u : 0u);
}

const QByteArray CallLine(Call);
const QByteArray OtherLine(Other);
const QByteArray OtherEndedByCr = OtherLine.chopped(2) + "\r";
const QByteArray NoLog;
const QByteArray TornPiece("\xC2\xA3"
                           "0.0");

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftRecording,
    ::testing::Values(
        LeftRecordingCase{"WholeWhereItBegan", noted(Call, "DialtalyLog.4", OtherLine.size()),
                          NoLog, OtherLine + CallLine, true, RecoveryOutcome::AlreadyRecorded,
                          false, NoLog, OtherLine + CallLine},
        LeftRecordingCase{"TornWhereItBeganIsFinished",
                          noted(Call, "DialtalyLog.4", OtherLine.size()), NoLog,
                          OtherLine + CallLine.left(20), true, RecoveryOutcome::AlreadyRecorded,
                          false, NoLog, OtherLine + CallLine},
        LeftRecordingCase{"NotBegunIsOffered", noted(Call, "DialtalyLog.4", OtherLine.size()),
                          NoLog, OtherLine, true, RecoveryOutcome::Recorded, true, NoLog,
                          OtherLine + CallLine},
        LeftRecordingCase{"NotBegunAndDeclined", noted(Call, "DialtalyLog.4", OtherLine.size()),
                          NoLog, OtherLine, false, RecoveryOutcome::Declined, true, NoLog,
                          OtherLine},
        // The log already ends with the same line: an earlier call's, as the note shows.
        LeftRecordingCase{"NotBegunAfterTheSameLineIsOffered",
                          noted(Call, "DialtalyLog.4", CallLine.size()), NoLog, CallLine, true,
                          RecoveryOutcome::Recorded, true, NoLog, CallLine + CallLine},
        LeftRecordingCase{"WholeInLastMonthsLog", noted(Call, "DialtalyLog.3", OtherLine.size()),
                          OtherLine + CallLine, NoLog, true, RecoveryOutcome::AlreadyRecorded,
                          false, OtherLine + CallLine, NoLog},
        LeftRecordingCase{"TornInLastMonthsLogIsFinishedThere",
                          noted(Call, "DialtalyLog.3", OtherLine.size()),
                          OtherLine + CallLine.left(9), NoLog, true,
                          RecoveryOutcome::AlreadyRecorded, false, OtherLine + CallLine, NoLog},
        LeftRecordingCase{"NotBegunInLastMonthGoesIntoThisMonth",
                          noted(Call, "DialtalyLog.3", OtherLine.size()), OtherLine, NoLog, true,
                          RecoveryOutcome::Recorded, true, OtherLine, CallLine},
        LeftRecordingCase{"NotBegunInALogNeverMade", noted(Call, "DialtalyLog.4", 0), NoLog, NoLog,
                          true, RecoveryOutcome::Recorded, true, NoLog, CallLine},
        // After a torn last line the append began with CR LF; after a CR alone it did not.
        LeftRecordingCase{"WholeAfterATornLine", noted(Call, "DialtalyLog.4", TornPiece.size()),
                          NoLog, TornPiece + "\r\n" + CallLine, true,
                          RecoveryOutcome::AlreadyRecorded, false, NoLog,
                          TornPiece + "\r\n" + CallLine},
        LeftRecordingCase{"TornJustAfterItsCrIsFinished",
                          noted(Call, "DialtalyLog.4", TornPiece.size()), NoLog, TornPiece + "\r",
                          true, RecoveryOutcome::AlreadyRecorded, false, NoLog,
                          TornPiece + "\r\n" + CallLine},
        LeftRecordingCase{"WholeAfterALineEndedByACr",
                          noted(Call, "DialtalyLog.4", OtherEndedByCr.size()), NoLog,
                          OtherEndedByCr + CallLine, true, RecoveryOutcome::AlreadyRecorded, false,
                          NoLog, OtherEndedByCr + CallLine},
        LeftRecordingCase{"LogCutShorterSinceIsOffered", noted(Call, "DialtalyLog.4", 500), NoLog,
                          OtherLine, true, RecoveryOutcome::Recorded, true, NoLog,
                          OtherLine + CallLine},
        LeftRecordingCase{"SomethingElseWhereItBeganIsOffered",
                          noted(Call, "DialtalyLog.4", OtherLine.size()), NoLog,
                          OtherLine + OtherLine, true, RecoveryOutcome::Recorded, true, NoLog,
                          OtherLine + OtherLine + CallLine},
        // Without its note (damaged from outside), the line counts as recorded where it ends
        // today's log, whatever its line ends.
        LeftRecordingCase{"WithoutItsNoteTheLastLineIsRecorded", CallLine, NoLog,
                          OtherLine + CallLine, true, RecoveryOutcome::AlreadyRecorded, false,
                          NoLog, OtherLine + CallLine},
        LeftRecordingCase{"WithoutItsNoteALastLineEndedByACr", CallLine, NoLog,
                          OtherEndedByCr + CallLine.chopped(2) + "\r", true,
                          RecoveryOutcome::AlreadyRecorded, false, NoLog,
                          OtherEndedByCr + CallLine.chopped(2) + "\r"},
        LeftRecordingCase{"WithoutItsNoteATornLineAfterACrIsFinished", CallLine, NoLog,
                          OtherEndedByCr + CallLine.left(30), true,
                          RecoveryOutcome::AlreadyRecorded, false, NoLog,
                          OtherEndedByCr + CallLine},
        LeftRecordingCase{"WithoutItsNoteAnEarlierLineIsOffered", CallLine, NoLog,
                          CallLine + OtherLine, true, RecoveryOutcome::Recorded, true, NoLog,
                          CallLine + OtherLine + CallLine},
        LeftRecordingCase{"ANoteNamingAnotherFileIsNoNote",
                          noted(Call, "TelCost.txt", OtherLine.size()), NoLog, OtherLine, true,
                          RecoveryOutcome::Recorded, true, NoLog, OtherLine + CallLine},
        LeftRecordingCase{"Damaged", "garbage\r\n", NoLog, OtherLine, true,
                          RecoveryOutcome::Damaged, false, NoLog, OtherLine}),
    test::caseNames);

// Every kind of left file at one start: the recording is settled first, then the kept call
// and the crashed one are offered, oldest first.
TEST(RecoveryOfEveryKind, SettlesTheRecordingThenOffersEachCallOnce)
{
    TempDataDir data;
    ScriptedQuestions questions;
    questions.answer(true);
    questions.answer(true);
    FakeClock clock(QDateTime(QDate(2025, 4, 2), QTime(8, 0)));
    AccessLog log(data.dir(), questions, clock);
    const QByteArray kept = utf8("\xC2\xA3"
                                 "0.07   07:10  Wednesday, April 2 2025       00:02:00\r\n");
    const QByteArray crashed = utf8("\xC2\xA3"
                                    "0.09   07:40  Wednesday, April 2 2025       00:03:00\r\n");
    data.write(QStringLiteral("DialtalyLog.4"), OtherLine + CallLine.left(12));
    data.write(Recording, noted(Call, "DialtalyLog.4", OtherLine.size()));
    data.write(KeptCall1, kept + KeptAfterFailedWriteLine);
    data.write(Autosave, crashed);

    EXPECT_EQ(log.OfferRecovery(), RecoveryOutcome::Recorded);

    // Each question says which of the calls it is about.
    ASSERT_EQ(questions.asked.size(), 2u);
    EXPECT_EQ(questions.asked[0].text, askedAbout(KeptCallQuestion, "Wednesday, April 2 2025",
                                                  "07:10", "00:02:00", "£0.07"));
    EXPECT_EQ(questions.asked[1].text,
              askedAbout(CrashQuestion, "Wednesday, April 2 2025", "07:40", "00:03:00", "£0.09"));
    EXPECT_EQ(data.read(QStringLiteral("DialtalyLog.4")), OtherLine + CallLine + kept + crashed);
    EXPECT_EQ(data.files(), QStringList{QStringLiteral("DialtalyLog.4")});
    EXPECT_TRUE(questions.told.empty());
}

// A left-over call's file that is a link (made by hand, or by a copy tool): the writes that
// follow replace the link itself, so what it points at, a log or a file outside the data
// folder, is never written through.
enum class LinkStep { RecordCall, Autosave };

struct LinkedLeftFileCase {
    const char* name;
    const char* linkName;
    bool targetOutside;       // else the target is this month's log
    QByteArray target;        // the target's contents
    LinkStep step;            // answered Yes where a question comes
    QByteArray logAfter;      // this month's log
    QByteArray linkNameAfter; // empty: gone
};

const QByteArray CallOne = utf8("\xC2\xA3"
                                "0.05   09:00  Monday, December 1 2025       00:01:00\r\n");
const QByteArray CallTwo = utf8("\xC2\xA3"
                                "0.07   10:00  Monday, December 1 2025       00:02:00\r\n");
const QByteArray CallOneKept = CallOne + KeptAfterFailedWriteLine;

class LinkedLeftFile : public StartUp<LinkedLeftFileCase> {};

TEST_P(LinkedLeftFile, IsNeverWrittenThrough)
{
    const LinkedLeftFileCase& c = GetParam();
    TempDataDir outside;
    questions.answer(true);
    clock.set(QDateTime(QDate(2025, 12, 1), QTime(11, 0)));
    const QString logName = QStringLiteral("DialtalyLog.12");
    const QString target =
        c.targetOutside ? outside.path(QStringLiteral("elsewhere.txt")) : data.path(logName);
    QFile::remove(target);
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.target);
    }
    const QString link = data.path(QString::fromLatin1(c.linkName));
    ASSERT_TRUE(QFile::link(target, link));

    switch (c.step) {
    case LinkStep::RecordCall:
        EXPECT_TRUE(log.RecordCall(callAt(QDateTime(QDate(2025, 12, 1), QTime(10, 0)),
                                          QStringLiteral("£0.07"), QStringLiteral("00:02:00"))));
        break;
    case LinkStep::Autosave:
        EXPECT_TRUE(log.Autosave(callAt(QDateTime(QDate(2025, 12, 1), QTime(10, 0)),
                                        QStringLiteral("£0.07"), QStringLiteral("00:02:00"))));
        break;
    }

    EXPECT_EQ(data.read(logName), c.logAfter);
    if (c.targetOutside) {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.target) << "the link's target was written";
    }
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(data.read(QString::fromLatin1(c.linkName)), c.linkNameAfter);
    EXPECT_FALSE(data.exists(Recording));
    EXPECT_FALSE(data.exists(KeptCall1));
    EXPECT_TRUE(questions.told.empty()) << questions.told[0].text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LinkedLeftFile,
    ::testing::Values(
        // No recording of the program's: the next call's recording replaces it.
        LinkedLeftFileCase{"RecordingLinkedOutside",
                           "recording.txt",
                           true,
                           CallOne + recordingNote(QStringLiteral("DialtalyLog.12"), 0),
                           LinkStep::RecordCall,
                           CallTwo,
                           {}},
        LinkedLeftFileCase{"AutosaveLinkedToTheLogThenRecorded",
                           "autosave.txt",
                           false,
                           CallOne,
                           LinkStep::RecordCall,
                           CallOne + CallTwo,
                           {}},
        LinkedLeftFileCase{"AutosaveLinkedToTheLogThenAutosaved", "autosave.txt", false, CallOne,
                           LinkStep::Autosave, CallOne, CallTwo}),
    test::caseNames);

// At a start, a file at a left call's name that the program cannot have left is not offered:
// a link (to this month's log, to a file outside, to nothing, to another kept call), a
// second name of the log, a copy of a log, a pipe, a folder. The user is told which and
// why, it stays as it is, and no call goes into the log twice. A hang here runs into the
// test's timeout.
struct NotLeftCase {
    const char* name;
    const char* fileName;
    // Makes the file at fileName; the data folder holds this month's log, with CallOne.
    std::function<bool(const TempDataDir& data, const TempDataDir& outside, const QString& path)>
        make;
    const char* toldReason;
};

class NotALeftCall : public StartUp<NotLeftCase> {};

// What stands at a name, to see that it is left as it was.
QString kindOf(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QStringLiteral("link to ") + info.symLinkTarget();
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("pipe");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QStringLiteral("file with %1 names holding ").arg(status.st_nlink) +
           QString::fromUtf8(file.readAll());
}

TEST_P(NotALeftCall, IsNotOfferedAndLeftAsItIs)
{
    const NotLeftCase& c = GetParam();
    TempDataDir outside;
    const QString logName = QStringLiteral("DialtalyLog.12");
    data.write(logName, CallOne);
    const QString path = data.path(QString::fromLatin1(c.fileName));
    ASSERT_TRUE(c.make(data, outside, path));
    const QString before = kindOf(path);
    questions.answer(true);
    questions.answer(true);
    clock.set(QDateTime(QDate(2025, 12, 1), QTime(11, 0)));

    log.OfferRecovery();

    EXPECT_EQ(data.read(logName), CallOne) << "a call went into the log twice";
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_EQ(kindOf(path), before);
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(path)) << questions.told[0].text.toStdString();
    EXPECT_TRUE(questions.told[0].text.contains(QLatin1String(c.toldReason)))
        << questions.told[0].text.toStdString();
    // Nothing is made of it either.
    EXPECT_FALSE(data.exists(keptCallFileName(2)));
    if (path != data.path(Recording)) {
        EXPECT_FALSE(data.exists(Recording));
    }
    if (outside.exists(QStringLiteral("call.txt"))) {
        EXPECT_EQ(outside.read(QStringLiteral("call.txt")), CallOneKept);
    }
}

bool writeFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

bool linkToLog(const TempDataDir& data, const TempDataDir&, const QString& path)
{
    return QFile::link(data.path(QStringLiteral("DialtalyLog.12")), path);
}

bool linkOutside(const TempDataDir&, const TempDataDir& outside, const QString& path)
{
    return writeFile(outside.path(QStringLiteral("call.txt")), CallOneKept) &&
           QFile::link(outside.path(QStringLiteral("call.txt")), path);
}

bool linkToNothing(const TempDataDir& data, const TempDataDir&, const QString& path)
{
    return QFile::link(data.path(QStringLiteral("nowhere.txt")), path);
}

bool secondNameOfLog(const TempDataDir& data, const TempDataDir&, const QString& path)
{
    return ::link(QFile::encodeName(data.path(QStringLiteral("DialtalyLog.12"))).constData(),
                  QFile::encodeName(path).constData()) == 0;
}

bool copyOfLog(const TempDataDir&, const TempDataDir&, const QString& path)
{
    return writeFile(path, CallOne + CallTwo);
}

bool aPipe(const TempDataDir&, const TempDataDir&, const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

bool aFolder(const TempDataDir&, const TempDataDir&, const QString& path)
{
    return QDir().mkdir(path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotALeftCall,
    ::testing::Values(
        NotLeftCase{"KeptCallLinkedToTheLog", "kept-call-1.txt", linkToLog, "is a link to"},
        NotLeftCase{"AutosaveLinkedToTheLog", "autosave.txt", linkToLog, "is a link to"},
        NotLeftCase{"RecordingLinkedToTheLog", "recording.txt", linkToLog, "is a link to"},
        NotLeftCase{"KeptCallLinkedOutside", "kept-call-1.txt", linkOutside, "is a link to"},
        NotLeftCase{"AutosaveLinkedOutside", "autosave.txt", linkOutside, "is a link to"},
        NotLeftCase{"KeptCallLinkedToNothing", "kept-call-1.txt", linkToNothing, "is a link to"},
        NotLeftCase{"AutosaveLinkedToNothing", "autosave.txt", linkToNothing, "is a link to"},
        NotLeftCase{"KeptCallAnotherNameOfTheLog", "kept-call-1.txt", secondNameOfLog,
                    "another name"},
        NotLeftCase{"AutosaveAnotherNameOfTheLog", "autosave.txt", secondNameOfLog, "another name"},
        NotLeftCase{"KeptCallACopyOfALog", "kept-call-1.txt", copyOfLog, "more than one call"},
        NotLeftCase{"AutosaveACopyOfALog", "autosave.txt", copyOfLog, "more than one call"},
        NotLeftCase{"KeptCallAPipe", "kept-call-1.txt", aPipe, "pipe"},
        NotLeftCase{"AutosaveAPipe", "autosave.txt", aPipe, "pipe"},
        NotLeftCase{"RecordingAPipe", "recording.txt", aPipe, "pipe"},
        NotLeftCase{"KeptCallAFolder", "kept-call-1.txt", aFolder, "folder"},
        NotLeftCase{"AutosaveAFolder", "autosave.txt", aFolder, "folder"}),
    test::caseNames);

// A kept call with a link to it beside: the call is offered once, by its own name.
TEST(NotALeftCall, ALinkToAKeptCallDoesNotOfferItAgain)
{
    TempDataDir data;
    data.write(KeptCall1, CallOneKept);
    ASSERT_TRUE(QFile::link(data.path(KeptCall1), data.path(keptCallFileName(2))));
    ASSERT_EQ(::link(QFile::encodeName(data.path(KeptCall1)).constData(),
                     QFile::encodeName(data.path(keptCallFileName(3))).constData()),
              0);
    ScriptedQuestions questions;
    questions.answer(true);
    questions.answer(true);
    questions.answer(true);
    FakeClock clock(QDateTime(QDate(2025, 12, 1), QTime(11, 0)));
    AccessLog log(data.dir(), questions, clock);

    EXPECT_EQ(log.OfferRecovery(), RecoveryOutcome::NotOffered);

    // Two names of one file: neither can be told for the program's, so neither is offered.
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_FALSE(data.exists(QStringLiteral("DialtalyLog.12")));
    EXPECT_EQ(questions.told.size(), 3u);
    EXPECT_EQ(data.read(KeptCall1), CallOneKept);

    // Once it has its one name again, it is offered, once.
    ASSERT_TRUE(QFile::remove(data.path(keptCallFileName(3))));
    ScriptedQuestions nextStart;
    nextStart.answer(true);
    nextStart.answer(true);
    AccessLog restarted(data.dir(), nextStart, clock);
    EXPECT_EQ(restarted.OfferRecovery(), RecoveryOutcome::Recorded);
    EXPECT_EQ(nextStart.asked.size(), 1u);
    EXPECT_EQ(data.read(QStringLiteral("DialtalyLog.12")), CallOne);
    EXPECT_TRUE(QFileInfo(data.path(keptCallFileName(2))).isSymLink());
}

// Autosaving replaces the file whole: killed at any moment, the writer leaves the old
// line or the new one, never a torn or empty file.
TEST(AutosaveAtomicity, KilledWriterLeavesOneWholeLine)
{
    TempDataDir data;
    ScriptedQuestions questions;
    FakeClock clock(QDateTime(QDate(2025, 3, 31), QTime(23, 55)));
    AccessLog log(data.dir(), questions, clock);
    const QDateTime start = clock.now();
    const QString firstCost = QStringLiteral("£0.19");
    const QString secondCost = QStringLiteral("£12.34");
    const QString firstDuration = QStringLiteral("00:15:00");
    const QString secondDuration = QStringLiteral("100:15:00");
    const QByteArray first = MarchCall;
    const QByteArray second = utf8("\xC2\xA3"
                                   "12.34  23:55  Monday, March 31 2025         100:15:00\r\n");
    const LogFields firstCall = callAt(start, firstCost, firstDuration);
    const LogFields secondCall = callAt(start, secondCost, secondDuration);
    ASSERT_TRUE(log.Autosave(firstCall));

    int interrupted = 0;
    const auto started = std::chrono::steady_clock::now();
    for (int round = 0; round < 200; ++round) {
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(20))
            break;
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            for (int n = 0; n < 100000; ++n) {
                if (n % 2 == 0)
                    log.Autosave(secondCall);
                else
                    log.Autosave(firstCall);
            }
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(50 + (round * 97) % 3000));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status))
            ++interrupted;
        const QByteArray now = data.read(Autosave);
        ASSERT_TRUE(now == first || now == second)
            << "round " << round << ": " << now.toStdString();
    }
    EXPECT_GT(interrupted, 0);
    // A kill before the rename leaves the new file under a name the next start knows for the
    // program's own, and removes; nothing else may appear.
    for (const QString& name : data.files()) {
        QString target;
        EXPECT_TRUE(name == Autosave || (isOwnTemporaryName(name, &target) && target == Autosave))
            << name.toStdString();
    }
    EXPECT_TRUE(removeLeftoverTemporaryFiles(data.dir().path(), {Autosave}).ok());
    EXPECT_EQ(data.files(), QStringList{Autosave});
}

} // namespace
} // namespace dialtaly
