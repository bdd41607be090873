// SPDX-License-Identifier: GPL-3.0-or-later
// The main window end to end: each path from a control, a menu item or an owner's signal to
// what the window shows, once. What the owners decide is shown by their own tests, without a
// window (tests/app/owners).
#include "DialogDriver.h"
#include "MainHarness.h"

#include "CaseName.h"
#include "log/LogPanel.h"
#include "ui/Mnemonics.h"
#include "ui/Twips.h"
#include "web/Upgrades.h"
#include "web/WebShortcuts.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

class MainTest : public ::testing::Test, public MainHarness {
protected:
    QString text(const char* name) const { return window->findChild<QLabel*>(name)->text(); }
    QPushButton* button(const char* name) const { return window->findChild<QPushButton*>(name); }
};

TEST_F(MainTest, FirstRunWritesTheTariffFilesAndShowsTheMinimum)
{
    start();
    EXPECT_TRUE(data.exists("TelCost.txt"));
    EXPECT_TRUE(data.exists("ISPcost.txt"));
    // The budget gets a file when the budget dialog saves an amount, as
    // TheBudgetDialogSetsTheCaptionAndTheBar shows. Until then the built-in £20.00 is in use.
    EXPECT_FALSE(data.exists("Budget.txt"));
    EXPECT_EQ(text("Label12"), u"Minimum call cost is £0.05");
    EXPECT_EQ(text("Label20"), u"Call costs 1.65p a minute");
    EXPECT_EQ(text("Label2"), u" Wednesday, November 26 1997");
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_TRUE(window->session().timer()->isActive());
    EXPECT_EQ(window->session().timer()->interval(), 1000);
}

TEST_F(MainTest, ExistingTariffFilesAreLoadedNotOverwritten)
{
    // The file differs from the defaults in one value, the minimum charge, raised from 5p to 8p.
    // Comparing the bytes after start() shows that loading does not write the file again, and the
    // label shows that the new value was taken.
    QByteArray tariff = TelephoneTariffFile::defaults().serialize(NumberStyle::Spaced);
    tariff.replace(" 5 \r\n", " 8 \r\n");
    data.write("TelCost.txt", tariff);
    start();
    EXPECT_EQ(data.read("TelCost.txt"), tariff);
    EXPECT_EQ(text("Label12"), u"Minimum call cost is £0.08");
}

// The state of one menu item just after a first start. The caption is compared after shownText(),
// so it is written without a mnemonic, but trailing spaces count.
struct MenuItemCase {
    const char* name;
    const char* menu;
    const char* caption;
    bool enabled;
    bool checked;
};

// MainTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class MainMenus : public MainTest, public ::testing::WithParamInterface<MenuItemCase> {};

TEST_P(MainMenus, CaptionsAndInitialStates)
{
    start();
    const MenuItemCase& c = GetParam();
    QAction* found = item(c.name);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(shownText(found->text()), QString::fromUtf8(c.caption));
    EXPECT_EQ(found->isEnabled(), c.enabled);
    EXPECT_EQ(found->isChecked(), c.checked);
    auto* menu = window->menuBar()->findChild<QMenu*>(QString::fromLatin1(c.menu));
    ASSERT_NE(menu, nullptr);
    // Looks for this very action in the named menu: finding it somewhere in the window would not
    // show that the user meets it there.
    EXPECT_TRUE(menu->actions().contains(found));
}

// The items off at the start are those that need an open log. The checked ones are the 12-hour
// clock, the update every second and the This month view.
INSTANTIATE_TEST_SUITE_P(
    Table, MainMenus,
    ::testing::Values(MenuItemCase{"FileLoad", "File", "Load access log", true, false},
                      MenuItemCase{"FileClose", "File", "Close access log", false, false},
                      MenuItemCase{"FileDelete", "File", "Delete Access log", false, false},
                      MenuItemCase{"FilePrint", "File", "Print log file", false, false},
                      MenuItemCase{"FileYearOverview", "File", "Year overview", true, false},
                      MenuItemCase{"FileExport", "File", "Export access log...", true, false},
                      MenuItemCase{"FileOpenDataFolder", "File", "Open data folder", true, false},
                      MenuItemCase{"FileExit", "File", "Exit", true, false},
                      MenuItemCase{"EditPhone", "Edit", "Telephone charges  ", true, false},
                      MenuItemCase{"EditISP", "Edit", "ISP charges  ", true, false},
                      MenuItemCase{"EditData", "Edit", "Data charges...", true, false},
                      MenuItemCase{"EditWebsites", "Edit", "Go website list", true, false},
                      MenuItemCase{"EditDefaultTel", "Edit", "Restore defaults", true, false},
                      MenuItemCase{"Edit24Hour", "Edit", "24-hour clock", true, false},
                      MenuItemCase{"Edit12Hour", "Edit", "12-hour clock", true, true},
                      MenuItemCase{"EditUpdate1", "Edit", "Update every 1sec", true, true},
                      MenuItemCase{"EditUpdate2", "Edit", "Update every 2secs", true, false},
                      MenuItemCase{"EditUpdate5", "Edit", "Update every 5secs", true, false},
                      MenuItemCase{"EditUpdate10", "Edit", "Update every 10secs", true, false},
                      MenuItemCase{"WindowBig", "Window", "This month", true, true},
                      MenuItemCase{"WindowSmall", "Window", "This call", true, false},
                      MenuItemCase{"HelpHelp", "Help", "Read the manual", true, false},
                      MenuItemCase{"HelpUpgrade", "Help", "Upgrades + Contacts  ", true, false},
                      MenuItemCase{"HelpQuorrel", "Help", "Go to Dialtaly website", true, false},
                      MenuItemCase{"HelpAbout", "Help", "About Dialtaly...  ", true, false}),
    test::caseNames);

