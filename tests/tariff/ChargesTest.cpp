// SPDX-License-Identifier: GPL-3.0-or-later
#include "tariff/Charges.h"
#include "tariff/TariffFiles.h"
#include "tariff/TariffStore.h"

#include "CaseName.h"
#include "Locales.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "ui/EntryNote.h"
#include "ui/Language.h"

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Drives the telephone charges editor through its boxes and buttons and judges it by the file it
// leaves behind. SetUp writes the default tariff into a fresh folder and keeps its bytes; open()
// loads a new editor on it, type() and nextDay() act as the user, and savedFile() parses the
// result. Seven presses of Command1 walk from Monday to Sunday and then save; Cancel saves when
// its question is answered with Keep. The file counts its days from Sunday as 1, so Monday's page
// is day 2 and Sunday's, the last, is day 1.
const Regional british = test::british();

QString startBox(int row)
{
    return QStringLiteral("Text1(%1)").arg(row);
}
// The prices follow the six starts in one numbered run, so row 2 has its start in Text1(2) and its
// price in Text1(8).
QString priceBox(int row)
{
    return QStringLiteral("Text1(%1)").arg(6 + row);
}

// SetUp opens no editor, so a test can put another file in place first. Such a test has to read
// original again if it goes on to compare against it.
class ChargesEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TariffFiles::WriteDefaultTelephoneTariff(data.dir()).ok());
        original = data.read(TelephoneTariffFileName);
    }

    // Opens the editor on the file as it stands, as the main window would.
    Charges& open(const Regional& regional = british)
    {
        // A second call replaces the editor and reads the file afresh, so widgets found before it
        // must be looked up again.
        editor = std::make_unique<Charges>(data.dir(), questions, regional);
        // ASSERT_TRUE returns from the function without a value, which a function returning a
        // reference cannot do, so this check is not fatal.
        EXPECT_TRUE(editor->load());
        editor->show();
        return *editor;
    }

    QLineEdit* box(const QString& name) const
    {
        auto* found = editor->findChild<QLineEdit*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QString text(const QString& name) const { return box(name)->text(); }
    QString dayName() const { return editor->findChild<QLabel*>(QStringLiteral("Label2"))->text(); }
    QPushButton* button(const char* name) const
    {
        return editor->findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Selecting and deleting first lets an empty value clear the box. The keys go through
    // QLineEdit as a user's do, so its length limit holds and textEdited is emitted, which setText
    // does not do.
    void type(const QString& name, const QString& value)
    {
        QLineEdit* target = box(name);
        target->selectAll();
        QTest::keyClick(target, Qt::Key_Backspace);
        QTest::keyClicks(target, value);
    }
    // The same button is "Next Day" on six pages and "Done" on Sunday, so nextDay(6) from Monday
    // stops at Sunday and nextDay(7) also saves. A refused page is not noticed here; where that
    // matters, the caller checks dayName().
    void nextDay(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(button("Command1"), Qt::LeftButton);
    }
    TelephoneTariffFile savedFile() const
    {
        // A file that does not parse fails the test here, and the caller goes on with an empty
        // tariff instead of stopping.
        const auto file = TelephoneTariffFile::parse(data.read(TelephoneTariffFileName));
        EXPECT_TRUE(file.has_value());
        return file.value_or(TelephoneTariffFile{});
    }

    TempDataDir data;
    ScriptedQuestions questions;
    QByteArray original;
    // Declared last, so it is destroyed before the data folder and the questions it was given.
    std::unique_ptr<Charges> editor;
};

TEST_F(ChargesEditor, DefaultTariffOpensOnMonday)
{
    open();
    EXPECT_EQ(editor->windowTitle(), " Telephone Charges");
    EXPECT_EQ(dayName(), "Monday");
    EXPECT_EQ(button("Command1")->text(), "&Next Day");
    EXPECT_TRUE(button("Command1")->isDefault());
    EXPECT_EQ(text("Text2"), "5");
    // Starts are shown as four digits, so the file's 0 reads 0000 and its 800 reads 0800. A row
    // the file marks with -1 shows nothing in either box.
    const char* const starts[] = {"0000", "0800", "1800", "", "", ""};
    const char* const prices[] = {"1.65", "3.95", "1.65", "", "", ""};
    for (int row = 0; row < RowsPerDay; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(text(startBox(row)), starts[row]);
        EXPECT_EQ(text(priceBox(row)), prices[row]);
        EXPECT_EQ(box(startBox(row))->maxLength(), 4);
        EXPECT_EQ(box(priceBox(row))->maxLength(), 5);
    }
    EXPECT_EQ(box("Text2")->maxLength(), 5);
    EXPECT_FALSE(editor->findChild<QWidget*>("Frame2")->isVisible());
}

TEST_F(ChargesEditor, PagesRunMondayToSundayAndOnlyDoneWrites)
{
    open();
    const char* const order[] = {"Tuesday", "Wednesday", "Thursday",
                                 "Friday",  "Saturday",  "Sunday"};
    for (const char* name : order) {
        nextDay();
        EXPECT_EQ(dayName(), name);
        EXPECT_EQ(button("Command1")->text(), QString(name) == "Sunday" ? "&Done" : "&Next Day");
    }
    // The weekend page shows the weekend's single rate.
    EXPECT_EQ(text(startBox(0)), "0000");
    EXPECT_EQ(text(priceBox(0)), "1");
    EXPECT_EQ(text(startBox(1)), "");
    // Six pages have been passed by now, and the file still has the bytes SetUp left.
    EXPECT_EQ(data.read(TelephoneTariffFileName), original);
    EXPECT_TRUE(editor->isVisible());

    nextDay();
    EXPECT_TRUE(editor->saved());
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_FALSE(editor->isVisible());
    // No value was changed, yet the bytes differ: the editor saves in the Spaced style, and the
    // default file was not written in it.
    EXPECT_NE(data.read(TelephoneTariffFileName), original);
}

TEST_F(ChargesEditor, SavingUnchangedDefaultsRewritesThemSpaced)
{
    open();
    nextDay(7);
    const QByteArray written = data.read(TelephoneTariffFileName);
    // The minimum comes first, then Sunday's rows: 1p from midnight, then an unused row. In the
    // Spaced style a minus sign takes the place of the leading space, hence ",-1" beside ", 0".
    EXPECT_TRUE(written.startsWith(" 5 \r\n 1 , 0 \r\n 0 ,-1 \r\n"));
    EXPECT_TRUE(written.contains(" 1.65 , 0 \r\n 3.95 , 800 \r\n 1.65 , 1800 \r\n"));
    EXPECT_EQ(written, TelephoneTariffFile::defaults().serialize(NumberStyle::Spaced));

    TariffStore fromEditor;
    // This store is never loaded, so the saved file is compared with the tariff a new store starts
    // with.
    TariffStore fromDefaults;
    // The load returns a value when it has a problem to report, so an empty result is success.
    ASSERT_FALSE(fromEditor.loadTelephoneTariff(data.dir()).has_value());
    EXPECT_DOUBLE_EQ(fromEditor.MinCallCost(), fromDefaults.MinCallCost());
    for (int day = 1; day <= DaysPerWeek; ++day)
        for (int row = 0; row < RowsPerDay; ++row) {
            EXPECT_EQ(fromEditor.band(day, row).start, fromDefaults.band(day, row).start);
            EXPECT_DOUBLE_EQ(fromEditor.band(day, row).rate, fromDefaults.band(day, row).rate);
        }
    EXPECT_TRUE(questions.told.empty());
}

TEST_F(ChargesEditor, ExecReportsAcceptedOnlyAfterDone)
{
    Charges dialog(data.dir(), questions, british);
    ASSERT_TRUE(dialog.load());
    // exec() does not return until the dialog is finished, so the clicks are queued beforehand and
    // run once its event loop starts.
    QTimer::singleShot(0, &dialog, [&dialog] {
        // Six clicks reach Sunday; the seventh is "Done", which ends exec() with Accepted.
        for (int i = 0; i < 7; ++i)
            dialog.findChild<QPushButton*>("Command1")->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);

    Charges cancelled(data.dir(), questions, british);
    ASSERT_TRUE(cancelled.load());
    // Nothing has been typed in this second dialog, so Cancel ends it without a question.
    QTimer::singleShot(0, &cancelled,
                       [&cancelled] { cancelled.findChild<QPushButton*>("Command2")->click(); });
    EXPECT_EQ(cancelled.exec(), QDialog::Rejected);
    EXPECT_FALSE(cancelled.saved());
}

TEST_F(ChargesEditor, CancelOnFridayLeavesTheFileUnchanged)
{
    open();
    // Monday to Thursday are each changed and passed, which leaves four changed days held in the
    // editor when Friday comes up.
    for (int day = 0; day < 4; ++day) {
        type(priceBox(0), "9");
        nextDay();
    }
    ASSERT_EQ(dayName(), "Friday");
    // No choice is scripted, so the question about the changes is answered with Discard, and the
    // editor closes without writing.
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_FALSE(editor->saved());
    EXPECT_EQ(data.read(TelephoneTariffFileName), original);
}

TEST_F(ChargesEditor, ClearedStartMarksTheRowUnusedButKeepsItsPrice)
{
    open();
    type(startBox(2), "");
    nextDay(7);
    const TelephoneTariffFile file = savedFile();
    // Clearing the start stores -1 and leaves the 1.65 beside it in the file.
    EXPECT_EQ(file.band(2, 2).start, -1);
    EXPECT_DOUBLE_EQ(file.band(2, 2).pence, 1.65);
    EXPECT_TRUE(data.read(TelephoneTariffFileName).contains(" 1.65 ,-1 \r\n"));

    open();
    // The stored price is not shown for an unused row, so both boxes are empty although the file
    // still holds 1.65.
    EXPECT_EQ(text(startBox(2)), "");
    EXPECT_EQ(text(priceBox(2)), "");
    EXPECT_EQ(text(startBox(1)), "0800");
}

// What one start entry on Monday is stored as.
struct StartCase {
    const char* name;
    int row;
    const char* typed;
    // The start as the file holds it: the clock's digits read as one number, 0930 as 930, or -1
    // for a row not in use.
    int stored;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

// The parameter comes through WithParamInterface because ChargesEditor already derives from Test;
// TestWithParam would bring in a second Test base.
class StartEntry : public ChargesEditor, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartEntry, IsStoredAs)
{
    const StartCase& entry = GetParam();
    open();
    type(startBox(entry.row), entry.typed);
    // A price is typed whatever the start, so the rows that end up unused also show that their
    // price is stored.
    type(priceBox(entry.row), "2.5");
    nextDay(7);
    const TelephoneTariffFile file = savedFile();
    EXPECT_EQ(file.band(2, entry.row).start, entry.stored);
    EXPECT_DOUBLE_EQ(file.band(2, entry.row).pence, 2.5);
}

// Zero and empty mean midnight in the first row but "not used" in a later one: 0000 is stored as 0
// in row 0 and as -1 in row 3.
INSTANTIATE_TEST_SUITE_P(Charges, StartEntry,
                         ::testing::Values(StartCase{"EmptyFirstRowIsMidnight", 0, "", 0},
                                           StartCase{"MidnightInFirstRow", 0, "0000", 0},
                                           StartCase{"ZeroInLaterRowIsUnused", 3, "0000", -1},
                                           StartCase{"EmptyLaterRowIsUnused", 4, "", -1},
                                           StartCase{"MorningWithLeadingZero", 1, "0930", 930},
                                           StartCase{"Evening", 2, "1830", 1830},
                                           StartCase{"LastMinuteOfTheDay", 5, "2359", 2359}),
                         test::caseNames);

// Entries on the Monday page and whether "Next Day" accepts them.
struct RangeCase {
    const char* name;
    // The box's object name: Text1(0) to Text1(5) are starts, Text1(6) to Text1(11) prices, Text2
    // the minimum.
    const char* box;
    const char* typed;
    bool accepted;
};

class RangeCheck : public ChargesEditor, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeCheck, KeepsThePageAndSaysWhyBesideTheBox)
{
    const RangeCase& entry = GetParam();
    open();
    type(entry.box, entry.typed);
    nextDay();
    // Whether the entry was accepted is read from the page: a refused one leaves Monday on show.
    EXPECT_EQ(dayName(), entry.accepted ? "Tuesday" : "Monday");
    const auto* note = editor->findChild<EntryNote*>();
    ASSERT_NE(note, nullptr);
    if (entry.accepted) {
        // The note exists even when nothing was refused, and then belongs to no box.
        EXPECT_EQ(note->box(), nullptr);
    } else {
        // A refused entry stays as typed, so the user can mend it instead of starting again.
        EXPECT_EQ(text(entry.box), entry.typed);
        EXPECT_EQ(note->box(), box(entry.box));
    }
    // A refusal is told by the note alone, without a dialog. The file is untouched in either case,
    // since Monday is not the page that saves.
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_TRUE(questions.told.empty());
    EXPECT_EQ(data.read(TelephoneTariffFileName), original);
}

// A start that is filled in needs four digits, minutes below 60 and a time up to 2359: 800 fails
// for its length, 0875 for its minutes. A price runs from 0 to 100 and the minimum from 0 to
// 99999. The rows named for an unused row fill one box of a row whose other box is empty, and are
// refused all the same.
INSTANTIATE_TEST_SUITE_P(
    Charges, RangeCheck,
    ::testing::Values(RangeCase{"StartPastEndOfDay", "Text1(0)", "2401", false},
                      RangeCase{"StartAtEndOfDay", "Text1(1)", "2400", false},
                      RangeCase{"StartAtLastMinute", "Text1(1)", "2359", true},
                      RangeCase{"StartWithAColon", "Text1(1)", "8:00", false},
                      RangeCase{"StartWithAPoint", "Text1(2)", "18.3", false},
                      RangeCase{"StartOfThreeDigits", "Text1(1)", "800", false},
                      RangeCase{"StartMinutesPastTheHour", "Text1(1)", "0875", false},
                      RangeCase{"NegativeStart", "Text1(1)", "-1", false},
                      RangeCase{"BadStartInUnusedRow", "Text1(5)", "2401", false},
                      RangeCase{"PriceOverOnePound", "Text1(6)", "100.5", false},
                      RangeCase{"PriceOfOnePound", "Text1(7)", "100", true},
                      RangeCase{"NegativePrice", "Text1(8)", "-0.5", false},
                      RangeCase{"BadPriceInUnusedRow", "Text1(11)", "101", false},
                      RangeCase{"PriceWithLetters", "Text1(6)", "12p", false},
                      RangeCase{"MinimumOverflowing", "Text2", "1e999", false},
                      RangeCase{"NegativeMinimum", "Text2", "-5", false},
                      RangeCase{"MinimumOfNothing", "Text2", "0", true},
                      RangeCase{"MinimumOfFivePence", "Text2", "5", true},
                      RangeCase{"LargestMinimum", "Text2", "99999", true}),
    test::caseNames);

// A minimum too large for its box cannot come from the file either: such a file is damaged
// and offered for repair, so the editor never shows it.
TEST_F(ChargesEditor, MinimumBeyondTheBoxInTheFileIsOfferedForRepair)
{
    TelephoneTariffFile file = TelephoneTariffFile::defaults();
    // One more than 99999, the largest number the five characters of the minimum's box can hold.
    file.minimumPence = 100000;
    data.write(TelephoneTariffFileName, file.serialize(NumberStyle::Spaced));
    original = data.read(TelephoneTariffFileName);
    // The dialog is made here and not by open(), which expects load() to succeed.
    Charges dialog(data.dir(), questions, british);
    // No answer is scripted, so the offer of repair is answered No: load() gives up and the
    // damaged file keeps its bytes.
    EXPECT_FALSE(dialog.load());
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_TRUE(questions.asked[0].text.contains("0 to 99999 pence"));
    EXPECT_EQ(data.read(TelephoneTariffFileName), original);
}

// "Done" refuses what "Next Day" refuses, rather than write it.
TEST_F(ChargesEditor, DoneChecksTheMinimumToo)
{
    open();
    nextDay(6);
    ASSERT_EQ(dayName(), "Sunday");
    // This fits the box's five characters but is too large for a double, so the length limit does
    // not stop it and the check on "Done" has to.
    type("Text2", "1e999");
    nextDay();
    EXPECT_EQ(dayName(), "Sunday");
    EXPECT_FALSE(editor->saved());
    EXPECT_EQ(data.read(TelephoneTariffFileName), original);
    EXPECT_TRUE(questions.told.empty());
}

// A start an earlier editor took (2400, or minutes past 59) still loads, and the page shows
// it as it is, to be mended before "Next Day" goes on.
TEST_F(ChargesEditor, AnOldStartFromTheFileIsShownAndMustBeMended)
{
    TelephoneTariffFile file = TelephoneTariffFile::defaults();
    // Monday's third row. The editor refuses 2400 when typed, since the last start it takes is
    // 2359, but reading the file lets it through.
    file.band(2, 2).start = 2400;
    data.write(TelephoneTariffFileName, file.serialize(NumberStyle::Spaced));
    original = data.read(TelephoneTariffFileName);
    open();
    EXPECT_EQ(text(startBox(2)), "2400");
    // The page is refused although the user typed nothing: values from the file go through the
    // same check as typed ones.
    nextDay();
    EXPECT_EQ(dayName(), "Monday");
    type(startBox(2), "1800");
    nextDay();
    EXPECT_EQ(dayName(), "Tuesday");
    EXPECT_TRUE(questions.asked.empty());
}

// A value in the file longer than its box, on the day its page shows it.
struct LongValueCase {
    const char* name;
    int day;
    // With -1 the value goes into the file's minimum, and day says which page it is looked at on.
    int row; // -1: the minimum charge
    double value;
    const char* shown;
};

class LongValue : public ChargesEditor, public ::testing::WithParamInterface<LongValueCase> {};

TEST_P(LongValue, IsShownWholeAndSavedUnchanged)
{
    const LongValueCase& entry = GetParam();
    TelephoneTariffFile file = TelephoneTariffFile::defaults();
    if (entry.row < 0)
        file.minimumPence = entry.value;
    else
        file.band(entry.day, entry.row).pence = entry.value;
    // Written in the style the editor saves in, so an unchanged save has to give the same bytes,
    // and any rounding on the way would show.
    data.write(TelephoneTariffFileName, file.serialize(NumberStyle::Spaced));
    const QByteArray written = data.read(TelephoneTariffFileName);
    open();
    const QString name = entry.row < 0 ? QStringLiteral("Text2") : priceBox(entry.row);
    // Steps through the days in page order, 2 to 7 and then 1; day % 7 + 1 turns Saturday's 7 into
    // Sunday's 1. For Friday, day 6, this loop presses four times and the later one twice, which
    // reaches Sunday.
    int day = 2;
    for (; day != entry.day; day = day % DaysPerWeek + 1)
        nextDay();
    EXPECT_EQ(text(name), entry.shown);
    for (; day != 1; day = day % DaysPerWeek + 1)
        nextDay();
    // On Sunday the button is "Done", so this press saves.
    nextDay();
    EXPECT_TRUE(editor->saved());
    EXPECT_EQ(data.read(TelephoneTariffFileName), written);
}

// The box limit is five characters, and these values take six or seven: cutting 12.3456 to its box
// would show 12.34 and save a different price.
INSTANTIATE_TEST_SUITE_P(
    Charges, LongValue,
    ::testing::Values(LongValueCase{"MondayPriceOfFourDecimals", 2, 0, 0.1255, "0.1255"},
                      LongValueCase{"FridayPriceOfSevenCharacters", 6, 1, 12.3456, "12.3456"},
                      LongValueCase{"SundayPriceOfSixCharacters", 1, 0, 0.0125, "0.0125"},
                      LongValueCase{"MinimumOfSixCharacters", 2, -1, 7.1255, "7.1255"}),
    test::caseNames);

// A box widened for a long value from the file is for showing it: what the user types,
// there or in the next day's box, is held to the box's limit again.
TEST_F(ChargesEditor, TypingKeepsTheBoxLimitAfterALongValue)
{
    TelephoneTariffFile file = TelephoneTariffFile::defaults();
    file.band(2, 0).pence = 0.1255;
    file.band(2, 1).pence = 0.1255;
    data.write(TelephoneTariffFileName, file.serialize(NumberStyle::Spaced));
    open();
    QLineEdit* price = box(priceBox(0));
    // The cursor stands after the 1, so Backspace turns 0.1255 into 0.255 and leaves the cursor at
    // 2. That is five characters, the limit, so the 9 typed next is not taken.
    price->setCursorPosition(3);
    QTest::keyClick(price, Qt::Key_Backspace);
    EXPECT_EQ(price->text(), "0.255");
    EXPECT_EQ(price->cursorPosition(), 2);
    QTest::keyClicks(price, "9");
    EXPECT_EQ(price->text(), "0.255");
    // This box was widened for 0.1255 as well; once it is cleared and typed in, the first five
    // characters are kept and the rest dropped.
    type(priceBox(1), "1234567");
    EXPECT_EQ(text(priceBox(1)), "12345");

    // 12345 is over the 100 pence a price may be and would hold the page on Monday, so a valid
    // price replaces it before going on.
    type(priceBox(1), "3");
    nextDay();
    type(priceBox(0), "1234567");
    EXPECT_EQ(text(priceBox(0)), "12345");
}

TEST_F(ChargesEditor, EachDayKeepsItsOwnEntries)
{
    open();
    type(priceBox(0), "2"); // Monday
    nextDay();
    type(startBox(1), "0930"); // Tuesday
    type(priceBox(1), "4");
    nextDay(4); // to Saturday
    type(priceBox(0), "0.5");
    nextDay(); // Sunday
    type(priceBox(0), "0.75");
    // The minimum belongs to the whole tariff, so it is typed once, on whichever page is showing.
    type("Text2", "7.5");
    nextDay();
    const TelephoneTariffFile file = savedFile();
    EXPECT_DOUBLE_EQ(file.minimumPence, 7.5);
    EXPECT_DOUBLE_EQ(file.band(2, 0).pence, 2);
    EXPECT_EQ(file.band(3, 1).start, 930);
    EXPECT_DOUBLE_EQ(file.band(3, 1).pence, 4);
    // Tuesday's first price was not typed. The pages share their boxes, so Monday's 2 would turn
    // up here if it were carried over.
    EXPECT_DOUBLE_EQ(file.band(3, 0).pence, 1.65);
    EXPECT_DOUBLE_EQ(file.band(7, 0).pence, 0.5);
    EXPECT_DOUBLE_EQ(file.band(1, 0).pence, 0.75);
}

// The page tells where in the week it is, Monday first.
TEST_F(ChargesEditor, EachPageSaysWhichOfSevenItIs)
{
    open();
    const auto page = [this] {
        return editor->findChild<QLabel*>(QStringLiteral("PageNumber"))->text();
    };
    EXPECT_EQ(page(), "Page 1 of 7");
    for (int shown = 2; shown <= 7; ++shown) {
        nextDay();
        EXPECT_EQ(page(), QStringLiteral("Page %1 of 7").arg(shown)) << dayName().toStdString();
    }
    EXPECT_EQ(dayName(), "Sunday");
    // Opened again, it starts on the first page.
    editor->load();
    EXPECT_EQ(page(), "Page 1 of 7");
}

// Closing the editor on Tuesday, after Monday's page and perhaps Tuesday's were changed.
struct CloseCase {
    const char* name;
    const char* mondayPrice;  // typed on Monday, then "Next Day"; "" for none
    const char* tuesdayStart; // typed on Tuesday, the page on show
    const char* tuesdayPrice;
    const char* minimum;
    bool byWindow; // the window's close box rather than Cancel
    // What the question about the changes is answered with; it stays unused in the rows where
    // nothing is asked.
    UnsavedChanges choice;
    const char* named;  // what the question names; "" when it is not asked
    bool open;          // the editor still open after
    double savedMonday; // the file's Monday and Tuesday first prices after; 0: unchanged
    double savedTuesday;
};

class ClosePartWay : public ChargesEditor, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosePartWay, AsksWhetherToKeepThePagesChanged)
{
    const CloseCase& c = GetParam();
    open();
    if (*c.mondayPrice)
        type(priceBox(0), c.mondayPrice);
    nextDay();
    ASSERT_EQ(dayName(), "Tuesday");
    if (*c.tuesdayStart)
        type(startBox(1), c.tuesdayStart);
    if (*c.tuesdayPrice)
        type(priceBox(0), c.tuesdayPrice);
    if (*c.minimum)
        type("Text2", c.minimum);
    // Scripted before the editor is closed, because the question is put and answered within that
    // one call.
    questions.choose(c.choice);
    if (c.byWindow)
        editor->close();
    else
        QTest::mouseClick(button("Command2"), Qt::LeftButton);

