// What the program's start is measured against: an empty main window with menus of the same
// captions, in the same face, started as the program is.
#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
    QMainWindow window;
    const QList<QStringList> menus = {
        {QStringLiteral("&File"), QStringLiteral("Load access log"),
         QStringLiteral("Close access log"), QStringLiteral("Delete Access log"),
         QStringLiteral("Print log file"), QStringLiteral("Year overview"),
         QStringLiteral("Export access log..."), QStringLiteral("Open data folder"),
         QStringLiteral("Exit")},
        {QStringLiteral("&Edit"), QStringLiteral("Telephone charges"),
         QStringLiteral("ISP charges"), QStringLiteral("Budget"),
         QStringLiteral("Follow connection..."), QStringLiteral("Go website list"),
         QStringLiteral("Restore defaults"), QStringLiteral("24-hour clock"),
         QStringLiteral("12-hour clock"), QStringLiteral("Update every 1sec"),
         QStringLiteral("Update every 2secs"), QStringLiteral("Update every 5secs"),
         QStringLiteral("Update every 10secs")},
        {QStringLiteral("&Go"), QStringLiteral("Alta Vista Search"), QStringLiteral("Yahoo Search"),
         QStringLiteral("BBC News"), QStringLiteral("Ask Jeeves"), QStringLiteral("The Times")},
        {QStringLiteral("&Window"), QStringLiteral("This month"), QStringLiteral("This call")},
        {QStringLiteral("&Help"), QStringLiteral("Read the manual"),
         QStringLiteral("Upgrades + Contacts"), QStringLiteral("Go to Dialtaly website"),
         QStringLiteral("About Dialtaly...")}};
    for (const QStringList& items : menus) {
        QMenu* menu = window.menuBar()->addMenu(items.first());
        for (qsizetype i = 1; i < items.size(); ++i)
            menu->addAction(items[i]);
    }
    window.resize(422, 213);
    window.show();
    return QApplication::exec();
}