struct PlaceCase {
    const char* name;
    QRect twips; // in the window's client area
    bool onTop;  // a click at its centre reaches it (not under a green bar)
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

// Takes one control per row and compares its place within the central widget, so the menu bar and
// the window frame do not enter into it.
class ControlPlaces : public MainTest, public ::testing::WithParamInterface<PlaceCase> {};

// Each control of the two panels keeps its name and its designed place in the window, and
// nothing lies over it but what the design puts there: accessibility and the tests find the
// controls by name, and the user clicks where they are drawn.
TEST_P(ControlPlaces, NameAndPlaceAsDesigned)
{
    start();
    window->show();
    const PlaceCase& c = GetParam();
    QWidget* area = window->centralWidget();
    auto* control = window->findChild<QWidget*>(QString::fromLatin1(c.name));
    ASSERT_NE(control, nullptr);
    // mapTo() may be called only with an ancestor of the control, so this has to hold before the
    // place is worked out.
    ASSERT_TRUE(area->isAncestorOf(control));
    const QRect expected = twipsRect(c.twips.x(), c.twips.y(), c.twips.width(), c.twips.height());
    EXPECT_EQ(QRect(control->mapTo(area, QPoint(0, 0)), control->size()), expected);
    // Checks both directions: a control marked as covered must really be covered. Shape3 and
    // Shape4 share one rectangle, so a click at its centre has to reach Shape4 and not Shape3.
    EXPECT_EQ(area->childAt(expected.center()) == control, c.onTop);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ControlPlaces,
    ::testing::Values(PlaceCase{"Label18(0)", {420, 240, 2175, 255}, true},
                      PlaceCase{"Label6", {540, 540, 915, 195}, true},
                      PlaceCase{"Label3", {1500, 540, 915, 195}, true},
                      PlaceCase{"Label7", {540, 720, 915, 195}, true},
                      PlaceCase{"Label4", {1500, 720, 915, 195}, true},
                      PlaceCase{"Label8", {540, 900, 915, 195}, true},
                      PlaceCase{"Label5", {1500, 900, 915, 195}, true},
                      PlaceCase{"Label9", {660, 1080, 795, 195}, true},
                      PlaceCase{"Label10", {1500, 1080, 915, 195}, true},
                      PlaceCase{"Label12", {360, 1320, 2175, 195}, true},
                      PlaceCase{"Label20", {360, 1500, 2295, 195}, true},
                      PlaceCase{"Command2", {420, 1740, 1095, 315}, true},
                      PlaceCase{"Command3", {1500, 1740, 1095, 315}, true},
                      PlaceCase{"Label1", {840, 2160, 1275, 180}, true},
                      PlaceCase{"Line2(0)", {3120, 240, 15, 2020}, true},
                      PlaceCase{"Line2(1)", {3135, 240, 15, 2020}, true},
                      PlaceCase{"Label18(1)", {3540, 240, 2235, 255}, true},
                      PlaceCase{"Label13", {3540, 540, 2295, 195}, true},
                      PlaceCase{"Label16", {3540, 780, 2295, 195}, true},
                      PlaceCase{"Shape3", {3600, 1020, 2175, 135}, false},
                      // an empty month: all the free time left, the ISP's fee spent
                      PlaceCase{"Shape4", {3600, 1020, 2175, 135}, true},
                      PlaceCase{"Label14", {3540, 1260, 2295, 195}, true},
                      PlaceCase{"Label15", {3540, 1440, 2295, 195}, true},
                      PlaceCase{"Label17", {3540, 1620, 2295, 195}, true},
                      PlaceCase{"Shape1", {3600, 1860, 2175, 135}, false},
                      PlaceCase{"Shape2", {3600, 1860, 1635, 135}, true},
                      PlaceCase{"Label2", {3540, 2160, 2355, 180}, true}),
    test::caseNames);

TEST_F(MainTest, MenusInOrderWithTheirSeparators)
{
    start();
    // Turns a menu into one line of object names with - for a separator, so that order, grouping
    // and a missing item all show in a single comparison.
    const auto layout = [this](const char* menuName) {
        QStringList names;
        for (QAction* a : window->menuBar()->findChild<QMenu*>(menuName)->actions())
            names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return names.join(QLatin1Char(' '));
    };
    QStringList titles;
    for (QAction* a : window->menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Go", "&Window", "&Help"}));
    EXPECT_EQ(layout("File"),
              u"FileLoad FileClose FileDelete - FilePrint FileYearOverview FileCompareTariffs "
              u"FileExport FileOpenDataFolder - FileExit");
    // The first 126 characters end exactly after EditUpdate1, so the items behind it are not
    // compared here. An item added, removed or renamed before that point changes the expected text
    // and this length together.
    EXPECT_EQ(layout("Edit").left(126),
              u"EditPhone EditISP EditData EditBudget EditFollowConnection "
              u"EditWebsites - EditDefaultTel - Edit24Hour Edit12Hour - "
              u"EditUpdate1");
    EXPECT_EQ(layout("Help"), u"HelpHelp HelpUpgrade HelpQuorrel - HelpAbout");
}

TEST_F(MainTest, AMeteredCallDrivesTheLabelsAndTheMenus)
{
    start();
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    EXPECT_FALSE(button("Command2")->isEnabled());
    EXPECT_TRUE(button("Command3")->isEnabled());
    // What sets the charges is locked while a call is being metered and comes back when it stops;
    // the website list stays open to change throughout.
    for (const char* name : {"EditPhone", "EditISP", "EditData", "EditBudget", "EditDefaultTel"})
        EXPECT_FALSE(item(name)->isEnabled()) << name;
    EXPECT_TRUE(item("EditWebsites")->isEnabled());
    EXPECT_EQ(text("Label3"), u"07:50 AM");
    // The end time stays empty until the call is stopped, when it becomes 08:10 AM below.
    EXPECT_EQ(text("Label4"), u"");

    // Twenty minutes from 07:50 cross a change of rate at 08:00: ten minutes at 1.65p are 16.5p
    // and ten at 3.95p are 39.5p, together 56p. The rate label shows the rate now in force, not an
    // average.
    tickFor(20 * 60);
    EXPECT_EQ(text("Label10"), u"£0.56");
    EXPECT_EQ(text("Label5"), u"00:20:00");
    EXPECT_EQ(text("Label20"), u"Call costs 3.95p a minute");
    EXPECT_EQ(text("Label1"), u"08:10 AM");

    // The question comes up inside the click on the stop button, so its answer has to be set
    // beforehand.
    questions.answer(false);
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    // Fatal, because the next lines read the first entry and would run past the end of an empty
    // list.
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].title, u"Record this call?");
    EXPECT_EQ(questions.asked[0].text, u" Do you want to add this \n\r call to the access log? ");
    EXPECT_TRUE(button("Command2")->isEnabled());
    EXPECT_FALSE(button("Command3")->isEnabled());
    for (const char* name : {"EditPhone", "EditISP", "EditData", "EditBudget", "EditDefaultTel"})
        EXPECT_TRUE(item(name)->isEnabled()) << name;
    EXPECT_EQ(text("Label4"), u"08:10 AM");
}