    if (*c.named) {
        ASSERT_EQ(questions.asked.size(), 1u);
        EXPECT_TRUE(questions.asked[0].keepChanges);
        // The full stop after the names makes the match exact: a row naming Monday fails if the
        // question says "Monday, Tuesday".
        EXPECT_TRUE(questions.asked[0].text.contains(
            QStringLiteral("not saved yet: %1.").arg(QString::fromUtf8(c.named))))
            << questions.asked[0].text.toStdString();
    } else {
        EXPECT_TRUE(questions.asked.empty());
    }
    EXPECT_EQ(editor->isVisible(), c.open);
    // A save is expected when a row gives a price for the file, or when it typed a minimum, chose
    // Keep and closed. The second part is for the row that changes the minimum alone, whose two
    // prices are 0. The row with 2401 has neither, so it counts as not saved.
    const bool saved = c.savedMonday > 0 || c.savedTuesday > 0 ||
                       (*c.minimum && !c.open && c.choice == UnsavedChanges::Keep);
    EXPECT_EQ(editor->saved(), saved);
    if (!saved) {
        EXPECT_EQ(data.read(TelephoneTariffFileName), original);
        if (c.open) {
            EXPECT_EQ(dayName(), "Tuesday") << "the page stays as it was";
            // With no price typed on Tuesday, the box still shows the default 1.65.
            EXPECT_EQ(text(priceBox(0)), *c.tuesdayPrice ? c.tuesdayPrice : "1.65");
        }
        return;
    }
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    const TelephoneTariffFile file = savedFile();
    const TelephoneTariffFile defaults = TelephoneTariffFile::defaults();
    // A 0 in the row stands for "unchanged", and the first price of both days is 1.65 by default.
    EXPECT_DOUBLE_EQ(file.band(2, 0).pence, c.savedMonday > 0 ? c.savedMonday : 1.65);
    EXPECT_DOUBLE_EQ(file.band(3, 0).pence, c.savedTuesday > 0 ? c.savedTuesday : 1.65);
    if (*c.minimum) {
        EXPECT_DOUBLE_EQ(file.minimumPence, QString::fromLatin1(c.minimum).toDouble());
    }
    // The days not reached stay as they were.
    for (int day : {1, 4, 5, 6, 7})
        for (int row = 0; row < RowsPerDay; ++row) {
            EXPECT_EQ(file.band(day, row).start, defaults.band(day, row).start) << day;
            EXPECT_DOUBLE_EQ(file.band(day, row).pence, defaults.band(day, row).pence) << day;
        }
}

