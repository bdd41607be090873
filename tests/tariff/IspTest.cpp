// SPDX-License-Identifier: GPL-3.0-or-later
#include "tariff/Isp.h"
#include "tariff/TariffFiles.h"
#include "tariff/TariffStore.h"

#include "CaseName.h"
#include "Locales.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "ui/EntryNote.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Drives the ISP charges dialog through its widgets and checks the plan file it leaves behind.
// Each test starts from the default plan in a temporary directory, opens the dialog on it, types
// or clicks, then compares boxes, notes and file bytes. Tests that need another plan write it
// before opening, as the dialog reads the file in load(). An entry that can't be read is refused
// with a note beside its box, while a failed write is told through the scripted questions. The
// parameterized suites share the same fixture and differ only in their tables.
const Regional british = test::british();

// The helpers work on the dialog made by the last open(), so open() has to come before box(),
// type() or click().
class IspEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // plan file.
        ASSERT_TRUE(TariffFiles::WriteDefaultIspPlan(data.dir()).ok());
        // The bytes before any edit: a refused or cancelled dialog must leave exactly these.
        original = data.read(IspPlanFileName);
    }

    // Can be called again within a test: the new dialog reads the file as it then stands and
    // replaces the old one, whose widget pointers are dead from then on.
    ISP& open(const Regional& regional = british)
    {
        editor = std::make_unique<ISP>(data.dir(), questions, regional);
        // EXPECT, since the ASSERT macros return void and can't be used in a function that returns
        // a value.
        EXPECT_TRUE(editor->load());
        editor->show();
        return *editor;
    }

    QLineEdit* box(int index) const
    {
        auto* found = editor->findChild<QLineEdit*>(QStringLiteral("Text2(%1)").arg(index));
        EXPECT_NE(found, nullptr) << index;
        return found;
    }
    // Reads across the rows rather than by index: boxes 0 and 2 are the hours and fee of the first
    // row, 1 and 3 the hours and rate of the second.
    QStringList boxes() const
    {
        return {box(0)->text(), box(2)->text(), box(1)->text(), box(3)->text()};
    }
    // Sends key events, so the text meets the box's length limit as a user's typing does. An empty
    // value leaves the box cleared, because Backspace has already removed the selection.
    void type(int index, const QString& value)
    {
        box(index)->selectAll();
        QTest::keyClick(box(index), Qt::Key_Backspace);
        QTest::keyClicks(box(index), value);
    }
    // Command1 is OK, Command2 cancels, Command3 opens the help and Command4 closes it.
    void click(const char* name)
    {
        QTest::mouseClick(editor->findChild<QPushButton*>(QString::fromLatin1(name)),
                          Qt::LeftButton);
    }

    // Members are destroyed in reverse order, so the dialog goes before the directory and the
    // questions it was given. Keep the editor last.
    TempDataDir data;
    ScriptedQuestions questions;
    QByteArray original;
    std::unique_ptr<ISP> editor;
};

TEST_F(IspEditor, DefaultPlanShowsItsFourValues)
{
    open();
    EXPECT_EQ(editor->windowTitle(), " ISP Charges");
    EXPECT_EQ(editor->findChild<QLabel*>("Label2")->text(), "ISP Charges");
    // Hours show as plain numbers, money with two decimals: the fee 5 becomes "5.00".
    EXPECT_EQ(boxes(), QStringList({"5", "5.00", "999", "1.85"}));
    EXPECT_EQ(box(0)->maxLength(), 3);
    EXPECT_EQ(box(1)->maxLength(), 3);
    EXPECT_EQ(box(2)->maxLength(), 5);
    EXPECT_EQ(box(3)->maxLength(), 5);
}

