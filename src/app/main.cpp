// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/Main.h"
#include "app/cli/CommandLine.h"
#include "app/cli/CommandRun.h"
#include "app/desktop/DesktopIntegration.h"
#include "app/desktop/SessionSaves.h"
#include "app/desktop/SignalWatcher.h"
#include "app/desktop/SingleInstance.h"

#include "app/owners/CallSession.h"
#include "common/Clock.h"
#include "common/DataDir.h"
#include "common/Regional.h"
#include "log/AccessLog.h"
#include "net/NetlinkWatcher.h"
#include "ui/Language.h"
#include "ui/MessageBoxQuestions.h"
#include "ui/Twips.h"
#include "web/DesktopOpener.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QSessionManager>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Dialtaly"));
    QCoreApplication::setOrganizationName(QStringLiteral("Dialtaly"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DIALTALY_VERSION));
}

// Where the data files are, found without writing anything, or named on the command line.
dialtaly::ProgramPlaces programPlaces(const QString& programDir)
{
    // An installed copy finds its desktop entry where the installation put it, relative to
    // the program, and keeps its files per user even under a writable prefix (~/.local).
    return {programDir, programDir + QStringLiteral("/" DIALTALY_INSTALLED_MARKER),
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            dialtaly::DataDir::canWrite};
}

// Everything the command line asks for that needs no window, before any display is opened;
// the exit code, or none for the window to start.
std::optional<int> runCommandLine(int argc, char** argv, dialtaly::CommandLine* line)
{
    using namespace dialtaly;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The usual start needs no application for its reading.
    *line = readCommandLine(arguments);
    if (line->mode == CommandMode::Window && line->error.isEmpty())
        return std::nullopt;
    QCoreApplication core(argc, argv);
    nameTheProgram();
    dialtaly::installLanguage(core, dialtaly::chooseLanguage(QLocale::system()));
    // Read again for the help's and the errors' words in the user's language.
    *line = readCommandLine(core.arguments());
    ProgramPlaces places = programPlaces(QCoreApplication::applicationDirPath());
    places.canWrite = nullptr;
    const QString dataDir = line->dataDir.isEmpty() ? lookUpDataDir(places) : line->dataDir;
    const SystemClock clock;
    const std::optional<int> code =
        runWithoutWindow(*line, dataDir, clock, Regional::fromSystem(), stdout, stderr);
    // The translators go with this application; the window's installs its own.
    removeLanguage();
    return code;
}

} // namespace

