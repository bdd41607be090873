// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/LogPanel.h"
#include "log/LogListModel.h"

#include "CaseName.h"
#include "Locales.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "common/SafeFile.h"
#include "log/DataUseText.h"
#include "tariff/DataTariff.h"
#include "tariff/TariffStore.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTest>
#include <gtest/gtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// As wide as a log line: 45 columns before the duration and eight for hh:mm:ss.
const QString Rule(53, QLatin1Char('-'));

// A log line laid out as the recorder writes it.
QString call(const QString& cost, const QString& duration,
             const QString& date = QStringLiteral("Wednesday, November 25 1997"))
{
    // The date can be replaced because the panel shows it in the locale's long form, while the
    // file keeps the English one.
    return padRight(cost, 8) + padRight(QStringLiteral("14:05"), 7) + padRight(date, 30) + duration;
}

// The last line gets its line end too, so chopped(2) on a file with the default ends yields one
// whose last line is whole but not ended.
QByteArray fileOf(const QStringList& lines, const char* lineEnd = "\r\n")
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + lineEnd;
    return bytes;
}

// The panel is declared last because it is built from the members above it; placed earlier it
// would be given objects not yet constructed. Tests go on changing these after the panel is made:
// they write logs into the data folder, set another plan in tariffs, and script answers in
// questions or read back what was asked and told.
class LogPanelTest : public ::testing::Test {
protected:
    // March is selected in every test of this fixture until choose() or typing changes it.
    void SetUp() override { panel.fillMonths(3); }

    void writeLog(int month, const QByteArray& contents)
    {
        // The month goes into the name without a leading zero: DialtalyLog.3 for March.
        data.write(QStringLiteral("DialtalyLog.%1").arg(month), contents);
    }
    // Null when the panel has not made its controls; this fixture's panel makes them at once.
    QComboBox* selector() { return panel.findChild<QComboBox*>(QStringLiteral("Combo1")); }
    // Goes through the real button, so its connection to the loading is tested as well. Tests that
    // call LoadAccessLog() directly leave the button out.
    void clickLoad()
    {
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("Command5")),
                          Qt::LeftButton);
    }
    // Months count from 1, the selector's entries from 0.
    void choose(int month) { selector()->setCurrentIndex(month - 1); }

    TempDataDir data;
    ScriptedQuestions questions;
    TariffStore tariffs; // the default plan: £5 with 5 hours, then £1.85 an hour
    Regional regional = test::british();
    LogPanel panel{data.dir(), regional, tariffs, questions};
};

TEST_F(LogPanelTest, TheMainWindowFindsTheControlsByName)
{
    EXPECT_EQ(panel.objectName(), u"Frame3");
    EXPECT_TRUE(panel.isHidden());
    ASSERT_NE(selector(), nullptr);
    EXPECT_TRUE(selector()->isEditable());
    // Ends the test before itemText(11) is compared on a selector that was not filled.
    ASSERT_EQ(selector()->count(), 12);
    EXPECT_EQ(selector()->itemText(0), u"January");
    EXPECT_EQ(selector()->itemText(11), u"December");
    EXPECT_EQ(selector()->currentText(), u"March");
    EXPECT_EQ(panel.findChild<QPushButton*>(QStringLiteral("Command5"))->text(), u"&Load");
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("Label21"))->text(), u"Internet access log");
    EXPECT_EQ(panel.findChild<QLabel*>(QStringLiteral("Label19"))->text(),
              u" Cost   Time   Date                          Duration");
    EXPECT_NE(panel.findChild<QListView*>(QStringLiteral("List1")), nullptr);

    panel.fillMonths(3); // filled again: still twelve
    EXPECT_EQ(selector()->count(), 12);
}

// The main window's panel makes its controls only when first shown; until then it still
// knows the month to list, lists it and can be printed from.
TEST(LogPanelControls, AreMadeWhenThePanelIsFirstShown)
{
    TempDataDir data;
    ScriptedQuestions questions;
    TariffStore tariffs;
    const Regional regional = test::british();
    // Declared before the panel, which becomes its child. The panel is then destroyed first and
    // takes itself off the window; the other way round the window would delete an object that
    // lives on the stack.
    QWidget window;
    LogPanel panel(data.dir(), regional, tariffs, questions, &window,
                   LogPanel::Controls::WhenShown);
    panel.fillMonths(5);
    EXPECT_EQ(panel.findChild<QComboBox*>(QStringLiteral("Combo1")), nullptr);
    EXPECT_EQ(panel.findChild<QListView*>(QStringLiteral("List1")), nullptr);
    // Counted from zero, so 4 is May. The panel keeps the month itself here, as there is no
    // selector to ask.
    EXPECT_EQ(panel.selectedMonthIndex(), 4);

    data.write(QStringLiteral("DialtalyLog.5"), fileOf({call("£0.05", "00:00:10")}));
    // Loads with neither selector nor list in being: the lines come from the panel's model, which
    // the list view is attached to later.
    panel.LoadAccessLog();
    ASSERT_FALSE(panel.lines().isEmpty());
    EXPECT_EQ(panel.lines().first(), call("£0.05", "00:00:10"));
    EXPECT_EQ(panel.titleMonthName(), u"May");

    // Showing a window shows its children except those hidden explicitly. The panel stays hidden,
    // so this must not bring its controls about.
    window.show();
    EXPECT_EQ(panel.findChild<QComboBox*>(QStringLiteral("Combo1")), nullptr) << "still hidden";
    panel.show();
    auto* selector = panel.findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_NE(selector, nullptr);
    EXPECT_TRUE(selector->isVisible());
    ASSERT_EQ(selector->count(), 12);
    // The month given to fillMonths() before the selector existed has to reach it when it is made.
    EXPECT_EQ(selector->currentText(), u"May");
    auto* list = panel.findChild<QListView*>(QStringLiteral("List1"));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    // The list made just now takes up the listing loaded before it, without another load.
    EXPECT_EQ(list->model()->rowCount(), panel.model().rowCount());
}

