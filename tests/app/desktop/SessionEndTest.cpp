// SPDX-License-Identifier: GPL-3.0-or-later
// Ending without the user: a signal, the desktop session's end, a second copy started on the
// same folder, and the window's remembered place.
#include "CaseName.h"
#include "MainHarness.h"
#include "RuntimeDir.h"

#include "app/desktop/LocalSocket.h"
#include "app/desktop/SignalWatcher.h"
#include "app/desktop/SingleInstance.h"
#include "log/AccessLog.h"
#include "log/LogRecord.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <ostream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Tests that drive the main window inside this process. The harness supplies window, the data
// folder and the scripted questions; the fixture adds a shown window and shorthand for buttons and
// for the log line.
class SessionEnd : public ::testing::Test, public MainHarness {
protected:
    // Hides the harness's start so that the window is also shown. Called again within one test it
    // stands for the next start of the program on the same data folder.
    Main& start()
    {
        MainHarness::start();
        window->show();
        return *window;
    }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    // name is the object name of a button in the window; findChild gives null for a name that no
    // QPushButton has, so a test must use one that exists.
    QPushButton* button(const char* name) { return window->findChild<QPushButton*>(name); }
    // The log line as the meter would write it at this moment. It is worked out afresh at each
    // call, so comparing it with the autosave file shows that the file matches the meter's present
    // fields.
    QByteArray lineNow() const { return logRecordBytes(window->session().meter().callFields()); }
};

// The parameter is the signal number to send.
class SignalsEndTheProgram : public SessionEnd, public ::testing::WithParamInterface<int> {};

// A real signal to this process, through the same watcher the program installs.
TEST_P(SignalsEndTheProgram, ARunningCallIsKeptForTheNextStartAndNothingIsAsked)
{
    start();
    click("Command2");
    // 95 ticks are 95 seconds of call, 60 + 35, which is the 00:01:35 expected further down.
    tickFor(95);
    // The watcher has to exist before the signal is sent: the default action of these three
    // signals would end the test process itself.
    SignalWatcher watcher;
    ASSERT_TRUE(watcher.watching());
    // Sender and receiver live in this thread, so endSession runs inside the emission and has
    // finished by the time wait() below returns.
    QObject::connect(&watcher, &SignalWatcher::received, window.get(), &Main::endSession);
    QSignalSpy received(&watcher, &SignalWatcher::received);

    // wait() counts an emission that comes after it has begun. The watcher must therefore report
    // from the event loop; a signal emitted straight from the handler, during kill(), would make
    // the wait fail.
    ASSERT_EQ(::kill(::getpid(), GetParam()), 0);
    ASSERT_TRUE(received.wait(5000));
    EXPECT_EQ(received.first().first().toInt(), GetParam());

    // The call is stopped but its fields stay readable, so the duration and the autosaved line can
    // still be compared.
    EXPECT_FALSE(window->session().meter().online());
    EXPECT_EQ(window->session().meter().callFields().duration, u"00:01:35");
    EXPECT_EQ(data.read(AutosaveFileName), lineNow());
    EXPECT_FALSE(data.exists("DialtalyLog.11")) << "nobody said to record it";
    EXPECT_TRUE(data.exists("Dialtaly.ini"));
    EXPECT_TRUE(data.exists(WindowPlaceFileName));
    // Closing after the session's end goes through the ordinary close once more; it must neither
    // raise the question now nor alter the line already kept.
    window->close();
    // front() is evaluated only when the expectation fails, and then the list has an entry.
    EXPECT_TRUE(questions.asked.empty()) << questions.asked.front().text.toStdString();
    EXPECT_EQ(data.read(AutosaveFileName), lineNow());
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalsEndTheProgram, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& info) {
                             // Without this the cases would be called 0, 1 and 2. The result must
                             // be letters, digits or underscores and differ for each value.
                             return info.param == SIGTERM  ? "SIGTERM"
                                    : info.param == SIGHUP ? "SIGHUP"
                                                           : "SIGINT";
                         });

TEST(SignalWatcher, PutsBackTheHandlersItFound)
{
    // The handler found is made SIG_IGN rather than left at the default, so that a watcher which
    // merely reset the signal to its default would fail the last check.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    // before keeps the process's own handling of SIGHUP; the last line puts it back, so that later
    // tests in this process do not run with the signal ignored.
    struct sigaction before = {};
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &before), 0);
    {
        // The inner block ends the watcher's life before the handler is looked at again; the
        // restoring is the work of its destructor.
        SignalWatcher watcher;
        struct sigaction during = {};
        ::sigaction(SIGHUP, nullptr, &during);
        EXPECT_NE(during.sa_handler, SIG_IGN);
    }
    struct sigaction after = {};
    ::sigaction(SIGHUP, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
    ::sigaction(SIGHUP, &before, nullptr);
}

TEST_F(SessionEnd, WithNoCallTheSettingsAreWrittenAsOnExit)
{
    start();
    // Moves the clock away from the 12 that an untouched start writes, so the 24 below proves that
    // the current setting was saved and not a default.
    trigger("Edit24Hour");
    window->endSession();
    EXPECT_EQ(data.read("Dialtaly.ini"), "Clock=24\r\nUpdate=1\r\n");
    // With no call there is no line to keep, so the next start must not find one.
    EXPECT_FALSE(data.exists(AutosaveFileName));
    EXPECT_TRUE(questions.asked.empty());
}