// A plan file and what the four boxes show: hours 0, fee, hours 1, hourly rate.
struct ShownCase {
    const char* name;
    // Each line of the file has the money first and the hours second, the reverse of the boxes: "
    // 9.8 , 999 " shows as "999", then "9.80".
    const char* file;
    const char* shown[4];
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the fixture's.
class IspShown : public IspEditor, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(IspShown, Loads)
{
    data.write(IspPlanFileName, GetParam().file);
    open();
    const auto& shown = GetParam().shown;
    EXPECT_EQ(boxes(), QStringList({shown[0], shown[1], shown[2], shown[3]}));
}

// A zero shows as an empty box, whether hours or money, and blanks around the numbers in the file
// make no difference. ".5" gains both its leading zero and its second decimal: "0.50".
INSTANTIATE_TEST_SUITE_P(
    Isp, IspShown,
    ::testing::Values(
        ShownCase{"Unlimited", " 9.8 , 999 \r\n 0 , 0 \r\n", {"999", "9.80", "", ""}},
        ShownCase{"WholePoundsGetTwoDecimals", "12,10\r\n.5,20\r\n", {"10", "12.00", "20", "0.50"}},
        ShownCase{"NothingShowsEmpty", "0,0\r\n1.85,0\r\n", {"", "", "", "1.85"}},
        ShownCase{"FractionalHours", "5,2.5\r\n1,999\r\n", {"2.5", "5.00", "999", "1.00"}}),
    test::caseNames);

// A plan file with values longer than their boxes: all four show whole, and OK writes the
// file's numbers back unchanged.
class IspLongValues : public IspEditor, public ::testing::WithParamInterface<ShownCase> {};

TEST_P(IspLongValues, AreShownWholeAndSavedUnchanged)
{
    data.write(IspPlanFileName, GetParam().file);
    open();
    const auto& shown = GetParam().shown;
    EXPECT_EQ(boxes(), QStringList({shown[0], shown[1], shown[2], shown[3]}));
    // OK with nothing edited. The file must come back byte for byte, so a value cut to its box's
    // limit on loading would show up here as a changed plan.
    click("Command1");
    EXPECT_TRUE(editor->saved());
    EXPECT_EQ(data.read(IspPlanFileName), QByteArray(GetParam().file));
}

// The contents are already in the form OK writes: blanks around each number, no leading zero and
// no padding. ".25" shows as "0.25" and is saved as ".25" again. "100.25" has six characters in a
// box that takes three when typed into.
INSTANTIATE_TEST_SUITE_P(Isp, IspLongValues,
                         ::testing::Values(ShownCase{"QuarterOfAnHour",
                                                     " 5 , .25 \r\n 1.85 , 999 \r\n",
                                                     {"0.25", "5.00", "999", "1.85"}},
                                           ShownCase{"HoursOfSixCharacters",
                                                     " 5 , 100.25 \r\n 1.85 , 2.125 \r\n",
                                                     {"100.25", "5.00", "2.125", "1.85"}},
                                           ShownCase{"FeeOfThreeDecimals",
                                                     " 12.345 , 5 \r\n 1.85 , 999 \r\n",
                                                     {"5", "12.345", "999", "1.85"}},
                                           ShownCase{"RateOfFourDecimals",
                                                     " 5 , 5 \r\n .1255 , 999 \r\n",
                                                     {"5", "5.00", "999", "0.1255"}}),
                         test::caseNames);

TEST_F(IspEditor, TypingKeepsTheBoxLimitAfterALongValue)
{
    data.write(IspPlanFileName, " 5 , .25 \r\n 1.85 , 999 \r\n");
    open();
    // The loaded "0.25" is one character longer than the limit of three. That room must not stay
    // for typing, so the fourth digit is dropped.
    type(0, "1234");
    EXPECT_EQ(box(0)->text(), "123");
}

// Text typed into a box, which keeps it as typed, and whether OK takes it.
struct TypedCase {
    const char* name;
    const char* typed;
    bool accepted;
};

class IspTypedText : public IspEditor, public ::testing::WithParamInterface<TypedCase> {};

// Nothing typed is dropped from a box, where the rest would make another number: OK takes
// the text as it stands or says why not beside its box.
TEST_P(IspTypedText, IsKeptAsTypedAndTakenOrRefusedWhole)
{
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        // A new dialog for each box, so that an entry refused in one can't be what refuses the
        // next.
        open();
        type(index, QString::fromUtf8(GetParam().typed));
        EXPECT_EQ(box(index)->text(), QString::fromUtf8(GetParam().typed));
        click("Command1");
        EXPECT_EQ(editor->saved(), GetParam().accepted);
        const auto* note = editor->findChild<EntryNote*>();
        ASSERT_NE(note, nullptr);
        if (!GetParam().accepted) {
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(note->box(), box(index));
            EXPECT_EQ(box(index)->text(), QString::fromUtf8(GetParam().typed));
            // Holds through all four rounds because a refused row never writes. The row that is
            // accepted changes the file in its first round and doesn't come here.
            EXPECT_EQ(data.read(IspPlanFileName), original);
        }
    }
}

