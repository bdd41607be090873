// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Look.h"
#include "CaseName.h"

#include <QPalette>
#include <gtest/gtest.h>

#include <ostream>

using namespace dialtaly;

namespace {

struct RatioCase {
    const char* name;
    QColor a;
    QColor b;
    double ratio;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class ContrastRatio : public ::testing::TestWithParam<RatioCase> {};

// Worked out by hand from the WCAG 2 formula.
TEST_P(ContrastRatio, FollowsTheRelativeLuminanceFormula)
{
    const RatioCase& c = GetParam();
    EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01);
    EXPECT_NEAR(contrastRatio(c.b, c.a), c.ratio, 0.01) << "either way round";
}

INSTANTIATE_TEST_SUITE_P(
    Look, ContrastRatio,
    ::testing::Values(RatioCase{"BlackOnWhite", Qt::black, Qt::white, 21.0},
                      RatioCase{"Same", QColor(53, 53, 53), QColor(53, 53, 53), 1.0},
                      RatioCase{"WhiteOnMidGrey", Qt::white, QColor(128, 128, 128), 3.95},
                      RatioCase{"NavyOnDarkGrey", QColor(0, 0, 128), QColor(53, 53, 53), 1.31},
                      RatioCase{"RedOnWhite", QColor(255, 0, 0), Qt::white, 4.0}),
    test::caseNames);

struct ReadableCase {
    const char* name;
    QColor colour;
    QColor background;
    double ratio;
    bool unchanged;
};

class ReadableOn : public ::testing::TestWithParam<ReadableCase> {};

// A colour that already stands out stays as it is; one that does not is moved towards white
// on a dark background or black on a light one, keeping its hue, just far enough.
TEST_P(ReadableOn, MovesAColourJustFarEnoughKeepingItsHue)
{
    const ReadableCase& c = GetParam();
    const QColor result = readableOn(c.colour, c.background, c.ratio);
    EXPECT_GE(contrastRatio(result, c.background), c.ratio) << result.name().toStdString();
    if (c.unchanged) {
        EXPECT_EQ(result, c.colour);
        return;
    }
    const bool darkBehind = c.background.lightnessF() < 0.5;
    EXPECT_EQ(result.lightnessF() > c.colour.lightnessF(), darkBehind);
    EXPECT_NEAR(result.hslHue(), c.colour.hslHue(), 2) << result.name().toStdString();
    // Not much past the ratio: a pale blue is still blue, a light red still red.
    EXPECT_LT(contrastRatio(result, c.background), c.ratio + 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Look, ReadableOn,
    ::testing::Values(
        ReadableCase{"NavyOnWhite", QColor(0, 0, 128), Qt::white, 4.5, true},
        ReadableCase{"NavyOnDarkGrey", QColor(0, 0, 128), QColor(53, 53, 53), 4.5, false},
        ReadableCase{"RedOnDarkGrey", QColor(255, 0, 0), QColor(53, 53, 53), 4.5, false},
        ReadableCase{"RedOnDimGrey", QColor(255, 0, 0), QColor(80, 80, 80), 4.5, false},
        ReadableCase{"YellowOnWhite", QColor(255, 255, 0), Qt::white, 4.5, false},
        ReadableCase{"GreenOnBlack", QColor(0, 255, 0), Qt::black, 7.0, true}),
    test::caseNames);

// Where no mixture reaches the ratio, the best there is: white or black.
TEST(ReadableOnFallback, GivesTheExtremeThatStandsOutMost)
{
    EXPECT_EQ(readableOn(QColor(0, 0, 128), QColor(100, 100, 100), 7.0), QColor(Qt::white));
    EXPECT_EQ(readableOn(QColor(255, 255, 0), QColor(140, 140, 140), 7.0), QColor(Qt::black));
}

QPalette paletteOf(const QColor& window, const QColor& text)
{
    QPalette palette(window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

struct DarkCase {
    const char* name;
    QColor window;
    QColor text;
};

class DarkColours : public ::testing::TestWithParam<DarkCase> {
protected:
    QColor colour(Role role) const
    {
        return colourFor(role, paletteOf(GetParam().window, GetParam().text));
    }
    QColor window() const { return GetParam().window; }
};

// Whatever the shade of the dark window, what the program writes or draws on it stands out,
// and so do the marks drawn on the bars and the words on the program's own backgrounds.
TEST_P(DarkColours, StandOutOnTheWindowAndOnEachOther)
{
    ASSERT_TRUE(isDark(paletteOf(window(), GetParam().text)));
    for (Role role : {Role::NoteText, Role::TitleText, Role::LinkText, Role::LitLinkText,
                      Role::LeftBar, Role::SpentBar, Role::PaceMarkEdge})
        EXPECT_GE(contrastRatio(colour(role), window()), 4.5)
            << static_cast<int>(role) << " " << colour(role).name().toStdString();
    for (Role bar : {Role::LeftBar, Role::SpentBar})
        for (Role mark : {Role::BarBorder, Role::PaceMark})
            EXPECT_GE(contrastRatio(colour(mark), colour(bar)), 4.5)
                << static_cast<int>(mark) << " on " << static_cast<int>(bar);
    EXPECT_GE(contrastRatio(colour(Role::HeadingText), colour(Role::HeadingBackground)), 4.5);
    EXPECT_GE(contrastRatio(colour(Role::AnnouncementText), colour(Role::AnnouncementBackground)),
              4.5);
    EXPECT_GE(contrastRatio(colour(Role::HeadingText), colour(Role::AnnouncementBackground)), 4.5);
    EXPECT_GE(contrastRatio(GetParam().text, colour(Role::PanelBackground)), 4.5);
}

INSTANTIATE_TEST_SUITE_P(
    Look, DarkColours,
    ::testing::Values(DarkCase{"Black", Qt::black, Qt::white},
                      DarkCase{"Fusion", QColor(53, 53, 53), Qt::white},
                      DarkCase{"Dim", QColor(80, 80, 80), QColor(240, 240, 240)},
                      DarkCase{"Grey", QColor(96, 96, 96), Qt::white},
                      DarkCase{"Navy", QColor(30, 30, 60), QColor(220, 220, 230)},
                      DarkCase{"Aubergine", QColor(48, 10, 36), QColor(238, 238, 236)}),
    test::caseNames);

// A light palette keeps the program's colours, whatever its shade.
TEST(LightColours, AreTheProgramsOwn)
{
    for (const QColor& window :
         {QColor(239, 239, 239), QColor(255, 255, 255), QColor(200, 200, 190)}) {
        const QPalette light = paletteOf(window, Qt::black);
        EXPECT_EQ(colourFor(Role::NoteText, light), colours::darkBlue);
        EXPECT_EQ(colourFor(Role::LeftBar, light), colours::green);
        EXPECT_EQ(colourFor(Role::SpentBar, light), colours::red);
        EXPECT_EQ(colourFor(Role::PaceMark, light), colours::black);
        EXPECT_EQ(colourFor(Role::PanelBackground, light), colours::lightGrey);
    }
}

} // namespace
