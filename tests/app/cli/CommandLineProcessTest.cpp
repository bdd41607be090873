// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as a user or a script meets it: the real program, started in a folder of
// its own. Help, version, the figures and the mistakes need no display and write nothing;
// the call requests reach a copy running on the folder, or start one.
#include "CaseName.h"
#include "RuntimeDir.h"
#include "TempDataDir.h"

#include "app/desktop/SingleInstance.h"
#include "log/AccessLog.h"
#include "tariff/Budget.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <ostream>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Each test copies the built program into a temporary folder and runs it there as a child process,
// so that folder is its data folder unless --data-dir names another. run() serves commands that
// end by themselves and returns their exit code and output, while launch() leaves a copy with a
// window running on the offscreen platform. A test that needs such a copy launches it, waits until
// its files, lock and, where it has one, socket show that it is ready, sends requests through
// run() and closes it with end().
struct Outcome {
    // Stays -1 when the program cannot be started or does not finish in time, which none of the
    // expected codes 0, 1 and 2 can be mistaken for.
    int code = -1;
    QString out;
    QString err;
};

class RealCommandLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QFile::copy carries the permissions over, so the copy can be executed. It becomes the
        // single file in data, which later checks compare against.
        ASSERT_TRUE(QFile::copy(QStringLiteral(DIALTALY_EXECUTABLE), program()));
    }
    QString program() const { return data.path(QStringLiteral("dialtaly")); }

    // No display of any kind unless display is set; English unless language is.
    QProcessEnvironment environment(bool display, const QString& language = {}) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (withoutRuntimeDir)
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        // These would let the display or language of the machine running the tests leak into the
        // child. LC_ALL and LC_MESSAGES also outrank LANG, so the value set below would not count
        // while they stand.
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        if (!language.isEmpty())
            environment.insert(QStringLiteral("LANGUAGE"), language);
        if (display)
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }
    Outcome run(const QStringList& arguments, const QString& language = {}) const
    {
        QProcess process;
        process.setProcessEnvironment(environment(false, language));
        // A folder apart from data, so a file written to the working directory by mistake can be
        // told from one in the data folder.
        process.setWorkingDirectory(workingDir.dir().path());
        process.start(program(), arguments);
        Outcome result;
        // Also false when the program could not be started. After a timeout the child is killed
        // and waited for, so it does not outlive this call.
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            return result;
        }
        // exitCode() is valid only after a normal exit, so a crash is turned into -1.
        result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.out = QString::fromUtf8(process.readAllStandardOutput());
        result.err = QString::fromUtf8(process.readAllStandardError());
        return result;
    }
    std::unique_ptr<QProcess> launch(const QStringList& arguments = {}) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment(true));
        // The child's output goes straight to that of the test, so its messages appear in the test
        // log.
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->setWorkingDirectory(workingDir.dir().path());
        process->start(program(), arguments);
        // ASSERT macros cannot be used in a function that returns a value, so a failed start is
        // only recorded here. The callers' own ASSERT on readiness then ends the test.
        EXPECT_TRUE(process->waitForStarted(10000));
        return process;
    }
    // Past its start: holding the lock, its first files written and answering on its socket.
    bool waitUntilAnswering(const QProcess& process) const
    {
        const QByteArray pid = QByteArray::number(process.processId());
        return QTest::qWaitFor(
            [&] {
                // The file checks come first, and the socket is asked only once the lock's first
                // line is this child's process id, so a lock held by another process does not
                // count as ready.
                return data.exists(QStringLiteral("websites.txt")) &&
                       data.read(LockFileName).split('\n').value(0) == pid &&
                       SingleInstance::ask(data.dir().path(), CallRequest::Show, 100).outcome ==
                           CallReply::Outcome::Answered;
            },
            20000);
    }
    QJsonObject status() const
    {
        // Every call runs a new process, so two calls in a row may see different states. Output
        // that is not a JSON object gives an empty one, in which running reads as false and budget
        // as 0.
        return QJsonDocument::fromJson(run({"--status", "--json"}).out.toUtf8()).object();
    }
    static void end(QProcess& process)
    {
        // On Unix this sends SIGTERM. The exit code of 0 expected below means the program has to
        // catch the signal and shut down by itself.
        process.terminate();
        EXPECT_TRUE(process.waitForFinished(20000));
        EXPECT_EQ(process.exitCode(), 0);
    }

    RuntimeDir runtime;
    TempDataDir data;
    TempDataDir workingDir;
    bool withoutRuntimeDir = false; // neither the copy nor its askers have a socket
};

struct NoDisplayCase {
    const char* name;
    QStringList arguments;
    const char* language;
    int code;
    const char* out; // found in the output
    const char* err; // found in the error output, which is then one line
};
using dialtaly::test::operator<<;