// No text is longer than three characters, the limit of the hours boxes, so a length limit can't
// be what alters an entry. The comma is refused because these run under British settings, and
// "1e1" although a general number parser would read it as 10.
INSTANTIATE_TEST_SUITE_P(
    Isp, IspTypedText,
    ::testing::Values(TypedCase{"Letters", "ab", false},
                      TypedCase{"LettersAmongDigits", "1x2", false},
                      TypedCase{"Minus", "-5", false}, TypedCase{"Currency", "\u00a35", false},
                      TypedCase{"BlanksAround", " 7 ", true}, TypedCase{"Comma", "1,5", false},
                      TypedCase{"Exponent", "1e1", false}, TypedCase{"TwoPoints", "1..", false}),
    test::caseNames);

TEST_F(IspEditor, BackspaceStillDeletes)
{
    open();
    type(2, "12");
    QTest::keyClick(box(2), Qt::Key_Backspace);
    EXPECT_EQ(box(2)->text(), "1");
}

TEST_F(IspEditor, PastedTextIsReadWholeAtOk)
{
    open();
    // The box must be empty first: the pasted text is then its whole content, and its four
    // characters fit the limit of five.
    box(3)->clear();
    QApplication::clipboard()->setText(QStringLiteral("a1b."));
    // Pasting sends no character keys to the box, so a filter on key presses would miss this text.
    // It stays as pasted until OK reads it.
    box(3)->paste();
    EXPECT_EQ(box(3)->text(), "a1b.");
    click("Command1");
    EXPECT_FALSE(editor->saved());
    EXPECT_EQ(editor->findChild<EntryNote*>()->box(), box(3));

    // Editing the box takes the note away; what is typed then is read at the next OK.
    box(3)->selectAll();
    QTest::keyClicks(box(3), "1.5");
    // The note object stays in the dialog, and a null box() means that it belongs to no box at the
    // moment.
    EXPECT_EQ(editor->findChild<EntryNote*>()->box(), nullptr);
    click("Command1");
    EXPECT_TRUE(editor->saved());
    EXPECT_EQ(data.read(IspPlanFileName), QByteArray(" 5 , 5 \r\n 1.5 , 999 \r\n"));
}

// Fee and hourly rate entered, whether OK takes them and what the file then holds.
struct OkCase {
    const char* name;
    const char* fee;
    const char* rate;
    const char* saved; // nullptr: refused, the file is left alone
};

class IspOk : public IspEditor, public ::testing::WithParamInterface<OkCase> {};

TEST_P(IspOk, ChecksFeeAndRate)
{
    const OkCase& entry = GetParam();
    open();
    type(2, entry.fee);
    type(3, entry.rate);
    click("Command1");
    // Neither outcome raises a message: a refusal is given only by the note.
    EXPECT_TRUE(questions.told.empty());
    if (entry.saved) {
        EXPECT_TRUE(editor->saved());
        EXPECT_EQ(editor->result(), QDialog::Accepted);
        EXPECT_EQ(data.read(IspPlanFileName), QByteArray(entry.saved));
    } else {
        EXPECT_FALSE(editor->saved());
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(data.read(IspPlanFileName), original);
        const auto* note = editor->findChild<EntryNote*>();
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->box() == box(2) || note->box() == box(3));
        // One wording serves both fee and rate, so the check holds for whichever box was refused.
        EXPECT_EQ(note->text(), u"Enter an amount from 0 to 50, such as 1.70");
    }
}

