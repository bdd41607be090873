// SPDX-License-Identifier: GPL-3.0-or-later
// The frame of the telephone, ISP and budget dialogs: their size, their caption's boxes, and
// every control inside the window rather than cut off by its edge; and, in the program's font,
// every text whole and no two controls on top of each other.
#include "tariff/Charges.h"
#include "tariff/DataCharges.h"
#include "tariff/GetBudget.h"
#include "tariff/Isp.h"
#include "tariff/TariffFiles.h"

#include "CaseName.h"
#include "Locales.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "common/Regional.h"
#include "ui/DialogFrame.h"
#include "ui/PictureStrip.h"
#include "ui/Twips.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

namespace dialtaly {
namespace {

using test::ScriptedQuestions;
using test::TempDataDir;

// These locales must be defined above DialogCase, whose default initialiser names british, and
// above the rows, which copy the other two.
const QLocale british = test::britishLocale();
const QLocale german = test::germanLocale();
const QLocale swiss = test::swissLocale();

// One row for each dialog and locale. The locale comes last so that a row may leave it out and run
// as British.
struct DialogCase {
    const char* name;
    // A plain function pointer lets one pair of test bodies drive four unrelated dialog classes.
    // It runs after SetUp has written the default files.
    std::unique_ptr<QDialog> (*open)(const DataDir& dir, Questions& questions,
                                     const Regional& regional);
    // Qt's size() leaves the window frame out, so the test takes the frame's twips off this value
    // before comparing.
    QSize designedTwips; // the outer size, frame included
    bool closeBox;
    // Set or null together with helpPanel: the second test clicks this button and then uses the
    // panel without another check for null.
    const char* helpButton; // nullptr: no help panel
    const char* helpPanel;  // the panel's object name
    bool pictureStrip;
    QLocale locale = british;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

// The factories use EXPECT_TRUE because the fatal ASSERT macros return without a value and would
// not compile in a function that returns a pointer. After a failed load the test is marked as
// failed but still gets its dialog.
std::unique_ptr<QDialog> openCharges(const DataDir& dir, Questions& questions,
                                     const Regional& regional)
{
    auto editor = std::make_unique<Charges>(dir, questions, regional);
    EXPECT_TRUE(editor->load());
    return editor;
}

std::unique_ptr<QDialog> openIsp(const DataDir& dir, Questions& questions, const Regional& regional)
{
    auto editor = std::make_unique<ISP>(dir, questions, regional);
    EXPECT_TRUE(editor->load());
    return editor;
}

std::unique_ptr<QDialog> openDataCharges(const DataDir& dir, Questions& questions,
                                         const Regional& regional)
{
    auto editor = std::make_unique<DataCharges>(dir, questions, regional);
    EXPECT_TRUE(editor->load());
    return editor;
}

// Unlike the other three there is no load step here; the dialog is complete once constructed.
std::unique_ptr<QDialog> openBudget(const DataDir& dir, Questions& questions,
                                    const Regional& regional)
{
    return std::make_unique<GetBudget>(dir, questions, regional);
}

// A nested control's geometry() is relative to its direct parent. Mapping its origin to the dialog
// gives coordinates that can be compared with dialog.rect() at any depth.
QRect areaIn(const QDialog& dialog, const QWidget& control)
{
    return QRect(control.mapTo(&dialog, QPoint(0, 0)), control.size());
}

// Names a control in failure messages. The class name comes from the meta-object, so a class
// without its own shows up under its base class's name.
std::string described(const QWidget& control)
{
    return std::string(control.metaObject()->className()) + " \"" +
           control.objectName().toStdString() + "\"";
}

// Searches all descendants, not only direct children, and measures each one against the dialog
// itself.
void expectControlsInside(const QDialog& dialog)
{
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        // isVisibleTo() leaves out controls that would stay hidden even with the dialog on show,
        // such as those inside a closed panel. They are measured again once the panel is open.
        if (!control->isVisibleTo(&dialog))
            continue;
        const QRect area = areaIn(dialog, *control);
        // QRect::right() and bottom() give the last pixel inside the area, so in a dialog 400 wide
        // a control may reach 399 at most.
        EXPECT_TRUE(dialog.rect().contains(area))
            << described(*control) << " reaches " << area.right() << "," << area.bottom()
            << " in a dialog of " << dialog.width() << "x" << dialog.height();
    }
}

// A wrapped label must be tall enough for its lines, any other label as large as its text,
// and a button wider than its caption with the style's margins.
void expectTextsWhole(const QDialog& dialog)
{
    // For a wrapped label the width is compared with itself and cannot fail; the real check is the
    // height its lines take at that width. An unwrapped label must reach its size hint in both
    // directions.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&dialog))
            continue;
        const QSize needed = label->wordWrap()
                                 ? QSize(label->width(), label->heightForWidth(label->width()))
                                 : label->sizeHint();
        EXPECT_LE(needed.width(), label->width()) << described(*label);
        EXPECT_LE(needed.height(), label->height()) << described(*label);
    }
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&dialog))
            continue;
        // The margin counts twice, once for each side of the caption. A caption of 60 pixels with
        // a margin of 4 needs a button at least 68 wide.
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin,
                  button->width())
            << described(*button);
    }
}