// A checkpoint, or a logout then cancelled, saves the session; nothing of it ends.
TEST_F(SessionEnd, AfterTheSessionManagersSavesEveryCallIsAskedForAndRecordedOnYes)
{
    start();
    // Two rounds, because a save that left the window believing the session was ending would show
    // only at the next question. call doubles as the number of questions and log lines expected so
    // far.
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(call);
        click("Command2");
        tickFor(30);
        window->saveForSessionManager();
        EXPECT_TRUE(window->session().meter().online());
        // Half way through the call the file holds the line for 30 seconds; the meter goes on past
        // it.
        EXPECT_EQ(data.read(AutosaveFileName), lineNow());
        EXPECT_TRUE(data.exists("Dialtaly.ini"));
        // 30 seconds before the save and 30 after make the 00:01:00 checked next; a save that
        // stopped or restarted the meter would give 30 seconds.
        tickFor(30); // metering on
        EXPECT_EQ(window->session().meter().callFields().duration, u"00:01:00");
        // The answer is laid ready before the click, because the question is asked and answered
        // inside it.
        questions.answer(true);
        click("Command3");
        ASSERT_EQ(questions.asked.size(), static_cast<size_t>(call));
        // Once the call is in the log its autosaved line must go, or the same call would be both
        // recorded and kept for the next start.
        EXPECT_FALSE(data.exists(AutosaveFileName));
        // A recorded call is one line ending in CR LF, so the count is 1 after the first round and
        // 2 after the second.
        EXPECT_EQ(data.read("DialtalyLog.11").count("\r\n"), call);
    }

    // A third call, saved for a checkpoint while its question is open, then exit.
    click("Command2");
    tickFor(30);
    window->saveForSessionManager();
    // Runs while the question is open, when the call has been stopped but not yet recorded. The
    // save must not leave an autosave file behind after the yes.
    questions.onAsk = [this](const Asked&) { window->saveForSessionManager(); };
    questions.answer(true);
    // The call is still running, so closing is what raises the third question.
    window->close();
    ASSERT_EQ(questions.asked.size(), 3u);
    EXPECT_EQ(questions.asked.back().title, u"Record this call?");
    EXPECT_FALSE(data.exists(AutosaveFileName));
    EXPECT_EQ(data.read("DialtalyLog.11").count("\r\n"), 3);
}

// One way for the session to end with a call in hand. The rows at the instantiation cover both
// flags in all four combinations.
struct SessionDeathCase {
    const char* name;
    bool saved;  // the session manager asked for a save first (no save: a fast logout)
    bool asking; // the call is stopped and "Record this call?" open when the session dies
};

class SessionDies : public SessionEnd, public ::testing::WithParamInterface<SessionDeathCase> {};

// The session's end reaches the program as the application's Quit, which closes every
// window, with the event loop running.
TEST_P(SessionDies, TheCallIsKeptForTheNextStartAndNothingIsAsked)
{
    start();
    click("Command2");
    // 75 ticks, so the line kept must contain 00:01:15.
    tickFor(75);
    // Stands for the session manager. It is called either from the event loop or from inside the
    // open question, depending on the row.
    const auto die = [this] {
        if (GetParam().saved)
            window->saveForSessionManager();
        // sendEvent delivers at once and does not take the event over, so it can live on the
        // stack; postEvent would need one made with new.
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    };
    // The session then dies within the click on Command3, while the window still waits for the
    // answer. die is captured by reference, which holds because the event loop has ended before
    // this function returns.
    if (GetParam().asking)
        questions.onAsk = [&die](const Asked&) { die(); };
    // Yes, were anything asked, would record the call.
    questions.answer(true);
    // A second yes, for a question that closing might raise on top of the first; that call too
    // would then show up as a log file.
    questions.answer(true);
    // Quitting has an effect only on a loop that runs, so the death is put off until exec() has
    // started it.
    QTimer::singleShot(0, window.get(), [&] {
        if (GetParam().asking)
            click("Command3");
        else
            die();
    });
    // The return value 0 is that of an ordinary quit. Were the window to refuse its close, the
    // loop would run on and the test would not get past this line.
    EXPECT_EQ(QApplication::exec(), 0);

    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->session().meter().online());
    // In the asking rows the one question is the one the click raised. Its yes comes after the
    // session has died and must not count, which is why no log file is expected below.
    EXPECT_EQ(questions.asked.size(), GetParam().asking ? 1u : 0u);
    EXPECT_EQ(data.read(AutosaveFileName), lineNow());
    EXPECT_TRUE(lineNow().contains("00:01:15"));
    EXPECT_FALSE(data.exists("DialtalyLog.11"));
    EXPECT_TRUE(data.exists("Dialtaly.ini"));
    EXPECT_TRUE(data.exists(WindowPlaceFileName));
}

INSTANTIATE_TEST_SUITE_P(SessionEnd, SessionDies,
                         ::testing::Values(SessionDeathCase{"FastLogout", false, false},
                                           SessionDeathCase{"Logout", true, false},
                                           SessionDeathCase{"FastLogoutWhileAsked", false, true},
                                           SessionDeathCase{"LogoutWhileAsked", true, true}),
                         test::caseNames);

TEST_F(SessionEnd, AnOrdinaryCloseStillAsksToRecordTheCall)
{
    start();
    // The counterpart to the tests above: with no session end in play, the same running call does
    // raise the question, and the yes puts it in the log.
    click("Command2");
    tickFor(10);
    questions.answer(true);
    window->close();
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked.front().title, u"Record this call?");
    EXPECT_TRUE(data.exists("DialtalyLog.11"));
}