// The limit itself is taken: 50 passes and 50.01 doesn't. An empty fee is stored as 0. "1.2.3" is
// refused whole instead of being read as 1.2 or 1.23, and "0.5" is stored as ".5" without its
// zero.
INSTANTIATE_TEST_SUITE_P(
    Isp, IspOk,
    ::testing::Values(OkCase{"FeeAtLimit", "50", "1.85", " 50 , 5 \r\n 1.85 , 999 \r\n"},
                      OkCase{"FeeOverLimit", "50.01", "1.85", nullptr},
                      OkCase{"RateAtLimit", "5", "50", " 5 , 5 \r\n 50 , 999 \r\n"},
                      OkCase{"RateOverLimit", "5", "50.01", nullptr},
                      OkCase{"EmptyFeeIsZero", "", "1.85", " 0 , 5 \r\n 1.85 , 999 \r\n"},
                      OkCase{"SeveralPointsAreRefused", "1.2.3", ".5", nullptr},
                      OkCase{"FractionsBelowOne", ".25", "0.5", " .25 , 5 \r\n .5 , 999 \r\n"}),
    test::caseNames);

TEST_F(IspEditor, UnchangedDefaultsAreWrittenSpaced)
{
    open();
    click("Command1");
    // The decimals are for show only: the box holds "5.00" and the file gets 5.
    EXPECT_EQ(data.read(IspPlanFileName), QByteArray(" 5 , 5 \r\n 1.85 , 999 \r\n"));
}

TEST_F(IspEditor, UnlimitedPlanIsStoredWithAnEmptySecondRow)
{
    open();
    // 999 hours marks a plan without a limit. The second row then has nothing to price, so both of
    // its boxes are emptied and must be stored as zeros.
    type(0, "999");
    type(2, "9.80");
    type(1, "");
    type(3, "");
    click("Command1");
    EXPECT_EQ(data.read(IspPlanFileName), QByteArray(" 9.8 , 999 \r\n 0 , 0 \r\n"));

    TariffStore store;
    // Reads the file back through the store, to show that the dialog's output means the same to
    // the code that loads plans. A returned value would be a failure, so no value is success.
    ASSERT_FALSE(store.loadIspPlan(data.dir()).has_value());
    EXPECT_DOUBLE_EQ(store.plan().includedMinutes(), UNLIMITED_MINUTES);
    EXPECT_DOUBLE_EQ(store.plan().fee(), 9.8);
    EXPECT_DOUBLE_EQ(store.plan().hourlyRate(), 0);
}

TEST_F(IspEditor, CommaDecimalLocaleKeepsTheFeeItShows)
{
    // The boxes show the locale's decimal comma and read it back as the same amount.
    open(test::german());
    EXPECT_EQ(boxes(), QStringList({"5", "5,00", "999", "1,85"}));
    click("Command1");
    // The file keeps decimal points under every locale tested here: "1,85" in the box is 1.85 in
    // the file.
    EXPECT_EQ(data.read(IspPlanFileName), QByteArray(" 5 , 5 \r\n 1.85 , 999 \r\n"));
}

// A missing label fails the test but gives an empty string, so the remaining texts are still
// compared.
QString labelText(const QWidget& editor, const char* name)
{
    const auto* label = editor.findChild<QLabel*>(QString::fromLatin1(name));
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text() : QString();
}

// The texts come in the order of the frame's children. Callers pick them by position, so adding or
// moving a label in the help shifts their indexes.
QStringList helpTexts(const QWidget& editor)
{
    QStringList texts;
    for (const QLabel* label : editor.findChild<QFrame*>("Frame1")->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

TEST_F(IspEditor, BritishTextsStayAsTheyWere)
{
    open();
    // The runs of blanks are part of the text compared, here and in the help lines.
    EXPECT_EQ(labelText(*editor, "Label3(0)"), u"hours     £");
    EXPECT_EQ(labelText(*editor, "Label3(1)"), u"hours @ £");
    EXPECT_EQ(labelText(*editor, "Label5(0)"), u"fixed cost");
    EXPECT_EQ(labelText(*editor, "Label5(1)"), u"per hour");
    EXPECT_EQ(
        helpTexts(*editor),
        QStringList({QStringLiteral("Your internet service provider (ISP) may offer unlimited "
                                    "access for a fixed fee. In this case you would enter "
                                    "999 for the hours (the maximum number you can enter), "
                                    "and the fixed cost like this:"),
                     QStringLiteral("999  hours           £9.80  fixed cost"),
                     QStringLiteral("(Leave the remaining boxes blank)"),
                     QStringLiteral("On the other hand, you may pay a small fixed charge for "
                                    "a limited number of hours, and pay an hourly rate for "
                                    "anything over a set time. For instance, you may pay a "
                                    "fixed fee of £5 and get 5 hours free, then anything "
                                    "over that is £1.85 per hour. Here's what you'd enter:"),
                     QStringLiteral("5  hours            £5.00  fixed cost\n"
                                    "999  hours  @  £1.85  per hour")}));
}

// Where the ISP editor shows money under another locale: the labels by the boxes, and the
// amounts in the help's example lines and prose, as the locale writes them ("9,80 €", not
// "€9,80").
struct MoneyCase {
    const char* name;
    QLocale locale;
    const char16_t* labels[2];
    const char16_t* unlimited;
    // Only a part of the fourth help text, looked for inside it. The other texts must match theirs
    // whole.
    const char16_t* prose;
    const char16_t* example;
};

class IspMoney : public IspEditor, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(IspMoney, ShowsTheLocalesCurrency)
{
    const MoneyCase& entry = GetParam();
    open(Regional(entry.locale));
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const auto* label = editor->findChild<QLabel*>(QStringLiteral("Label3(%1)").arg(row));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), entry.labels[row]);
        // The box beside the label would hide the end of a longer symbol.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    }
    const QStringList help = helpTexts(*editor);
    // Has to stop the test on a mismatch, as the lines below index up to 4.
    ASSERT_EQ(help.size(), 5);
    EXPECT_EQ(help[1], entry.unlimited);
    EXPECT_TRUE(help[3].contains(QString::fromUtf16(entry.prose))) << help[3].toStdString();
    EXPECT_EQ(help[4], entry.example);
}

