#include "Main.h"

#include "common/Clock.h"
#include "common/DataDir.h"
#include "common/Regional.h"
#include "ui/MessageBoxQuestions.h"
#include "web/DesktopOpener.h"

#include <QApplication>
#include <QFont>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dialtaly"));
    QApplication::setOrganizationName(QStringLiteral("Dialtaly"));
    // The windows are laid out for a small sans-serif face; "Arial" maps to Liberation Sans.
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));

    using namespace dialtaly;
    const DataDir dataDir(DataDir::forProgram());
    const SystemClock clock;
    const Regional regional = Regional::fromSystem();
    MessageBoxQuestions questions;
    DesktopOpener opener;
    Main window(dataDir, clock, questions, regional, opener);
    questions.setParent(&window);
    window.StartUp();
    window.show();
    return QApplication::exec();
}
