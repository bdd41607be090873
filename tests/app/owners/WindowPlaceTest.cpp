// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/owners/WindowPlace.h"

#include "CaseName.h"
#include "TempDataDir.h"

#include <gtest/gtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

using View = WindowPlace::View;

// The window's saved place is followed from disk to screen: written and read back, parsed from
// text, tested for still being visible, and finally a second window is placed next to the main
// one. Parsing yields either a whole place or nothing, since a position with one coordinate is of
// no use. The visibility and placement tests pass in plain rectangles, so they need no real
// screens or windows. Their rows sit on both sides of each limit, and a changed limit therefore
// shows up as a named row failing.
TEST(WindowPlaceFile, WhatIsWrittenIsReadBack)
{
    TempDataDir data;
    // The three places share one directory, so each write must replace the one before it. The
    // negative left edge stands for a screen to the left of the main one and has to survive the
    // trip.
    for (const WindowPlace& place :
         {WindowPlace{QPoint(192, 299), View::ThisMonth},
          WindowPlace{QPoint(-1500, 40), View::ThisCall}, WindowPlace{QPoint(0, 0), View::Log}}) {
        ASSERT_TRUE(writeWindowPlace(data.dir(), place).ok());
        EXPECT_EQ(readWindowPlace(data.dir()), place) << data.read(WindowPlaceFileName).data();
    }
    // Only the last place of the loop remains, with nothing left over from the longer texts before
    // it.
    EXPECT_EQ(data.read(WindowPlaceFileName), "Left=0\r\nTop=0\r\nView=Log\r\n");
    EXPECT_EQ(data.read("Dialtaly.ini"), QByteArray()) << "the settings file is not touched";
}

struct ParseCase {
    const char* name;
    const char* text;
    // Empty when the text gives no usable position; a missing or unknown view alone does not make
    // it so.
    std::optional<WindowPlace> expected;
};

class ParseWindowPlace : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseWindowPlace, ReadsWhatItCanAndNothingElse)
{
    EXPECT_EQ(parseWindowPlace(GetParam().text), GetParam().expected);
}

// Left and Top must both be whole numbers that fit, while View falls back to ThisMonth.
// 99999999999 is above 2147483647, the largest 32-bit int, so the whole place is refused rather
// than cut down to some other position.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseWindowPlace,
    ::testing::Values(ParseCase{"lf_line_ends_and_blanks", " Left = 10 \nTop=20\nView=ThisCall\n",
                                WindowPlace{QPoint(10, 20), View::ThisCall}},
                      ParseCase{"no_view_is_this_month", "Left=10\r\nTop=20\r\n",
                                WindowPlace{QPoint(10, 20), View::ThisMonth}},
                      ParseCase{"unknown_view_is_this_month", "Left=10\r\nTop=20\r\nView=Huge\r\n",
                                WindowPlace{QPoint(10, 20), View::ThisMonth}},
                      ParseCase{"missing_top", "Left=10\r\nView=Log\r\n", std::nullopt},
                      ParseCase{"not_a_number", "Left=ten\r\nTop=20\r\n", std::nullopt},
                      ParseCase{"beyond_any_screen", "Left=99999999999\r\nTop=20\r\n",
                                std::nullopt},
                      ParseCase{"empty", "", std::nullopt}),
    test::caseNames);

struct ScreenCase {
    const char* name;
    QRect frame;
    bool onScreen;
};

class PlaceOnScreens : public ::testing::TestWithParam<ScreenCase> {};

// A 1920×1080 screen with a 1280×1024 one to its right, each with a 40 px panel at the top.
TEST_P(PlaceOnScreens, TheTitleStripMustShow)
{
    // Available areas, not full screens: the panels' 40 pixels are already taken off, so the
    // second is 1024 - 40 = 984 high and ends at y = 1024.
    const QList<QRect> screens{QRect(0, 40, 1920, 1040), QRect(1920, 40, 1280, 984)};
    EXPECT_EQ(placeIsOnScreen(GetParam().frame, screens), GetParam().onScreen);
}