TEST_F(SessionEnd, TheWindowComesBackWhereAndInTheViewItWasLeft)
{
    start();
    // Selects the view that is saved as ThisCall, so that both parts of the remembered place
    // differ from those of a first start.
    trigger("WindowSmall");
    window->move(120, 90);
    window->close();
    // close() hides the window without destroying it, so its position can still be read and
    // compared with the file.
    EXPECT_EQ(readWindowPlace(data.dir()),
              (WindowPlace{window->pos(), WindowPlace::View::ThisCall}));
    // Copied now, because the second start puts another window in place of this one.
    const QPoint leftAt = window->pos();

    start();
    EXPECT_EQ(window->windowViews().current(), Views::View::ThisCall);
    EXPECT_EQ(window->pos(), leftAt);
    // The place is kept in a file of its own; the settings file must not gain a line from it.
    EXPECT_EQ(data.read("Dialtaly.ini"), "Clock=12\r\nUpdate=1\r\n") << "still its two lines";
}

TEST_F(SessionEnd, APlaceOffEveryScreenIsCentredAsOnAFirstStart)
{
    start();
    // With no place on record this is where a first start puts the window. It is measured rather
    // than computed, so the test does not depend on the screen's size.
    const QPoint centred = window->pos();
    // The first window goes before the place is written, so that nothing it might still save can
    // come after it.
    window.reset();
    ASSERT_TRUE(
        writeWindowPlace(data.dir(), {QPoint(9000, 9000), WindowPlace::View::ThisMonth}).ok());
    start();
    EXPECT_EQ(window->pos(), centred);
    // The position and the view are judged apart: the point off the screen is dropped while the
    // view stored with it is still used.
    EXPECT_EQ(window->windowViews().current(), Views::View::ThisMonth);
}

TEST_F(SessionEnd, TheLogViewIsOpenedAgain)
{
    // Gives the log view a recorded call to show when the program opens in it.
    data.write("DialtalyLog.11", "£0.05   14:05  Wednesday, November 26 1997   00:05:23\r\n");
    ASSERT_TRUE(writeWindowPlace(data.dir(), {QPoint(10, 10), WindowPlace::View::Log}).ok());
    start();
    EXPECT_EQ(window->windowViews().current(), Views::View::Log);
    // The disabled action shows that the log view has really taken effect and was not just noted
    // as the current one.
    EXPECT_FALSE(window->action(QStringLiteral("FileLoad"))->isEnabled());
}

