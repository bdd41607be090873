// SPDX-License-Identifier: GPL-3.0-or-later
// The budget dialog: where it starts, what it accepts, how it is left.
#include "tariff/GetBudget.h"
#include "Locales.h"
#include "tariff/Budget.h"

#include "CaseName.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "common/Regional.h"
#include "ui/EntryNote.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include <QAccessible>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace dialtaly {
namespace {

using test::ScriptedQuestions;
using test::TempDataDir;

using dialtaly::test::british;

// Opens the dialog on an empty data directory with British settings. Members are built in the
// order they are declared, so the directory, questions and regional settings must stay above the
// dialog that is constructed from them.
class GetBudgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The two controls belong to the dialog and are found by object name. If either is
        // missing, the fatal assertion in SetUp keeps the test body from running with a null
        // pointer.
        dialog.show();
        amount = dialog.findChild<QLineEdit*>(QStringLiteral("Text1"));
        ok = dialog.findChild<QPushButton*>(QStringLiteral("Command1"));
        ASSERT_NE(amount, nullptr);
        ASSERT_NE(ok, nullptr);
    }
    // Types key by key and clicks OK, so the text passes through the box's own input handling as a
    // user's would. The box is cleared first because it opens with an amount already in it.
    void enter(const QString& text)
    {
        amount->clear();
        QTest::keyClicks(amount, text);
        QTest::mouseClick(ok, Qt::LeftButton);
    }

    TempDataDir data;
    ScriptedQuestions questions;
    Regional regional = british();
    GetBudget dialog{data.dir(), questions, regional};
    QLineEdit* amount = nullptr;
    QPushButton* ok = nullptr;
};

TEST_F(GetBudgetTest, ShowsItsControls)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Budget"));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    const auto* title = dialog.findChild<QLabel*>(QStringLiteral("Label1"));
    const auto* prompt = dialog.findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Monthly Budget"));
    EXPECT_EQ(prompt->text(),
              QStringLiteral(" How do much do you want to\r\n spend on the internet each\r\n "
                             "month? Enter the amount in £"));
    EXPECT_EQ(amount->text(), QStringLiteral("20.00"));
    // Five characters are enough for "20.00" and also for "200.5", so an amount just above the
    // limit can be typed and has to be refused by the check on OK.
    EXPECT_EQ(amount->maxLength(), 5);
    EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
    // As the default button, OK is also what Enter presses, which the tests below rely on.
    EXPECT_TRUE(ok->isDefault());
}

struct EntryCase {
    const char* name;
    const char* typed;
    // Holds the complete bytes of the file, including the blanks round the number and the line
    // break.
    const char* stored; // nullptr: refused, the dialog stays open
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

// GetBudgetTest already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would bring in a second Test base.
class GetBudgetEntry : public GetBudgetTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(GetBudgetEntry, AcceptedOrRefusedWithANoteBesideTheBox)
{
    enter(QString::fromLatin1(GetParam().typed));

    // A refusal is shown in the note and not as a message, so nothing may be told in either
    // outcome.
    EXPECT_TRUE(questions.told.empty());
    // The note must exist whether the amount is accepted or refused; only its box and text are
    // checked for a refusal.
    const auto* note = dialog.findChild<EntryNote*>();
    ASSERT_NE(note, nullptr);
    if (GetParam().stored) {
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(dialog.saved());
        EXPECT_EQ(data.read(QStringLiteral("Budget.txt")), QByteArray(GetParam().stored));
    } else {
        EXPECT_TRUE(dialog.isVisible());
        // A refused amount must not create the file, not even an empty one.
        EXPECT_FALSE(data.exists(QStringLiteral("Budget.txt")));
        EXPECT_EQ(note->box(), amount);
        EXPECT_EQ(note->text(), u"Enter an amount above 0 and up to 200, such as 25.50");
    }
}

// The limits are above 0 and up to and including 200: 200 is stored, while 200.5 and 0 are
// refused. "1 2" must not be read as 1 or as 12. A stored fraction below one loses its leading
// zero, so 0.5 is written as .5.
INSTANTIATE_TEST_SUITE_P(Amounts, GetBudgetEntry,
                         ::testing::Values(EntryCase{"Highest", "200", " 200 \r\n"},
                                           EntryCase{"Fraction", "12.5", " 12.5 \r\n"},
                                           EntryCase{"BelowOne", "0.5", " .5 \r\n"},
                                           EntryCase{"BlankInside", "1 2", nullptr},
                                           EntryCase{"JustAboveHighest", "200.5", nullptr},
                                           EntryCase{"AboveHighest", "201", nullptr},
                                           EntryCase{"Zero", "0", nullptr},
                                           EntryCase{"Empty", "", nullptr},
                                           EntryCase{"Words", "lots", nullptr},
                                           EntryCase{"Negative", "-5", nullptr}),
                         test::caseNames);

// Follows an amount the whole way: typed as 12.5, written to the file, read back by readBudget and
// shown with two decimals.
TEST_F(GetBudgetTest, StoredBudgetShowsInTheMenuCaption)
{
    enter(QStringLiteral("12.5"));
    const double budget = readBudget(data.dir(), questions);
    EXPECT_EQ(budgetCaption(budget, regional), QStringLiteral("Budget  (£12.50)"));
}

// The budget dialog opened under a given locale on whatever "Budget.txt" holds.
class BudgetDialog : public ::testing::Test {
protected:
    // Builds the regional settings first, because the dialog is constructed from them. A test that
    // needs a stored budget writes the file before calling this, and amount() may be used only
    // afterwards, since the dialog pointer is null until then.
    GetBudget& open(const QLocale& locale)
    {
        regional = std::make_unique<Regional>(locale);
        dialog = std::make_unique<GetBudget>(data.dir(), questions, *regional);
        dialog->show();
        return *dialog;
    }
    QLineEdit* amount() const { return dialog->findChild<QLineEdit*>(QStringLiteral("Text1")); }
    // Reads the file afresh, so it shows what was really stored and not what the dialog holds.
    double storedBudget() { return readBudget(data.dir(), questions); }