// A change is judged by value and not by typing: 1.65 typed over 1.65 asks nothing. Keep saves
// everything or nothing: with 2401 on Tuesday's page, Monday's 9 is not written either, and the
// editor stays open for the entry to be mended.
INSTANTIATE_TEST_SUITE_P(
    Charges, ClosePartWay,
    ::testing::Values(CloseCase{"NothingChangedClosesWithoutAsking", "", "", "", "", false,
                                UnsavedChanges::Keep, "", false, 0, 0},
                      CloseCase{"ATypedValueAsItWasIsNoChange", "1.65", "", "1.65", "", false,
                                UnsavedChanges::Keep, "", false, 0, 0},
                      CloseCase{"KeepSavesThePassedAndTheShownPage", "9", "", "8", "", false,
                                UnsavedChanges::Keep, "Monday, Tuesday", false, 9, 8},
                      CloseCase{"KeepSavesAPassedPage", "9", "", "", "", false,
                                UnsavedChanges::Keep, "Monday", false, 9, 0},
                      CloseCase{"KeepWithARefusedEntryStaysOnThePage", "9", "2401", "", "", false,
                                UnsavedChanges::Keep, "Monday, Tuesday", true, 0, 0},
                      CloseCase{"DiscardLeavesTheFile", "9", "", "8", "", false,
                                UnsavedChanges::Discard, "Monday, Tuesday", false, 0, 0},
                      CloseCase{"GoBackKeepsTheEditorAsItWas", "9", "", "8", "", false,
                                UnsavedChanges::GoBack, "Monday, Tuesday", true, 0, 0},
                      CloseCase{"TheCloseBoxAsksToo", "9", "", "", "", true, UnsavedChanges::Keep,
                                "Monday", false, 9, 0},
                      CloseCase{"TheCloseBoxGoesBack", "9", "", "", "", true,
                                UnsavedChanges::GoBack, "Monday", true, 0, 0},
                      CloseCase{"TheMinimumAloneIsAChange", "", "", "", "7", false,
                                UnsavedChanges::Keep, "the minimum cost of a call", false, 0, 0}),
    test::caseNames);

