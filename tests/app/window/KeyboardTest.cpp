// SPDX-License-Identifier: GPL-3.0-or-later
// Everything reachable from the keyboard, and named for a screen reader.
#include "MainHarness.h"

#include "CaseName.h"
#include "Locales.h"
#include "tariff/Isp.h"
#include "tariff/TariffFiles.h"
#include "ui/Mnemonics.h"
#include "web/Upgrades.h"
#include "web/WebList.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// One menu's captions in order and the same captions as they should come back marked; entry n of
// marked answers entry n of captions, so both lists have the same length.
struct MnemonicCase {
    const char* name;
    QStringList captions;
    QStringList marked;
};

class Mnemonics : public ::testing::TestWithParam<MnemonicCase> {};

TEST_P(Mnemonics, FirstFreeLetterPreferringWordStarts)
{
    const QStringList marked = withMnemonics(GetParam().captions);
    EXPECT_EQ(marked, GetParam().marked);
    // Taking the marks off again must give back the caption that went in, so "A&&&B" has to read
    // "A&B": the doubled ampersand is one shown character and the third only marks the B.
    for (qsizetype n = 0; n < marked.size(); ++n)
        EXPECT_EQ(shownText(marked[n]), GetParam().captions[n]) << "what the menu shows";
}

// Letters are handed out in list order, so a row's outcome depends on the captions before it. "The
// Times" finds T taken by "Telephone charges", and both its words start with T, so it falls back
// to the h. In "nothing_left_to_take" a and b are gone by the third caption, which stays unmarked
// rather than sharing a key.
INSTANTIATE_TEST_SUITE_P(
    Menus, Mnemonics,
    ::testing::Values(
        MnemonicCase{"first_letters",
                     {"Load access log", "Close access log"},
                     {"&Load access log", "&Close access log"}},
        MnemonicCase{"next_word_start_when_taken",
                     {"Load access log", "Close access log", "Print log file"},
                     {"&Load access log", "&Close access log", "&Print log file"}},
        MnemonicCase{"a_later_letter",
                     {"Telephone charges", "The Times"},
                     {"&Telephone charges", "T&he Times"}},
        MnemonicCase{"inside_a_word_when_no_start_is_free", {"Budget", "Big"}, {"&Budget", "B&ig"}},
        MnemonicCase{"digits_count",
                     {"24-hour clock", "12-hour clock"},
                     {"&24-hour clock", "&12-hour clock"}},
        MnemonicCase{"an_ampersand_from_a_file_is_shown", {"AT&T", "A&B"}, {"&AT&&T", "A&&&B"}},
        MnemonicCase{"nothing_left_to_take", {"ab", "ba", "a"}, {"&ab", "&ba", "a"}},
        MnemonicCase{"an_empty_item", {"", "Exit"}, {"", "&Exit"}}),
    test::caseNames);

// Runs the main window as a user at the keyboard has it: shown, active and with the focus deciding
// where a key goes. Tests call this start() rather than the harness's own.
class Keyboard : public ::testing::Test, public MainHarness {
public:
    Main& start()
    {
        MainHarness::start();
        window->show();
        // QApplication::focusWidget() reports a widget only in the active window; without this,
        // press() and tabOrder() would find nothing in focus.
        QApplication::setActiveWindow(window.get());
        return *window;
    }
    // Keys go where the focus is, as the user's do.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focused = QApplication::focusWidget();
        // With nothing in focus the key goes to the window itself, so a shortcut can still be
        // tried.
        QTest::keyClick(focused ? focused : window.get(), static_cast<Qt::Key>(key), modifiers);
    }
};

TEST_F(Keyboard, EveryMenuItemHasAMnemonicOfItsOwnWithinItsMenu)
{
    // Three names beginning with A compete for that letter, and the ampersand in the third must
    // not be mistaken for a mnemonic mark. The file is written before start() so that it is there
    // when the window comes up.
    data.write("websites.txt", "Alta Vista\r\nwww.altavista.com\r\nAmazon\r\nwww.amazon.com\r\n"
                               "AT&T\r\nwww.att.com\r\n\r\n\r\n\r\n\r\n");
    start();
    for (QAction* top : window->menuBar()->actions()) {
        // A fresh set for each menu: two menus may use the same letter, two entries of one menu
        // may not.
        QSet<QChar> keys;
        for (QAction* entry : top->menu()->actions()) {
            // Separators and entries without text have nothing to underline, so they are exempt.
            if (entry->isSeparator() || shownText(entry->text()).isEmpty())
                continue;
            const QKeySequence mnemonic = QKeySequence::mnemonic(entry->text());
            ASSERT_FALSE(mnemonic.isEmpty()) << entry->objectName().toStdString();
            // The mnemonic is a key combination such as Alt+B; key() drops the Alt and leaves the
            // letter, which is compared without regard to case.
            const QChar key = QChar(mnemonic[0].key()).toLower();
            EXPECT_FALSE(keys.contains(key))
                << top->text().toStdString() << ": " << entry->objectName().toStdString();
            keys.insert(key);
        }
    }
    EXPECT_EQ(shownText(item("GoWeb3")->text()), u"AT&T") << "shown as in the file";
    EXPECT_EQ(shownText(item("EditBudget")->text()), u"Budget  (£20.00)");
}