    TempDataDir data;
    ScriptedQuestions questions;
    std::unique_ptr<Regional> regional;
    // Declared last so that it is destroyed first, while the settings, questions and directory it
    // was given still exist.
    std::unique_ptr<GetBudget> dialog;
};

// What the box shows on opening, and the budget after Enter is pressed at once.
struct StartCase {
    const char* name;
    QLocale locale;
    const char* file; // nullptr: no file
    const char* shown;
    // The amount in the file after Enter, which may have more decimals than a price normally
    // shows.
    double kept;
};

class BudgetDialogStart : public BudgetDialog, public ::testing::WithParamInterface<StartCase> {};

TEST_P(BudgetDialogStart, ShowsTheStoredBudgetAndEnterKeepsIt)
{
    // With no file named, the directory stays empty and the dialog has to fall back on its
    // starting amount.
    if (GetParam().file)
        data.write(QStringLiteral("Budget.txt"), GetParam().file);
    open(GetParam().locale);
    EXPECT_EQ(amount()->text(), QString::fromUtf8(GetParam().shown));

    // Enter in the box presses the default OK button, so the amount shown is parsed and written
    // again. This would expose a loss on the way, such as 12.345 being cut to five characters and
    // stored as 12.34.
    QTest::keyClick(amount(), Qt::Key_Return);
    EXPECT_TRUE(dialog->saved());
    EXPECT_DOUBLE_EQ(storedBudget(), GetParam().kept);
    EXPECT_TRUE(questions.told.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Budgets, BudgetDialogStart,
    ::testing::Values(
        StartCase{"NoFileShowsTwenty", test::britishLocale(), nullptr, "20.00", 20},
        StartCase{"Stored", test::britishLocale(), " 35 \r\n", "35.00", 35},
        StartCase{"StoredFraction", test::britishLocale(), " 12.5 \r\n", "12.50", 12.5},
        StartCase{"StoredFractionWithDecimalComma", test::germanLocale(), " 12.5 \r\n", "12,50",
                  12.5},
        StartCase{"LongerThanTheBox", test::britishLocale(), " 12.345 \r\n", "12.345", 12.345},
        StartCase{"LongerThanTheBoxWithDecimalComma", test::germanLocale(), " 12.345 \r\n",
                  "12,345", 12.345},
        StartCase{"DamagedFileShowsTwentyWithoutTellingAgain", test::britishLocale(), "lots\r\n",
                  "20.00", 20}),
    test::caseNames);

// Leaving the dialog without OK, after typing another amount.
struct LeaveCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything and must reach
    // the controls through the dialog they are passed.
    void (*leave)(GetBudget& dialog);
};

class BudgetDialogLeave : public BudgetDialog, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(BudgetDialogLeave, KeepsTheBudget)
{
    data.write(QStringLiteral("Budget.txt"), " 35 \r\n");
    open(test::britishLocale());
    // Selecting the text makes the typed 50 replace 35.00 and not add to it. As 50 is an amount OK
    // would accept, only the way of leaving can keep it out of the file.
    amount()->selectAll();
    QTest::keyClicks(amount(), "50");