// The question names the days as its language writes them inside a sentence.
struct DaysNamedCase {
    const char* language;
    const char* named;
};

class DaysNamed : public ChargesEditor, public ::testing::WithParamInterface<DaysNamedCase> {
protected:
    // The language is installed in the application, which the tests of this process share; left in
    // place, later tests comparing English texts would fail.
    void TearDown() override { removeLanguage(); }
};

TEST_P(DaysNamed, InTheQuestionAsTheLanguageWritesThem)
{
    // Installed before open(), so that the editor is built and loaded in that language.
    ASSERT_TRUE(
        installLanguage(*QCoreApplication::instance(), QString::fromLatin1(GetParam().language)));
    open();
    type(priceBox(0), "2");
    nextDay();
    type(priceBox(0), "3");
    questions.choose(UnsavedChanges::GoBack);
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    ASSERT_EQ(questions.asked.size(), 1u);
    // The Italian names have letters beyond ASCII, so the row is read as UTF-8.
    EXPECT_TRUE(questions.asked[0].text.contains(QString::fromUtf8(GetParam().named)))
        << questions.asked[0].text.toStdString();
}

// German writes its days with a capital inside a sentence, French and Italian without, so a name
// taken from the page's heading might not do.
INSTANTIATE_TEST_SUITE_P(Charges, DaysNamed,
                         ::testing::Values(DaysNamedCase{"de", "Montag, Dienstag"},
                                           DaysNamedCase{"fr", "lundi, mardi"},
                                           DaysNamedCase{"it", "lunedì, martedì"}),
                         test::caseNames);

