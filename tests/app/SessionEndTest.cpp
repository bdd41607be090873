// Ending without the user: a signal, the desktop session's end, a second copy started on the
// same folder, and the window's remembered place.
#include "MainHarness.h"

#include "app/LocalSocket.h"
#include "app/SignalWatcher.h"
#include "app/SingleInstance.h"
#include "log/AccessLog.h"
#include "log/LogRecord.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <unistd.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Ends the program in several ways and compares what it leaves in its folder with what the meter
// held. The SessionEnd tests work a Main window in this process: Command2 starts a call, tickFor
// lets it run, Command3 stops it, and answers are queued before the step that asks. The one-copy
// tests put the second claim on another thread while this one runs the event loop that answers it.
// The RealProgram tests launch a copy of the built program and judge it by its files, exit code
// and threads.
class SessionEnd : public ::testing::Test, public MainHarness {
protected:
    // Hides the harness's start() to show the window as well, since these tests close it and check
    // whether it is visible.
    Main& start()
    {
        MainHarness::start();
        window->show();
        return *window;
    }
    void click(const char* name) { QTest::mouseClick(button(name), Qt::LeftButton); }
    QPushButton* button(const char* name) { return window->findChild<QPushButton*>(name); }
    // The log line for the call as the meter has it at this moment. A comparison with the autosave
    // file holds only if no tick came between the save and this call.
    QByteArray lineNow() const { return LogRecordBytes(window->Session().Meter().CallFields()); }
};

class SignalsEndTheProgram : public SessionEnd, public ::testing::WithParamInterface<int> {};

// A real signal to this process, through the same watcher the program installs.
TEST_P(SignalsEndTheProgram, ARunningCallIsKeptForTheNextStartAndNothingIsAsked)
{
    start();
    click("Command2");
    tickFor(95);
    SignalWatcher watcher;
    // Must stop the test if it fails: without a handler the signal sent below would end the whole
    // test program.
    ASSERT_TRUE(watcher.watching());
    // Connected before the spy. Slots run in the order of connection, so EndSession is done by the
    // time the spy has its entry.
    QObject::connect(&watcher, &SignalWatcher::received, window.get(), &Main::EndSession);
    QSignalSpy received(&watcher, &SignalWatcher::received);

    ASSERT_EQ(::kill(::getpid(), GetParam()), 0);
    ASSERT_TRUE(received.wait(5000));
    EXPECT_EQ(received.first().first().toInt(), GetParam());

    EXPECT_FALSE(window->Session().Meter().Online());
    // 95 ticks make 1 minute 35. The meter is stopped but still holds the call's fields, which
    // lineNow() needs.
    EXPECT_EQ(window->Session().Meter().CallFields().duration, u"00:01:35");
    EXPECT_EQ(data.read(AutosaveFileName), lineNow());
    EXPECT_FALSE(data.exists("DialtalyLog.11")) << "nobody said to record it";
    EXPECT_TRUE(data.exists("Dialtaly.ini"));
    EXPECT_TRUE(data.exists(WindowPlaceFileName));
    // The window closes after the session has ended. That must not bring up the question again or
    // touch the kept call.
    window->close();
    EXPECT_TRUE(questions.asked.empty()) << questions.asked.front().text.toStdString();
    EXPECT_EQ(data.read(AutosaveFileName), lineNow());
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalsEndTheProgram, ::testing::Values(SIGTERM, SIGHUP, SIGINT),
                         [](const auto& info) {
                             // googletest takes letters, digits and underscores in these names, so
                             // the signals are spelled out.
                             return info.param == SIGTERM  ? "SIGTERM"
                                    : info.param == SIGHUP ? "SIGHUP"
                                                           : "SIGINT";
                         });

