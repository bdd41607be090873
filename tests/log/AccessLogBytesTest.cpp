// SPDX-License-Identifier: GPL-3.0-or-later
// A call's bytes kept as safely as the call: in "waiting-bytes.txt" while it waits, in the
// byte file of its log from the same step that writes its line.
#include "log/AccessLog.h"

#include "FakeClock.h"
#include "LogLines.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "log/DataUseText.h"
#include "log/LogDataUse.h"
#include "log/LogRecord.h"
#include "log/WaitingBytes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace dialtaly {
namespace {

using test::FakeClock;
using test::ScriptedQuestions;
using test::TempDataDir;

// The names are spelled out rather than taken from the program, so a change of a name on disk
// shows up here. The 3 is March, the month of Start and of the fixture's clock.
const QString Autosave = QStringLiteral("autosave.txt");
const QString Recording = QStringLiteral("recording.txt");
const QString MarchLog = QStringLiteral("DialtalyLog.3");
const QString MarchBytes = QStringLiteral("DialtalyBytes.3");
const QDateTime Start(QDate(2025, 3, 12), QTime(10, 0));

// Each call starts at Start, so only duration and cost tell two lines apart. The same arguments
// give the very same line, which some tests rely on.
LogFields callLasting(qint64 seconds, double cost = 0.51)
{
    return test::LogLine().cost(cost).start(Start).duration(seconds).fields();
}

// Drops the CR LF: figures are matched to a line without its line end.
QByteArray lineOf(const LogFields& call)
{
    return logRecordBytes(call).chopped(2);
}

// The single part carries both directions: useOf(4000, 1000) has one part of 5000 bytes.
DataUse useOf(quint64 received, quint64 sent = 0)
{
    DataUse use;
    use.received = received;
    use.sent = sent;
    use.parts = {{Start, received + sent}};
    return use;
}

// A call of two minutes without byte figures, hence the -1 that begins most expected lists. Its
// size is the offset at which the next call's line begins.
const QByteArray EarlierCalls = test::LogLine()
                                    .cost(0.05)
                                    .start(QDateTime(QDate(2025, 3, 3), QTime(8, 10)))
                                    .duration(120)
                                    .bytes();

class AccessLogBytes : public ::testing::Test {
protected:
    void SetUp() override { data.write(MarchLog, EarlierCalls); }

    // Each line of March's log with its figure, or -1.
    std::vector<qint64> figures() const
    {
        // sums.lines gives the number of lines to ask for. -1 keeps a line without a figure apart
        // from a call that received 0 bytes.
        LogDataUse use;
        LogSums sums;
        EXPECT_TRUE(readLogDataUse(data.path(MarchLog), &use, &sums).ok());
        std::vector<qint64> out;
        for (qsizetype i = 0; i < sums.lines; ++i)
            out.push_back(use.forLine(i) ? qint64(use.forLine(i)->received) : -1);
        return out;
    }

    // The next start, answering each question as given.
    RecoveryOutcome nextStart(std::initializer_list<bool> answers)
    {
        // A second AccessLog on the same folder stands for the restarted program. It shares
        // nothing with the fixture's log but the files, so what it recovers must have been on
        // disk.
        ScriptedQuestions next;
        for (bool yes : answers)
            next.answer(yes);
        AccessLog restarted(data.dir(), next, clock);
        const RecoveryOutcome outcome = restarted.OfferRecovery();
        told.insert(told.end(), next.told.begin(), next.told.end());
        return outcome;
    }