TEST_F(MainTest, TwentyFourHourClockShowsSeconds)
{
    start();
    trigger("Edit24Hour");
    EXPECT_TRUE(item("Edit24Hour")->isChecked());
    EXPECT_FALSE(item("Edit12Hour")->isChecked());
    // Seconds appear in the running clock alone. The start time of a call keeps to hours and
    // minutes, as the last line of this test shows.
    tickFor(9);
    EXPECT_EQ(text("Label1"), u"07:50:09");
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    EXPECT_EQ(text("Label3"), u"07:50");
}

TEST_F(MainTest, ViewsResizeTheWindowAndCheckTheirItem)
{
    start();
    EXPECT_EQ(window->windowViews().sizeTwips(), QSize(6340, 3200));
    // The view's size is kept in twips, so the pixel size to expect is asked of windowViews() and
    // not written down here.
    EXPECT_EQ(window->size(), window->windowViews().windowSizeFor(QSize(6340, 3200)));
    trigger("WindowSmall");
    EXPECT_EQ(window->windowViews().sizeTwips(), QSize(3050, 2800));
    EXPECT_EQ(window->size(), window->windowViews().windowSizeFor(QSize(3050, 2800)));
    EXPECT_TRUE(item("WindowSmall")->isChecked());
    EXPECT_FALSE(item("WindowBig")->isChecked());
    trigger("WindowBig");
    EXPECT_EQ(window->windowViews().sizeTwips(), QSize(6340, 3200));
    EXPECT_TRUE(item("WindowBig")->isChecked());
    EXPECT_FALSE(item("WindowSmall")->isChecked());
    // Choosing the checked view again keeps it checked.
    trigger("WindowBig");
    // Triggering a checkable QAction outside an exclusive group flips its check mark, so a second
    // choice of the same view could leave neither item checked.
    EXPECT_TRUE(item("WindowBig")->isChecked());
}

TEST_F(MainTest, MinimizedCaptionShowsTheRunningCost)
{
    start();
    window->show();
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    // Minimized before the ticks, so the running cost reaches the caption through them. Five
    // minutes at 1.65p are 8.25p, shown as £0.08.
    window->setWindowState(Qt::WindowMinimized);
    tickFor(5 * 60);
    EXPECT_EQ(window->windowTitle(), u"Dialtaly £0.08");
    window->setWindowState(Qt::WindowNoState);
    // The usual caption returns with the change of state itself; no further tick is needed.
    EXPECT_EQ(window->windowTitle(), u"This is Dialtaly v1.5 - v2.0 is now available");
}

TEST_F(MainTest, ClosingDuringACallAsksToRecordIt)
{
    start();
    window->show();
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    tickFor(3);
    window->close();
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].title, u"Record this call?");
    // Closing ends the call as well as asking about it, so the meter is offline by the time the
    // window has gone.
    EXPECT_FALSE(window->session().meter().online());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainTest, ClosingWhileIdleAsksNothing)
{
    start();
    window->show();
    // Leaves through the menu instead of close(); with no call running there is nothing to record
    // and so no question.
    trigger("FileExit");
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainTest, NoBandAtStartUpShowsZeroPence)
{
    TelephoneTariffFile tariff = TelephoneTariffFile::defaults();
    // Moves the start of this band to 900, so that no band covers the harness's Wednesday 07:50.
    // The label must then give 0p and not the rate of some other band.
    tariff.band(4, 0).start = 900;
    data.write("TelCost.txt", tariff.serialize(NumberStyle::Compact));
    start();
    EXPECT_EQ(text("Label20"), u"Call costs 0p a minute");
}

TEST_F(MainTest, DamagedTariffAtStartUpIsReportedAndKept)
{
    // The file breaks off in the middle of a pair. With the question answered no, it must stay as
    // it is, byte for byte, while the program runs on its defaults.
    data.write("TelCost.txt", "5\r\n1,0\r\n0,");
    questions.answer(false);
    start();
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_TRUE(questions.asked[0].text.contains("TelCost.txt"));
    EXPECT_EQ(data.read("TelCost.txt"), QByteArray("5\r\n1,0\r\n0,"));
    EXPECT_EQ(text("Label12"), u"Minimum call cost is £0.05"); // built-in defaults meter the call
}

TEST_F(MainTest, TimerTicksDriveTheClock)
{
    start();
    clock.advance(1);
    // Raises the timer's own signal, so the connection from the timer to the session is tested
    // without waiting a second. It is called by name because QTimer::timeout() is a private signal
    // that other code cannot emit.
    QMetaObject::invokeMethod(window->session().timer(), "timeout", Qt::DirectConnection);
    EXPECT_EQ(text("Label1"), u"07:50 AM");
    EXPECT_EQ(window->session().meter().TickCounter(), 1);
}

// Each pair gives a menu item and the timer interval in milliseconds it must set.
class UpdateItems : public MainTest,
                    public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(UpdateItems, SetTheTimerAndCheckOnlyThemselves)
{
    start();
    trigger(GetParam().first);
    EXPECT_EQ(window->session().timer()->interval(), GetParam().second);
    // Goes through all four items, so an old check mark left standing fails the test as surely as
    // a new one missing.
    for (const char* name : {"EditUpdate1", "EditUpdate2", "EditUpdate5", "EditUpdate10"})
        EXPECT_EQ(item(name)->isChecked(), qstrcmp(name, GetParam().first) == 0) << name;
}

// The window is new for each row and starts with EditUpdate1 checked, so the last row covers
// choosing the item that is checked already.
INSTANTIATE_TEST_SUITE_P(Table, UpdateItems,
                         ::testing::Values(std::pair{"EditUpdate2", 2000},
                                           std::pair{"EditUpdate5", 5000},
                                           std::pair{"EditUpdate10", 10000},
                                           std::pair{"EditUpdate1", 1000}),
                         test::caseNames);