// A key press and the check that it worked. The check is handed the running fixture, so a row of
// the table can look at the window or at what was opened once the key has been handled.
struct ShortcutCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::function<bool(Keyboard&)> happened;
};

class Shortcuts : public Keyboard, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(Shortcuts, WorkWithEveryMenuClosed)
{
    data.write("DialtalyLog.11", "£0.05   14:05  Wednesday, November 26 1997   00:05:23\r\n");
    start();
    // Closing the log means something only when it is open, so this row loads it first. The row is
    // picked by its name: renaming it in the table means renaming it here.
    if (QString::fromLatin1(GetParam().name) == u"CtrlW")
        trigger("FileLoad");
    press(GetParam().key, GetParam().modifiers);
    EXPECT_TRUE(GetParam().happened(*this));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Shortcuts,
    ::testing::Values(ShortcutCase{"CtrlQ_exits", Qt::Key_Q, Qt::ControlModifier,
                                   [](Keyboard& t) { return !t.window->isVisible(); }},
                      ShortcutCase{"F1_opens_the_manual", Qt::Key_F1, Qt::NoModifier,
                                   [](Keyboard& t) {
                                       // The count is checked before front(), which must not be
                                       // called on an empty list; it also rules out the manual
                                       // being opened twice.
                                       return t.opener.opened.size() == 1 &&
                                              t.opener.opened.front().fileName().endsWith(u".html");
                                   }},
                      ShortcutCase{"CtrlO_loads_the_log", Qt::Key_O, Qt::ControlModifier,
                                   [](Keyboard& t) {
                                       return t.window->windowViews().current() == Views::View::Log;
                                   }},
                      ShortcutCase{"CtrlW", Qt::Key_W, Qt::ControlModifier,
                                   [](Keyboard& t) {
                                       return t.window->windowViews().current() ==
                                              Views::View::ThisMonth;
                                   }}),
    test::caseNames);

// The controls Tab visits, in order, starting from the first one focused.
QStringList tabOrder(QWidget* window, int steps)
{
    QStringList visited;
    // The name is noted before Tab is pressed, so the list starts with the control already in
    // focus. Tab is also pressed after the last name, which leaves the focus one control beyond it
    // when this returns.
    for (int n = 0; n < steps; ++n) {
        QWidget* focused = QApplication::focusWidget();
        visited << (focused ? focused->objectName() : QStringLiteral("(none)"));
        QTest::keyClick(focused ? focused : window, Qt::Key_Tab);
    }
    return visited;
}

TEST_F(Keyboard, TabReachesTheButtonsOfThisCall)
{
    start();
    trigger("WindowSmall");
    QApplication::setActiveWindow(window.get());
    // Two steps giving the same name mean that Tab came straight back: no other control could take
    // the focus.
    window->findChild<QPushButton*>(QStringLiteral("Command2"))->setFocus();
    EXPECT_EQ(tabOrder(window.get(), 2), QStringList({"Command2", "Command2"}))
        << "Stop timer is disabled until a call runs";
    press(Qt::Key_Space);
    ASSERT_TRUE(window->session().meter().online());
    // Nothing sets the focus here: starting the call disables the button that had it, and the
    // focus must have moved to Command3 by itself.
    EXPECT_EQ(tabOrder(window.get(), 2), QStringList({"Command3", "Command3"}))
        << "Start timer is disabled while the call runs";
    // The answer is laid ready before the key press, because stopping the call asks its question
    // while the key is still being handled. The call ends even when the answer is no.
    questions.answer(false);
    press(Qt::Key_Space);
    EXPECT_FALSE(window->session().meter().online());
}

