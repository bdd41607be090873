// SPDX-License-Identifier: GPL-3.0-or-later
// What the program's start is measured against: an empty main window with menus of the same
// captions, in the same face, started as the program is. With the argument "texts" the window
// also shows the texts of the program's first view, in its three faces, and its two bars:
// what drawing what the user sees costs, apart from the program's own work.
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

#include <cstring>

namespace {

// Shows a plain main window with menus and, on request, a fixed picture of labels, bars and
// buttons, none of it connected to any action. A table gives each label's text, face and place;
// addFirstView turns its rows into widgets, and colour tints them. The application font is set
// first, because the label faces are derived from it. Nothing is laid out automatically, so every
// position is written as a number.
enum class Face { Plain, Heading, Small };

// Coordinates are relative to the widget passed to addFirstView. The text is UTF-8, which matters
// for the pound signs.
struct Text {
    const char* text;
    Face face;
    int x, y, width, height;
};

// The first view, "This month", as a first start shows it.
const Text FirstView[] = {
    {"This  call", Face::Heading, 28, 16, 145, 16},
    {"Start time: 00:00", Face::Plain, 40, 34, 120, 13},
    {"Stop time: 00:00", Face::Plain, 40, 46, 120, 13},
    {"Duration: 00:00:00", Face::Plain, 40, 58, 120, 13},
    {"Cost: £0.00", Face::Plain, 40, 70, 120, 13},
    {"Minimum call cost is £0.05", Face::Small, 28, 88, 145, 11},
    {"Call costs 1.65p a minute", Face::Small, 28, 100, 145, 11},
    {"09:27 PM", Face::Plain, 60, 142, 80, 13},
    {"This  month", Face::Heading, 236, 16, 149, 16},
    {"Total time: 00:00", Face::Plain, 250, 34, 120, 13},
    {"Free time left: 05:00", Face::Plain, 250, 50, 120, 13},
    {"Tel cost: £0.00", Face::Plain, 250, 82, 120, 13},
    {"ISP cost: £5.00", Face::Plain, 250, 94, 120, 13},
    {"Total cost: £5.00", Face::Plain, 250, 106, 120, 13},
    {"Monday, December 14 2026", Face::Small, 240, 142, 150, 11},
};

void colour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    // The palette is a copy, so the change takes effect only once it is set back on the widget.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    // A child widget does not paint its own Window colour by default; without this the grey
    // headings and the coloured bars would show their parent's background.
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

void addFirstView(QWidget* area)
{
    const QFont plain = QApplication::font();
    QFont heading = plain;
    heading.setBold(true);
    // Adds two pixels between letters, on top of the bold.
    heading.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    QFont small = plain;
    small.setPointSizeF(6.8);
    for (const Text& t : FirstView) {
        // The parent deletes its children, so these pointers need no delete.
        auto* label = new QLabel(QString::fromUtf8(t.text), area);
        label->setGeometry(t.x, t.y, t.width, t.height);
        label->setAlignment(Qt::AlignCenter);
        // Plain has no branch: such labels keep the application font and the default colours.
        if (t.face == Face::Heading) {
            label->setFont(heading);
            colour(label, QPalette::Window, QColor(128, 128, 128));
            colour(label, QPalette::WindowText, Qt::white);
        } else if (t.face == Face::Small) {
            label->setFont(small);
            colour(label, QPalette::WindowText, QColor(0, 0, 128));
        }
    }
    // The last two bars join into one: 240 + 108 = 348, where the red part starts, and 348 + 37 =
    // 385, the same right edge as the first bar. Each rectangle takes the fill at the same index,
    // so both arrays must stay the same length as the loop.
    const QRect bars[] = {{240, 66, 145, 8}, {240, 122, 108, 8}, {348, 122, 37, 8}};
    const QColor fills[] = {Qt::green, Qt::green, Qt::red};
    for (int i = 0; i < 3; ++i) {
        auto* bar = new QFrame(area);
        bar->setGeometry(bars[i]);
        bar->setFrameStyle(QFrame::Box | QFrame::Plain);
        colour(bar, QPalette::Window, fills[i]);
    }
    auto* start = new QPushButton(QStringLiteral("Start timer"), area);
    start->setGeometry(28, 116, 73, 20);
    auto* stop = new QPushButton(QStringLiteral("Stop timer"), area);
    stop->setGeometry(100, 116, 73, 20);
    stop->setEnabled(false);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Comes before any widget is made, so that the menus and the fonts copied in addFirstView
    // start from this face.
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
    QMainWindow window;
    // The first string of each list is the menu's title and the rest are its entries, so no list
    // may be empty.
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
        // Starts at 1 to skip the title.
        for (qsizetype i = 1; i < items.size(); ++i)
            menu->addAction(items[i]);
    }
    // argc is checked first, so argv[1] is read only when an argument was given; any other
    // argument leaves the window empty.
    if (argc > 1 && std::strcmp(argv[1], "texts") == 0) {
        auto* area = new QWidget(&window);
        // The window takes ownership of the area and sizes it to the space below the menu bar.
        window.setCentralWidget(area);
        addFirstView(area);
    }
    // This size includes the menu bar, so the area is less than 213 high.
    window.resize(422, 213);
    window.show();
    return QApplication::exec();
}