// Without a browser the Go menu and the product site item tell so, with the address to copy.
TEST_F(MainTest, AnAddressTheDesktopDoesNotTakeIsToldWithTheAddress)
{
    // The opener still notes an address it refuses, which is how the test can compare what was
    // tried with what the user is told.
    opener.setAccepts(false);
    start();
    trigger("GoWeb2");
    trigger("HelpQuorrel");
    ASSERT_EQ(opener.opened.size(), 2u);
    ASSERT_EQ(questions.told.size(), 2u);
    EXPECT_EQ(questions.told[0].copyable, opener.opened[0].toString());
    EXPECT_EQ(questions.told[1].copyable, ProductWebAddress);
}

// The data folder is handed to the desktop as its own local address, and only it.
TEST_F(MainTest, OpenDataFolderHandsTheDataDirectoryToTheDesktop)
{
    start();
    trigger("FileOpenDataFolder");
    ASSERT_EQ(opener.opened.size(), 1u);
    // The expected address is built with fromLocalFile(), which makes a file address of the path
    // whatever characters the folder's name holds.
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(data.dir().path()));
    EXPECT_TRUE(questions.told.empty());
}

TEST_F(MainTest, PreferencesSurviveARestart)
{
    start();
    // The settings file exists from the first start with the default values. The two choices below
    // reach it when the window closes.
    EXPECT_EQ(data.read("Dialtaly.ini"), QByteArray("Clock=12\r\nUpdate=1\r\n"));
    trigger("EditUpdate5");
    trigger("Edit24Hour");
    window->close();
    EXPECT_EQ(data.read("Dialtaly.ini"), QByteArray("Clock=24\r\nUpdate=5\r\n"));
    // Builds the window again on the same data folder, so what it now shows can come only from the
    // files.
    start();
    EXPECT_EQ(window->session().timer()->interval(), 5000);
    EXPECT_TRUE(item("EditUpdate5")->isChecked());
    EXPECT_FALSE(item("EditUpdate1")->isChecked());
    EXPECT_TRUE(item("Edit24Hour")->isChecked());
}

TEST_F(MainTest, RestoreDefaultsPutsTariffsShortcutsAndPreferencesBack)
{
    start();
    TelephoneTariffFile tariff = TelephoneTariffFile::defaults();
    tariff.minimumPence = 20;
    // The files are changed while the window runs, so the restore meets contents that the window
    // did not load at its start.
    data.write("TelCost.txt", tariff.serialize(NumberStyle::Spaced));
    data.write("ISPcost.txt", " 9.8 , 999 \r\n 0 , 0 \r\n");
    QByteArray lines;
    // Five entries of two lines each, a caption and then its address, replace the whole website
    // list.
    for (int n = 0; n < 5; ++n)
        lines += "Mine\r\nwww.example.org\r\n";
    data.write("websites.txt", lines);
    trigger("EditUpdate10");
    trigger("Edit24Hour");

    questions.answer(true); // everything differs from the defaults, so it asks first
    trigger("EditDefaultTel");
    // The restored file has the compact form, while the one written above had the spaced form, so
    // equal bytes also prove that the file was written anew.
    EXPECT_EQ(data.read("TelCost.txt"),
              TelephoneTariffFile::defaults().serialize(NumberStyle::Compact));
    EXPECT_EQ(data.read("ISPcost.txt"), QByteArray("5,5\r\n1.85,999\r\n"));
    EXPECT_EQ(shownText(item("GoWeb1")->text()), u"Alta Vista Search");
    EXPECT_TRUE(item("Edit12Hour")->isChecked());
    EXPECT_TRUE(item("EditUpdate1")->isChecked());
    EXPECT_EQ(window->session().timer()->interval(), 1000);
    EXPECT_EQ(text("Label12"), u"Minimum call cost is £0.05");
    // The settings file changes only when the program closes.
    EXPECT_EQ(data.read("Dialtaly.ini"), QByteArray("Clock=12\r\nUpdate=1\r\n"));
}

// A tariff left alone because its copy could not be kept is still the one in use.
TEST_F(MainTest, ATariffRestoreLeftAloneStaysInUse)
{
    start();
    TelephoneTariffFile tariff = TelephoneTariffFile::defaults();
    tariff.minimumPence = 20;
    data.write("TelCost.txt", tariff.serialize(NumberStyle::Spaced));
    // A folder with something in it cannot be replaced by a file.
    ASSERT_TRUE(QDir(data.dir().path()).mkpath("TelCost.txt.before-defaults/inside"));
    // The user agrees to the restore, so it is the copy that cannot be made, and not the answer,
    // that keeps the tariff.
    questions.answer(true);

    trigger("EditDefaultTel");

    EXPECT_EQ(data.read("TelCost.txt"), tariff.serialize(NumberStyle::Spaced));
    // The window started with the default of 5p. Showing £0.20 means that the file was read again
    // after the restore, although the restore did not replace it.
    EXPECT_EQ(text("Label12"), u"Minimum call cost is £0.20");
    EXPECT_EQ(shownText(item("GoWeb1")->text()), u"Alta Vista Search");
}

TEST_F(MainTest, TheTariffEditorHidesTheWindowAndTheStoreIsReloadedAfter)
{
    start();
    window->show();
    bool hiddenWhileOpen = false;
    // Registered before the menu item is triggered, as trigger() returns only when the dialog has
    // been closed. The function runs while the dialog is open.
    whenDialogOpens([&](QWidget* dialog) {
        hiddenWhileOpen = !window->isVisible();
        EXPECT_EQ(dialog->objectName(), u"Charges");
        // Another copy of the program could have changed the file meanwhile.
        TelephoneTariffFile tariff = TelephoneTariffFile::defaults();
        tariff.minimumPence = 12;
        data.write("TelCost.txt", tariff.serialize(NumberStyle::Spaced));
        // The dialog is cancelled, so the £0.12 seen afterwards comes from reading the file again
        // and not from anything the editor saved.
        click(dialog, "Command2"); // Cancel
    });
    trigger("EditPhone");
    EXPECT_TRUE(hiddenWhileOpen);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(text("Label12"), u"Minimum call cost is £0.12");
}

