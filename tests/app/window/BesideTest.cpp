// SPDX-License-Identifier: GPL-3.0-or-later
// File > Year overview opens its window beside the main one, on a screen of 1600 x 900
// pixels (the offscreen platform's, set up by this file's main()): right of the main window
// where it fits, else left of it, else where it fits on the screen. Esc closes it.
#include "MainHarness.h"
#include "ScreenTestMain.h"

#include "CaseName.h"
#include "extras/YearOverviewWindow.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

const QRect Screen(0, 0, 1600, 900);

enum class Side { Right, Left, Over };

// Where the main window stands, across the screen from its left edge (0) to its right (1),
// and on which side of it the overview then opens.
struct BesideCase {
    const char* name;
    double across;
    int top;
    Side side;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class Beside : public ::testing::TestWithParam<BesideCase>, public MainHarness {
protected:
    YearOverviewWindow* openOverview()
    {
        trigger("FileYearOverview");
        QApplication::processEvents();
        return window->findChild<YearOverviewWindow*>();
    }
    // The main window moved so that its frame stands as the case says.
    void placeMain(double across, int top)
    {
        const int width = window->frameGeometry().width();
        window->move(Screen.left() + static_cast<int>(across * (Screen.width() - width)), top);
        QApplication::processEvents();
    }
};

TEST_P(Beside, TheOverviewOpensBesideTheMainWindow)
{
    const BesideCase& c = GetParam();
    ASSERT_EQ(QApplication::primaryScreen()->availableGeometry(), Screen);
    start();
    window->show();
    placeMain(c.across, c.top);
    const QRect main = window->frameGeometry();

    YearOverviewWindow* overview = openOverview();
    ASSERT_NE(overview, nullptr);
    ASSERT_TRUE(overview->isVisible());
    const QRect placed = overview->frameGeometry();
    EXPECT_TRUE(Screen.contains(placed))
        << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    const bool roomRight = main.right() + placed.width() <= Screen.right();
    const bool roomLeft = main.left() - placed.width() >= Screen.left();
    switch (c.side) {
    case Side::Right:
        ASSERT_TRUE(roomRight);
        EXPECT_EQ(placed.left(), main.right() + 1);
        break;
    case Side::Left:
        ASSERT_TRUE(roomLeft && !roomRight);
        EXPECT_EQ(placed.right(), main.left() - 1);
        break;
    case Side::Over:
        ASSERT_TRUE(!roomLeft && !roomRight);
        EXPECT_TRUE(placed.intersects(main));
        EXPECT_TRUE(placed.left() == Screen.left() || placed.right() == Screen.right());
        break;
    }
    EXPECT_EQ(placed.top(), std::min(main.top(), Screen.bottom() + 1 - placed.height()));
}

INSTANTIATE_TEST_SUITE_P(Places, Beside,
                         ::testing::Values(BesideCase{"AtTheLeftEdge", 0, 100, Side::Right},
                                           BesideCase{"AtTheRightEdge", 1, 100, Side::Left},
                                           BesideCase{"InTheMiddle", 0.5, 100, Side::Over},
                                           BesideCase{"LowDown", 0, 800, Side::Right}),
                         test::caseNames);

class Overview : public ::testing::Test, public MainHarness {};

// Esc closes the overview; asked for again it opens beside the main window anew, while one
// still open stays where the user moved it.
TEST_F(Overview, EscClosesItAndItOpensBesideAgain)
{
    start();
    window->show();
    window->move(0, 100);
    trigger("FileYearOverview");
    QPointer<YearOverviewWindow> overview = window->findChild<YearOverviewWindow*>();
    ASSERT_FALSE(overview.isNull());
    const QPoint beside = overview->frameGeometry().topLeft();

    overview->move(beside + QPoint(40, 30));
    trigger("FileYearOverview");
    EXPECT_EQ(overview->frameGeometry().topLeft(), beside + QPoint(40, 30));

    QTest::keyClick(overview->findChild<QPushButton*>(QStringLiteral("SavePng")), Qt::Key_Escape);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(overview.isNull()) << "closed, and gone";

    trigger("FileYearOverview");
    overview = window->findChild<YearOverviewWindow*>();
    ASSERT_FALSE(overview.isNull());
    EXPECT_EQ(overview->frameGeometry().topLeft(), beside);
}

} // namespace

// The test environment of every widgets test, on an offscreen screen of the size above.
int main(int argc, char** argv)
{
    return runTestsOnScreen(argc, argv, Screen);
}