class WithoutDisplay : public RealCommandLine,
                       public ::testing::WithParamInterface<NoDisplayCase> {};

TEST_P(WithoutDisplay, AnswersAndLeavesEveryFolderAsItWas)
{
    const NoDisplayCase& c = GetParam();
    const Outcome result = run(c.arguments, QString::fromLatin1(c.language));
    EXPECT_EQ(result.code, c.code) << result.err.toStdString();
    EXPECT_TRUE(result.out.contains(QString::fromUtf8(c.out))) << result.out.toStdString();
    // Rows without an error text skip both checks. For the others, one newline in all means that
    // no usage text or second message follows the error.
    if (*c.err) {
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.err))) << result.err.toStdString();
        EXPECT_EQ(result.err.count(u'\n'), 1) << result.err.toStdString();
    }
    // The program itself is the one entry allowed in data, so a settings, log or lock file left by
    // a command fails here, and a socket left in the runtime folder fails below.
    EXPECT_EQ(data.files(), QStringList{QStringLiteral("dialtaly")});
    EXPECT_TRUE(workingDir.files().isEmpty());
    EXPECT_TRUE(QDir(runtime.path()).isEmpty());
}

// Code 2 goes with a command line that cannot be read, 1 with one that is understood but cannot be
// carried out, such as --stop with no copy, and 0 with an answer. The French row looks for
// "bogus", the user's own word, which no translation changes.
INSTANTIATE_TEST_SUITE_P(
    Options, WithoutDisplay,
    ::testing::Values(
        NoDisplayCase{"help", {"--help"}, "", 0, "Usage: dialtaly [options]\n", ""},
        NoDisplayCase{"help in German", {"--help"}, "de", 0, "Diese Hilfe zeigen", ""},
        NoDisplayCase{"version", {"--version"}, "", 0, "dialtaly " DIALTALY_VERSION "\n", ""},
        NoDisplayCase{"status", {"--status"}, "", 0, "Total cost: ", ""},
        NoDisplayCase{"status in Italian", {"--status"}, "it", 0, "Totale: ", ""},
        NoDisplayCase{"status json", {"--status", "--json"}, "", 0, "\"totalNow\"", ""},
        NoDisplayCase{"unknown option", {"--bogus"}, "", 2, "", "dialtaly: "},
        NoDisplayCase{"unknown option in French", {"--bogus"}, "fr", 2, "", "bogus"},
        NoDisplayCase{"two requests", {"--start", "--toggle"}, "", 2, "", "dialtaly: "},
        NoDisplayCase{"a file name", {"calls.txt"}, "", 2, "", "calls.txt"},
        NoDisplayCase{"stop with no copy", {"--stop"}, "", 1, "", "not running"},
        NoDisplayCase{"toggle with no copy", {"--toggle"}, "", 1, "", "not running"},
        NoDisplayCase{"no such data folder",
                      {"--status", "--data-dir", "/no/such/folder"},
                      "",
                      1,
                      "",
                      "/no/such/folder"}),
    dialtaly::test::caseNames);

TEST_F(RealCommandLine, StatusReadsTheFolderNamedAndNoOther)
{
    TempDataDir other;
    // The spaces and the carriage return must not spoil the number: it is read as 12.
    other.write(BudgetFileName, " 12 \r\n");
    const Outcome result = run({"--status", "--json", "--data-dir", other.dir().path()});
    EXPECT_EQ(result.code, 0) << result.err.toStdString();
    const QJsonObject read = QJsonDocument::fromJson(result.out.toUtf8()).object();
    EXPECT_EQ(read[u"budget"].toDouble(), 12);
    EXPECT_EQ(read[u"dataDir"].toString(), other.dir().path());
    EXPECT_EQ(other.files(), QStringList{BudgetFileName});
    // Without --data-dir the program's own folder is read. It has no budget file, so the default
    // is told and the 12 has not carried over.
    EXPECT_EQ(status()[u"budget"].toDouble(), DefaultBudget);
}

