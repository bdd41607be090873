// File > Compare tariffs... on a screen of 1024 x 768 pixels (the offscreen platform's, set up
// by this file's main()): wherever the main window stands, the comparison opens wholly on the
// screen, with room for its title bar, its table and its buttons.
#include "FiguresShown.h"
#include "MainHarness.h"
#include "ScreenTestMain.h"

#include "CaseName.h"
#include "common/NumberText.h"
#include "extras/TariffComparisonWindow.h"
#include "log/LogRecord.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

const QRect Screen(0, 0, 1024, 768);
// A title bar and borders, which the offscreen platform does not draw.
const QMargins Decoration(4, 32, 4, 4);

struct Place {
    const char* name;
    double across; // the main window's frame from the screen's left edge (0) to its right (1)
    double down;   // and from its top (0) to its bottom (1)
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class CompareFits : public ::testing::TestWithParam<Place>, public MainHarness {
protected:
    // A call in each of the last twelve months, so that the table has all its rows.
    CompareFits()
    {
        for (int back = 0; back < 12; ++back) {
            const QDate day = QDate(1997, 11, 3).addMonths(-back);
            data.write(
                LogFileName(day.month()),
                logRecordBytes({QStringLiteral("£1.20   "), QStringLiteral("14:05  "),
                                padRight(regional.longDate(day), 30), QStringLiteral("00:40:00")}));
        }
    }
};

TEST_P(CompareFits, OpensWhollyOnTheScreen)
{
    ASSERT_EQ(QApplication::primaryScreen()->availableGeometry(), Screen);
    start();
    window->show();
    const QSize main = window->frameGeometry().size();
    window->move(static_cast<int>(GetParam().across * (Screen.width() - main.width())),
                 static_cast<int>(GetParam().down * (Screen.height() - main.height())));
    QApplication::processEvents();

    trigger("FileCompareTariffs");
    auto* comparison = window->findChild<TariffComparisonWindow*>();
    ASSERT_NE(comparison, nullptr);
    // Placed while it works, the window takes its size once the figures come.
    ASSERT_TRUE(figuresShown(*comparison));
    QApplication::processEvents();
    ASSERT_TRUE(comparison->isVisible());
    const QRect placed = comparison->frameGeometry();
    EXPECT_TRUE(Screen.contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    const QSize decorated = placed.size().grownBy(Decoration);
    EXPECT_LE(decorated.width(), Screen.width());
    EXPECT_LE(decorated.height(), Screen.height());

    // Nothing is cut: the window is as large as its layout needs, the whole year shows in
    // the table, and every button lies inside the window.
    EXPECT_GE(comparison->height(), comparison->minimumSizeHint().height());
    EXPECT_GE(comparison->width(), comparison->minimumSizeHint().width());
    auto* table = comparison->findChild<QTableWidget*>(QStringLiteral("CompareTable"));
    ASSERT_EQ(table->rowCount(), 13);
    EXPECT_GE(table->viewport()->height(), 13 * table->rowHeight(0));
    for (QPushButton* button : comparison->findChildren<QPushButton*>()) {
        const QRect at(button->mapTo(comparison, QPoint(0, 0)), button->size());
        EXPECT_TRUE(comparison->rect().contains(at)) << button->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Places, CompareFits,
                         ::testing::Values(Place{"TopLeft", 0, 0}, Place{"TopRight", 1, 0},
                                           Place{"Middle", 0.5, 0.5}, Place{"BottomLeft", 0, 1},
                                           Place{"BottomRight", 1, 1}),
                         test::caseNames);

} // namespace

// The test environment of every widgets test, on an offscreen screen of the size above.
int main(int argc, char** argv)
{
    return runTestsOnScreen(argc, argv, Screen);
}