struct ListingCase {
    const char* name;
    QStringList fileLines;
    QStringList summary; // after the rule
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class ListingTest : public LogPanelTest, public ::testing::WithParamInterface<ListingCase> {};

// The expected listing is the file's lines, the rule and four lines of figures. That makes the "+
// 5" in the counts of other tests.
TEST_P(ListingTest, ListsTheLinesThenTheSummary)
{
    writeLog(3, fileOf(GetParam().fileLines));
    clickLoad();
    EXPECT_EQ(panel.lines(), GetParam().fileLines + QStringList{Rule} + GetParam().summary);
    EXPECT_TRUE(questions.told.empty());
}

// Minutes round up, and hours beyond the five included are charged whole. 05:23 and 40:00 make
// 45:23, shown as 00:46. 04:59:01 becomes 05:00, still within the £5; another minute gives 05:01
// and one hour at £1.85, so £6.85. 100:05:23 becomes 100:06, which is 95:06 over and charged as 96
// hours: £177.60 + £5 = £182.60. Lines that cannot be read keep their places in the listing and
// add nothing to time, cost or calls.
INSTANTIATE_TEST_SUITE_P(
    LogPanel, ListingTest,
    ::testing::Values(ListingCase{"TwoCallsOfTheExampleMonth",
                                  {call("£0.05", "00:05:23"), call("£1.20", "00:40:00")},
                                  {"      Time: 00:46", "  Tel cost: £1.25    (2 calls)",
                                   "  ISP cost: £5.00", "Total cost: £6.25"}},
                      ListingCase{"OneCallKeepsThePlural",
                                  {call("£0.05", "00:00:01")},
                                  {"      Time: 00:01", "  Tel cost: £0.05    (1 calls)",
                                   "  ISP cost: £5.00", "Total cost: £5.05"}},
                      ListingCase{"SecondsRoundUpToTheIncludedFiveHours",
                                  {call("£2.00", "04:59:01")},
                                  {"      Time: 05:00", "  Tel cost: £2.00    (1 calls)",
                                   "  ISP cost: £5.00", "Total cost: £7.00"}},
                      ListingCase{"OneMinuteOverCostsAWholeHour",
                                  {call("£2.00", "04:59:01"), call("£0.05", "00:01:00")},
                                  {"      Time: 05:01", "  Tel cost: £2.05    (2 calls)",
                                   "  ISP cost: £6.85", "Total cost: £8.90"}},
                      ListingCase{"HoursBeyondTwoDigits",
                                  {call("£999.99", "100:05:23")},
                                  {"      Time: 100:06", "  Tel cost: £999.99    (1 calls)",
                                   "  ISP cost: £182.60", "Total cost: £1,182.59"}},
                      ListingCase{"UnreadableLinesAreListedButNotCountedAsCalls",
                                  {"added by hand", call("£0.05", "00:05:23"), "",
                                   call("£1.20", "00:40:00")},
                                  {"      Time: 00:46", "  Tel cost: £1.25    (2 calls)",
                                   "  ISP cost: £5.00", "Total cost: £6.25"}}),
    test::caseNames);

struct LineEndCase {
    const char* name;
    QByteArray contents;
};

class LineEndTest : public LogPanelTest, public ::testing::WithParamInterface<LineEndCase> {};

TEST_P(LineEndTest, LinesAreListedWithoutTheirEnds)
{
    writeLog(3, GetParam().contents);
    panel.LoadAccessLog();
    const QStringList lines = panel.lines();
    // Two calls, the rule and four lines of figures, which puts the rule at index 2 and the time
    // at 3. A line end taken for two would show up here as extra rows.
    ASSERT_EQ(lines.size(), 2 + 5);
    EXPECT_EQ(lines[0], call("£0.05", "00:05:23"));
    EXPECT_EQ(lines[1], call("£1.20", "00:40:00"));
    EXPECT_EQ(lines[3], u"      Time: 00:46");
}

// Together 45:23 and £1.25: the month most tests below use.
const QStringList exampleLines{call("£0.05", "00:05:23"), call("£1.20", "00:40:00")};

// chopped(2) takes off just the final line end. The last call is complete without it and has to be
// listed and counted like the others.
INSTANTIATE_TEST_SUITE_P(
    LogPanel, LineEndTest,
    ::testing::Values(LineEndCase{"CarriageReturnLineFeed", fileOf(exampleLines)},
                      LineEndCase{"LineFeedOnly", fileOf(exampleLines, "\n")},
                      LineEndCase{"LastLineCutShort", fileOf(exampleLines).chopped(2)}),
    test::caseNames);

// 1 and 12 are chosen because one file name begins with the other; a file looked up by the start
// of its name would give January the wrong log.
TEST_F(LogPanelTest, EachMonthOfTheSelectorHasItsOwnFile)
{
    writeLog(1, fileOf({call("£0.01", "00:00:10")}));
    writeLog(12, fileOf({call("£0.12", "00:00:10")}));
    choose(1);
    clickLoad();
    ASSERT_FALSE(panel.lines().isEmpty());
    EXPECT_EQ(panel.lines().first(), call("£0.01", "00:00:10"));
    choose(12);
    clickLoad();
    ASSERT_FALSE(panel.lines().isEmpty());
    EXPECT_EQ(panel.lines().first(), call("£0.12", "00:00:10"));
}

// The selector names the months as the regional settings do, standing alone; the month
// found by its name there lists the log of its number.
struct MonthNamesCase {
    const char* name;
    QLocale locale;
    const char16_t* january;
    const char16_t* march;
    const char16_t* december;
    // The listed line's date: in the locale's long form, or as the file holds it where that
    // is the locale's form (English), weekday and all.
    const char16_t* shownDate;
};

// Stands apart from LogPanelTest because that fixture's panel has British settings; here each case
// builds a panel for its own locale.
class MonthNamesTest : public ::testing::TestWithParam<MonthNamesCase> {};

TEST_P(MonthNamesTest, AreTheLocalesAndChooseTheLogByNumber)
{
    const MonthNamesCase& row = GetParam();
    TempDataDir data;
    ScriptedQuestions questions;
    TariffStore tariffs;
    const Regional regional(row.locale);
    LogPanel panel(data.dir(), regional, tariffs, questions);
    // Starts on December, so that listing March below shows the selection was followed and not the
    // month first filled in.
    panel.fillMonths(12);
    auto* selector = panel.findChild<QComboBox*>(QStringLiteral("Combo1"));
    ASSERT_EQ(selector->count(), 12);
    EXPECT_EQ(selector->itemText(0), row.january);
    EXPECT_EQ(selector->itemText(11), row.december);
    EXPECT_EQ(selector->currentText(), row.december);

    data.write(QStringLiteral("DialtalyLog.3"), fileOf({call("£0.03", "00:00:10")}));
    data.write(QStringLiteral("DialtalyLog.12"), fileOf({call("£0.12", "00:00:10")}));
    const int march = selector->findText(QString::fromUtf16(row.march));
    // The name is looked up in the locale's own spelling, and its place in the list, not the name,
    // leads to DialtalyLog.3. The test relies on index 2 being month 3 in each language.
    ASSERT_EQ(march, 2);
    selector->setCurrentIndex(march);
    QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
    ASSERT_FALSE(panel.lines().isEmpty());
    // The file holds the English date for every locale; the expected line differs from it in the
    // date column where the locale has another long form.
    EXPECT_EQ(panel.lines().first(), call("£0.03", "00:00:10", QString::fromUtf16(row.shownDate)));
    EXPECT_EQ(panel.titleMonthName(), row.march);

    // No answer has been scripted, and the question then counts as refused. What matters is that
    // its text names the month in the locale's language.
    panel.deleteListedMonth(); // answered No
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_TRUE(questions.asked[0].text.contains(QString::fromUtf16(row.march)));
}

// 25 November 1997 was a Tuesday, though the file says Wednesday. The German, French and Italian
// lines show the weekday belonging to the date (Dienstag, mardi, martedì), while the English ones
// repeat the file's text, wrong weekday included.
INSTANTIATE_TEST_SUITE_P(
    LogPanel, MonthNamesTest,
    ::testing::Values(MonthNamesCase{"British", test::britishLocale(), u"January", u"March",
                                     u"December", u"Wednesday, November 25 1997"},
                      MonthNamesCase{"American", test::americanLocale(), u"January", u"March",
                                     u"December", u"Wednesday, November 25 1997"},
                      MonthNamesCase{"German", test::germanLocale(), u"Januar", u"M\u00e4rz",
                                     u"Dezember", u"Dienstag, 25. November 1997"},
                      MonthNamesCase{"French", test::frenchLocale(), u"janvier", u"mars",
                                     u"d\u00e9cembre", u"mardi 25 novembre 1997"},
                      MonthNamesCase{"Italian", test::italianLocale(), u"gennaio", u"marzo",
                                     u"dicembre", u"marted\u00ec 25 novembre 1997"}),
    test::caseNames);

// Older copies wrote single-byte (Windows-1252) lines, "£" as the byte A3; a German one wrote
// decimal commas. Each line shows as written and adds up to what it says.
TEST_F(LogPanelTest, OlderAndForeignLinesShowAndAddUpAsWritten)
{
    // The literal is split after A3 because a hex escape runs on through all hex digits that
    // follow; joined up, the 0 of the amount would become part of it.
    QByteArray log = "\xA3"
                     "0.05   14:05  Wednesday, November 25 1997   00:05:23\r\n";
    // The amount is followed by a no-break space and the euro sign, both written out as UTF-8
    // bytes. This line and the single-byte one before it are in different encodings within one
    // file, so each line has to be decoded for itself.
    log += call(QString::fromUtf8("1.234,50\xC2\xA0\xE2\x82\xAC"), "00:40:00").toUtf8() + "\r\n";
    writeLog(3, log);
    clickLoad();
    ASSERT_EQ(panel.lines().size(), 7);
    EXPECT_EQ(panel.lines()[0], call("£0.05", "00:05:23"));
    EXPECT_EQ(panel.lines()[1],
              call(QString::fromUtf8("1.234,50\xC2\xA0\xE2\x82\xAC"), "00:40:00"));
    // 0.05 and 1,234.50 are added as bare numbers: the comma is read as that line's decimal mark,
    // and the sum carries the pound sign of the panel's settings with no conversion.
    EXPECT_EQ(panel.lines()[4], u"  Tel cost: £1,234.55    (2 calls)");
}

TEST_F(LogPanelTest, MonthWithoutAFileShowsAnEmptyListWithoutSummary)
{
    // March is listed first so that the empty list for April is a change, not just the state the
    // panel started in. A month with no file is an ordinary case and brings no message.
    writeLog(3, fileOf(exampleLines));
    clickLoad();
    ASSERT_FALSE(panel.lines().isEmpty());
    choose(4);
    clickLoad();
    EXPECT_TRUE(panel.lines().isEmpty());
    EXPECT_TRUE(questions.told.empty());
}

TEST_F(LogPanelTest, SummaryUsesThePlanInForceWhenLoading)
{
    IspPlanFile plan;
    plan.rows = {IspPlanRow{10, 0.5}, IspPlanRow{2, 999}}; // £10 with 30 minutes, £2 an hour
    // Set after the panel was built, so a plan remembered from construction would give the £5 of
    // the default.
    tariffs.setIspPlan(plan);
    writeLog(3, fileOf(exampleLines));
    panel.LoadAccessLog();
    ASSERT_EQ(panel.lines().size(), 7);
    // 46 minutes are 16 over the included 30, charged as one whole hour: £10 + £2 = £12, and
    // £13.25 with the £1.25 for the calls.
    EXPECT_EQ(panel.lines()[5], u"  ISP cost: £12.00");
    EXPECT_EQ(panel.lines()[6], u"Total cost: £13.25");
}

TEST_F(LogPanelTest, AHundredThousandLinesAreAllListedAndSummed)
{
    const QByteArray line = call("£0.05", "00:01:00").toUtf8() + "\r\n";
    writeLog(3, line.repeated(100000));
    panel.LoadAccessLog();
    const QStringList lines = panel.lines();
    ASSERT_EQ(lines.size(), 100000 + 5);
    EXPECT_EQ(lines[99999], call("£0.05", "00:01:00"));
    // The rule is at index 100000, so the figures start one later. 100,000 minutes are 1666:40;
    // less five hours that is 1661:40, charged as 1662 hours at £1.85, £3,074.70, plus the £5.
    // Amounts of money are grouped in thousands, the number of calls is not.
    EXPECT_EQ(lines.mid(100001),
              (QStringList{"      Time: 1666:40", "  Tel cost: £5,000.00    (100000 calls)",
                           "  ISP cost: £3,079.70", "Total cost: £8,079.70"}));
}

// The listing stays as it was loaded while the file changes; Load shows the file as it is now.
TEST_F(LogPanelTest, ACallRecordedWhileTheListIsShownAppearsOnTheNextLoad)
{
    writeLog(3, fileOf({exampleLines[0]}));
    clickLoad();
    const QStringList before = panel.lines();
    ASSERT_EQ(before.size(), 1 + 5);
    const QString path = data.path(QStringLiteral("DialtalyLog.3"));
    ASSERT_TRUE(appendDurably(path, fileOf({exampleLines[1]}), true).ok());
    // Covers the text the panel hands out; the lines after it check that the list on screen has
    // not moved on either.
    EXPECT_EQ(panel.lines(), before);
    auto* list = panel.findChild<QListView*>(QStringLiteral("List1"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->model()->rowCount(), 1 + 5);
    EXPECT_EQ(list->model()->data(list->model()->index(0, 0)).toString(), exampleLines[0]);

    clickLoad();
    EXPECT_EQ(panel.lines().mid(0, 2), exampleLines);
    // The sums are taken afresh along with the lines, so the second call's £1.20 is now in the
    // total.
    EXPECT_EQ(panel.lines()[4], u"  Tel cost: £1.25    (2 calls)");
}

TEST_F(LogPanelTest, AFileRemovedWhileTheListIsShownKeepsItsListing)
{
    writeLog(3, fileOf(exampleLines));
    clickLoad();
    const QStringList before = panel.lines();
    ASSERT_TRUE(QFile::remove(data.path(QStringLiteral("DialtalyLog.3"))));
    // Still listed with the file gone. The next Load finds no file and empties the list, without a
    // message.
    EXPECT_EQ(panel.lines(), before);
    clickLoad();
    EXPECT_TRUE(panel.lines().isEmpty());
    EXPECT_TRUE(questions.told.empty());
}

TEST_F(LogPanelTest, UnreadableFileIsToldAndListsNothing)
{
    // A folder under the log's name exists but cannot be read as a file, whatever rights the user
    // running the tests has. Unlike a missing log, this has to be reported, with the path in the
    // message.
    QDir(data.dir().path()).mkdir(QStringLiteral("DialtalyLog.3"));
    panel.LoadAccessLog();
    EXPECT_TRUE(panel.lines().isEmpty());
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(data.path(QStringLiteral("DialtalyLog.3"))));
}

// Typing into the selector leaves no month selected, whatever is typed.
class TypedMonthTest : public LogPanelTest, public ::testing::WithParamInterface<const char*> {};

// After typing, three months could be meant: the one typed, March as first filled in, and April on
// show. Both logs exist and differ, so the test can tell that Load leaves April's lines standing
// and that deleting asks about April.
TEST_P(TypedMonthTest, LoadDoesNothingAndDeleteNamesTheMonthOnShow)
{
    writeLog(3, fileOf(exampleLines));
    writeLog(4, fileOf({call("£0.04", "00:04:00")}));
    choose(4);
    clickLoad();
    const QStringList aprilLines = panel.lines();

    // Selected so that the typed text replaces the month's name instead of being added to it.
    selector()->lineEdit()->selectAll();
    QTest::keyClicks(selector(), QString::fromUtf8(GetParam()));
    QTest::keyClick(selector(), Qt::Key_Return);
    // An editable combo box by default completes typed text and adds it as an entry on Return.
    // Neither may happen here: even the full name "March" selects nothing, and the text stays
    // exactly as typed.
    EXPECT_EQ(selector()->currentIndex(), -1);
    EXPECT_EQ(selector()->currentText(), QString::fromUtf8(GetParam()));

    clickLoad();
    EXPECT_EQ(panel.lines(), aprilLines);
    panel.deleteListedMonth(); // answered No
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].text, u"Are you sure you want to delete \n\rApril's access log?");
    EXPECT_TRUE(data.exists(QStringLiteral("DialtalyLog.3")));
    EXPECT_TRUE(data.exists(QStringLiteral("DialtalyLog.4")));
}