TEST_F(MainTest, TheIspEditorSavesAndTheStoreIsReloaded)
{
    start();
    window->show();
    whenDialogOpens([&](QWidget* dialog) {
        EXPECT_EQ(dialog->objectName(), u"ISP");
        auto* fee = dialog->findChild<QLineEdit*>("Text2(2)");
        ASSERT_NE(fee, nullptr);
        fee->clear();
        // Typed as 9.80, the fee is stored as the number 9.8. The second value on that line and
        // the whole second line keep their defaults.
        QTest::keyClicks(fee, "9.80");
        click(dialog, "Command1"); // OK
    });
    trigger("EditISP");
    EXPECT_DOUBLE_EQ(window->tariffs().plan().fee(), 9.8);
    EXPECT_EQ(data.read("ISPcost.txt"), QByteArray(" 9.8 , 5 \r\n 1.85 , 999 \r\n"));
}

TEST_F(MainTest, DataChargesSwitchedOnInTheEditorShowAtOnceAndOffAgain)
{
    start();
    window->show();
    const auto dataShown = [&] {
        return !window->findChild<QLabel*>(QStringLiteral("DataUsed"))->isHidden();
    };
    EXPECT_FALSE(dataShown());
    // Opens the data charges dialog, sets its one check box and confirms. The dialog is gone when
    // this returns, so the caller can look at the window at once.
    const auto setOn = [&](bool on) {
        whenDialogOpens([&, on](QWidget* dialog) {
            auto* box = dialog->findChild<QCheckBox*>("Check1");
            ASSERT_NE(box, nullptr);
            box->setChecked(on);
            click(dialog, "Command1"); // OK
        });
        trigger("EditData");
    };
    // The height without data charges is the measure for the rest of the test: the extra lines
    // make the window taller, and switching them off must bring back exactly this height.
    const int height = window->height();
    setOn(true);
    EXPECT_TRUE(dataShown());
    EXPECT_GT(window->height(), height);
    setOn(false);
    EXPECT_FALSE(dataShown());
    EXPECT_EQ(window->height(), height);

    // Switched on once more, so that the restore has something to switch off.
    setOn(true);
    questions.answer(true);
    trigger("EditDefaultTel");
    EXPECT_FALSE(dataShown()) << "the defaults charge no data";
    EXPECT_EQ(window->height(), height);
}

TEST_F(MainTest, ADamagedDataChargesFileIsToldByNameAndChargesNothing)
{
    data.write(QStringLiteral("DataCost.txt"), "1,1000000,1000\r\n-5,2\r\n");
    start();
    // The message goes to told and not to asked: the user has nothing to decide. It gives the full
    // path, so the damaged file can be found.
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(data.path(QStringLiteral("DataCost.txt"))))
        << questions.told[0].text.toStdString();
    // isHidden() is used because this window is not shown, and isVisible() would then be false for
    // a label that is meant to be seen as well.
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("DataUsed"))->isHidden());
}

TEST_F(MainTest, TheWebSiteEditorReloadsTheGoMenu)
{
    start();
    window->show();
    whenDialogOpens([&](QWidget* dialog) {
        EXPECT_FALSE(window->isVisible());
        auto* caption = dialog->findChild<QLineEdit*>("Text1(0)");
        ASSERT_NE(caption, nullptr);
        caption->clear();
        click(dialog, "Command1"); // OK
    });
    trigger("EditWebsites");
    EXPECT_TRUE(window->isVisible());
    // The emptied caption leaves its entry in place: the second site keeps its own position and
    // does not move up.
    EXPECT_EQ(shownText(item("GoWeb1")->text()), u"");
    EXPECT_EQ(shownText(item("GoWeb2")->text()), u"Yahoo Search");
}

QFrame* frame(const Main& window, const char* name)
{
    return window.findChild<QFrame*>(name);
}

// Every label and both bars of a month without a log show an empty month, and agree.
void expectEmptyMonth(const Main& window)
{
    // The figures belong together: five free hours untouched, no telephone cost, and the £5.00 ISP
    // fee, which alone makes up the total.
    const auto shown = [&](const char* name) { return window.findChild<QLabel*>(name)->text(); };
    EXPECT_EQ(shown("Label16"), u"Free time left: 05:00");
    EXPECT_EQ(shown("Label13"), u"Total time: 00:00");
    EXPECT_EQ(shown("Label14"), u"Tel cost: £0.00");
    EXPECT_EQ(shown("Label15"), u"ISP cost: £5.00");
    EXPECT_EQ(shown("Label17"), u"Total cost: £5.00");
    EXPECT_EQ(frame(window, "Shape4")->width(), twips(2175));           // all the free time is left
    // The bar loses 108 twips for each pound spent: £5 takes 540 from 2175 and leaves 1635, the
    // width that the Shape2 row of ControlPlaces expects.
    EXPECT_EQ(frame(window, "Shape2")->width(), twips(2175 - 5 * 108)); // the fee is spent
}

TEST_F(MainTest, AMonthWithoutALogShowsAnEmptyMonth)
{
    start();
    expectEmptyMonth(*window);
    EXPECT_EQ(shownText(item("EditBudget")->text()), u"Budget  (£20.00)");
    EXPECT_FALSE(data.exists("Budget.txt"));
}

TEST_F(MainTest, AViewerLeftOpenListsTheCallRecoveredAtStart)
{
    const QByteArray line = "£0.40   07:10  Wednesday, November 26 1997    00:10:00\r\n";
    data.write("DialtalyLog.11", line + line);
    // The saved view makes the log viewer open during the start itself, in the same start that
    // offers the call in the autosave file.
    data.write("Window.ini", "Left=0\r\nTop=0\r\nView=Log\r\n");
    data.write("autosave.txt", line);
    questions.answer(true);
    start();
    ASSERT_EQ(window->windowViews().current(), Views::View::Log);
    const QStringList lines = window->findChild<LogPanel*>()->lines();
    // The log holds the line twice and the autosave file once more, so three means that the
    // listing includes the recovered call. The line end is cut off because the listing's lines do
    // not carry it.
    EXPECT_EQ(lines.count(QString::fromUtf8(line.chopped(2))), 3);
    EXPECT_TRUE(lines.join(u'\n').contains(u"(3 calls)")) << lines.join(u'\n').toStdString();
}