TEST_F(SessionEnd, ASecondCopyBringsAMinimisedWindowBack)
{
    start();
    window->showMinimized();
    window->comeToFront();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

// --- one copy per folder ---

// Runs work as a second copy would: from another thread, so this one can answer.
template <typename Work> void elsewhere(Work work)
{
    // The closure is moved into the thread, but what it captured by reference stays in the
    // caller's frame. That is sound because this function returns only after the thread has ended.
    std::unique_ptr<QThread> thread(QThread::create(std::move(work)));
    thread->start();
    const QDeadlineTimer deadline(10000);
    // A first copy made by the test lives in this thread and answers from its event loop. Blocking
    // here instead would leave the second copy without a reply until its time ran out.
    while (!thread->isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The deadline ends the pumping, not the work: past ten seconds this waits for the thread
    // without limit and without answering it.
    thread->wait();
}

// Claims as a second copy, whose SingleInstance is made and destroyed in the other thread. stopFd
// is a descriptor that ends the wait once it can be read; -1 means there is none.
SingleInstance::Claim claimElsewhere(const QString& dir, int waitMs = 3000, int stopFd = -1)
{
    // No caller expects First, so a claim that did not run cannot pass for a result.
    SingleInstance::Claim result = SingleInstance::Claim::First;
    elsewhere([&] { result = SingleInstance(dir).claim(waitMs, stopFd); });
    return result;
}

// Every test here makes its socket in a runtime folder of its own.
class OneCopyPerFolder : public ::testing::Test {
protected:
    // Made before the test body runs, so that the socket names taken there lie in this folder.
    RuntimeDir runtime;
};

TEST_F(OneCopyPerFolder, ASecondCopyRaisesTheFirst)
{
    TempDataDir data;
    SingleInstance first(data.dir().path());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    // The request is answered by first in this thread, while claimElsewhere pumps its events;
    // raiseRequested is thus emitted before the claim returns.
    EXPECT_EQ(claimElsewhere(data.dir().path()), SingleInstance::Claim::OtherRaised);
    EXPECT_EQ(raised.count(), 1);
    EXPECT_TRUE(data.exists(LockFileName));
}

TEST_F(OneCopyPerFolder, ASecondCopyStartedAtTheSameInstantRaisesTheFirst)
{
    TempDataDir data;
    // The first copy has taken the lock, but listens only a moment later.
    auto held = std::make_unique<QLockFile>(data.path(LockFileName));
    // The lock is held here on the first copy's behalf, with no socket yet. This is the state a
    // second copy meets when both start together.
    ASSERT_TRUE(held->tryLock(0));
    SingleInstance first(data.dir().path());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    // Refused is a value that the final check rejects, so the test passes only if the timer below
    // has fired.
    SingleInstance::Claim firstClaim = SingleInstance::Claim::Refused;
    // Fires while claimElsewhere pumps events, 300 ms into a claim that may take 3000. The second
    // copy has by then found the lock taken and nothing to talk to, and must try again rather than
    // give up.
    QTimer::singleShot(300, &first, [&] {
        held.reset();
        firstClaim = first.claim();
    });
    EXPECT_EQ(claimElsewhere(data.dir().path()), SingleInstance::Claim::OtherRaised);
    EXPECT_EQ(firstClaim, SingleInstance::Claim::First);
    EXPECT_EQ(raised.count(), 1);
}

TEST_F(OneCopyPerFolder, WhereNoLockCanBeMadeTheSocketKeepsASecondMeterFromRunning)
{
    TempDataDir data;
    // The parent folder does not exist, so no lock file can be created in it. The claim then rests
    // on the socket alone, which FirstUnlocked tells the caller.
    const QString unwritable = data.path("no-such-folder/data");
    SingleInstance first(unwritable);
    ASSERT_EQ(first.claim(), SingleInstance::Claim::FirstUnlocked);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    EXPECT_EQ(claimElsewhere(unwritable), SingleInstance::Claim::OtherRaised);
    EXPECT_EQ(raised.count(), 1);
    // Gives the socket up while first still exists; otherwise the claim below would find it in
    // use.
    first.release();
    // The first gone, the next copy runs.
    SingleInstance next(unwritable);
    EXPECT_EQ(next.claim(), SingleInstance::Claim::FirstUnlocked);
}

TEST_F(OneCopyPerFolder, AnotherFolderRunsItsOwnCopy)
{
    TempDataDir one;
    TempDataDir other;
    SingleInstance first(one.dir().path());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
    // Claimed in this thread on purpose: if the two folders shared a socket, first could not
    // answer meanwhile and the claim would not come out as First.
    SingleInstance second(other.dir().path());
    EXPECT_EQ(second.claim(), SingleInstance::Claim::First);
    EXPECT_NE(SingleInstance::serverName(one.dir().path()),
              SingleInstance::serverName(other.dir().path()));
}

QByteArray askElsewhere(const QString& path, const QByteArray& request)
{
    // Stays empty when no answer comes within the half second, so silence and an empty reply look
    // alike to the caller.
    QByteArray reply;
    elsewhere([&] { reply = askLocal(path, request, QDeadlineTimer(500), false).reply; });
    return reply;
}

TEST_F(OneCopyPerFolder, AnythingButTheRequestIsAnsweredWithNothingAndTheFirstGoesOn)
{
    TempDataDir data;
    SingleInstance first(data.dir().path());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    const QString socket = SingleInstance::serverName(data.dir().path());
    EXPECT_EQ(askElsewhere(socket, "show\n"), QByteArray());
    // Four times the longest request accepted, without a line end. It shows that the listener does
    // not wait for the rest of an overlong request.
    EXPECT_EQ(askElsewhere(socket, QByteArray(LocalListener::MaxRequest * 4, 'r')), QByteArray());
    EXPECT_EQ(raised.count(), 0);
    // The same listener must still serve a proper request afterwards; the count going from 0 to 1
    // shows that it was this one that raised.
    EXPECT_EQ(claimElsewhere(data.dir().path()), SingleInstance::Claim::OtherRaised);
    EXPECT_EQ(raised.count(), 1);
}

// A socket that takes connections but never accepts them, as a stopped copy's does, with
// its queue full: a connect() that waits would wait for ever.
struct StoppedListener {
    // Binds path, listens without accepting and fills the queue. The checks are EXPECT because
    // fatal assertions cannot be used in a constructor.
    explicit StoppedListener(const QString& path)
    {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        // The address was zeroed, so the copied name ends in a null byte as long as it is shorter
        // than sun_path, which has 108 bytes on Linux.
        std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
        EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // A backlog of 1 keeps the queue short, so that a few connections fill it.
        EXPECT_EQ(::listen(fd, 1), 0);
        queued = fillQueue(path);
        EXPECT_FALSE(queued.empty());
    }
    ~StoppedListener()
    {
        for (const int each : queued)
            ::close(each);
        ::close(fd);
    }
    // Connects until the listener's queue is full.
    static std::vector<int> fillQueue(const QString& path)
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::memcpy(address.sun_path, native.constData(), static_cast<size_t>(native.size()));
        std::vector<int> held;
        // The bound only stops a listener that keeps accepting from being fed without end. With
        // nothing listening at path the first connect fails and the result is empty.
        for (int n = 0; n < 4096; ++n) {
            // Non-blocking is essential: on a full queue connect() then fails at once, which ends
            // the loop, where a blocking one would hang the test.
            const int each = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (::connect(each, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
                ::close(each);
                break;
            }
            held.push_back(each);
        }
        // The descriptors are open and belong to the caller, who has to close them.
        return held;
    }
    int fd = -1;
    std::vector<int> queued;
};

// What a second copy finds while the lock is held, and the answer its claim must give.
struct HeldLockCase {
    const char* description;
    bool listener;  // a stopped copy's socket is there
    bool signalled; // a signal is waiting when the claim begins
    SingleInstance::Claim claim;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class HeldLock : public OneCopyPerFolder, public ::testing::WithParamInterface<HeldLockCase> {};

// The lock alone says another copy runs; the socket says only whether it can be raised. A
// signal ends the wait at once, however long it was to be.
TEST_P(HeldLock, TheClaimEndsAndSaysWhatItFound)
{
    const HeldLockCase& row = GetParam();
    TempDataDir data;
    // Held by this process, which is alive, so the lock cannot be taken for a stale one and
    // removed.
    QLockFile held(data.path(LockFileName));
    ASSERT_TRUE(held.tryLock(0)); // alive (this process)
    std::unique_ptr<StoppedListener> stopped;
    if (row.listener)
        stopped = std::make_unique<StoppedListener>(SingleInstance::serverName(data.dir().path()));
    // The read end goes to the claim as its stop descriptor. A byte written beforehand makes it
    // readable from the start, like a signal that arrived before the wait.
    int signal[2] = {-1, -1};
    ASSERT_EQ(::pipe2(signal, O_CLOEXEC), 0);
    if (row.signalled) {
        ASSERT_EQ(::write(signal[1], "\x0f", 1), 1);
    }
    // With a signal waiting the limit is an hour, so a claim that overlooked it would hang instead
    // of passing by running out of time. The other rows have to run to their limit, hence half a
    // second.
    const int waitMs = row.signalled ? 3600 * 1000 : 500;
    EXPECT_EQ(claimElsewhere(data.dir().path(), waitMs, signal[0]), row.claim);
    ::close(signal[0]);
    ::close(signal[1]);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeldLock,
                         ::testing::Values(HeldLockCase{"no socket", false, false,
                                                        SingleInstance::Claim::OtherRunning},
                                           HeldLockCase{"a stopped copy's socket", true, false,
                                                        SingleInstance::Claim::OtherSilent},
                                           HeldLockCase{"no socket, a signal", false, true,
                                                        SingleInstance::Claim::Interrupted},
                                           HeldLockCase{"a stopped copy's socket, a signal", true,
                                                        true, SingleInstance::Claim::Interrupted}),
                         test::caseNames);

// Idle connections beyond the few held are closed, so they cannot use up the program's files
// and a real request still gets through.
TEST_F(OneCopyPerFolder, AFloodOfIdleConnectionsIsKeptToAFewAndARequestStillGetsThrough)
{
    TempDataDir data;
    int answered = 0;
    // The callback runs from this thread's event loop, so answered needs no locking although the
    // request comes from another thread.
    LocalListener listener([&answered](const QByteArray&) {
        ++answered;
        return QByteArrayLiteral("ok\n");
    });
    const QString path = runtime.path(QStringLiteral("flooded"));
    ASSERT_EQ(listener.listen(path, false), LocalListener::Listened::Yes);
    std::vector<int> flood;
    // Connecting stops when the queue is full; processEvents then lets the listener empty it,
    // which makes room for the next round. The limit is checked after each of the eight.
    for (int round = 0; round < 8; ++round) {
        for (const int fd : StoppedListener::fillQueue(path))
            flood.push_back(fd);
        QCoreApplication::processEvents();
        EXPECT_LE(listener.connectionCount(), LocalListener::MaxConnections);
    }
    // Shows that the limit was put to the test: more than four times as many connections were made
    // as may be held.
    EXPECT_GT(flood.size(), size_t(4 * LocalListener::MaxConnections));
    QByteArray reply;
    elsewhere([&] { reply = askLocal(path, "hello\n", QDeadlineTimer(10000), false).reply; });
    EXPECT_EQ(reply, "ok\n");
    // The idle connections sent nothing and must not have reached the callback.
    EXPECT_EQ(answered, 1);
    EXPECT_LE(listener.connectionCount(), LocalListener::MaxConnections);
    // Closed only here, so that the idle connections were still open from this side while the real
    // request was served.
    for (const int fd : flood)
        ::close(fd);
}

// --- the real program, in a folder of its own ---

class RealProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp keeps the test body from running, so no test tries to start
        // a missing program.
        ASSERT_TRUE(QFile::copy(QStringLiteral(DIALTALY_EXECUTABLE), program()));
        // Its own folder can be written, so the copy keeps its files beside itself.
    }
    QString program() const { return data.path(QStringLiteral("dialtaly")); }
    // heard: its error output is kept there rather than passed on. openFiles: its limit of
    // open files, when not 0.
    std::unique_ptr<QProcess> launch(bool heard = false, int openFiles = 0)
    {
        auto process = std::make_unique<QProcess>();
        // This process's environment as it is at the launch, so a change a test made to it
        // beforehand reaches the program too.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program show its windows without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        // When forwarded, the error output goes to the test's own and cannot be read from the
        // process, so says() needs a copy launched with heard set.
        process->setProcessChannelMode(heard ? QProcess::SeparateChannels
                                             : QProcess::ForwardedErrorChannel);
        // Kept apart from the data folder, so that anything written by a relative path shows up
        // here.
        process->setWorkingDirectory(workingDir.dir().path());
        if (openFiles > 0)
            process->setChildProcessModifier([openFiles] {
                // Runs in the child between fork and exec, so the test's own limit is untouched.
                // The hard limit is set as well, which keeps the program from raising the soft one
                // again.
                const rlimit limit = {rlim_t(openFiles), rlim_t(openFiles)};
                ::setrlimit(RLIMIT_NOFILE, &limit);
            });
        process->start(program(), {});
        // This says only that the program was executed; whether it holds the lock is for
        // waitUntilRunning to find out.
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }
    // Whether the copy says text on its error output before it ends or the time is up.
    static bool says(QProcess& process, QByteArray* heard, const char* text)
    {
        (void)QTest::qWaitFor(
            [&] {
                *heard += process.readAllStandardError();
                // Reading empties the process's buffer, so the pieces are gathered in heard and
                // the whole is searched: the text may arrive split over two reads. A copy that has
                // ended stops the wait early, and the read after it picks up the last output.
                return heard->contains(text) || process.state() == QProcess::NotRunning;
            },
            30000);
        *heard += process.readAllStandardError();
        return heard->contains(text);
    }
    // Started means holding the lock and having written the first files.
    bool waitUntilRunning(const QProcess& process) const
    {
        // The first line of a QLockFile is the process id of its holder.
        const QByteArray pid = QByteArray::number(process.processId());
        return QTest::qWaitFor(
            [&] {
                // The file alone would not do: after an earlier copy in the same folder
                // websites.txt is already there, and a killed copy leaves a lock with its own id.
                return data.exists(QStringLiteral("websites.txt")) &&
                       data.read(LockFileName).split('\n').value(0) == pid;
            },
            20000);
    }

    // Started and past its start: a second copy, which ends at once, is answered from the
    // first one's event loop.
    std::unique_ptr<QProcess> launchPastItsStart()
    {
        std::unique_ptr<QProcess> first = launch();
        // EXPECT rather than ASSERT, since a fatal assertion needs a function returning void.
        EXPECT_TRUE(waitUntilRunning(*first));
        std::unique_ptr<QProcess> second = launch();
        EXPECT_TRUE(second->waitForFinished(20000));
        EXPECT_EQ(second->exitCode(), 0);
        return first;
    }

    // The processes are locals of the test body. QProcess ends a program still running when it is
    // destroyed, so that happens before these folders are removed.
    RuntimeDir runtime;
    TempDataDir data;
    TempDataDir workingDir;
};

class RealSignal : public RealProgram, public ::testing::WithParamInterface<int> {};

TEST_P(RealSignal, EndsAsExitDoes)
{
    std::unique_ptr<QProcess> process = launch();
    // Without this wait the signal could arrive before the watcher is set up and end the program
    // by its default action.
    ASSERT_TRUE(waitUntilRunning(*process));
    ::kill(static_cast<pid_t>(process->processId()), GetParam());
    ASSERT_TRUE(process->waitForFinished(20000));
    // QProcess reports a process killed by a signal as CrashExit, so this tells an orderly end
    // from a plain kill.
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0);
    EXPECT_EQ(data.read("Dialtaly.ini"), "Clock=12\r\nUpdate=1\r\n");
    EXPECT_TRUE(data.exists(WindowPlaceFileName));
    // An orderly end removes the lock; a killed copy, in the test below, leaves it.
    EXPECT_FALSE(data.exists(LockFileName));
}