int main(int argc, char** argv)
{
    dialtaly::CommandLine line;
    if (const std::optional<int> code = runCommandLine(argc, argv, &line))
        return *code;
    const bool startCall = line.mode == dialtaly::CommandMode::Start;

    QApplication app(argc, argv);
    nameTheProgram();
    // Lets the desktop match the window to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(DIALTALY_APP_ID));
    // The user's language before any text is made: German, French or Italian, else English.
    dialtaly::installLanguage(app, dialtaly::chooseLanguage(QLocale::system()));
    // The desktop's font where its theme names one, set before any window is laid out for it
    // (a theme may apply it only once the event loop runs); else the small design face.
    QApplication::setFont(
        dialtaly::programFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont)));

    using namespace dialtaly;
    // From here on a signal waits for the event loop, so it is handled in one place.
    SignalWatcher watcher;
    const ProgramPlaces places = programPlaces(QApplication::applicationDirPath());
    DataDirChoice choice;
    if (line.dataDir.isEmpty()) {
        choice = DataDir::choose(places);
    } else {
        QDir().mkpath(line.dataDir);
        choice = {line.dataDir, DataDirReason::ProgramFolder};
    }
    const DataDir dataDir(choice.path);
    MessageBoxQuestions questions;

    // Until the window is there a signal ends the program at once, a message box open or not:
    // nothing of a call is in memory yet.
    bool signalled = false;
    const QMetaObject::Connection early =
        QObject::connect(&watcher, &SignalWatcher::received, &app, [&signalled](int) {
            signalled = true;
            QCoreApplication::exit(0);
        });

    // Two copies on one folder would autosave over each other and record a call twice.
    // What a copy that ends here says also goes to a terminal it was started from.
    const auto say = [&questions](const QString& text) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        questions.tell(QStringLiteral("Dialtaly"), text);
    };
    const QString shownDir = QDir::toNativeSeparators(dataDir.path());
    SingleInstance instance(dataDir.path());
    const SingleInstance::Claim claimed = instance.claim(3000, watcher.pendingFd());
    switch (claimed) {
    case SingleInstance::Claim::First:
        break;
    case SingleInstance::Claim::FirstUnlocked:
        say(QCoreApplication::translate("main", "No lock file can be made in \"%1\", so Dialtaly "
                                                "cannot tell a copy started from another place.")
                .arg(shownDir) +
            (instance.listening()
                 ? QLatin1Char(' ') +
                       QCoreApplication::translate("main", "A second copy started here brings this "
                                                           "one to the front.")
                 : QStringLiteral("\n\n") + instance.socketProblem()));
        break;
    case SingleInstance::Claim::OtherRaised:
        // A copy that started meanwhile is asked for the call instead.
        if (startCall)
            return tellCallReply(line.mode, SingleInstance::ask(dataDir.path(), CallRequest::Start),
                                 dataDir.path(), stdout, stderr)
                .value_or(1);
        return 0;
    case SingleInstance::Claim::Interrupted:
        return startCall ? 1 : 0;
    case SingleInstance::Claim::OtherRunning:
        say(QCoreApplication::translate("main",
                                        "Dialtaly is already running with its files in \"%1\".")
                .arg(shownDir));
        return startCall ? 1 : 0;
    case SingleInstance::Claim::OtherSilent:
        say(QCoreApplication::translate("main", "Dialtaly seems to be running here but does not "
                                                "answer (its files are in \"%1\").")
                .arg(shownDir));
        return 0;
    case SingleInstance::Claim::Refused:
        say(instance.refusal());
        return 1;
    }
    if (signalled)
        return 0;

    const SystemClock clock;
    const Regional regional = Regional::fromSystem();
    DesktopOpener opener;
    NetlinkWatcher linkWatcher;
    Main window(dataDir, clock, questions, regional, opener);
    window.followLinkWith(linkWatcher);
    questions.setParent(&window);
    QObject::connect(&instance, &SingleInstance::raiseRequested, &window, &Main::comeToFront);
    // From the command line only the call is started or stopped, and only as the window's
    // own buttons would: never while a question or an editor waits for the user.
    CallSession& session = window.session();
    instance.answerCallRequests(
        [&session](CallRequest request) {
            if (QApplication::activeModalWidget() || session.askingToRecord())
                return CallAnswer::Busy;
            const bool start = request == CallRequest::Start ||
                               (request == CallRequest::Toggle && !session.online());
            if (start) {
                if (session.online())
                    return CallAnswer::AlreadyRunning;
                session.start();
                return session.online() ? CallAnswer::Started : CallAnswer::Busy;
            }
            if (!session.online())
                return CallAnswer::NotRunning;
            // The stop asks whether to record the call: asked once the answer has gone, so
            // that the asker does not wait on the user.
            QTimer::singleShot(0, &session, [&session] {
                if (!QApplication::activeModalWidget())
                    session.stop();
            });
            return CallAnswer::Stopped;
        },
        [&session] {
            return RunningCall{session.online(), session.meter().callSeconds(),
                               session.meter().CallCost()};
        });
    // Qt restarts a saved session with its id alone: a folder named here is named again, so
    // the restored copy opens on the same files. No call is started by a restore.
    if (!line.dataDir.isEmpty())
        QObject::connect(&app, &QGuiApplication::saveStateRequest, &app,
                         [folder = line.dataDir](QSessionManager& manager) {
                             QStringList command = manager.restartCommand();
                             if (!command.contains(QStringLiteral("--data-dir")))
                                 command << QStringLiteral("--data-dir") << folder;
                             manager.setRestartCommand(command);
                         });
    // Every save the session manager asks for, whether a logout follows or not; its Die then
    // quits the application, which ends the call (Main::endSession).
    answerSessionSaves(app, window, [&window] { window.saveForSessionManager(); });

    QObject::disconnect(early);
    QObject::connect(&watcher, &SignalWatcher::received, &window, [&window, &instance](int) {
        window.endSession();
        // A question left open would come back as if answered No once its loop is left,
        // and a No drops a stopped call; everything that matters is on disk now.
        if (QApplication::activeModalWidget()) {
            instance.release();
            std::_Exit(0);
        }
        QCoreApplication::exit(0);
    });

    // Before the start-up's recovery, which then offers a call carried over from the
    // program's folder.
    tellOfMovedDataDir(places, choice, AutosaveFileName, WaitingBytesFileName, questions);
    window.startUp();
    // A tray that starts after Dialtaly, as one may at login, gets the icon when it comes.
    window.desktop().useTrayWhenThere();
    window.show();
    // Told once the window is there: this copy runs and meters all the same.
    if (claimed == SingleInstance::Claim::First && !instance.listening())
        QTimer::singleShot(0, &window, [&say, &instance] { say(instance.socketProblem()); });
    if (startCall)
        QTimer::singleShot(0, &session, [&session] {
            if (!QApplication::activeModalWidget())
                session.start();
        });
    return QApplication::exec();
}