TEST_F(MainTest, AnOpenListingOfThisMonthShowsACallJustRecorded)
{
    start();
    trigger("FileLoad");
    // The session is driven directly, since the open log panel covers the call buttons.
    window->session().start();
    tickFor(60);
    questions.answer(true);
    window->session().stop();
    // The panel was opened before the call existed and is not opened again, so the listing must
    // have been refreshed when the call was recorded.
    const QStringList lines = window->findChild<LogPanel*>()->lines();
    EXPECT_TRUE(lines.join(u'\n').contains(u"(1 calls)")) << lines.join(u'\n').toStdString();
}

TEST_F(MainTest, TheStartUpRemovesAKilledWritesLeftoversAndNoCopyOfTheUsers)
{
    data.write(".autosave.txt.dialtaly-tmp-QxWvPz",
               "£0.40   07:10  Wednesday, November 26 1997    00:10");
    // The leftovers have a leading dot and the dialtaly-tmp mark in their names. The user's copy
    // of the settings further down ends in the same six letters but has neither, so it must stay.
    data.write(".Dialtaly.ini.dialtaly-tmp-kLmNoP", "Clock=2");
    data.write("TelCost.txt.BTplan", "mine");
    data.write("Dialtaly.ini.kLmNoP", "mine");
    start();
    EXPECT_FALSE(data.exists(".autosave.txt.dialtaly-tmp-QxWvPz"));
    EXPECT_FALSE(data.exists(".Dialtaly.ini.dialtaly-tmp-kLmNoP"));
    EXPECT_EQ(data.read("TelCost.txt.BTplan"), "mine");
    EXPECT_EQ(data.read("Dialtaly.ini.kLmNoP"), "mine");
    // The half-written autosave is removed and not taken for a call to recover, so no question
    // appears.
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(MainTest, TheDateUnderThisMonthFollowsTheDay)
{
    clock.set(QDateTime(QDate(1997, 12, 31), QTime(23, 59, 30)));
    start();
    EXPECT_EQ(text("Label2"), u" Wednesday, December 31 1997");
    // 150 seconds from 23:59:30 reach 00:02:00 on the next day, which is also the next month and
    // year.
    tickFor(150);
    EXPECT_EQ(text("Label2"), u" Thursday, January 1 1998");
}

TEST_F(MainTest, TheFirstTickOfANewMonthShowsItsFigures)
{
    data.write("DialtalyLog.11", "£1.20   14:05  Wednesday, November 26 1997   00:40:00\r\n");
    // The log files are named by month alone, so a December file can still hold a call of the year
    // before. That line must not count: the figures below are £0.30 and ten minutes, not £1.00 and
    // an hour.
    data.write("DialtalyLog.12", "£0.30   09:00  Monday, December 1 1997       00:10:00\r\n"
                                 "£0.70   14:05  Tuesday, December 17 1996     00:50:00\r\n");
    clock.set(QDateTime(QDate(1997, 11, 30), QTime(23, 59, 58)));
    start();
    // 23:59:59 is still November, so its figures must stand until the next tick.
    tickFor(1);
    EXPECT_EQ(text("Label14"), u"Tel cost: £1.20");
    tickFor(1); // 1 December 00:00:00
    EXPECT_EQ(text("Label14"), u"Tel cost: £0.30");
    EXPECT_EQ(text("Label13"), u"Total time: 00:10");
    // And into a month without a log, during a call.
    clock.set(QDateTime(QDate(1997, 12, 31), QTime(23, 59, 59)));
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    tickFor(1);
    // The running call is not in the month's figures yet; it would join them when recorded, so the
    // new month is still empty.
    expectEmptyMonth(*window);
}

TEST_F(MainTest, ARecordedCallGoesIntoTheMonthsLogAndTheFigures)
{
    start();
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    tickFor(2 * 60);
    bool autosaveHeldTheCallDuringTheQuestion = false;
    // Looks at the data folder while the question is open. The call has to be in the autosave file
    // by then, so that a crash before the answer does not lose it.
    questions.onAsk = [&](const Asked&) {
        autosaveHeldTheCallDuringTheQuestion =
            data.read("autosave.txt").startsWith("£0.05   07:50  ");
    };
    questions.answer(true);
    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    EXPECT_TRUE(autosaveHeldTheCallDuringTheQuestion);
    EXPECT_EQ(data.read("DialtalyLog.11"),
              QByteArray("£0.05   07:50  Wednesday, November 26 1997   00:02:00\r\n"));
    // Once the call is in the log, the autosave file must go, or the next start would offer the
    // same call again.
    EXPECT_FALSE(data.exists("autosave.txt"));
    // Two minutes cost the 5p minimum, which with the £5.00 fee makes £5.05, and they reduce the
    // five free hours to 04:58.
    EXPECT_EQ(text("Label13"), u"Total time: 00:02");
    EXPECT_EQ(text("Label14"), u"Tel cost: £0.05");
    EXPECT_EQ(text("Label15"), u"ISP cost: £5.00");
    EXPECT_EQ(text("Label17"), u"Total cost: £5.05");
    EXPECT_EQ(text("Label16"), u"Free time left: 04:58");
}

TEST_F(MainTest, ACallLeftByACrashIsOfferedAtTheNextStart)
{
    data.write("autosave.txt", "£0.20   21:00  Tuesday, November 25 1997     00:12:00\r\n");
    // The question comes up inside start(), so the answer has to be set before it.
    questions.answer(true);
    start();
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].title, u" Dialtaly");
    EXPECT_EQ(questions.asked[0].text,
              u" The program quit unexpectedly \r\n last time without saving the \r\n access log. "
              u"Do you want to \r\n save it now?\r\n\r\n The call started on Tuesday, November 25 "
              u"1997 at 21:00, \r\n lasted 00:12:00 and cost £0.20.\r\n");
    EXPECT_EQ(data.read("DialtalyLog.11"),
              QByteArray("£0.20   21:00  Tuesday, November 25 1997     00:12:00\r\n"));
    EXPECT_FALSE(data.exists("autosave.txt"));
    // The recovered call is in the figures at once.
    EXPECT_EQ(text("Label14"), u"Tel cost: £0.20");
    EXPECT_EQ(text("Label13"), u"Total time: 00:12");
}