TEST_F(RealCommandLine, TheRunningCopyStartsAndStopsTheCallWhenAsked)
{
    std::unique_ptr<QProcess> copy = launch();
    ASSERT_TRUE(waitUntilAnswering(*copy));
    // running is about the copy and call about the call in it, so a copy that has just started
    // gives true and null.
    EXPECT_TRUE(status()[u"running"].toBool());
    EXPECT_TRUE(status()[u"call"].isNull());

    const Outcome started = run({"--start"});
    EXPECT_EQ(started.code, 0) << started.err.toStdString();
    EXPECT_TRUE(started.out.contains(u"started"));
    EXPECT_TRUE(data.exists(AutosaveFileName)) << "a call is kept from its first second";
    EXPECT_FALSE(status()[u"call"].isNull());
    // Asking again is no mistake: the code stays 0 and the text says "already". The call goes on,
    // since the --toggle below still finds one to stop.
    const Outcome again = run({"--start"});
    EXPECT_EQ(again.code, 0);
    EXPECT_TRUE(again.out.contains(u"already"));

    // The stop asks whether to record the call; while it asks, nothing else is done.
    const Outcome stopped = run({"--toggle"});
    EXPECT_EQ(stopped.code, 0) << stopped.err.toStdString();
    EXPECT_TRUE(stopped.out.contains(u"stopped"));
    Outcome busy;
    // The refusal may begin a moment after the stop was answered, so --start is repeated until it
    // fails. The last result stays in busy, and the check for 1 below tells a refusal from a crash
    // or a timeout, which give -1.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            busy = run({"--start"});
            return busy.code != 0;
        },
        20000));
    EXPECT_EQ(busy.code, 1);
    EXPECT_TRUE(busy.err.contains(u"waits for an answer")) << busy.err.toStdString();
    // The refused --start must not have begun a new call behind the question.
    EXPECT_TRUE(status()[u"call"].isNull());
    // The question is still open here, so this also checks that the program can shut down while it
    // waits for an answer.
    end(*copy);
}

// The window keeps its files in the folder named, and is asked there, not beside itself.
TEST_F(RealCommandLine, TheWindowAndItsRequestsUseTheDataFolderNamed)
{
    TempDataDir other;
    const QString folder = other.dir().path();
    std::unique_ptr<QProcess> copy = launch({"--data-dir", folder});
    // waitUntilAnswering() looks in data, the folder beside the program, so it would not see this
    // copy. The same signs are looked for in the named folder instead.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return other.exists(QStringLiteral("websites.txt")) &&
                   SingleInstance::ask(folder, CallRequest::Show, 100).outcome ==
                       CallReply::Outcome::Answered;
        },
        20000));
    EXPECT_EQ(data.files(), QStringList{QStringLiteral("dialtaly")});
    EXPECT_EQ(run({"--stop"}).code, 1) << "nothing runs on the program's own folder";
    const Outcome started = run({"--start", "--data-dir", folder});
    EXPECT_EQ(started.code, 0) << started.err.toStdString();
    EXPECT_TRUE(other.exists(AutosaveFileName));
    end(*copy);
}

// Without a runtime folder a copy runs with no socket: it holds the lock, so it is said to
// run, and nothing can be asked of it.
TEST_F(RealCommandLine, ACopyThatCannotBeAskedIsSaidToRunAndNothingIsDone)
{
    // Set before launch(), because environment() reads it at every start. The copy and each later
    // run() then both lack XDG_RUNTIME_DIR.
    withoutRuntimeDir = true;
    std::unique_ptr<QProcess> copy = launch();
    const QByteArray pid = QByteArray::number(copy->processId());
    // With no socket to ask, the written file and the process id in the lock are the signs that
    // the copy is up.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return data.exists(QStringLiteral("websites.txt")) &&
                   data.read(LockFileName).split('\n').value(0) == pid;
        },
        20000));
    const Outcome told = run({"--status", "--json"});
    EXPECT_EQ(told.code, 0);
    const QJsonObject read = QJsonDocument::fromJson(told.out.toUtf8()).object();
    EXPECT_TRUE(read[u"running"].toBool());
    // Null here means that no answer came, not that no call is running; the plain text below says
    // so in words.
    EXPECT_TRUE(read[u"call"].isNull());
    EXPECT_TRUE(run({"--status"}).out.contains(u"does not answer"));
    for (const char* request : {"--start", "--stop", "--toggle"}) {
        const Outcome asked = run({request});
        EXPECT_EQ(asked.code, 1) << request;
        EXPECT_TRUE(asked.err.contains(u"does not answer")) << asked.err.toStdString();
    }
    // An accepted --start creates this file, as the test of the running copy shows, so its absence
    // means that none of the requests began a call.
    EXPECT_FALSE(data.exists(AutosaveFileName));
    end(*copy);
}

TEST_F(RealCommandLine, StartWithNoCopyRunningStartsOneWithTheCall)
{
    std::unique_ptr<QProcess> copy = launch({"--start"});
    ASSERT_TRUE(waitUntilAnswering(*copy));
    // The copy may answer on its socket before the call has begun, so the status is polled, with a
    // new process for each try.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !status()[u"call"].isNull(); }, 20000));
    EXPECT_TRUE(data.exists(AutosaveFileName));
    end(*copy);
    // Ended by a signal, the call is kept for the next start.
    EXPECT_TRUE(data.exists(AutosaveFileName));
}

} // namespace