// Amount and symbol are joined by a no-break space, and an ordinary one would not match. The prose
// gives the whole amount bare ("5 €"), while the example lines pad it ("5,00 €").
INSTANTIATE_TEST_SUITE_P(
    Isp, IspMoney,
    ::testing::Values(
        MoneyCase{
            "German",
            test::germanLocale(),
            {u"hours     €", u"hours @ €"},
            u"999  hours           9,80\u00a0€  fixed cost",
            u"a fixed fee of 5\u00a0€ and get 5 hours free, then anything over that is "
            u"1,85\u00a0€ per hour.",
            u"5  hours            5,00\u00a0€  fixed cost\n999  hours  @  1,85\u00a0€  per hour"},
        MoneyCase{"Swiss",
                  test::swissLocale(),
                  {u"hours     CHF", u"hours @ CHF"},
                  u"999  hours           9.80\u00a0CHF  fixed cost",
                  u"a fixed fee of 5\u00a0CHF and get 5 hours free, then anything over that is "
                  u"1.85\u00a0CHF per hour.",
                  u"5  hours            5.00\u00a0CHF  fixed cost\n999  hours  @  1.85\u00a0CHF  "
                  u"per hour"}),
    test::caseNames);

// The captions beside the boxes are only "hours", a symbol and a few words after the box: a
// reader is told each box's meaning, with the locale's whole symbol.
TEST_F(IspEditor, BoxesAreNamedForWhatTheyHold)
{
    open(Regional(test::swissLocale()));
    const auto nameOf = [this](int index) {
        // Asks the accessibility interface, which is where a screen reader gets a box's name,
        // rather than any label on the screen.
        return QAccessible::queryAccessibleInterface(box(index))->text(QAccessible::Name);
    };
    EXPECT_EQ(nameOf(0), "Hours for the fixed cost");
    EXPECT_EQ(nameOf(2), "Fixed cost in CHF");
    EXPECT_EQ(nameOf(1), "Hours at the hourly rate");
    EXPECT_EQ(nameOf(3), "Cost per hour in CHF");
}