INSTANTIATE_TEST_SUITE_P(Signals, RealSignal, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& info) {
                             return info.param == SIGTERM  ? "SIGTERM"
                                    : info.param == SIGHUP ? "SIGHUP"
                                                           : "SIGINT";
                         });

TEST_F(RealProgram, ASecondCopyOnTheSameFolderEndsAndTheFirstRunsOn)
{
    std::unique_ptr<QProcess> first = launchPastItsStart();
    EXPECT_EQ(first->state(), QProcess::Running);

    // A copy killed outright leaves its lock; the next start takes it over.
    first->kill();
    ASSERT_TRUE(first->waitForFinished(20000));
    EXPECT_TRUE(data.exists(LockFileName));
    std::unique_ptr<QProcess> third = launch();
    // Passes only when the lock names the third copy, which is the proof that the dead one's lock
    // was taken over.
    EXPECT_TRUE(waitUntilRunning(*third));
    third->terminate();
    ASSERT_TRUE(third->waitForFinished(20000));
    EXPECT_EQ(third->exitCode(), 0);
}

// The names of a process's threads.
QStringList threadNames(qint64 pid)
{
    QStringList names;
    // Linux lists a process's threads as folders here, with the name of each in its comm file. For
    // a process that has gone the result is an empty list.
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + QLatin1Char('/') + task + QStringLiteral("/comm"));
        // A thread may end between the listing and the opening; it is then left out.
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll()).trimmed();
    }
    return names;
}