TEST(ContactsDialog, BothLinksAreReachedWithTabAndOpenWithEnter)
{
    RecordingOpener opener;
    ScriptedQuestions questions;
    Upgrades dialog(opener, questions);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QStringList reached;
    // Stops at three different controls or after eight presses, so a link that Tab never reaches
    // fails the checks below instead of looping for ever.
    for (int n = 0; n < 8 && reached.size() < 3; ++n) {
        QWidget* focused = QApplication::focusWidget();
        if (focused && !reached.contains(focused->objectName()))
            reached << focused->objectName();
        QTest::keyClick(focused ? focused : &dialog, Qt::Key_Tab);
    }
    EXPECT_TRUE(reached.contains(u"Label3")) << reached.join(' ').toStdString();
    EXPECT_TRUE(reached.contains(u"Label4")) << reached.join(' ').toStdString();

    // The order of this list is the order in opener.opened: Label3 gives entry 0, the web address,
    // and Label4 entry 1, the mail address.
    for (const char* link : {"Label3", "Label4"}) {
        auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(link));
        label->setFocus();
        QTest::keyClick(label, Qt::Key_Return);
    }
    ASSERT_EQ(opener.opened.size(), 2u);
    EXPECT_TRUE(opener.opened[0].scheme().startsWith(u"http"));
    EXPECT_EQ(opener.opened[1].scheme(), u"mailto");
}

TEST(WebSiteEditor, EnterIsOk)
{
    TempDataDir data;
    ScriptedQuestions questions;
    weblist editor(data.dir(), questions);
    editor.show();
    QApplication::setActiveWindow(&editor);
    auto* first = editor.findChild<QLineEdit*>(QStringLiteral("Text1(0)"));
    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("News"));
    // Enter is pressed in the edit box, not on a button, so the dialog itself has to turn it into
    // OK.
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    // The file must already be written when the key press returns, with the typed name as its
    // first line, ended by CR LF.
    EXPECT_TRUE(data.read("websites.txt").startsWith("News\r\n"));
}

TEST(IspEditorKeys, EscClosesTheHelpPanelFirstAndOnlyThenTheEditor)
{
    TempDataDir data;
    ScriptedQuestions questions;
    const Regional british = test::british();
    // The temporary folder starts without a plan of the test's making, so the default one is
    // written before load() reads it.
    ASSERT_TRUE(TariffFiles::WriteDefaultIspPlan(data.dir()).ok());
    ISP editor(data.dir(), questions, british);
    ASSERT_TRUE(editor.load());
    editor.show();
    QApplication::setActiveWindow(&editor);
    QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    auto* panel = editor.findChild<QWidget*>(QStringLiteral("Frame1"));
    ASSERT_TRUE(panel->isVisible());

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &editor,
                    Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(editor.isVisible());

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &editor,
                    Qt::Key_Escape);
    // Both checks are needed: a QDialog's result is Rejected from the outset, so only the editor's
    // being hidden shows that the second Esc closed it.
    EXPECT_FALSE(editor.isVisible());
    EXPECT_EQ(editor.result(), QDialog::Rejected);
}

QString accessibleName(QWidget* widget)
{
    // Asks Qt's accessibility layer, as a screen reader does, so a name derived from a caption
    // counts as well as one set outright. A widget without an interface gives an empty name. Qt
    // keeps ownership of the interface, so it is not deleted here.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

struct NameCase {
    const char* control;
    const char* name;
};

class AccessibleNames : public Keyboard, public ::testing::WithParamInterface<NameCase> {};

// No call has run yet, so the figures are still at zero; the name must carry both the caption and
// the value, as in "Cost: £0.00".
TEST_P(AccessibleNames, FiguresAreNamedByTheirCaptionsAndBarsByWhatTheyShow)
{
    start();
    auto* control = window->findChild<QWidget*>(QString::fromLatin1(GetParam().control));
    ASSERT_NE(control, nullptr);
    // The expected names contain a pound sign, which takes two bytes in UTF-8, hence fromUtf8 here
    // where Latin-1 does for the object names.
    EXPECT_EQ(accessibleName(control), QString::fromUtf8(GetParam().name));
}

// The object name doubles as the test's name, so each control may stand here once and its name may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Main, AccessibleNames,
    ::testing::Values(NameCase{"Label3", "Start time: 00:00"},
                      NameCase{"Label4", "Stop time: 00:00"},
                      NameCase{"Label5", "Duration: 00:00:00"}, NameCase{"Label10", "Cost: £0.00"},
                      NameCase{"Label1", "Clock: 00:00:00 AM"}, NameCase{"Command2", "Start timer"},
                      NameCase{"Command3", "Stop timer"}, NameCase{"Shape3", "Free time left"},
                      NameCase{"Shape4", "Free time left"}, NameCase{"Shape1", "Budget left"},
                      NameCase{"Shape2", "Budget left"}, NameCase{"Label14", "Tel cost: £0.00"}),
    [](const auto& info) { return std::string(info.param.control); });