// What counts is the strip at the frame's top, not how much of the window shows. At left -366 a
// 430 wide frame reaches x = 64 and passes with 64 pixels showing; at -400 only 30 show and it
// fails. With its top at 0 the strip lies under the panel, though most of the frame is visible. At
// 1020 just 4 pixels remain above the lower edge at 1024.
INSTANTIATE_TEST_SUITE_P(
    Frames, PlaceOnScreens,
    ::testing::Values(ScreenCase{"inside_the_first", QRect(100, 100, 430, 320), true},
                      ScreenCase{"inside_the_second", QRect(2500, 500, 430, 320), true},
                      ScreenCase{"across_both", QRect(1700, 100, 430, 320), true},
                      ScreenCase{"under_the_top_panel", QRect(100, 0, 430, 320), false},
                      ScreenCase{"title_just_showing_at_left", QRect(-366, 100, 430, 320), true},
                      ScreenCase{"only_a_sliver_at_left", QRect(-400, 100, 430, 320), false},
                      ScreenCase{"below_the_second_screen", QRect(2500, 1020, 430, 320), false},
                      ScreenCase{"right_of_everything", QRect(3300, 100, 430, 320), false},
                      ScreenCase{"a_screen_since_removed", QRect(-1500, 40, 430, 320), false}),
    test::caseNames);

// A window of a size beside a main window's frame, on one screen's available area.
struct BesideCase {
    const char* name;
    QRect main;
    QSize size;
    QRect screen;
    // The expected top left corner, in the same coordinates as the screen and so not relative to
    // the main window.
    QPoint placed;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class PlaceBeside : public ::testing::TestWithParam<BesideCase> {};

TEST_P(PlaceBeside, RightElseLeftElseWhereItFits)
{
    const BesideCase& entry = GetParam();
    const QPoint placed = placeBeside(entry.main, entry.size, entry.screen);
    EXPECT_EQ(placed, entry.placed);
    // A window larger than the screen cannot lie within it, so containment is asked only of sizes
    // that fit; the exact corner is checked for every row.
    if (entry.size.width() <= entry.screen.width() &&
        entry.size.height() <= entry.screen.height()) {
        EXPECT_TRUE(entry.screen.contains(QRect(placed, entry.size)));
    }
}

const QRect wide(0, 0, 1600, 900);
const QRect underAPanel(0, 40, 1600, 860);
const QRect secondScreen(1920, 40, 1280, 984);
const QSize overview(790, 520);

// Right means main left plus width: 386 + 424 = 810, and 810 + 790 = 1600 just fits. From 1100 the
// right side is short, so it goes to 1100 - 790 = 310. With neither side wide enough, the roomier
// one decides: from 560 there are 560 pixels left and 616 right, giving 1600 - 790 = 810. The top
// follows the main window but is held on the screen: 600 + 520 passes 900, so it becomes 380.
INSTANTIATE_TEST_SUITE_P(
    Windows, PlaceBeside,
    ::testing::Values(BesideCase{"right_where_it_fits", QRect(100, 100, 424, 324), overview, wide,
                                 QPoint(524, 100)},
                      BesideCase{"right_to_the_screens_edge", QRect(386, 100, 424, 324), overview,
                                 wide, QPoint(810, 100)},
                      BesideCase{"left_where_the_right_is_short", QRect(1100, 100, 424, 324),
                                 overview, wide, QPoint(310, 100)},
                      BesideCase{"left_to_the_screens_edge", QRect(790, 100, 424, 324), overview,
                                 wide, QPoint(0, 100)},
                      BesideCase{"neither_side_flush_left_with_more_room_there",
                                 QRect(600, 100, 424, 324), overview, wide, QPoint(0, 100)},
                      BesideCase{"neither_side_flush_right_with_more_room_there",
                                 QRect(560, 100, 424, 324), overview, wide, QPoint(810, 100)},
                      BesideCase{"raised_to_end_on_the_screen", QRect(100, 600, 424, 324), overview,
                                 wide, QPoint(524, 380)},
                      BesideCase{"lowered_below_the_panel", QRect(100, 10, 424, 324), overview,
                                 underAPanel, QPoint(524, 40)},
                      BesideCase{"larger_than_the_screen", QRect(100, 100, 424, 324),
                                 QSize(1700, 1000), wide, QPoint(0, 0)},
                      BesideCase{"on_a_second_screen", QRect(2000, 100, 424, 324), overview,
                                 secondScreen, QPoint(2410, 100)},
                      BesideCase{"main_window_off_the_screens_left", QRect(-500, 100, 424, 324),
                                 overview, wide, QPoint(0, 100)}),
    test::caseNames);

} // namespace