TEST(SignalWatcher, PutsBackTheHandlersItFound)
{
    struct sigaction ignore = {};
    // Ignoring differs from the default action, so the last check can tell a handler put back from
    // one merely reset.
    ignore.sa_handler = SIG_IGN;
    struct sigaction before = {};
    ASSERT_EQ(::sigaction(SIGHUP, &ignore, &before), 0);
    {
        // The inner block destroys the watcher before the handler is read again.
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
    trigger("Edit24Hour");
    window->EndSession();
    // Clock=24 comes from the menu item just triggered; a start without it leaves Clock=12.
    EXPECT_EQ(data.read("Dialtaly.ini"), "Clock=24\r\nUpdate=1\r\n");
    EXPECT_FALSE(data.exists(AutosaveFileName));
    EXPECT_TRUE(questions.asked.empty());
}

// A checkpoint, or a logout then cancelled, saves the session; nothing of it ends.
TEST_F(SessionEnd, AfterTheSessionManagersSavesEveryCallIsAskedForAndRecordedOnYes)
{
    start();
    // The second round shows that a save during the first call does not silence the question for
    // the next one.
    for (int call = 1; call <= 2; ++call) {
        SCOPED_TRACE(call);
        click("Command2");
        tickFor(30);
        window->SaveForSessionManager();
        EXPECT_TRUE(window->Session().Meter().Online());
        // The file holds the call as it stood at 30 seconds. The later ticks take the meter on to
        // one minute.
        EXPECT_EQ(data.read(AutosaveFileName), lineNow());
        EXPECT_TRUE(data.exists("Dialtaly.ini"));
        tickFor(30); // metering on
        EXPECT_EQ(window->Session().Meter().CallFields().duration, u"00:01:00");
        questions.answer(true);
        click("Command3");
        // The list of questions grows over the whole test, so the count equals the number of the
        // call.
        ASSERT_EQ(questions.asked.size(), static_cast<size_t>(call));
        // Once the call is in the log its autosave must go, or the next start would find the same
        // call again.
        EXPECT_FALSE(data.exists(AutosaveFileName));
        EXPECT_EQ(data.read("DialtalyLog.11").count("\r\n"), call);
    }

    // A third call, saved for a checkpoint while its question is open, then exit.
    click("Command2");
    tickFor(30);
    window->SaveForSessionManager();
    // Runs while the question is open, when the call is stopped but not yet recorded. The save
    // made at that point must not outlast the yes that follows.
    questions.onAsk = [this](const Asked&) { window->SaveForSessionManager(); };
    questions.answer(true);
    window->close();
    ASSERT_EQ(questions.asked.size(), 3u);
    EXPECT_EQ(questions.asked.back().title, u"Record this call?");
    EXPECT_FALSE(data.exists(AutosaveFileName));
    EXPECT_EQ(data.read("DialtalyLog.11").count("\r\n"), 3);
}

struct SessionDeathCase {
    const char* name;
    bool saved;  // the session manager asked for a save first (no save: a fast logout)
    bool asking; // the call is stopped and "Record this call?" open when the session dies
};

// The four rows combine a save or none before the end with a call still running or a question
// already open.
class SessionDies : public SessionEnd, public ::testing::WithParamInterface<SessionDeathCase> {};

// The session's end reaches the program as the application's Quit, which closes every
// window, with the event loop running.
TEST_P(SessionDies, TheCallIsKeptForTheNextStartAndNothingIsAsked)
{
    start();
    click("Command2");
    tickFor(75);
    // Quit is sent straight to the application object, after the session manager's save in the
    // rows that have one.
    const auto die = [this] {
        if (GetParam().saved)
            window->SaveForSessionManager();
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &quit);
    };
    if (GetParam().asking)
        questions.onAsk = [&die](const Asked&) { die(); };
    // Yes, were anything asked, would record the call.
    questions.answer(true);
    // The second answer covers a question that might follow the one opened by Command3.
    questions.answer(true);
    // Runs from inside exec(), so Quit finds an event loop to end. Sent before exec(), it would
    // have none.
    QTimer::singleShot(0, window.get(), [&] {
        if (GetParam().asking)
            click("Command3");
        else
            die();
    });
    EXPECT_EQ(QApplication::exec(), 0);

    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->Session().Meter().Online());
    // The one question in the asking rows is the one Command3 opened; the session's end adds none.
    EXPECT_EQ(questions.asked.size(), GetParam().asking ? 1u : 0u);
    EXPECT_EQ(data.read(AutosaveFileName), lineNow());
    EXPECT_TRUE(lineNow().contains("00:01:15"));
    // Holds for the asking rows too: the yes given while the session was dying must not record the
    // call.
    EXPECT_FALSE(data.exists("DialtalyLog.11"));
    EXPECT_TRUE(data.exists("Dialtaly.ini"));
    EXPECT_TRUE(data.exists(WindowPlaceFileName));
}