// A file may keep a price in a row it marks unused; the page shows none, so passing the page
// changes nothing to ask about.
TEST_F(ChargesEditor, AnUnusedRowsHiddenPriceIsNoChange)
{
    TelephoneTariffFile file = TelephoneTariffFile::defaults();
    // Monday's fifth row: a price of 2.5 with no start. Both boxes are empty on the page, and
    // taking the empty price for a new value would make a change the user never made.
    file.band(2, 4) = {2.5, -1};
    data.write(TelephoneTariffFileName, file.serialize(NumberStyle::Spaced));
    original = data.read(TelephoneTariffFileName);
    open();
    nextDay();
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    // This is the check that matters: an unscripted question would be answered with Discard, and
    // the editor would close with the file unchanged just the same.
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_FALSE(editor->isVisible());
    EXPECT_EQ(data.read(TelephoneTariffFileName), original);
}

// Keep after a refused entry: once mended, "Next Day" and the rest go on as before.
TEST_F(ChargesEditor, AKeepRefusedShowsWhyBesideTheBox)
{
    open();
    nextDay();
    // The start is typed on Tuesday and not passed with "Next Day", so it is Keep that has to
    // check the page on show.
    type(startBox(1), "2401");
    questions.choose(UnsavedChanges::Keep);
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    const auto* note = editor->findChild<EntryNote*>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->box(), box(startBox(1)));
    EXPECT_TRUE(editor->isVisible());
    type(startBox(1), "0900");
    // The first Keep has been used up. Without a second, the question would be answered with
    // Discard and the mended entry lost.
    questions.choose(UnsavedChanges::Keep);
    QTest::mouseClick(button("Command2"), Qt::LeftButton);
    EXPECT_TRUE(editor->saved());
    // Tuesday is day 3 in the file, and 0900 is stored as 900.
    EXPECT_EQ(savedFile().band(3, 1).start, 900);
}