// Each control lies whole inside its parent, which would cut it off, and controls of the same
// parent never lie on one another. The help panel is left out of the latter: it covers the page
// on purpose.
void expectControlsApart(const QDialog& dialog, const QWidget* helpPanel)
{
    // The dialog is added by hand because findChildren() returns descendants only. With every
    // descendant as a possible parent, each level of nesting is checked; a control without
    // children simply gives an empty list.
    QList<const QWidget*> parents{&dialog};
    for (const QWidget* child : dialog.findChildren<QWidget*>())
        parents << child;
    for (const QWidget* parent : parents) {
        QList<const QWidget*> shown;
        for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isVisibleTo(&dialog))
                continue;
            // This comes before the help panel is left out, so the panel too must fit inside its
            // parent.
            EXPECT_TRUE(parent->rect().contains(child->geometry()))
                << described(*child) << " runs out of " << described(*parent);
            if (child != helpPanel)
                shown << child;
        }
        // Starting j after i compares each pair once and no control with itself. Siblings share a
        // coordinate system, so their geometries compare directly. Touching is allowed: areas
        // covering columns 0 to 9 and 10 to 19 do not intersect.
        for (qsizetype i = 0; i < shown.size(); ++i)
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << described(*shown[i]) << " and " << described(*shown[j]) << " overlap";
    }
}

class TariffDialog : public ::testing::TestWithParam<DialogCase> {
protected:
    // The font must be in place before open() builds a dialog, since texts are measured with it. A
    // failed ASSERT here keeps the test body from running against absent files.
    void SetUp() override
    {
        // The program's font, set as main() sets it: the dialogs are laid out for it.
        QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
        ASSERT_TRUE(TariffFiles::WriteDefaultTelephoneTariff(data.dir()).ok());
        ASSERT_TRUE(TariffFiles::WriteDefaultIspPlan(data.dir()).ok());
    }
    // The application font is global to the process, so without this later tests would run with
    // the 8 point font.
    void TearDown() override { QApplication::setFont(originalFont); }

    // The dialog is shown because isVisible(), used later on the help panel, is true only when the
    // window itself is on show.
    std::unique_ptr<QDialog> open()
    {
        const DialogCase& c = GetParam();
        std::unique_ptr<QDialog> dialog = c.open(data.dir(), questions, Regional(c.locale));
        dialog->show();
        return dialog;
    }

    // Initialised when the fixture is constructed, which is before SetUp() changes the font, so it
    // holds the font to go back to.
    const QFont originalFont = QApplication::font();
    TempDataDir data;
    ScriptedQuestions questions;
};

TEST_P(TariffDialog, HoldsItsControlsWithinItsFixedFrame)
{
    const DialogCase& c = GetParam();
    std::unique_ptr<QDialog> dialog = open();

    EXPECT_EQ(dialog->size(), twipsSize(c.designedTwips.width() - DialogFrameWidthTwips,
                                        c.designedTwips.height() - DialogFrameHeightTwips));
    // Equal minimum and maximum sizes are what stop the user from resizing the window.
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    const Qt::WindowFlags flags = dialog->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.closeBox);
    expectControlsInside(*dialog);

    if (c.helpButton) {
        auto* help = dialog->findChild<QPushButton*>(QString::fromLatin1(c.helpButton));
        // Fatal, because the click below needs a real button.
        ASSERT_NE(help, nullptr);
        QTest::mouseClick(help, Qt::LeftButton);
        // The same helper has already run with the panel closed; the trace tells the two runs
        // apart in a failure.
        SCOPED_TRACE("with the help panel open");
        expectControlsInside(*dialog);
    }
    // With intact default files, opening the dialog and its help must raise neither a question nor
    // a message.
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_TRUE(questions.told.empty());
}