INSTANTIATE_TEST_SUITE_P(SessionEnd, SessionDies,
                         ::testing::Values(SessionDeathCase{"FastLogout", false, false},
                                           SessionDeathCase{"Logout", true, false},
                                           SessionDeathCase{"FastLogoutWhileAsked", false, true},
                                           SessionDeathCase{"LogoutWhileAsked", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The counterpart to the tests above: with no session end before it, closing the window asks, and
// a yes writes the log.
TEST_F(SessionEnd, AnOrdinaryCloseStillAsksToRecordTheCall)
{
    start();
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
    trigger("WindowSmall");
    window->move(120, 90);
    window->close();
    // Compared with the window's own position, not with 120, 90, because the platform may have
    // placed it elsewhere.
    EXPECT_EQ(readWindowPlace(data.dir()),
              (WindowPlace{window->pos(), WindowPlace::View::ThisCall}));
    const QPoint leftAt = window->pos();

    start();
    EXPECT_EQ(window->WindowViews().Current(), Views::View::ThisCall);
    EXPECT_EQ(window->pos(), leftAt);
    EXPECT_EQ(data.read("Dialtaly.ini"), "Clock=12\r\nUpdate=1\r\n") << "still its two lines";
}

TEST_F(SessionEnd, APlaceOffEveryScreenIsCentredAsOnAFirstStart)
{
    start();
    // The first start has no remembered place, so its position serves as the measure for the
    // second.
    const QPoint centred = window->pos();
    // The window goes before the place is written, so nothing it does on its way out can replace
    // that file.
    window.reset();
    ASSERT_TRUE(
        writeWindowPlace(data.dir(), {QPoint(9000, 9000), WindowPlace::View::ThisMonth}).ok());
    start();
    EXPECT_EQ(window->pos(), centred);
    // The position is dropped but the view is kept: the two are judged apart.
    EXPECT_EQ(window->WindowViews().Current(), Views::View::ThisMonth);
}

TEST_F(SessionEnd, TheLogViewIsOpenedAgain)
{
    data.write("DialtalyLog.11", "£0.05   14:05  Wednesday, November 26 1997   00:05:23\r\n");
    // Written before start(), which is when the remembered place is read.
    ASSERT_TRUE(writeWindowPlace(data.dir(), {QPoint(10, 10), WindowPlace::View::Log}).ok());
    start();
    EXPECT_EQ(window->WindowViews().Current(), Views::View::Log);
    // A command that does not apply in the log view is switched off, so the view was really
    // entered and not just noted.
    EXPECT_FALSE(window->Action(QStringLiteral("FileLoad"))->isEnabled());
}

TEST_F(SessionEnd, ASecondCopyBringsAMinimisedWindowBack)
{
    start();
    window->showMinimized();
    window->ComeToFront();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

// --- one copy per folder ---

// Runs work as a second copy would: from another thread, so this one can answer.
template <typename Work> void elsewhere(Work work)
{
    // Keeps handling this thread's events while the work runs, because the first copy's socket is
    // answered from them. Blocking at once in wait() would leave the second copy without a reply.
    std::unique_ptr<QThread> thread(QThread::create(std::move(work)));
    thread->start();
    const QDeadlineTimer deadline(10000);
    while (!thread->isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Joins the thread before returning, as the work writes to the caller's local variables.
    thread->wait();
}

// Makes a claim from another thread and returns its outcome. The claimant is a temporary, gone
// when the statement ends, so it holds nothing on to the next step.
SingleInstance::Claim claimElsewhere(const QString& dir, int waitMs = 3000)
{
    // None of the callers expects First, so a claim that did not run fails the test.
    SingleInstance::Claim result = SingleInstance::Claim::First;
    elsewhere([&] { result = SingleInstance(dir).claim(waitMs); });
    return result;
}

TEST(OneCopyPerFolder, ASecondCopyRaisesTheFirst)
{
    TempDataDir data;
    SingleInstance first(data.dir().path());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
    // The signal shows that the request reached the first copy, beyond what the second was told.
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    EXPECT_EQ(claimElsewhere(data.dir().path()), SingleInstance::Claim::OtherRaised);
    EXPECT_EQ(raised.count(), 1);
    EXPECT_TRUE(data.exists(LockFileName));
}

TEST(OneCopyPerFolder, ASecondCopyStartedAtTheSameInstantRaisesTheFirst)
{
    TempDataDir data;
    // The first copy has taken the lock, but listens only a moment later.
    auto held = std::make_unique<QLockFile>(data.path(LockFileName));
    ASSERT_TRUE(held->tryLock(0));
    SingleInstance first(data.dir().path());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    // A value the test does not expect, so a timer that did not fire shows up as a failure.
    SingleInstance::Claim firstClaim = SingleInstance::Claim::Refused;
    // Fires from the loop in elsewhere(), 300 ms into the 3000 ms the second copy may wait. Until
    // then that copy finds the lock taken and nobody listening, and has to keep trying.
    QTimer::singleShot(300, &first, [&] {
        held.reset();
        firstClaim = first.claim();
    });
    EXPECT_EQ(claimElsewhere(data.dir().path()), SingleInstance::Claim::OtherRaised);
    EXPECT_EQ(firstClaim, SingleInstance::Claim::First);
    EXPECT_EQ(raised.count(), 1);
}

TEST(OneCopyPerFolder, WhereNoLockCanBeMadeTheSocketKeepsASecondMeterFromRunning)
{
    TempDataDir data;
    // The parent folder does not exist, so no lock file can be created in it.
    const QString unwritable = data.path("no-such-folder/data");
    SingleInstance first(unwritable);
    ASSERT_EQ(first.claim(), SingleInstance::Claim::FirstUnlocked);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    EXPECT_EQ(claimElsewhere(unwritable), SingleInstance::Claim::OtherRaised);
    EXPECT_EQ(raised.count(), 1);
    // Gives up the socket while the object still exists, so the next claim meets no listener.
    first.release();
    // The first gone, the next copy runs.
    SingleInstance next(unwritable);
    EXPECT_EQ(next.claim(), SingleInstance::Claim::FirstUnlocked);
}

TEST(OneCopyPerFolder, AnotherFolderRunsItsOwnCopy)
{
    TempDataDir one;
    TempDataDir other;
    SingleInstance first(one.dir().path());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
    SingleInstance second(other.dir().path());
    EXPECT_EQ(second.claim(), SingleInstance::Claim::First);
    // The socket's name depends on the folder; with one name for both, the second copy would reach
    // the wrong program.
    EXPECT_NE(SingleInstance::serverName(one.dir().path()),
              SingleInstance::serverName(other.dir().path()));
}

// Sends raw bytes to the socket from another thread, with half a second for the reply. An empty
// result means that nothing came back.
QByteArray askElsewhere(const QString& path, const QByteArray& request)
{
    QByteArray reply;
    elsewhere([&] { reply = askLocal(path, request, QDeadlineTimer(500), false); });
    return reply;
}

TEST(OneCopyPerFolder, AnythingButTheRequestIsAnsweredWithNothingAndTheFirstGoesOn)
{
    TempDataDir data;
    SingleInstance first(data.dir().path());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);
    const QString socket = SingleInstance::serverName(data.dir().path());
    EXPECT_EQ(askElsewhere(socket, "show\n"), QByteArray());
    // Four times the size limit, to show that an overlong request is dropped like an unknown one.
    EXPECT_EQ(askElsewhere(socket, QByteArray(LocalListener::MaxRequest * 4, 'r')), QByteArray());
    EXPECT_EQ(raised.count(), 0);
    // A proper request after the bad ones must still be answered, so they have not stopped the
    // listener.
    EXPECT_EQ(claimElsewhere(data.dir().path()), SingleInstance::Claim::OtherRaised);
    EXPECT_EQ(raised.count(), 1);
}

TEST(OneCopyPerFolder, AHolderThatDoesNotAnswerIsToldOf)
{
    TempDataDir data;
    QLockFile held(data.path(LockFileName));
    ASSERT_TRUE(held.tryLock(0)); // alive (this process), but listening on nothing
    // Nothing will answer, so the wait is cut from 3000 ms to 500.
    EXPECT_EQ(claimElsewhere(data.dir().path(), 500), SingleInstance::Claim::OtherUnreachable);
}

// --- the real program, in a folder of its own ---

class RealProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QFile::copy takes the permissions along, so the copy can be run.
        ASSERT_TRUE(QFile::copy(QStringLiteral(DIALTALY_EXECUTABLE), program()));
        // Its own folder can be written, so the copy keeps its files beside itself.
    }
    QString program() const { return data.path(QStringLiteral("dialtaly")); }
    // Starts the copied program without needing a display and passes its error output on to the
    // test's. The caller owns the process, and destroying a QProcess kills a program that is still
    // running.
    std::unique_ptr<QProcess> launch()
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(program(), {});
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }
    // Started means holding the lock and having written the first files.
    bool waitUntilRunning(const QProcess& process) const
    {
        // The first line of a QLockFile is its owner's process id. Comparing it keeps a lock left
        // by a killed copy from passing for this one's. That matters for the third start below,
        // where "websites.txt" is there already.
        const QByteArray pid = QByteArray::number(process.processId());
        return QTest::qWaitFor(
            [&] {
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
        EXPECT_TRUE(waitUntilRunning(*first));
        std::unique_ptr<QProcess> second = launch();
        // Blocking is fine here, since the first copy is a process with its own event loop. An
        // exit code of 0 means that the second found it and stepped aside.
        EXPECT_TRUE(second->waitForFinished(20000));
        EXPECT_EQ(second->exitCode(), 0);
        return first;
    }

    TempDataDir data;
};

class RealSignal : public RealProgram, public ::testing::WithParamInterface<int> {};

TEST_P(RealSignal, EndsAsExitDoes)
{
    std::unique_ptr<QProcess> process = launch();
    // A signal sent too early could arrive before the program handles it and would then kill it
    // outright.
    ASSERT_TRUE(waitUntilRunning(*process));
    ::kill(static_cast<pid_t>(process->processId()), GetParam());
    ASSERT_TRUE(process->waitForFinished(20000));
    // A process killed by the signal itself would be reported as CrashExit. NormalExit means it
    // caught the signal and left by its own path.
    EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process->exitCode(), 0);
    EXPECT_EQ(data.read("Dialtaly.ini"), "Clock=12\r\nUpdate=1\r\n");
    EXPECT_TRUE(data.exists(WindowPlaceFileName));
    // The lock is released on this path, unlike after a kill.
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
    // The lock now names the third process, so it took the stale one over.
    EXPECT_TRUE(waitUntilRunning(*third));
    // Sends SIGTERM, so the third copy ends by itself and returns 0.
    third->terminate();
    ASSERT_TRUE(third->waitForFinished(20000));
    EXPECT_EQ(third->exitCode(), 0);
}

// The names of a process's threads.
QStringList threadNames(qint64 pid)
{
    QStringList names;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks + QLatin1Char('/') + task + QStringLiteral("/comm"));
        // A thread may end between the listing and this open; it is then left out.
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
    // An empty list, as from a process already gone, would satisfy the next check without proving
    // anything.
    ASSERT_FALSE(threads.isEmpty());
    // Qt handles its D-Bus connections in a thread that shows under this name, so its absence
    // means no connection was made. The kernel keeps 15 characters of a thread's name, and this is
    // exactly 15.
    EXPECT_FALSE(threads.contains(QStringLiteral("QDBusConnection")))
        << threads.join(u' ').toStdString();
    first->terminate();
    ASSERT_TRUE(first->waitForFinished(20000));
}

} // namespace