// With no tray at start the program looks for one again later; the session bus is not
// connected to for that while it starts.
TEST_F(RealProgram, StartsWithoutConnectingToTheSessionBus)
{
    std::unique_ptr<QProcess> first = launchPastItsStart();
    const QStringList threads = threadNames(first->processId());
    // An empty list would pass the next check without having shown anything.
    ASSERT_FALSE(threads.isEmpty());
    // Linux keeps at most 15 characters of a thread's name. QDBusConnection has exactly 15, so a
    // longer name that begins like this is matched as well.
    EXPECT_FALSE(threads.contains(QStringLiteral("QDBusConnection")))
        << threads.join(u' ').toStdString();
    first->terminate();
    ASSERT_TRUE(first->waitForFinished(20000));
}

// Whether a process has a handler of its own for signal: its watcher is set up.
bool catches(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    // SigCgt is a hexadecimal mask in which signal n is bit n - 1. With 0000000000004002 and
    // SIGTERM, which is 15, the shift by 14 leaves 1: caught. With SIGHUP, which is 1, nothing is
    // shifted and the lowest bit is 0: not caught.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

// Never to a process id of 0, which would be this test's own group.
void sendSignal(const QProcess& process, int signal)
{
    // processId() is 0 once QProcess has seen the process end. A failed assertion here leaves this
    // helper only; the test that called it goes on.
    const auto pid = static_cast<pid_t>(process.processId());
    ASSERT_GT(pid, 0) << "it has ended";
    ASSERT_EQ(::kill(pid, signal), 0);
}

// The process id in the lock file, as text; compare it with QByteArray::number of an id.
QByteArray lockHolder(const TempDataDir& data)
{
    return data.read(LockFileName).split('\n').value(0);
}

TEST_F(RealProgram, AFloodOfIdleConnectionsLeavesItAnsweringAndEndingAsExitDoes)
{
    // Low enough that the flood of 4 * 64 = 256 connections would exhaust it if the program held
    // on to them.
    constexpr int OpenFiles = 64;
    std::unique_ptr<QProcess> first = launch(false, OpenFiles);
    ASSERT_TRUE(waitUntilRunning(*first));
    const QString socket = SingleInstance::serverName(data.dir().path());
    std::vector<int> flood;
    (void)QTest::qWaitFor(
        [&] {
            // The program empties its queue at its own pace, so filling is tried again until 256
            // connections have been made or the time is up.
            for (const int fd : StoppedListener::fillQueue(socket))
                flood.push_back(fd);
            return flood.size() >= size_t(4 * OpenFiles);
        },
        30000);
    EXPECT_GE(flood.size(), size_t(4 * OpenFiles));
    // Each entry is a link to an open file. Those of sockets point to no real path, and QDir lists
    // such broken links only with the System filter.
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(first->processId()));
    EXPECT_LT(fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
              OpenFiles - 8);

    // Asked from this thread, unlike in the tests above: the one that answers is another process
    // and needs no events handled here.
    EXPECT_EQ(askLocal(socket, "raise\n", QDeadlineTimer(20000), false).reply, "raised\n");
    sendSignal(*first, SIGTERM);
    ASSERT_TRUE(first->waitForFinished(20000));
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(first->exitCode(), 0);
    EXPECT_EQ(data.read("Dialtaly.ini"), "Clock=12\r\nUpdate=1\r\n");
    EXPECT_TRUE(data.exists(WindowPlaceFileName));
    EXPECT_FALSE(data.exists(LockFileName));
    for (const int fd : flood)
        ::close(fd);
}