    GetParam().leave(*dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->saved());
    // Compares bytes and not the amount, so rewriting the same budget in another form would fail
    // too.
    EXPECT_EQ(data.read(QStringLiteral("Budget.txt")), QByteArray(" 35 \r\n"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, BudgetDialogLeave,
    ::testing::Values(LeaveCase{"Escape",
                                [](GetBudget& dialog) {
                                    // The key goes to the box, where a user's focus would be; the
                                    // line edit doesn't use Escape, so it passes up to the dialog,
                                    // which rejects.
                                    QTest::keyClick(
                                        dialog.findChild<QLineEdit*>(QStringLiteral("Text1")),
                                        Qt::Key_Escape);
                                }},
                      LeaveCase{"CloseBox", [](GetBudget& dialog) { dialog.close(); }}),
    test::caseNames);

// An amount typed under a locale, and what is stored.
struct MarkCase {
    const char* name;
    QLocale locale;
    const char* typed;
    // The file form always has a decimal point, whichever mark was typed.
    const char* stored; // nullptr: refused, the dialog stays open
};

class BudgetDialogDecimalMark : public BudgetDialog,
                                public ::testing::WithParamInterface<MarkCase> {};

// Enters the amount with Enter instead of a click on OK, and checks both the parsing and the
// stored form.
TEST_P(BudgetDialogDecimalMark, IsReadAsTheLocaleWritesIt)
{
    open(GetParam().locale);
    amount()->clear();
    QTest::keyClicks(amount(), GetParam().typed);
    QTest::keyClick(amount(), Qt::Key_Return);
    if (GetParam().stored) {
        EXPECT_TRUE(dialog->saved());
        EXPECT_EQ(data.read(QStringLiteral("Budget.txt")), QByteArray(GetParam().stored));
    } else {
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(data.exists(QStringLiteral("Budget.txt")));
    }
    EXPECT_TRUE(questions.told.empty());
}

// In German the point normally groups thousands, yet 12.5 must be stored as 12.5 and not as 125.
// The German 200,5 shows that the upper limit is applied after the comma has been understood,
// since it is refused just as 200.5 is.
INSTANTIATE_TEST_SUITE_P(
    Amounts, BudgetDialogDecimalMark,
    ::testing::Values(MarkCase{"GermanComma", test::germanLocale(), "12,5", " 12.5 \r\n"},
                      MarkCase{"GermanPoint", test::germanLocale(), "12.5", " 12.5 \r\n"},
                      MarkCase{"GermanBelowOne", test::germanLocale(), "0,5", " .5 \r\n"},
                      MarkCase{"GermanJustAboveHighest", test::germanLocale(), "200,5", nullptr},
                      MarkCase{"FrenchComma", test::frenchLocale(), "12,5", " 12.5 \r\n"},
                      MarkCase{"BritishPoint", test::britishLocale(), "12.5", " 12.5 \r\n"}),
    test::caseNames);

// The prompt ends in the locale's whole currency symbol, wherever the locale puts it.
struct PromptCase {
    const char* name;
    QLocale locale;
    // UTF-8 text, hence fromUtf8 in the tests; fromLatin1 would turn the pound and euro signs into
    // several wrong characters.
    const char* symbol;
};

class BudgetDialogPrompt : public BudgetDialog, public ::testing::WithParamInterface<PromptCase> {};

TEST_P(BudgetDialogPrompt, EndsInTheCurrencySymbol)
{
    open(GetParam().locale);
    // Compares the complete label, so a symbol that is cut short or followed by anything else
    // fails.
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
              QStringLiteral(" How do much do you want to\r\n spend on the internet each\r\n "
                             "month? Enter the amount in ") +
                  QString::fromUtf8(GetParam().symbol));
}

// A reader hears the box's meaning, not the three broken lines of the question.
TEST_P(BudgetDialogPrompt, NamesTheBoxWithTheCurrencySymbol)
{
    open(GetParam().locale);
    auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
    ASSERT_NE(box, nullptr);
    // Asks Qt's accessibility interface for the name, which is what a screen reader is given, and
    // not for the text of the label next to the box.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
              QStringLiteral("Monthly budget in ") + QString::fromUtf8(GetParam().symbol));
}

// Each row runs through both prompt tests. The C locale names no country, so it is expected to
// behave as British and show the pound sign.
INSTANTIATE_TEST_SUITE_P(Locales, BudgetDialogPrompt,
                         ::testing::Values(PromptCase{"British", test::britishLocale(), "£"},
                                           PromptCase{"CTakenAsBritish", QLocale::c(), "£"},
                                           PromptCase{"German", test::germanLocale(), "€"},
                                           PromptCase{"French", test::frenchLocale(), "€"}),
                         test::caseNames);

TEST(GetBudgetWriteFailure, TellsWhichFileAndClosesWithBudgetUnchanged)
{
    TempDataDir parent;
    // The parent directory exists but its "missing" subdirectory is never created, so writing the
    // budget there has to fail.
    const DataDir gone(parent.path(QStringLiteral("missing")));
    ScriptedQuestions questions;
    const Regional regional = british();
    GetBudget dialog(gone, questions, regional);
    dialog.show();
    auto* amount = dialog.findChild<QLineEdit*>(QStringLiteral("Text1"));
    amount->setText(QStringLiteral("50"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);

    // Exactly one message is expected, and it must contain the full path of the file that couldn't
    // be written. The count is asserted first because the next line reads element 0.
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(gone.filePath(QStringLiteral("Budget.txt"))));
    // Unlike a refused amount, a failed write still closes the dialog; saved() is what tells the
    // caller that nothing was stored.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.saved());
    // With no file to read, the budget is still the default of 20 and not the 50 that was entered.
    EXPECT_DOUBLE_EQ(readBudget(gone, questions), 20);
}

} // namespace
} // namespace dialtaly