TEST_F(ChargesEditor, HelpOpensWithHelpOrEscAndClosesWithClose)
{
    open();
    QWidget* help = editor->findChild<QWidget*>("Frame2");
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->isVisible());

    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    EXPECT_TRUE(help->isVisible());
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    EXPECT_FALSE(help->isVisible());

    // Esc belongs to "Help": it must show the panel, not close the editor.
    QSignalSpy finished(editor.get(), &QDialog::finished);
    QTest::keyClick(box(startBox(0)), Qt::Key_Escape);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(editor->isVisible());
    // Esc by itself makes a QDialog reject, which hides it and emits finished, so both are
    // checked.
    EXPECT_EQ(finished.count(), 0);

    // With the help open, Esc closes it and leaves the editor open.
    QTest::keyClick(button("Command4"), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(finished.count(), 0);
}

// A refused entry's note may stand beside the help panel: it steps aside while the help hides
// its box, and comes back with the box, unless the entries were checked again meanwhile.
TEST_F(ChargesEditor, TheNoteOfARefusedEntryStepsAsideForTheHelp)
{
    open();
    // Two digits are not a full start time, so the next press refuses the page and puts the note
    // at this box.
    box(startBox(3))->setText(QStringLiteral("99"));
    QTest::mouseClick(button("Command1"), Qt::LeftButton);
    auto* note = editor->findChild<EntryNote*>();
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->isVisible());

    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    EXPECT_FALSE(note->isVisible());
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    EXPECT_TRUE(note->isVisible());
    // The note comes back to the box it left, without the entries being checked again.
    EXPECT_EQ(note->box(), box(startBox(3)));

    QTest::mouseClick(button("Command3"), Qt::LeftButton);
    // Stands for the entries being checked again while the help is open: closing the help must not
    // bring back a note that was dismissed meanwhile.
    note->dismiss();
    QTest::mouseClick(button("Command4"), Qt::LeftButton);
    EXPECT_FALSE(note->isVisible());
}