// A month's exact name, the same in small letters, a name with a letter too many, and the
// beginning of the month on show.
INSTANTIATE_TEST_SUITE_P(LogPanel, TypedMonthTest,
                         ::testing::Values("March", "march", "Smarch", "Apr"), test::caseNames);

TEST_F(LogPanelTest, ChoosingFromTheListAfterTypingSelectsAgain)
{
    selector()->lineEdit()->selectAll();
    QTest::keyClicks(selector(), QStringLiteral("Smarch"));
    // Makes sure typing has really cleared the selection; otherwise the choice below would prove
    // nothing.
    ASSERT_EQ(selector()->currentIndex(), -1);
    writeLog(5, fileOf(exampleLines));
    choose(5);
    EXPECT_EQ(selector()->currentText(), u"May");
    clickLoad();
    EXPECT_EQ(panel.lines().size(), 7);
}

enum class Trash { Usable, None };

// The trash is usable unless a case says otherwise; it makes no difference where the answer is No.
struct DeleteCase {
    const char* name;
    bool answer;
    Trash trash = Trash::Usable;
};

// The desktop's trash in a temporary folder of its own ($XDG_DATA_HOME/Trash), or none to be
// had: $XDG_DATA_HOME under a file, where no folder can be made.
class ScopedDataHome {
public:
    // The old value is read in the initialisers, before the body overwrites it. For the case
    // without a trash the path leads through "file", a plain file, so creating a folder below it
    // fails.
    explicit ScopedDataHome(Trash trash)
        : m_before(qgetenv("XDG_DATA_HOME")), m_had(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        m_root.write(QStringLiteral("file"), "x");
        QDir(m_root.dir().path()).mkdir(QStringLiteral("share"));
        qputenv("XDG_DATA_HOME",
                (trash == Trash::Usable ? m_root.path(QStringLiteral("share"))
                                        : m_root.path(QStringLiteral("file/share")))
                    .toLocal8Bit());
    }
    // Runs as well when a failed ASSERT leaves the test early, so later tests find the environment
    // as it was.
    ~ScopedDataHome()
    {
        if (m_had)
            qputenv("XDG_DATA_HOME", m_before);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    QString trashed(const QString& name) const
    {
        // Points into the usable trash in either mode. With none to be had nothing arrives there,
        // so a test may look without asking which mode is set.
        return m_root.path(QStringLiteral("share/Trash/files/") + name);
    }

private:
    TempDataDir m_root;
    QByteArray m_before;
    // qgetenv() gives an empty array both for an unset variable and for an empty one; this tells
    // them apart, so an unset variable is not put back as an empty one.
    bool m_had;
};

class DeleteTest : public LogPanelTest, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(DeleteTest, AsksFirstThenMovesToTheTrashOrRemoves)
{
    // The data folder on another device than home would have a trash of its own there.
    if (GetParam().trash == Trash::None &&
        QStorageInfo(data.dir().path()) != QStorageInfo(QDir::homePath()))
        GTEST_SKIP() << "the data folder's device has a trash of its own";
    // Has to be in place before the delete, which would otherwise use the trash of whoever runs
    // the tests. It lasts to the end of the test because the trashed files are looked at there.
    const ScopedDataHome home(GetParam().trash);
    const QByteArray contents = fileOf(exampleLines);
    writeLog(3, contents);
    // Its byte file goes where the log goes, so no figure waits for a later log's call.
    const QByteArray figures = "0 5 0 2025-03-12T10:00:00+00:00=5 \"x\"\r\n";
    data.write(QStringLiteral("DialtalyBytes.3"), figures);
    panel.LoadAccessLog();
    // Kept for the No case, in which the listing must come through the question unchanged.
    const QStringList listed = panel.lines();
    questions.answer(GetParam().answer);
    panel.deleteListedMonth();
    // The byte file shares the log's fate: both stay after No and both go after Yes, into the
    // trash when there is one.
    EXPECT_EQ(data.exists(QStringLiteral("DialtalyBytes.3")), !GetParam().answer);
    EXPECT_EQ(QFile::exists(home.trashed(QStringLiteral("DialtalyBytes.3"))),
              GetParam().answer && GetParam().trash == Trash::Usable);

    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].title, u"Delete Log");
    EXPECT_EQ(questions.asked[0].text, u"Are you sure you want to delete \n\rMarch's access log?");
    // A careless Return must not delete the month.
    EXPECT_EQ(questions.asked[0].defaultButton, QuestionDefault::No);
    EXPECT_EQ(data.exists(QStringLiteral("DialtalyLog.3")), !GetParam().answer);
    EXPECT_EQ(panel.lines(), GetParam().answer ? QStringList{} : listed);
    const bool trashed = GetParam().answer && GetParam().trash == Trash::Usable;
    QFile inTrash(home.trashed(QStringLiteral("DialtalyLog.3")));
    EXPECT_EQ(inTrash.exists(), trashed);
    if (trashed) {
        // Where it went, to be restored from there.
        ASSERT_TRUE(inTrash.open(QIODevice::ReadOnly));
        // The log arrives in the trash byte for byte, so putting it back restores the month.
        EXPECT_EQ(inTrash.readAll(), contents);
        ASSERT_EQ(questions.told.size(), 1u);
        EXPECT_TRUE(questions.told[0].text.contains(inTrash.fileName()))
            << questions.told[0].text.toStdString();
        EXPECT_TRUE(questions.told[0].text.contains(QStringLiteral("March")));
        EXPECT_TRUE(questions.told[0].information) << "a success, told without a warning";
    } else {
        // Reading told[0] is harmless here: the message after the check is put together only if
        // the check fails, and then there is an entry.
        EXPECT_TRUE(questions.told.empty()) << questions.told[0].text.toStdString();
    }
}

