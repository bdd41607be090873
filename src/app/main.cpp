#include "Main.h"

#include "common/Clock.h"
#include "common/DataDir.h"
#include "common/Regional.h"
#include "log/AccessLog.h"
#include "ui/MessageBoxQuestions.h"
#include "web/DesktopOpener.h"

#include <QApplication>
#include <QFont>
#include <QStandardPaths>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dialtaly"));
    QApplication::setOrganizationName(QStringLiteral("Dialtaly"));
    // Lets the desktop match the window to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(DIALTALY_APP_ID));
    // The windows are laid out for a small sans-serif face; "Arial" maps to Liberation Sans.
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));

    using namespace dialtaly;
    const QString programDir = QApplication::applicationDirPath();
    // An installed copy finds its desktop entry where the installation put it, relative to
    // the program, and keeps its files per user even under a writable prefix (~/.local).
    const ProgramPlaces places{
        programDir, programDir + QStringLiteral("/" DIALTALY_INSTALLED_MARKER),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), DataDir::canWrite};
    const DataDirChoice choice = DataDir::choose(places);
    const DataDir dataDir(choice.path);
    const SystemClock clock;
    const Regional regional = Regional::fromSystem();
    MessageBoxQuestions questions;
    DesktopOpener opener;
    Main window(dataDir, clock, questions, regional, opener);
    questions.setParent(&window);
    // Before the start-up's recovery, which then offers a call carried over from the
    // program's folder.
    tellOfMovedDataDir(places, choice, AutosaveFileName, questions);
    window.StartUp();
    window.show();
    return QApplication::exec();
}