// What a screen reader says of a grid box: the captions beside it are only "Start:" and
// "Cost:", so the name carries the day, and the price the start typed beside it.
TEST_F(ChargesEditor, GridBoxesAreNamedByTheirDayAndBand)
{
    // Asks through QAccessible as a screen reader does, and asks anew each time, so a name that
    // follows the start typed beside it is seen at once.
    const auto nameOf = [this](const QString& boxName) {
        return QAccessible::queryAccessibleInterface(box(boxName))->text(QAccessible::Name);
    };
    open();
    EXPECT_EQ(nameOf(startBox(0)), "Monday, start time of rate 1");
    EXPECT_EQ(nameOf(priceBox(0)), "Monday, pence per minute from 00:00");
    EXPECT_EQ(nameOf(priceBox(1)), "Monday, pence per minute from 08:00");
    EXPECT_EQ(nameOf(priceBox(2)), "Monday, pence per minute from 18:00");
    // An unused row has no start to go by.
    EXPECT_EQ(nameOf(startBox(3)), "Monday, start time of rate 4");
    EXPECT_EQ(nameOf(priceBox(3)), "Monday, pence per minute of rate 4");

    type(startBox(1), "0930");
    EXPECT_EQ(nameOf(priceBox(1)), "Monday, pence per minute from 09:30");
    type(startBox(1), "09");
    // 09 is not a whole time yet, so the name falls back to the rate's number, counted from 1: row
    // 1 is rate 2.
    EXPECT_EQ(nameOf(priceBox(1)), "Monday, pence per minute of rate 2");
    // Put back so that Monday passes its check; with 09 the next press would stay on the page.
    type(startBox(1), "0800");

    nextDay();
    ASSERT_EQ(dayName(), "Tuesday");
    EXPECT_EQ(nameOf(startBox(0)), "Tuesday, start time of rate 1");
    EXPECT_EQ(nameOf(priceBox(1)), "Tuesday, pence per minute from 08:00");
    // The minimum holds for the whole week, so its name carries no day.
    EXPECT_EQ(nameOf("Text2"), "Minimum cost of a call in pence");
}