TEST_F(MainTest, TheBudgetDialogSetsTheCaptionAndTheBar)
{
    start();
    window->show();
    whenDialogOpens([&](QWidget* dialog) {
        EXPECT_TRUE(window->isVisible()); // shown over the main window, not instead of it
        auto* amount = dialog->findChild<QLineEdit*>("Text1");
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->text(), u"20.00"); // money, in the regional fixed form
        // The field is emptied first, as the typed characters would otherwise join the amount
        // already there.
        amount->clear();
        QTest::keyClicks(amount, "12.5");
        click(dialog, "Command1");
    });
    trigger("EditBudget");
    // The file holds the plain number in its shortest form, while the menu caption shows it as
    // money with two decimals.
    EXPECT_EQ(data.read("Budget.txt"), QByteArray(" 12.5 \r\n"));
    EXPECT_EQ(shownText(item("EditBudget")->text()), u"Budget  (£12.50)");
    EXPECT_DOUBLE_EQ(window->month().Budget(), 12.5);
}

TEST_F(MainTest, TheLogViewOpensClosesAndLeavesThisMonthAlone)
{
    data.write("DialtalyLog.11", "£0.05   14:05  Wednesday, November 26 1997   00:05:23\r\n");
    start();
    trigger("FileLoad");
    EXPECT_EQ(window->windowViews().current(), Views::View::Log);
    EXPECT_EQ(window->windowViews().sizeTwips(), QSize(6340, 5000));
    EXPECT_FALSE(item("FileLoad")->isEnabled());
    for (const char* name : {"FileClose", "FileDelete", "FilePrint"})
        EXPECT_TRUE(item(name)->isEnabled()) << name;
    auto* panel = window->findChild<QFrame*>("Frame3");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isHidden());

    trigger("WindowBig"); // does nothing while the log is open
    // Both the size and the check marks must stay, since the item has no effect in this state.
    EXPECT_EQ(window->windowViews().sizeTwips(), QSize(6340, 5000));
    EXPECT_TRUE(item("WindowBig")->isChecked());
    EXPECT_FALSE(item("WindowSmall")->isChecked());

    trigger("WindowSmall"); // closes the log first
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(window->windowViews().sizeTwips(), QSize(3050, 2800));
    EXPECT_TRUE(item("WindowSmall")->isChecked());
    EXPECT_TRUE(item("FileLoad")->isEnabled());
    EXPECT_FALSE(item("FileClose")->isEnabled());

    // This time the log is opened from the This call view. Closing it through its own menu item
    // still leads to This month, not back to the smaller view.
    trigger("FileLoad");
    trigger("FileClose");
    EXPECT_EQ(window->windowViews().sizeTwips(), QSize(6340, 3200));
    EXPECT_TRUE(item("WindowBig")->isChecked());
}

// A start that never opens the log viewer does not make its controls.
TEST_F(MainTest, TheLogViewersControlsAreMadeWhenItFirstOpens)
{
    data.write("DialtalyLog.11", "£1.20   14:05  Wednesday, November 26 1997   00:40:00\r\n");
    start();
    EXPECT_EQ(window->findChild<QComboBox*>("Combo1"), nullptr);
    trigger("FileLoad");
    auto* months = window->findChild<QComboBox*>("Combo1");
    ASSERT_NE(months, nullptr);
    // The window is not shown in this test, so isVisible() would be false for everything.
    // isVisibleTo() tells whether the list would be seen once the window is.
    EXPECT_TRUE(months->isVisibleTo(window.get()));
    EXPECT_EQ(months->currentText(), u"November");
    // value(0) gives an empty string when nothing is listed, so that case fails here instead of
    // crashing.
    EXPECT_EQ(window->findChild<LogPanel*>()->lines().value(0),
              u"£1.20   14:05  Wednesday, November 26 1997   00:40:00");
}

TEST_F(MainTest, PrintExportAndDeleteActOnTheMonthOnShow)
{
    data.write("DialtalyLog.11", "£1.20   14:05  Wednesday, November 26 1997   00:40:00\r\n");
    data.write("DialtalyLog.10", "£2.00   14:05  Sunday, October 26 1997       01:40:00\r\n");
    start();
    trigger("FileLoad");
    // November is listed; October is only selected, never loaded.
    window->findChild<QComboBox*>("Combo1")->setCurrentIndex(9);
    questions.answer(true);
    trigger("FileDelete");
    ASSERT_EQ(questions.asked.size(), 1u);
    // The question must name the month that is listed, so the user can tell which log is about to
    // go.
    EXPECT_TRUE(questions.asked[0].text.contains(u"November"))
        << questions.asked[0].text.toStdString();
    EXPECT_FALSE(data.exists("DialtalyLog.11"));
    EXPECT_TRUE(data.exists("DialtalyLog.10"));
}

TEST_F(MainTest, DeletingThisMonthsLogEmptiesThePanel)
{
    data.write("DialtalyLog.11", "£1.20   14:05  Wednesday, November 26 1997   00:40:00\r\n");
    data.write("DialtalyLog.10", "£2.00   14:05  Sunday, October 26 1997       01:40:00\r\n");
    start();
    EXPECT_EQ(text("Label14"), u"Tel cost: £1.20");
    trigger("FileLoad");
    auto* months = window->findChild<QComboBox*>("Combo1");
    ASSERT_NE(months, nullptr);
    // Chosen from the list, a month is listed, and Delete acts on the month on show.
    months->setCurrentIndex(9); // October: not this month's figures
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user.
    // The test sends it by hand, so that October is loaded and not merely selected.
    emit months->activated(9);
    questions.answer(true);
    trigger("FileDelete");
    EXPECT_FALSE(data.exists("DialtalyLog.10"));
    // October is not the current month, so its deletion must leave the panel's figures alone.
    EXPECT_EQ(text("Label14"), u"Tel cost: £1.20");
    months->setCurrentIndex(10);
    emit months->activated(10);
    questions.answer(true);
    trigger("FileDelete");
    EXPECT_FALSE(data.exists("DialtalyLog.11"));
    trigger("FileClose");
    expectEmptyMonth(*window);
}