// "999 hours @ £1.85 per hour" would read as 999 hours for that price: under the rows a note
// says that the second row prices the hours beyond those of the fixed cost, in the locale's
// money, and a reader hears it with that row's boxes.
TEST_F(IspEditor, TheSecondRowSaysItIsForTheHoursBeyond)
{
    // Each round replaces the dialog, so the note has to be looked up anew.
    for (const Regional& regional : {british, test::german()}) {
        open(regional);
        const auto* note = editor->findChild<QLabel*>(QStringLiteral("Label6"));
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->isVisible());
        EXPECT_TRUE(note->text().contains(u"beyond the hours of the fixed cost"))
            << note->text().toStdString();
        // The amount is built by the same Regional the dialog was given, so the check follows the
        // locale: a decimal comma for German, a point for British.
        EXPECT_TRUE(
            note->text().contains(QStringLiteral("999 hours @ ") + regional.currencyText(1.85)))
            << note->text().toStdString();
        // Under the second row, inside the rows' frame.
        const QWidget* rows = note->parentWidget();
        // A shared parent also puts the note and the box in one coordinate system, which the
        // comparison of their positions below relies on.
        EXPECT_EQ(rows, box(3)->parentWidget());
        EXPECT_GT(note->y(), box(3)->geometry().bottom());
        EXPECT_TRUE(rows->rect().contains(note->geometry()));
        for (int index : {1, 3})
            EXPECT_EQ(
                QAccessible::queryAccessibleInterface(box(index))->text(QAccessible::Description),
                note->text())
                << index;
        // The first row is the fixed cost itself, so its hours box must not carry the second row's
        // explanation.
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(box(0))
                        ->text(QAccessible::Description)
                        .isEmpty());
    }
}

// Enter in the last box saves, as OK does, without a reach for the mouse.
TEST_F(IspEditor, EnterInABoxIsOk)
{
    open();
    type(3, "2");
    // A QDialog passes Enter in a line edit on to its default button, so this also checks that OK
    // is that button.
    QTest::keyClick(box(3), Qt::Key_Return);
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(editor->saved());
    EXPECT_NE(data.read(IspPlanFileName), original);
}

TEST_F(IspEditor, CancelWritesNothing)
{
    open();
    // A valid fee, which OK would have saved: the unchanged file is then due to Cancel and not to
    // a refusal.
    type(2, "7");
    click("Command2");
    EXPECT_EQ(editor->result(), QDialog::Rejected);
    EXPECT_FALSE(editor->saved());
    EXPECT_EQ(data.read(IspPlanFileName), original);
}

TEST_F(IspEditor, ExecReportsAcceptedOnlyAfterOk)
{
    ISP dialog(data.dir(), questions, british);
    ASSERT_TRUE(dialog.load());
    // exec() blocks until the dialog closes, so the steps are queued beforehand and run once its
    // event loop starts.
    QTimer::singleShot(0, &dialog, [&dialog] {
        // The fixture's helpers act on its own editor, so this local dialog is driven directly.
        dialog.findChild<QLineEdit*>("Text2(2)")->setText("99");
        dialog.findChild<QPushButton*>("Command1")->click(); // refused: over the limit
        dialog.findChild<QLineEdit*>("Text2(2)")->setText("6");
        dialog.findChild<QPushButton*>("Command1")->click();
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // The fee is 6, so the refused 99 neither closed the dialog nor reached the file.
    EXPECT_EQ(data.read(IspPlanFileName), QByteArray(" 6 , 5 \r\n 1.85 , 999 \r\n"));
}

TEST_F(IspEditor, HelpShowsAndCloses)
{
    open();
    QWidget* help = editor->findChild<QWidget*>("Frame1");
    ASSERT_NE(help, nullptr);
    // A child counts as visible only if its parents are. The editor is already shown, so false
    // here means that the help itself is hidden.
    EXPECT_FALSE(help->isVisible());
    click("Command3");
    EXPECT_TRUE(help->isVisible());
    click("Command4");
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(editor->isVisible());
}

TEST_F(IspEditor, FailedSaveIsToldAndKeepsTheEntries)
{
    open();
    type(2, "7.5");
    // Without its directory the plan can't be written, so a valid entry fails at the save and not
    // at the check of the boxes.
    ASSERT_TRUE(QDir(data.dir().path()).removeRecursively());
    click("Command1");

    // Stops here if nothing was told, because the next line reads the first message.
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(data.path(IspPlanFileName)));
    EXPECT_FALSE(editor->saved());
    EXPECT_NE(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(box(2)->text(), "7.5");

    // Brings the directory back at the same path. The second OK then has to succeed in the same
    // dialog, with the fee of 7.5 still in its box and nothing typed again.
    ASSERT_TRUE(QDir().mkpath(data.dir().path()));
    click("Command1");
    EXPECT_TRUE(editor->saved());
    EXPECT_EQ(data.read(IspPlanFileName), QByteArray(" 7.5 , 5 \r\n 1.85 , 999 \r\n"));
}

} // namespace