TEST_P(TariffDialog, ShowsEveryTextWholeWithNoControlOnAnother)
{
    const DialogCase& c = GetParam();
    std::unique_ptr<QDialog> dialog = open();
    // Looked up while the panel may still be closed; findChild() finds hidden children as well.
    const QWidget* panel =
        c.helpPanel ? dialog->findChild<QWidget*>(QString::fromLatin1(c.helpPanel)) : nullptr;
    // Fails when a row names a panel that the dialog lacks, so panel can be used below wherever a
    // row names one.
    ASSERT_EQ(panel != nullptr, c.helpPanel != nullptr);
    expectTextsWhole(*dialog);
    expectControlsApart(*dialog, panel);

    // PictureStrip has no meta-object of its own, so it is found by its C++ type.
    QList<const QWidget*> strips;
    for (const QWidget* control : dialog->findChildren<QWidget*>())
        if (dynamic_cast<const PictureStrip*>(control))
            strips << control;
    // Fatal because strips[0] is read next.
    ASSERT_EQ(strips.size(), c.pictureStrip ? 1 : 0);
    if (c.pictureStrip) {
        EXPECT_EQ(strips[0]->geometry(), QRect(0, 0, twips(1800), dialog->height()));
    }

    // The dialog's own buttons: alike, evenly spaced in one row under everything else.
    QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly);
    // Only direct children count, so buttons inside a frame or panel are not part of the row. They
    // are sorted by x because findChildren() does not order them by position.
    ASSERT_FALSE(buttons.empty());
    std::sort(buttons.begin(), buttons.end(),
              [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
    const QRect first = buttons[0]->geometry();
    // right() is one pixel short of the true edge, but on both sides of the comparison, so it
    // cancels out. Buttons 50 wide at x 10, 70 and 130 give 70 - 59 = 11 and 130 - 119 = 11. With
    // a single button the loop does not run and buttons[1] is not read.
    for (qsizetype i = 1; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->y(), first.y()) << described(*buttons[i]);
        EXPECT_EQ(buttons[i]->size(), first.size()) << described(*buttons[i]);
        EXPECT_EQ(buttons[i]->x() - buttons[i - 1]->geometry().right(),
                  buttons[1]->x() - first.right())
            << described(*buttons[i]);
    }
    // The page: the dialog's own controls on show beside the strip, other than the help panel.
    QList<const QWidget*> page;
    // Collected before the help button is clicked, so the list holds what was on show with the
    // panel closed.
    for (const QWidget* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!strips.contains(control) && control != panel && control->isVisibleTo(dialog.get()))
            page << control;
    for (const QWidget* control : page) {
        // The button row is in the page list too, so it is skipped here; further down the panel
        // must cover the buttons as well.
        if (!qobject_cast<const QPushButton*>(control)) {
            EXPECT_LT(control->geometry().bottom(), first.top()) << described(*control);
        }
    }

    if (c.helpButton) {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(c.helpButton)),
                          Qt::LeftButton);
        // Without this a click that did nothing could pass, as a closed panel may already have the
        // right geometry.
        ASSERT_TRUE(panel->isVisible());
        SCOPED_TRACE("with the help panel open");
        for (const QWidget* control : page) {
            EXPECT_TRUE(panel->geometry().contains(control->geometry()))
                << "the help panel leaves " << described(*control) << " showing";
        }
        expectTextsWhole(*dialog);
        expectControlsApart(*dialog, panel);
    }
}

// Rows that differ only in locale keep the same size and control names, so whatever text the
// locale changes has to fit the same frame.
INSTANTIATE_TEST_SUITE_P(
    Frames, TariffDialog,
    ::testing::Values(
        DialogCase{"Charges", &openCharges, QSize(6435, 4650), false, "Command3", "Frame2", true},
        DialogCase{"ChargesGerman", &openCharges, QSize(6435, 4650), false, "Command3", "Frame2",
                   true, german},
        DialogCase{"Isp", &openIsp, QSize(5955, 4650), false, "Command3", "Frame1", true},
        DialogCase{"IspGerman", &openIsp, QSize(5955, 4650), false, "Command3", "Frame1", true,
                   german},
        DialogCase{"IspSwiss", &openIsp, QSize(5955, 4650), false, "Command3", "Frame1", true,
                   swiss},
        DialogCase{"DataCharges", &openDataCharges, QSize(6435, 4650), false, "Command3", "Frame1",
                   false},
        DialogCase{"DataChargesGerman", &openDataCharges, QSize(6435, 4650), false, "Command3",
                   "Frame1", false, german},
        DialogCase{"GetBudget", &openBudget, QSize(3360, 2685), true, nullptr, nullptr, false},
        DialogCase{"GetBudgetSwiss", &openBudget, QSize(3360, 2685), true, nullptr, nullptr, false,
                   swiss}),
    test::caseNames);

} // namespace
} // namespace dialtaly