TEST_F(ChargesEditor, EnterPressesNextDay)
{
    open();
    // Return pressed in a box goes on to the dialog's default button, which is Command1.
    QTest::keyClick(box(priceBox(0)), Qt::Key_Return);
    EXPECT_EQ(dayName(), "Tuesday");
}

TEST_F(ChargesEditor, FailedSaveIsToldAndKeepsTheEntries)
{
    open();
    // Stops on Sunday, where the next press is the one that writes.
    nextDay(6);
    type(priceBox(0), "2");
    // The data directory vanishes between loading and saving.
    ASSERT_TRUE(QDir(data.dir().path()).removeRecursively());
    // The folder is gone, so the write fails, and the editor has to stay on Sunday with its
    // entries.
    nextDay();

    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(data.path(TelephoneTariffFileName)));
    EXPECT_FALSE(editor->saved());
    EXPECT_NE(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(dayName(), "Sunday");
    EXPECT_EQ(text(priceBox(0)), "2");

    // Once the directory is back, "Done" again saves what was entered.
    ASSERT_TRUE(QDir().mkpath(data.dir().path()));
    // Nothing is typed again: the second press saves what the editor has held since the first.
    nextDay();
    EXPECT_TRUE(editor->saved());
    EXPECT_DOUBLE_EQ(savedFile().band(1, 0).pence, 2);
    // Monday's price was never typed, and the file it came from went with the folder, so the
    // editor must write the whole tariff from its own copy.
    EXPECT_DOUBLE_EQ(savedFile().band(2, 0).pence, 1.65);
}

} // namespace
