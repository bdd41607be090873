// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/Upgrades.h"

#include "CaseName.h"
#include "RecordingOpener.h"
#include "ScriptedQuestions.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace dialtaly;
using dialtaly::test::RecordingOpener;
using dialtaly::test::ScriptedQuestions;

namespace {

// Sends mouse events to the Upgrades dialog and checks its two links, Label3 for the web site and
// Label4 for mail to the author. The fixture builds the dialog on a RecordingOpener and
// ScriptedQuestions, so a click ends as a recorded URL or a told message. The hover tests read a
// link's state from its look: blue and underlined when lit, black and plain when not.
const QColor Blue(0, 0, 255);
const QColor Black(0, 0, 0);

class UpgradesDialog : public ::testing::Test {
protected:
    UpgradesDialog() : dialog(opener, questions) { dialog.show(); }

    QWidget* widget(const char* name)
    {
        auto* found = dialog.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QLabel* link(const char* name) { return qobject_cast<QLabel*>(widget(name)); }

    // Delivers the move straight to the widget, wherever the real pointer is. Qt withholds moves
    // without a pressed button from widgets that have no mouse tracking, so a link that lights up
    // also shows that its tracking is on.
    void moveOver(const char* name)
    {
        QWidget* target = widget(name);
        const QPointF centre = QRectF(target->rect()).center();
        QMouseEvent move(QEvent::MouseMove, centre, target->mapToGlobal(centre), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }

    // Whether the link shows as highlighted, after checking it shows one of the two looks.
    bool lit(const char* name)
    {
        QLabel* label = link(name);
        const QColor colour = label->palette().color(QPalette::WindowText);
        const bool underlined = label->font().underline();
        // Colour and underline must change together: blue without an underline fails here,
        // although the function would still return true.
        EXPECT_TRUE((colour == Blue && underlined) || (colour == Black && !underlined))
            << name << " " << colour.name().toStdString() << " underlined " << underlined;
        return colour == Blue;
    }

    // The order of these members matters: they are built from top to bottom, so opener and
    // questions exist before the dialog that is given them, and outlive it.
    RecordingOpener opener;
    ScriptedQuestions questions;
    Upgrades dialog;
};

struct HoverCase {
    const char* name;
    std::vector<const char*> path; // widgets the mouse moves over, in order
    bool webLit;
    bool mailLit;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class UpgradesHover : public UpgradesDialog, public ::testing::WithParamInterface<HoverCase> {};

// Looks only at the state after the last move. For {"Label3", "Label4"} the web link must be dark
// again, so lighting one link has to clear the other.
TEST_P(UpgradesHover, HighlightFollowsTheMouse)
{
    const HoverCase& row = GetParam();
    for (const char* name : row.path)
        moveOver(name);
    EXPECT_EQ(lit("Label3"), row.webLit);
    EXPECT_EQ(lit("Label4"), row.mailLit);
}

// No leave event is sent in these rows, so in WebThenFrame it is the move over Frame1 itself that
// has to put the link out.
INSTANTIATE_TEST_SUITE_P(
    Moves, UpgradesHover,
    ::testing::Values(HoverCase{"NothingYet", {}, false, false},
                      HoverCase{"OverWebLink", {"Label3"}, true, false},
                      HoverCase{"OverMailLink", {"Label4"}, false, true},
                      HoverCase{"WebStraightToMail", {"Label3", "Label4"}, false, true},
                      HoverCase{"MailStraightToWeb", {"Label4", "Label3"}, true, false},
                      HoverCase{"WebThenFrame", {"Label3", "Frame1"}, false, false},
                      HoverCase{"MailThenFrame", {"Label4", "Frame1"}, false, false},
                      HoverCase{"FrameThenMailThenFrameThenWeb",
                                {"Frame1", "Label4", "Frame1", "Label3"},
                                true,
                                false}),
    test::caseNames);

TEST_F(UpgradesDialog, ClickingTheLinksOpensTheWebSiteAndAMailToTheAuthor)
{
    QTest::mouseClick(link("Label3"), Qt::LeftButton);
    QTest::mouseClick(link("Label4"), Qt::LeftButton);
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_EQ(opener.opened[0], QUrl(ProductWebAddress));
    EXPECT_EQ(opener.opened[1].toEncoded(), "mailto:" + AuthorMailAddress.toUtf8());
    EXPECT_TRUE(questions.told.empty());
    EXPECT_TRUE(dialog.isVisible());
}

// Without a browser or a mail program, each link tells so and gives its address to copy.
TEST_F(UpgradesDialog, ALinkTheDesktopDoesNotTakeIsToldWithItsAddress)
{
    opener.setAccepts(false);
    QTest::mouseClick(link("Label3"), Qt::LeftButton);
    QTest::mouseClick(link("Label4"), Qt::LeftButton);
    ASSERT_EQ(opener.opened.size(), 2u);
    ASSERT_EQ(questions.told.size(), 2u);
    // The mail link gives the plain address to copy, without the "mailto:" that the opener
    // receives.
    EXPECT_EQ(questions.told[0].copyable, ProductWebAddress);
    EXPECT_EQ(questions.told[1].copyable, AuthorMailAddress);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(UpgradesDialog, ClickingElsewhereOpensNothing)
{
    QTest::mouseClick(widget("Frame1"), Qt::LeftButton);
    QTest::mouseClick(widget("Label1(1)"), Qt::LeftButton);
    // A link answers to the left button only; a right click on it counts as elsewhere.
    QTest::mouseClick(link("Label3"), Qt::RightButton);
    EXPECT_TRUE(opener.opened.empty());
}

} // namespace