    TempDataDir data;
    ScriptedQuestions questions;
    std::vector<test::Asked> told;
    // 10:31, the end of the longest call used here, and still in March.
    FakeClock clock{Start.addSecs(31 * 60)};
    // Declared last because it is built from the three members it names; members are initialised
    // in the order of their declaration.
    AccessLog log{data.dir(), questions, clock};
};

TEST_F(AccessLogBytes, ARecordedCallsBytesGoBesideItsLine)
{
    // The autosave takes no figures of its own, so they have to be set before it.
    log.setCallData(useOf(4000, 1000));
    ASSERT_TRUE(log.Autosave(callLasting(20 * 60)));
    EXPECT_TRUE(data.exists(WaitingBytesFileName));
    log.setCallData(useOf(9000, 2000));
    questions.answer(true);
    ASSERT_TRUE(log.offerToRecord(callLasting(31 * 60)));

    EXPECT_EQ(data.read(MarchLog), EarlierCalls + logRecordBytes(callLasting(31 * 60)));
    // The byte line gives the offset of the call's line in the log, here the size of the earlier
    // calls, then the figures and the line. The figures are the last ones set, 9000 and 2000, not
    // those autosaved earlier.
    EXPECT_EQ(data.read(MarchBytes),
              byteFileLine(EarlierCalls.size(), useOf(9000, 2000), lineOf(callLasting(31 * 60))));
    EXPECT_EQ(figures(), (std::vector<qint64>{-1, 9000}));
    EXPECT_FALSE(data.exists(WaitingBytesFileName));
    EXPECT_TRUE(questions.told.empty());
}

TEST_F(AccessLogBytes, ADeclinedCallOrOneWithoutFigureLeavesNoBytes)
{
    log.setCallData(useOf(4000));
    questions.answer(false);
    EXPECT_FALSE(log.offerToRecord(callLasting(60)));
    // The declined call's 4000 bytes must not pass to the next call, which has no figure.
    log.setCallData(std::nullopt);
    questions.answer(true);
    EXPECT_TRUE(log.offerToRecord(callLasting(120)));
    EXPECT_FALSE(data.exists(MarchBytes));
    EXPECT_FALSE(data.exists(WaitingBytesFileName));
    EXPECT_EQ(figures(), (std::vector<qint64>{-1, -1}));
}

TEST_F(AccessLogBytes, ACrashDuringTheCallRecoversItsBytesWithIt)
{
    log.setCallData(useOf(100));
    log.Autosave(callLasting(60));
    log.setCallData(useOf(700));
    log.Autosave(callLasting(120));
    // Killed here: the next start offers the autosaved line, with its own figures.
    EXPECT_EQ(nextStart({true}), RecoveryOutcome::Recorded);
    // Each autosave replaces the figures before it, so the result is 700 and not 100 or the sum of
    // 800.
    EXPECT_EQ(figures(), (std::vector<qint64>{-1, 700}));
    EXPECT_FALSE(data.exists(WaitingBytesFileName));
}

TEST_F(AccessLogBytes, AKillBetweenTheFiguresAndTheAutosaveKeepsTheLinesOwnFigures)
{
    // Goes through the steps of an autosave by hand, so that it can stop between two of them:
    // figures first, then the line, then saved().
    WaitingBytes waiting(data.dir());
    waiting.keepRunning(lineOf(callLasting(60)), useOf(100));
    data.write(Autosave, logRecordBytes(callLasting(60)));
    waiting.saved(lineOf(callLasting(60)));
    // The next figures written, the autosave of their line not.
    waiting.keepRunning(lineOf(callLasting(120)), useOf(700));
    EXPECT_EQ(nextStart({true}), RecoveryOutcome::Recorded);
    // "autosave.txt" still holds the line of 60 seconds, so its 100 bytes count. The 700 belong to
    // a line that was not written.
    EXPECT_EQ(figures(), (std::vector<qint64>{-1, 100}));
}

TEST_F(AccessLogBytes, AKeptCallKeepsItsBytesUntilItIsAdded)
{
    // The log cannot be written: a folder in its place.
    QFile::remove(data.path(MarchLog));
    // The refused call is kept as a file, and its 300 bytes have to go on waiting with it.
    ASSERT_TRUE(QDir(data.dir().path()).mkdir(MarchLog));
    log.setCallData(useOf(300));
    questions.answer(true);
    EXPECT_FALSE(log.offerToRecord(callLasting(60)));
    ASSERT_TRUE(data.exists(keptCallFileName(1)));
    ASSERT_TRUE(QDir(data.dir().path()).rmdir(MarchLog));
    // A later call of the same session, recorded, takes nothing of the kept one's.
    log.setCallData(useOf(50));
    questions.answer(true);
    EXPECT_TRUE(log.offerToRecord(callLasting(120, 0.07)));
    EXPECT_EQ(nextStart({true}), RecoveryOutcome::Recorded);
    // The earlier calls went with the removed log, so there is no -1. The later call made the new
    // log and comes first with 50; the kept one follows with 300.
    EXPECT_EQ(figures(), (std::vector<qint64>{50, 300}));
    EXPECT_FALSE(data.exists(WaitingBytesFileName));
}

TEST_F(AccessLogBytes, AnUnfinishedRecordingGetsItsByteLineOnce)
{
    const LogFields call = callLasting(31 * 60);
    const QByteArray record = logRecordBytes(call);
    const QByteArray byteLine = byteFileLine(EarlierCalls.size(), useOf(800), lineOf(call));
    WaitingBytes waiting(data.dir());
    waiting.keepRunning(lineOf(call), useOf(800));
    // The program may stop with the log line torn after 20 bytes and no byte line yet, or with
    // both written. Both must end in the same two files, the byte line neither missing nor
    // doubled.
    for (const bool byteLineWritten : {false, true}) {
        SCOPED_TRACE(byteLineWritten);
        data.write(MarchLog, EarlierCalls + record.left(byteLineWritten ? record.size() : 20));
        data.write(MarchBytes, byteLineWritten ? byteLine : QByteArray());
        // The note holds the log's name and its size before the append, which tells the next start
        // where the line began and how much of it is there.
        data.write(Recording, record + recordingNote(MarchLog, EarlierCalls.size()));
        // No answer is needed: the user had already said Yes to this call, so it is finished
        // without a question.
        EXPECT_EQ(nextStart({}), RecoveryOutcome::AlreadyRecorded);
        EXPECT_EQ(data.read(MarchLog), EarlierCalls + record);
        EXPECT_EQ(data.read(MarchBytes), byteLine);
        EXPECT_EQ(figures(), (std::vector<qint64>{-1, 800}));
    }
}

TEST_F(AccessLogBytes, FiguresOfNoWaitingCallGoAtTheNextStart)
{
    WaitingBytes waiting(data.dir());
    // Figures are waiting, but no autosave, kept call or recording goes with them.
    waiting.keepRunning(lineOf(callLasting(60)), useOf(100));
    EXPECT_EQ(nextStart({}), RecoveryOutcome::NothingLeft);
    EXPECT_FALSE(data.exists(WaitingBytesFileName));
    // A later call of the very same line does not take them.
    questions.answer(true);
    EXPECT_TRUE(log.offerToRecord(callLasting(60)));
    // The new line is byte for byte the one the old figures were for. Had they stayed, it would
    // show 100 here.
    EXPECT_EQ(figures(), (std::vector<qint64>{-1, -1}));
}

TEST_F(AccessLogBytes, ByteFileThatCannotBeWrittenIsToldAndTheCallIsRecorded)
{
    // The byte file's name leads to the log itself, so a byte line written through it would land
    // among the calls. The exact comparison of the log below rules that out.
    ASSERT_TRUE(QFile::link(data.path(MarchLog), data.path(MarchBytes)));
    log.setCallData(useOf(100));
    questions.answer(true);
    EXPECT_TRUE(log.offerToRecord(callLasting(60)));
    EXPECT_EQ(data.read(MarchLog), EarlierCalls + logRecordBytes(callLasting(60)));
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told.front().text.contains(MarchBytes));
}

TEST_F(AccessLogBytes, WaitingFileThatIsNoneOfDialtalysIsNeitherReadNorWrittenThrough)
{
    data.write(QStringLiteral("other"), "keep me\r\n");
    ASSERT_TRUE(QFile::link(data.path(QStringLiteral("other")), data.path(WaitingBytesFileName)));
    log.setCallData(useOf(100));
    log.Autosave(callLasting(60));
    // The autosave must put a file of its own in the link's place and leave what the link pointed
    // at as it was.
    EXPECT_EQ(data.read(QStringLiteral("other")), "keep me\r\n");
    EXPECT_FALSE(QFileInfo(data.path(WaitingBytesFileName)).isSymLink());
}

} // namespace
} // namespace dialtaly