TEST_F(Keyboard, EveryControlThatTakesFocusHasAName)
{
    start();
    trigger("FileLoad"); // the log panel's controls too
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Disabled controls and those focused only by a click are checked too. Menus and a combo
        // box's popup container are left out, as is whatever the present view hides.
        if (widget->focusPolicy() == Qt::NoFocus || qobject_cast<QMenu*>(widget) ||
            widget->inherits("QComboBoxPrivateContainer") || !widget->isVisibleTo(window.get()))
            continue;
        EXPECT_FALSE(accessibleName(widget).isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
}

} // namespace

namespace {

// Tab goes through the controls as they are read: row by row from the top, left to right in
// a row, in each view, the budget alert's button at the foot last.
struct ReadingOrderCase {
    const char* name;
    const char* menuItem; // that opens the view
    bool callRunning;
};

using dialtaly::test::operator<<;

class TabOrder : public Keyboard, public ::testing::WithParamInterface<ReadingOrderCase> {};

TEST_P(TabOrder, FollowsTheReadingOrder)
{
    // Just short of 80% of the budget: a call takes it past, and the alert and its button
    // are at the foot.
    data.write("DialtalyLog.11", "£10.95  14:05  Tuesday, November 25 1997    01:00:00\r\n");
    start();
    // The view is opened before the call starts, so the alert appears in the view under test. A
    // call is started in every case; callRunning only says whether it is still going when the
    // order is read.
    trigger(GetParam().menuItem);
    // The alert is told as a call takes the month on past the budget.
    window->session().start();
    tickFor(1);
    if (!GetParam().callRunning) {
        questions.answer(true); // recorded, the call keeps the month past 80%
        window->session().stop();
    }
    QApplication::processEvents();
    QApplication::setActiveWindow(window.get());

    std::vector<QWidget*> controls;
    // Gathers what Tab should reach without asking the focus chain, so that the two can be
    // compared. A control with a focus proxy is skipped because its proxy takes the focus, and one
    // lying wholly outside the window's area is skipped although Qt counts it as visible.
    for (QWidget* widget : window->findChildren<QWidget*>())
        if ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && widget->isEnabled() &&
            widget->isVisibleTo(window.get()) && !qobject_cast<QMenu*>(widget) &&
            !widget->focusProxy() &&
            QRect(widget->mapTo(window.get(), QPoint(0, 0)), widget->size())
                .intersects(window->rect()))
            controls.push_back(widget);
    ASSERT_GE(controls.size(), 2u) << "the alert's button and at least one more";
    // Controls may sit in different panels, so their own positions cannot be compared; all are
    // mapped to the window first.
    const auto place = [this](const QWidget* widget) {
        return widget->mapTo(window.get(), QPoint(0, 0));
    };
    // A row: controls whose tops are within a few pixels of each other.
    std::stable_sort(controls.begin(), controls.end(), [&](QWidget* a, QWidget* b) {
        // Tops at 100 and 103 count as one row and are ordered by their left edges; tops at 100
        // and 105 are two rows.
        if (std::abs(place(a).y() - place(b).y()) > 4)
            return place(a).y() < place(b).y();
        return place(a).x() < place(b).x();
    });
    QStringList reading;
    for (const QWidget* control : controls)
        reading << control->objectName();
    EXPECT_EQ(reading.last(), u"DismissAlert");

    controls.front()->setFocus(Qt::TabFocusReason);
    // One step more than there are controls: with three of them, four names are expected, the
    // fourth being the first again. An extra stop, a missed control or a swapped pair each makes
    // the lists differ.
    EXPECT_EQ(tabOrder(window.get(), int(controls.size()) + 1),
              reading + QStringList{reading.front()})
        << "Tab comes round to the first again";
}

// This month's view is tried both after a call and during one, since starting and stopping a call
// changes which buttons are enabled and so where Tab can stop.
INSTANTIATE_TEST_SUITE_P(Views, TabOrder,
                         ::testing::Values(ReadingOrderCase{"ThisMonth", "WindowBig", false},
                                           ReadingOrderCase{"ThisMonthDuringACall", "WindowBig",
                                                            true},
                                           ReadingOrderCase{"ThisCall", "WindowSmall", false},
                                           ReadingOrderCase{"Log", "FileLoad", false}),
                         test::caseNames);

} // namespace