// Yes with a trash moves both files and reports where the log went; Yes without one removes them
// and says nothing; No changes nothing and says nothing.
INSTANTIATE_TEST_SUITE_P(LogPanel, DeleteTest,
                         ::testing::Values(DeleteCase{"YesMovesTheFileToTheTrash", true},
                                           DeleteCase{"YesWithoutATrashRemovesTheFile", true,
                                                      Trash::None},
                                           DeleteCase{"NoKeepsIt", false}),
                         test::caseNames);

// DialtalyBytes.3 is a link to another file here. Deleting the log leaves the link in place and
// the file it points to untouched.
TEST_F(LogPanelTest, ADeletedLogLeavesAByteFileThatIsNoneOfDialtalysAlone)
{
    const ScopedDataHome home(Trash::Usable);
    writeLog(3, fileOf(exampleLines));
    data.write(QStringLiteral("mine"), "keep\r\n");
    ASSERT_TRUE(QFile::link(data.path(QStringLiteral("mine")),
                            data.path(QStringLiteral("DialtalyBytes.3"))));
    panel.LoadAccessLog();
    questions.answer(true);
    panel.deleteListedMonth();
    EXPECT_FALSE(data.exists(QStringLiteral("DialtalyLog.3")));
    EXPECT_TRUE(QFileInfo(data.path(QStringLiteral("DialtalyBytes.3"))).isSymLink());
    EXPECT_EQ(data.read(QStringLiteral("mine")), "keep\r\n");
}