// Keyboard focus: a control the user cannot see must never take it, or Space would press it
// unseen.
class MainFocusTest : public MainTest {
protected:
    // Keyboard focus exists only in the active window. Without this step focusWidget() would be
    // null and the focus tests would have nothing to look at.
    void showActive()
    {
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(window->isActiveWindow());
    }
    // Presses a key where the keyboard focus is, as the user would.
    void press(Qt::Key key)
    {
        QWidget* focused = QApplication::focusWidget();
        // When no control has the focus, the key goes to the window itself.
        QTest::keyClick(focused ? focused : window.get(), key);
    }
    // Enough Tabs to go once round the whole focus chain and back to the start.
    int tabsRound() const
    {
        // The chain is a ring that also holds widgets which do not take focus, so its length is at
        // least the number of Tabs a full round needs. The count starts at one for the window.
        int count = 1;
        for (QWidget* w = window->nextInFocusChain(); w != window.get(); w = w->nextInFocusChain())
            ++count;
        return count;
    }
    static bool contains(const std::vector<QWidget*>& widgets, const QWidget* widget)
    {
        return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
    }
    // Every control that takes focus going once round the chain with Tab, each once.
    std::vector<QWidget*> tabRound()
    {
        std::vector<QWidget*> reached;
        for (int tab = 0; tab < tabsRound(); ++tab) {
            press(Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            // The round has more Tabs than there are stops, so controls come up again and are
            // noted the first time only.
            if (focused && !contains(reached, focused))
                reached.push_back(focused);
        }
        return reached;
    }
    // Whether the whole control lies inside the window and nothing drawn over it hides it.
    bool inSight(QWidget* control) const
    {
        if (!control->isVisible())
            return false;
        const QRect area = window->centralWidget()->rect();
        const QRect rect(control->mapTo(window->centralWidget(), QPoint(0, 0)), control->size());
        // The smaller view cuts the window to 3050 twips, while the controls of the This month
        // panel start at 3540. They can count as visible to Qt and still lie beyond the edge.
        if (!area.contains(rect))
            return false;
        auto* panel = window->findChild<QFrame*>("Frame3");
        // isVisible() says nothing about being covered by another widget, so the log panel's
        // rectangle is compared with the control's. Controls inside the panel are exempt.
        const bool underPanel = panel->isVisible() && !panel->isAncestorOf(control) &&
                                panel->geometry().intersects(rect);
        return !underPanel;
    }
};

// A way of reaching one state of the window, and whether Tab must be able to reach the start
// button there.
struct ViewCase {
    const char* name;
    std::vector<const char*> items; // menu items chosen, in order
    bool startButtonReachable;
};

class FocusInEachView : public MainFocusTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(FocusInEachView, TabReachesOnlyControlsInSight)
{
    start();
    showActive();
    for (const char* name : GetParam().items)
        trigger(name);
    const std::vector<QWidget*> reached = tabRound();
    // With nothing reached, the loop below would pass without having checked a control.
    ASSERT_FALSE(reached.empty());
    for (QWidget* control : reached)
        EXPECT_TRUE(inSight(control))
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    // Compared in both directions: the start button must be out of reach under the log panel and
    // within reach again after the panel closes.
    EXPECT_EQ(contains(reached, button("Command2")), GetParam().startButtonReachable);
}

// The last two rows close the log in its two different ways, since each has to give the buttons
// back to the Tab chain.
INSTANTIATE_TEST_SUITE_P(
    Views, FocusInEachView,
    ::testing::Values(ViewCase{"ThisMonth", {}, true}, ViewCase{"ThisCall", {"WindowSmall"}, true},
                      ViewCase{"LogPanelOpen", {"FileLoad"}, false},
                      ViewCase{"LogPanelClosedAgain", {"FileLoad", "FileClose"}, true},
                      ViewCase{"LogPanelClosedByThisCall", {"FileLoad", "WindowSmall"}, true}),
    test::caseNames);

class FocusUnderTheLogPanel : public MainFocusTest, public ::testing::WithParamInterface<bool> {};

// Space where the focus is, after any number of Tabs, neither starts a call nor stops the one
// that runs while the panel hides the buttons.
TEST_P(FocusUnderTheLogPanel, SpaceNeverPressesAHiddenCallButton)
{
    const bool callRunning = GetParam();
    start();
    showActive();
    // The button that is enabled in the given state: stop during a call, start when idle. A
    // disabled one could not take the focus.
    QPushButton* callButton = button(callRunning ? "Command3" : "Command2");
    if (callRunning)
        QTest::mouseClick(button("Command2"), Qt::LeftButton);
    // The focus is put on the very button the panel is about to cover, the case in which Space
    // would press it unseen.
    callButton->setFocus();
    ASSERT_TRUE(callButton->hasFocus());
    trigger("FileLoad");
    // Space comes before the first Tab and once more after a full round, so the place where the
    // focus lands when the panel opens is tested too.
    for (int tabs = 0; tabs <= tabsRound(); ++tabs) {
        press(Qt::Key_Space);
        ASSERT_EQ(window->session().meter().online(), callRunning)
            << "Space after " << tabs << " Tabs";
        ASSERT_NE(QApplication::focusWidget(), button("Command2")) << tabs << " Tabs";
        ASSERT_NE(QApplication::focusWidget(), button("Command3")) << tabs << " Tabs";
        press(Qt::Key_Tab);
    }
    // Stopping a call brings up the question whether to record it, so an empty list confirms that
    // no Space got through to the stop button.
    EXPECT_TRUE(questions.asked.empty());

    trigger("FileClose");
    // Being kept out of the chain must end with the panel: after it closes, Tab has to find the
    // same button again.
    EXPECT_TRUE(contains(tabRound(), callButton));
}

INSTANTIATE_TEST_SUITE_P(Calls, FocusUnderTheLogPanel, ::testing::Values(false, true),
                         [](const auto& info) {
                             // Names the two rows by their meaning, so that a failure tells which
                             // state it happened in.
                             return std::string(info.param ? "DuringACall" : "Idle");
                         });

} // namespace
