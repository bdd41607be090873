// SPDX-License-Identifier: GPL-3.0-or-later
// The budget alert's line: its Dismiss is drawn as a button, whatever the style and palette,
// and not as a bare word beside the alert.
#include "app/window/BudgetAlertLine.h"
#include "Contrast.h"

#include "CaseName.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// One row of the table: a style by its Qt key, and whether it runs under the dark palette. The
// name tells apart rows that share a style.
struct LookCase {
    const char* name;
    const char* style;
    bool dark;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class DismissLook : public ::testing::TestWithParam<LookCase> {
protected:
    // The style goes in before the palette, because the light rows take the palette from the style
    // now in force.
    void SetUp() override
    {
        const LookCase& c = GetParam();
        QApplication::setStyle(QString::fromLatin1(c.style));
        // Qt keeps the style it has when a key is unknown, so without this check a row could pass
        // on another style's drawing. Case is ignored, as in Qt's own keys.
        ASSERT_EQ(QApplication::style()->name().toLower(), QString::fromLatin1(c.style).toLower());
        QPalette palette = QApplication::style()->standardPalette();
        if (c.dark) {
            // Qt derives the window colour from this same button colour, so the button's fill
            // alone does not set it off from the bar.
            palette = QPalette(QColor(53, 53, 53));
            for (const QPalette::ColorRole role :
                 {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
                palette.setColor(role, Qt::white);
        }
        QApplication::setPalette(palette);
    }
    void TearDown() override
    {
        QApplication::setStyle(m_style);
        QApplication::setPalette(m_palette);
    }

private:
    // Both are read as the fixture is constructed, before SetUp changes them. Style and palette
    // belong to the whole application, and later tests would inherit this row's without TearDown.
    QString m_style = QApplication::style()->name();
    QPalette m_palette = QApplication::palette();
};

// The share of a rectangle's outline whose pixels stand apart from colour.
double outlineApart(const QImage& image, const QRect& rect, const QColor& colour)
{
    int all = 0;
    int apart = 0;
    const auto look = [&](int x, int y) {
        ++all;
        if (contrastRatio(image.pixelColor(x, y), colour) >= 1.15)
            ++apart;
    };
    // QRect's right and bottom are the last pixels inside, hence the <=. These two rows take in
    // the corners.
    for (int x = rect.left(); x <= rect.right(); ++x) {
        look(x, rect.top());
        look(x, rect.bottom());
    }
    // The sides leave out the corners, so that each pixel counts once: a 10 x 5 rectangle gives 20
    // + 6 = 26.
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        look(rect.left(), y);
        look(rect.right(), y);
    }
    // Divided as integers, any share short of the whole would be 0. The rectangle must hold at
    // least one pixel.
    return double(apart) / all;
}

TEST_P(DismissLook, HasTheFrameOfAButton)
{
    QMainWindow window;
    window.resize(400, 100);
    BudgetAlertLine line(window);
    line.show(QStringLiteral("80% of this month's budget is spent: £16.00 of £20.00"));
    window.show();
    // The layout has to settle before the button's place is measured and the window is grabbed.
    QApplication::processEvents();
    const auto* dismiss = window.findChild<QToolButton*>(QStringLiteral("DismissAlert"));
    ASSERT_NE(dismiss, nullptr);
    ASSERT_TRUE(dismiss->isVisible());

    const QImage shown = window.grab().toImage();
    // The image has the window's coordinates, so the button's corner is mapped from its own.
    const QRect button(dismiss->mapTo(&window, QPoint(0, 0)), dismiss->size());
    const QColor bar = window.statusBar()->palette().color(QPalette::Window);
    // Its edge, or the line just inside it, runs round it apart from the bar.
    const double edge = std::max(outlineApart(shown, button, bar),
                                 outlineApart(shown, button.adjusted(1, 1, -1, -1), bar));
    // Of an outline of 26 pixels, 20 are enough (0.77) and 19 are not (0.73).
    EXPECT_GE(edge, 0.75) << "only " << edge << " of its outline shows";
}

INSTANTIATE_TEST_SUITE_P(Styles, DismissLook,
                         ::testing::Values(LookCase{"Fusion", "Fusion", false},
                                           LookCase{"FusionDark", "Fusion", true},
                                           LookCase{"Windows", "Windows", false},
                                           LookCase{"WindowsDark", "Windows", true}),
                         test::caseNames);

} // namespace