TEST_F(LogPanelTest, NothingListedNothingToDelete)
{
    // A Yes is ready, so a question asked by mistake would be agreed to; with no month loaded,
    // none may be asked.
    questions.answer(true);
    panel.deleteListedMonth();
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(LogPanelTest, DeletingAMonthWithoutAFileIsQuiet)
{
    // Loading a month without a file still makes it the listed month, so the question is asked
    // once. That there is then nothing to remove is not treated as a failure.
    panel.LoadAccessLog();
    questions.answer(true);
    panel.deleteListedMonth();
    EXPECT_EQ(questions.asked.size(), 1u);
    EXPECT_TRUE(questions.told.empty());
}

TEST_F(LogPanelTest, AFailedDeleteIsTold)
{
    // A directory with something in it cannot be removed as a file.
    QDir dir(data.dir().path());
    dir.mkpath(QStringLiteral("DialtalyLog.3/inside"));
    panel.LoadAccessLog(); // told that it cannot be read
    // Drops the message about the failed reading, so that the count below covers the delete alone.
    questions.told.clear();
    questions.answer(true);
    panel.deleteListedMonth();
    EXPECT_TRUE(data.exists(QStringLiteral("DialtalyLog.3")));
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_EQ(questions.told[0].title, u"Delete Log");
    EXPECT_TRUE(questions.told[0].text.contains(data.path(QStringLiteral("DialtalyLog.3"))));
    // Shown as a warning, unlike the message that a log went to the trash.
    EXPECT_FALSE(questions.told[0].information);
}

// Three calls of March 1997, the second without a byte figure.
const QStringList dataLines{call("£0.05", "00:05:00"), call("£0.05", "00:05:00"),
                            call("£0.05", "00:05:00")};

// Builds the byte file that belongs to the log fileOf() makes of the same lines. Entry i of
// figures is the total for line i; there must not be more figures than lines.
QByteArray byteFileOf(const QStringList& lines, const std::vector<std::optional<quint64>>& figures)
{
    QByteArray bytes;
    qint64 offset = 0;
    for (size_t i = 0; i < figures.size(); ++i) {
        // Measured in UTF-8 because offsets count bytes: a line of dataLines is 53 characters but
        // 54 bytes, so the three calls start at 0, 56 and 112.
        const QByteArray record = lines[static_cast<qsizetype>(i)].toUtf8();
        if (figures[i]) {
            DataUse use;
            use.received = *figures[i] / 2;
            // The remainder, not a second half, so that an odd total loses no byte. Both have to
            // be set before total() is used for the single part.
            use.sent = *figures[i] - use.received;
            use.parts = {{QDateTime(QDate(1997, 11, 25), QTime(14, 5), Qt::UTC), use.total()}};
            bytes += byteFileLine(offset, use, record);
        }
        // Moves on for calls without a figure too, and by two more for the line end. Skipped for
        // the second call, the third one's figure would be filed under the wrong offset.
        offset += record.size() + 2;
    }
    return bytes;
}

// 10p a megabyte at all hours, no allowance; on or off.
QByteArray dataTariffText(bool on)
{
    DataTariffFile file = DataTariffFile::defaults();
    // The prices are written in either case, so a file switched off differs from one switched on
    // by this setting and not by lacking a tariff.
    file.on = on;
    for (int day = 1; day <= DaysPerWeek; ++day)
        file.band(day, 0).pence = 10;
    return file.serialize(NumberStyle::Compact);
}

const QString Headings = QStringLiteral(" Cost   Time   Date                          Duration");

class LogPanelDataTest : public LogPanelTest {
protected:
    // The base's SetUp() selects March, the month of both files written here. No tariff file is
    // written: each test decides whether data is charged.
    void SetUp() override
    {
        LogPanelTest::SetUp();
        writeLog(3, fileOf(dataLines));
        // The middle call goes without a figure, which leaves a gap between two calls that have
        // one.
        data.write(QStringLiteral("DialtalyBytes.3"),
                   byteFileOf(dataLines, {1500000, std::nullopt, 250000}));
    }
    QString headings() { return panel.findChild<QLabel*>(QStringLiteral("Label19"))->text(); }
};

// With data charged, each call with a figure shows its data and cost after its line, and the
// month's data cost goes into the total; a call without one shows blanks there.
TEST_F(LogPanelDataTest, ChargedEachCallShowsItsDataAndCost)
{
    data.write(DataTariffFileName, dataTariffText(true));
    panel.LoadAccessLog();
    // At 10p a megabyte, 1.50 MB cost 15p and 250 kB cost 2.5p, shown as £0.03. The month's 1.75
    // MB come to 17.5p, shown as £0.18, and £0.15 + £5.00 + £0.18 make £5.33. The two added
    // columns take 22 characters, so the call without a figure is padded from 53 to 75. The
    // summary gains a line for the data.
    EXPECT_EQ(panel.lines(),
              (QStringList{dataLines[0] + "    1.50 MB      £0.15", padRight(dataLines[1], 75),
                           dataLines[2] + "  250.00 kB      £0.03", Rule, "      Time: 00:15",
                           "  Tel cost: £0.15    (3 calls)", "  ISP cost: £5.00",
                           " Data cost: £0.18    (1.75 MB)", "Total cost: £5.33"}));
    EXPECT_EQ(headings(), Headings + "       Data       Cost");
    EXPECT_TRUE(questions.told.empty());
}

// The data's columns lie beyond the list's width: the list scrolls to them whole, and the
// headings move with it.
TEST_F(LogPanelDataTest, TheDataColumnsAreScrolledToUnderTheirHeadings)
{
    data.write(DataTariffFileName, dataTariffText(true));
    panel.show();
    panel.LoadAccessLog();
    auto* list = panel.findChild<QListView*>(QStringLiteral("List1"));
    // With eliding left on, a long line would end in dots and there would be nothing to scroll to.
    EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
    // The view lays out its rows when events are processed; until then the scroll bar's range is
    // not up to date.
    QCoreApplication::processEvents();
    QScrollBar* across = list->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    // The row is laid out as wide as its whole text, beyond the visible width, so the last column
    // can be reached.
    EXPECT_EQ(list->visualRect(list->model()->index(0, 0)).width(),
              list->sizeHintForIndex(list->model()->index(0, 0)).width());
    across->setValue(across->maximum());
    EXPECT_TRUE(headings().endsWith(u"Data       Cost")) << headings().toStdString();
    // Scrolled right, the headings lose their beginning just as the rows do, so what is left still
    // stands over its columns.
    EXPECT_FALSE(headings().startsWith(u" Cost")) << headings().toStdString();
    across->setValue(0);
    EXPECT_EQ(headings(), Headings + "       Data       Cost");

    data.write(DataTariffFileName, dataTariffText(false));
    panel.LoadAccessLog();
    QCoreApplication::processEvents();
    EXPECT_EQ(list->textElideMode(), Qt::ElideRight);
    // Back to the narrow listing: the same list must give up its scroll range and its wide
    // headings again.
    EXPECT_EQ(across->maximum(), 0);
    EXPECT_EQ(headings(), Headings);
}

struct NotChargedCase {
    const char* name;
    // Without a value no tariff file is written at all, which is not the same case as a file that
    // is empty or damaged.
    std::optional<QByteArray> tariffFile;
};

class NotChargedTest : public LogPanelDataTest,
                       public ::testing::WithParamInterface<NotChargedCase> {};

// Byte figures or not, a month lists as it always has while data is not charged.
TEST_P(NotChargedTest, ListsExactlyAsWithoutBytes)
{
    if (GetParam().tariffFile)
        data.write(DataTariffFileName, *GetParam().tariffFile);
    panel.LoadAccessLog();
    // The byte file is there in every case, yet neither the columns nor the "Data cost" line
    // appear, and the total is £0.15 + £5.00.
    EXPECT_EQ(panel.lines(),
              (dataLines + QStringList{Rule, "      Time: 00:15", "  Tel cost: £0.15    (3 calls)",
                                       "  ISP cost: £5.00", "Total cost: £5.15"}));
    EXPECT_EQ(headings(), Headings);
}

// A tariff file that cannot be read counts as data not being charged, the same as one that is
// missing or switched off.
INSTANTIATE_TEST_SUITE_P(LogPanel, NotChargedTest,
                         ::testing::Values(NotChargedCase{"NoTariffFile", std::nullopt},
                                           NotChargedCase{"SwitchedOff", dataTariffText(false)},
                                           NotChargedCase{"Damaged", QByteArray("1,x,")}),
                         test::caseNames);

// Switching data charges on or off, or a byte figure written, shows on the next refresh.
TEST_F(LogPanelDataTest, RefreshFollowsTheTariffAndTheByteFile)
{
    // Starts without a tariff file, so the first refresh has to notice one that has newly
    // appeared.
    panel.LoadAccessLog();
    ASSERT_EQ(panel.lines().first(), dataLines[0]);
    // Saved as the editor saves: whole, under a new inode.
    ASSERT_TRUE(writeFileWhole(data.path(DataTariffFileName), dataTariffText(true)).ok());
    panel.refresh();
    EXPECT_EQ(panel.lines().first(), dataLines[0] + "    1.50 MB      £0.15");
    EXPECT_EQ(headings(), Headings + "       Data       Cost");

    data.write(QStringLiteral("DialtalyBytes.3"),
               byteFileOf(dataLines, {1500000, 2000000, 250000}));
    // The log is the same throughout this test; only the tariff and the byte file change. A
    // refresh that looked at the log alone would keep the old listing.
    panel.refresh();
    EXPECT_EQ(panel.lines()[1], dataLines[1] + "    2.00 MB      £0.20");
    // The second call's 2 MB add 20p: 15 + 20 + 2.5 make 37.5p, shown as £0.38, and with £5.15 for
    // calls and plan that is £5.53.
    EXPECT_EQ(panel.lines().last(), u"Total cost: £5.53");

    ASSERT_TRUE(writeFileWhole(data.path(DataTariffFileName), dataTariffText(false)).ok());
    panel.refresh();
    EXPECT_EQ(panel.lines().first(), dataLines[0]);
    // The byte figures are still on disk, but with charging off they no longer count in the total.
    EXPECT_EQ(panel.lines().last(), u"Total cost: £5.15");
    EXPECT_EQ(headings(), Headings);
}

} // namespace