// The first copy stopped (SIGSTOP) with its socket's queue full: a second one says it does
// not answer, or ends at once on a signal while it waits.
class StoppedFirst : public RealProgram, public ::testing::WithParamInterface<int> {};

TEST_P(StoppedFirst, ASecondCopySaysItDoesNotAnswerOrEndsOnASignal)
{
    std::unique_ptr<QProcess> first = launch();
    ASSERT_TRUE(waitUntilRunning(*first));
    const auto firstPid = static_cast<pid_t>(first->processId());
    // SIGSTOP can be neither caught nor ignored. The kernel still queues connections for a stopped
    // listener, so the queue filled next stays full.
    sendSignal(*first, SIGSTOP);
    const std::vector<int> queued =
        StoppedListener::fillQueue(SingleInstance::serverName(data.dir().path()));

    std::unique_ptr<QProcess> second = launch(true);
    const auto secondPid = static_cast<pid_t>(second->processId());
    QByteArray heard;
    const char* const silent = "Dialtaly seems to be running here but does not answer";
    // 0 stands for no signal during the wait: the message must come first, and the copy then stays
    // until it is told to end.
    if (GetParam() == 0) {
        EXPECT_TRUE(says(*second, &heard, silent)) << heard.toStdString();
        sendSignal(*second, SIGTERM);
    } else {
        // Sent any earlier, the signal would end the copy by default and show nothing about its
        // waiting.
        ASSERT_TRUE(QTest::qWaitFor([&] { return catches(secondPid, GetParam()); }, 20000));
        sendSignal(*second, GetParam());
    }
    ASSERT_TRUE(second->waitForFinished(20000));
    heard += second->readAllStandardError();
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    // The message comes when the wait has run out, so its absence shows that the signal cut the
    // wait short.
    if (GetParam() != 0) {
        EXPECT_FALSE(heard.contains(silent)) << "the wait ran to its end";
    }
    // Not answering is no reason to lose the lock: it still names the stopped copy.
    EXPECT_EQ(lockHolder(data), QByteArray::number(firstPid));

    for (const int fd : queued)
        ::close(fd);
    // A stopped process does not act on SIGTERM until it is continued, so this has to come before
    // terminate().
    sendSignal(*first, SIGCONT);
    first->terminate();
    ASSERT_TRUE(first->waitForFinished(20000));
    EXPECT_EQ(first->exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, StoppedFirst, ::testing::Values(0, SIGTERM, SIGINT),
                         [](const auto& info) {
                             return info.param == 0         ? "NoSignal"
                                    : info.param == SIGTERM ? "SIGTERM"
                                                            : "SIGINT";
                         });

// What stands in the way of the socket, made in the runtime folder runtime where the socket
// would go.
struct NoSocketCase {
    // The case's name in the test list and in failure messages.
    const char* description;
    // Called before the first launch. It may put something at socket, or change the runtime folder
    // that the program will be given.
    std::function<void(RuntimeDir& runtime, const QString& socket)> make;
    const char* firstSays;  // nullptr: it listens, and a second copy raises it
    const char* secondSays; // nullptr: it raises the first and ends
};

// The beginning of the message, up to where the folder is named.
const char* const AlreadyRunning = "Dialtaly is already running with its files in";

class NoSocket : public RealProgram, public ::testing::WithParamInterface<NoSocketCase> {};

// The lock alone lets one copy meter; what the copies say about the socket is true.
TEST_P(NoSocket, OneCopyMetersAndBothSayWhatIsSo)
{
    const NoSocketCase& row = GetParam();
    // Taken before make, which in two rows points the runtime folder elsewhere. For those the path
    // still means the original place, where nothing may turn up.
    const QString socket = SingleInstance::serverName(data.dir().path());
    row.make(runtime, socket);
    const QFileInfo before(socket);
    // exists() follows links and is false for one whose target is missing, as in the last row, so
    // the link itself is asked for too. The answers are stored now, before a program can change
    // anything.
    const bool wasThere = before.exists() || before.isSymLink();
    const bool wasLink = before.isSymLink();
    const bool wasDir = before.isDir();

    std::unique_ptr<QProcess> first = launch(true);
    ASSERT_TRUE(waitUntilRunning(*first));
    QByteArray firstHeard;
    if (row.firstSays) {
        EXPECT_TRUE(says(*first, &firstHeard, row.firstSays)) << firstHeard.toStdString();
    }

    std::unique_ptr<QProcess> second = launch(true);
    QByteArray secondHeard;
    if (row.secondSays) {
        EXPECT_TRUE(says(*second, &secondHeard, row.secondSays)) << secondHeard.toStdString();
        // After its message the second copy does not end by itself; one that raised the first
        // does, and gets no signal.
        sendSignal(*second, SIGTERM);
    }
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_EQ(lockHolder(data), QByteArray::number(first->processId()));

    first->terminate();
    ASSERT_TRUE(first->waitForFinished(20000));
    EXPECT_EQ(first->exitCode(), 0);
    // What was said up to the end is added before the checks for text that must not appear.
    firstHeard += first->readAllStandardError();
    secondHeard += second->readAllStandardError();
    if (!row.firstSays) {
        // Any mention of the socket would be untrue here, since the first copy does listen.
        EXPECT_FALSE(firstHeard.contains("socket")) << firstHeard.toStdString();
    }
    if (!row.secondSays) {
        EXPECT_FALSE(secondHeard.contains(AlreadyRunning)) << secondHeard.toStdString();
    }
    // Whatever had the socket's name is still there as it was; nothing went anywhere else.
    const QFileInfo after(socket);
    EXPECT_EQ(after.exists() || after.isSymLink(), wasThere);
    EXPECT_EQ(after.isSymLink(), wasLink);
    EXPECT_EQ(after.isDir(), wasDir);
    // With an empty runtime path a name put together carelessly would be relative, and the socket
    // would land in the working folder.
    EXPECT_TRUE(QDir(workingDir.dir().path()).isEmpty());
}

// Checks the result of a system call, 0 for success; errno is read only when it failed.
bool made(int result)
{
    EXPECT_EQ(result, 0) << std::strerror(errno);
    return result == 0;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoSocket,
    ::testing::Values(
        NoSocketCase{"a runtime folder too deep for a socket address",
                     [](RuntimeDir& runtime, const QString&) {
                         QString deep = runtime.path();
                         // Each step adds 20 characters, so a path of 30 grows to 130 and then to
                         // 150, well past the 108 bytes of a socket address. The copies must still
                         // be able to reach each other there.
                         while (QFile::encodeName(deep).size() < 140)
                             deep += QStringLiteral("/a-folder-of-twenty-");
                         ASSERT_TRUE(QDir().mkpath(deep));
                         // For the owner alone, as the program demands of a runtime folder;
                         // otherwise the row would fail for that reason and not for the length.
                         ASSERT_TRUE(QFile::setPermissions(
                             deep, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
                         RuntimeDir::use(deep);
                     },
                     nullptr, nullptr},
        NoSocketCase{"a read-only runtime folder",
                     [](RuntimeDir& runtime, const QString&) {
                         // 0500 lets the owner list and enter the folder but not create anything
                         // in it.
                         made(::chmod(QFile::encodeName(runtime.path()).constData(), 0500));
                     },
                     "is not a folder that only you can open and write in", AlreadyRunning},
        NoSocketCase{"an empty runtime folder path",
                     [](RuntimeDir&, const QString&) { RuntimeDir::use(QString()); },
                     "no runtime folder is set", AlreadyRunning},
        NoSocketCase{"the name taken by a file",
                     [](RuntimeDir&, const QString& socket) {
                         // Leaves an empty ordinary file under the socket's name; it is closed
                         // when the lambda ends.
                         QFile file(socket);
                         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                     },
                     "is taken by a file", AlreadyRunning},
        NoSocketCase{"the name taken by a FIFO",
                     [](RuntimeDir&, const QString& socket) {
                         made(::mkfifo(QFile::encodeName(socket).constData(), 0600));
                     },
                     "is taken by a pipe (FIFO)", AlreadyRunning},
        NoSocketCase{"the name taken by a folder",
                     [](RuntimeDir&, const QString& socket) { ASSERT_TRUE(QDir().mkdir(socket)); },
                     "is taken by a folder", AlreadyRunning},
        NoSocketCase{"the name taken by a link",
                     [](RuntimeDir& runtime, const QString& socket) {
                         // The target is never made, so the link is a dangling one.
                         ASSERT_TRUE(QFile::link(runtime.path("elsewhere"), socket));
                     },
                     "is taken by a link", AlreadyRunning}),
    test::caseNames);

} // namespace
