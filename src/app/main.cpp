#include "app/window/Main.h"
#include "app/desktop/DesktopIntegration.h"
#include "app/desktop/SessionSaves.h"
#include "app/desktop/SignalWatcher.h"
#include "app/desktop/SingleInstance.h"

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
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dialtaly"));
    QApplication::setOrganizationName(QStringLiteral("Dialtaly"));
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
    const QString programDir = QApplication::applicationDirPath();
    // An installed copy finds its desktop entry where the installation put it, relative to
    // the program, and keeps its files per user even under a writable prefix (~/.local).
    const ProgramPlaces places{
        programDir, programDir + QStringLiteral("/" DIALTALY_INSTALLED_MARKER),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), DataDir::canWrite};
    const DataDirChoice choice = DataDir::choose(places);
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
    case SingleInstance::Claim::Interrupted:
        return 0;
    case SingleInstance::Claim::OtherRunning:
        say(QCoreApplication::translate("main",
                                        "Dialtaly is already running with its files in \"%1\".")
                .arg(shownDir));
        return 0;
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
    tellOfMovedDataDir(places, choice, AutosaveFileName, questions);
    window.startUp();
    // A tray that starts after Dialtaly, as one may at login, gets the icon when it comes.
    window.desktop().useTrayWhenThere();
    window.show();
    // Told once the window is there: this copy runs and meters all the same.
    if (claimed == SingleInstance::Claim::First && !instance.listening())
        QTimer::singleShot(0, &window, [&say, &instance] { say(instance.socketProblem()); });
    return QApplication::exec();
}
