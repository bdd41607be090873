// SPDX-License-Identifier: GPL-3.0-or-later
#include "tariff/DataCharges.h"

#include "CaseName.h"
#include "FitCases.h"
#include "Locales.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "ui/EntryNote.h"
#include "ui/Language.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

using dialtaly::test::operator<<;

// Tests write this tariff as the file the editor starts from, then compare the saved file with it,
// changing at most a field or two. A change here also changes the box texts those tests expect,
// such as "500" in Text3.
DataTariffFile ownTariff()
{
    DataTariffFile file = DataTariffFile::defaults();
    file.on = true;
    file.unitBytes = BytesPerMebibyte;
    file.blockBytes = 100000;
    file.allowanceUnits = 500;
    file.overPence = 2.5;
    // A band takes its price first and then its start as four figures, so this one is free from
    // 2200. Day 2 is row 0 of the day list, and band 1 is shown in Text1(1) and Text2(1).
    file.band(2, 1) = {0, 2200};
    return file;
}

// Drives the editor through real key presses and clicks against a temporary directory. A test that
// needs a file writes it before calling open, because the file is read there.
class DataChargesEditor : public ::testing::Test {
protected:
    DataCharges& open(const Regional& regional = test::british())
    {
        editor = std::make_unique<DataCharges>(data.dir(), questions, regional);
        // EXPECT, since ASSERT cannot be used in a function that returns a value. A test that
        // wants load to fail makes its own editor instead.
        EXPECT_TRUE(editor->load());
        editor->show();
        return *editor;
    }
    template <typename Widget> Widget* find(const QString& name) const
    {
        auto* found = editor->findChild<Widget*>(name);
        // A wrong name is reported here, but null is still returned, and most callers use the
        // result at once. Names passed in must therefore exist in the dialog.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLineEdit* box(const QString& name) const { return find<QLineEdit>(name); }
    void type(const QString& name, const QString& text)
    {
        // Clearing first makes the text replace what was there instead of adding to it. Keys are
        // sent because setText would not raise the signals that a user's typing does.
        box(name)->selectAll();
        QTest::keyClick(box(name), Qt::Key_Backspace);
        QTest::keyClicks(box(name), text);
    }
    // As the keyboard does: the day list takes the focus and moves to the row.
    void chooseDay(int row)
    {
        // One key press moves one row, so going from row 0 to row 5 takes five Downs. The loop
        // ends only on reaching the row, so the current day's entries must be ones the editor
        // accepts; a refused entry holds the list where it is.
        auto* days = find<QComboBox>(QStringLiteral("Combo1"));
        days->setFocus();
        while (days->currentIndex() != row)
            QTest::keyClick(days, days->currentIndex() < row ? Qt::Key_Down : Qt::Key_Up);
    }
    void ok() { QTest::mouseClick(find<QPushButton>(QStringLiteral("Command1")), Qt::LeftButton); }
    // Parses the file afresh on each call and is empty when the contents do not parse, so tests
    // assert it before looking inside.
    std::optional<DataTariffFile> written() const
    {
        return DataTariffFile::parse(data.read(DataTariffFileName));
    }

    TempDataDir data;
    ScriptedQuestions questions;
    // Declared last so that it is destroyed first, while the directory and the questions it was
    // given still exist.
    std::unique_ptr<DataCharges> editor;
};

} // namespace

// With no file data charges are off; left off, OK writes nothing, so nothing changes.
TEST_F(DataChargesEditor, OpensSwitchedOffAndLeftOffWritesNoFile)
{
    open();
    auto* on = find<QCheckBox>(QStringLiteral("Check1"));
    EXPECT_FALSE(on->isChecked());
    // Both frames follow the tick box, yet the default price is still shown in the disabled box.
    EXPECT_FALSE(find<QWidget>(QStringLiteral("Frame2"))->isEnabled());
    EXPECT_FALSE(find<QWidget>(QStringLiteral("Frame3"))->isEnabled());
    EXPECT_EQ(box(QStringLiteral("Text2(0)"))->text(), "1");
    ok();
    // Closing with nothing to write still counts as saved.
    EXPECT_TRUE(editor->saved());
    EXPECT_EQ(editor->result(), QDialog::Accepted);
    EXPECT_TRUE(data.files().isEmpty());
    EXPECT_TRUE(questions.told.empty());
}

// Typed in German numbers, each day's bands and the amounts reach the file in its own form.
TEST_F(DataChargesEditor, SwitchedOnWritesEachDayAndTheAmounts)
{
    open(test::german());
    // The click goes near the left edge because the default is the widget's centre, which can miss
    // the part of a check box that reacts when the widget is wider than its text.
    QTest::mouseClick(find<QCheckBox>(QStringLiteral("Check1")), Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, 5));
    ASSERT_TRUE(find<QWidget>(QStringLiteral("Frame2"))->isEnabled());
    type(QStringLiteral("Text1(1)"), QStringLiteral("0800"));
    type(QStringLiteral("Text2(1)"), QStringLiteral("2,5"));
    chooseDay(5); // Saturday
    // The same boxes serve every day, so an empty box here shows that the 0800 typed for row 0 has
    // not leaked into Saturday.
    EXPECT_EQ(box(QStringLiteral("Text1(1)"))->text(), "");
    type(QStringLiteral("Text2(0)"), QStringLiteral("0"));
    chooseDay(0);
    // Coming back to row 0 shows that its entries were kept while another day was on view, and
    // that the price is shown again with a German comma.
    EXPECT_EQ(box(QStringLiteral("Text2(1)"))->text(), "2,5");
    find<QComboBox>(QStringLiteral("Combo2"))->setCurrentIndex(1);
    auto* block = find<QComboBox>(QStringLiteral("Combo3"));
    block->setCurrentIndex(block->findText(QStringLiteral("100 kB")));
    type(QStringLiteral("Text3"), QStringLiteral("1500,5"));
    type(QStringLiteral("Text4"), QStringLiteral("1,25"));
    ok();

    ASSERT_TRUE(editor->saved());
    const std::optional<DataTariffFile> file = written();
    ASSERT_TRUE(file);
    DataTariffFile expected = DataTariffFile::defaults();
    expected.on = true;
    expected.unitBytes = BytesPerMebibyte;
    expected.blockBytes = 100000;
    expected.allowanceUnits = 1500.5;
    expected.overPence = 1.25;
    // Row 0 is stored as day 2 and row 5 as day 7. "2,5" and "0800" become 2.5 and 800.
    expected.band(2, 1) = {2.5, 800};
    expected.band(7, 0) = {0, 0};
    EXPECT_EQ(*file, expected);
    // Compared byte for byte, since equal values alone would not show which number style was
    // written.
    EXPECT_EQ(data.read(DataTariffFileName), expected.serialize(NumberStyle::Spaced));
}

// Unticked, data is not charged, and the prices stay in the file for another time.
TEST_F(DataChargesEditor, SwitchingOffKeepsThePrices)
{
    // Starts from the Compact style, though the editor itself saves in the Spaced one, so both
    // must load.
    data.write(DataTariffFileName, ownTariff().serialize(NumberStyle::Compact));
    open();
    auto* on = find<QCheckBox>(QStringLiteral("Check1"));
    EXPECT_TRUE(on->isChecked());
    EXPECT_EQ(find<QComboBox>(QStringLiteral("Combo2"))->currentIndex(), 1);
    EXPECT_EQ(find<QComboBox>(QStringLiteral("Combo3"))->currentText(), "100 kB");
    EXPECT_EQ(box(QStringLiteral("Text3"))->text(), "500");
    EXPECT_EQ(box(QStringLiteral("Text4"))->text(), "2.5");
    EXPECT_EQ(box(QStringLiteral("Text1(1)"))->text(), "2200");
    on->setFocus();
    QTest::keyClick(on, Qt::Key_Space);
    ok();
    DataTariffFile expected = ownTariff();
    expected.on = false;
    ASSERT_TRUE(written());
    EXPECT_EQ(*written(), expected);
    // The prices are still in the file, but a tariff that is switched off is loaded as none at
    // all.
    EXPECT_FALSE(loadDataTariff(data.dir()).tariff);
}

// Unticked after a refused entry, the editor still closes: the boxes it cannot mend now keep
// the prices they were read with.
TEST_F(DataChargesEditor, SwitchingOffPassesOverAnEntryThatCannotBeMended)
{
    data.write(DataTariffFileName, ownTariff().serialize(NumberStyle::Compact));
    open();
    type(QStringLiteral("Text2(1)"), QStringLiteral("x"));
    ok();
    // The first OK is refused because of the "x", which leaves a note on that box for the next
    // step to clear.
    ASSERT_FALSE(editor->saved());
    auto* on = find<QCheckBox>(QStringLiteral("Check1"));
    on->setFocus();
    QTest::keyClick(on, Qt::Key_Space);
    ok();
    EXPECT_TRUE(editor->saved());
    EXPECT_EQ(editor->findChild<EntryNote*>()->box(), nullptr);
    // Band 1 goes back to its price of 0 from the file; the "x" neither blocks the save nor
    // reaches it.
    DataTariffFile expected = ownTariff();
    expected.on = false;
    ASSERT_TRUE(written());
    EXPECT_EQ(*written(), expected);
}

// A block the file holds that is not among those offered is shown and kept as it is.
TEST_F(DataChargesEditor, KeepsABlockOfItsOwn)
{
    DataTariffFile file = ownTariff();
    file.blockBytes = 4096;
    data.write(DataTariffFileName, file.serialize(NumberStyle::Compact));
    open(test::german());
    // The point is the German thousands separator, not a decimal: the value is 4096 and must be
    // saved as that.
    EXPECT_EQ(find<QComboBox>(QStringLiteral("Combo3"))->currentText(), "4.096 bytes");
    ok();
    ASSERT_TRUE(written());
    EXPECT_EQ(written()->blockBytes, 4096u);
}

// One bad entry: the object name of the box, what is typed there, and the exact note expected.
// Price and time rows act on the first day, which is the one shown on opening.
struct Refusal {
    const char* what;
    const char* box;
    const char* text;
    const char* note;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second Test base
// beside the one the fixture already has.
class DataChargesRefuse : public DataChargesEditor,
                          public ::testing::WithParamInterface<Refusal> {};

// A refused entry is explained beside its box, and nothing is written.
TEST_P(DataChargesRefuse, AnEntryBesideItsBox)
{
    const Refusal& row = GetParam();
    const QByteArray before = ownTariff().serialize(NumberStyle::Compact);
    data.write(DataTariffFileName, before);
    open();
    type(QString::fromLatin1(row.box), QString::fromLatin1(row.text));
    ok();
    EXPECT_FALSE(editor->saved());
    const auto* note = editor->findChild<EntryNote*>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->box(), box(QString::fromLatin1(row.box)));
    EXPECT_EQ(note->text(), QString::fromLatin1(row.note));
    EXPECT_EQ(data.read(DataTariffFileName), before);
}

// Each row breaks one rule: "8:00" is not four figures, -1 is below 0, 99999999 is above 10000000,
// and 100001 is just one past the greatest price.
const Refusal Refusals[] = {
    {"a start with a colon", "Text1(2)", "8:00",
     "Enter a time of day as four figures, 0000 to 2359, such as 0800 or 1830"},
    {"a price that is a word", "Text2(0)", "free",
     "Enter pence per unit from 0 to 100000, such as 1.5"},
    {"a negative price", "Text2(1)", "-1", "Enter pence per unit from 0 to 100000, such as 1.5"},
    {"an absurd allowance", "Text3", "99999999", "Enter units from 0 to 10000000, such as 500"},
    {"a price over the allowance beyond the most", "Text4", "100001",
     "Enter pence per unit from 0 to 100000, such as 1.5"},
};

INSTANTIATE_TEST_SUITE_P(Table, DataChargesRefuse, ::testing::ValuesIn(Refusals), test::caseNames);

// The day does not change under a refused entry: it is mended where it was typed.
TEST_F(DataChargesEditor, ARefusedEntryKeepsItsDay)
{
    data.write(DataTariffFileName, ownTariff().serialize(NumberStyle::Compact));
    open();
    type(QStringLiteral("Text2(0)"), QStringLiteral("x"));
    auto* days = find<QComboBox>(QStringLiteral("Combo1"));
    days->setFocus();
    // Down would normally move from row 0 to row 1. The index must stay at 0, with the note on the
    // bad box and its text untouched.
    QTest::keyClick(days, Qt::Key_Down);
    EXPECT_EQ(days->currentIndex(), 0);
    EXPECT_EQ(editor->findChild<EntryNote*>()->box(), box(QStringLiteral("Text2(0)")));
    EXPECT_EQ(box(QStringLiteral("Text2(0)"))->text(), "x");
}

// A damaged file is named with why; set aside only when the user agrees.
TEST_F(DataChargesEditor, ADamagedFileIsNamedAndSetAsideOnlyWhenAgreed)
{
    // Only three of the 89 numbers are present, yet the message is about the third one's value, 0,
    // which is below the smallest block of 1 byte.
    const QByteArray damaged = "1,1000000,0\r\n";
    data.write(DataTariffFileName, damaged);
    questions.answer(false);
    {
        // Made directly because open expects load to succeed. The block destroys this editor
        // before the next one is opened.
        DataCharges refused(data.dir(), questions, test::british());
        EXPECT_FALSE(refused.load());
    }
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_TRUE(questions.asked[0].text.contains(data.path(DataTariffFileName)));
    EXPECT_TRUE(questions.asked[0].text.contains(
        u"number 3 of 89, 0, is not a block of 1 to 1000000000 bytes"));
    EXPECT_EQ(data.read(DataTariffFileName), damaged);

    questions.answer(true);
    open();
    EXPECT_FALSE(data.exists(DataTariffFileName));
    // The damaged bytes survive under another name, and no new file is written merely by opening:
    // the editor just shows the defaults, switched off.
    ASSERT_EQ(data.files().size(), 1u);
    EXPECT_EQ(data.read(data.files()[0]), damaged);
    EXPECT_FALSE(find<QCheckBox>(QStringLiteral("Check1"))->isChecked());
}

TEST_F(DataChargesEditor, AFailedSaveIsToldAndKeepsTheEntries)
{
    open();
    QTest::keyClick(find<QCheckBox>(QStringLiteral("Check1")), Qt::Key_Space);
    type(QStringLiteral("Text4"), QStringLiteral("3"));
    // With its directory gone the file cannot be written, so OK has to fail after the entries
    // themselves were accepted.
    ASSERT_TRUE(QDir(data.dir().path()).removeRecursively());
    ok();
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(data.path(DataTariffFileName)));
    EXPECT_FALSE(editor->saved());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(box(QStringLiteral("Text4"))->text(), "3");
}

// Every control is reached by Tab and told to a reader by a name of its own; each mnemonic
// letter is used once, in every language.
class DataChargesReached : public DataChargesEditor,
                           public ::testing::WithParamInterface<const char*> {
protected:
    // The translation is installed for the whole application, so it must be removed or later tests
    // would run in it.
    void TearDown() override { removeLanguage(); }
};

TEST_P(DataChargesReached, ByTabAndByName)
{
    const QString language = QString::fromLatin1(GetParam());
    if (!language.isEmpty()) {
        ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), language));
    }
    open();
    // Ticking enables the two frames; disabled boxes would be left out of the Tab chain and fail
    // the check below.
    QTest::keyClick(find<QCheckBox>(QStringLiteral("Check1")), Qt::Key_Space);
    QList<QWidget*> chain;
    QWidget* first = find<QCheckBox>(QStringLiteral("Check1"));
    // The focus chain is a ring, so the walk stops at the first widget already listed. Hidden,
    // disabled and click-only widgets are stepped over.
    for (QWidget* at = first; at && !chain.contains(at); at = at->nextInFocusChain())
        if (at->isVisible() && at->isEnabled() && (at->focusPolicy() & Qt::TabFocus))
            chain << at;
    std::map<QChar, QString> letters;
    // The help's Close button is hidden until the help is open, but its letter counts too.
    for (QWidget* control : editor->findChildren<QWidget*>()) {
        // Only visible inputs must be reachable and named, while the mnemonic check further down
        // covers hidden controls too.
        const bool input = control->isVisible() && (qobject_cast<QLineEdit*>(control) ||
                                                    qobject_cast<QComboBox*>(control) ||
                                                    qobject_cast<QAbstractButton*>(control));
        if (input) {
            EXPECT_TRUE(chain.contains(control)) << control->objectName().toStdString();
            const QString name =
                QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
            EXPECT_FALSE(name.trimmed().isEmpty()) << control->objectName().toStdString();
        }
        QString text;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
            if (text.contains(QLatin1Char('&'))) {
                // A label's mnemonic moves the focus to its buddy, so without one the letter would
                // do nothing.
                EXPECT_NE(label->buddy(), nullptr) << text.toStdString();
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            text = button->text();
        }
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        // "&Close" gives the letter c. Lower case makes "&Close" and "&copy" clash, and the size
        // test skips an ampersand at the very end.
        if (amp >= 0 && amp + 1 < text.size()) {
            const QChar letter = text[amp + 1].toLower();
            EXPECT_EQ(letters.count(letter), 0u)
                << text.toStdString() << " and " << letters[letter].toStdString();
            letters[letter] = text;
        }
    }
    // Guards against passing with no mnemonics found, for example if the texts lost their
    // ampersands.
    EXPECT_GE(letters.size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Languages, DataChargesReached, ::testing::Values("", "de", "fr", "it"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // The empty string stands for no translation, but a test name cannot
                             // be empty, so it becomes "en".
                             return *info.param ? std::string(info.param) : std::string("en");
                         });

// Under each desktop font and language: every text whole, the help's too, and the dialog on a
// screen of 800 x 600.
class DataChargesFit : public ::testing::TestWithParam<FitCase> {
protected:
    // Font and language are set before the test body makes the dialog, so it is built and laid out
    // with both.
    void SetUp() override
    {
        const FontCase& face = std::get<0>(GetParam());
        QApplication::setFont(QFont(QString::fromLatin1(face.family), face.points));
        const QString language = QString::fromLatin1(std::get<1>(GetParam()));
        if (!language.isEmpty()) {
            ASSERT_TRUE(installLanguage(*QCoreApplication::instance(), language));
        }
    }
    void TearDown() override
    {
        removeLanguage();
        QApplication::setFont(designFont());
    }
    TempDataDir data;
    ScriptedQuestions questions;
};

// Hidden widgets are skipped, so the help is checked only when this is called again with it open.
void expectTextsWhole(const QWidget& dialog)
{
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&dialog) || label->text().isEmpty())
            continue;
        // A wrapped label is measured by the height it needs at its present width; an unwrapped
        // one by its full size hint.
        const QSize needed = label->wordWrap()
                                 ? QSize(label->width(), label->heightForWidth(label->width()))
                                 : label->sizeHint();
        EXPECT_LE(needed.width(), label->width()) << label->text().toStdString();
        EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&dialog))
            continue;
        // A push button may be up to 16 pixels narrower than its hint, so a hint of 90 passes at
        // 74. Other buttons get no such slack.
        EXPECT_LE(button->sizeHint().width() - (qobject_cast<const QPushButton*>(button) ? 16 : 0),
                  button->width())
            << button->text().toStdString();
    }
    for (const QComboBox* box : dialog.findChildren<QComboBox*>()) {
        // Measures the whole list, not just the current item, since any of them may be chosen.
        for (int item = 0; item < box->count(); ++item)
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(item)) + 24, box->width())
                << box->itemText(item).toStdString();
    }
}

TEST_P(DataChargesFit, EveryTextWholeOnASmallScreen)
{
    DataTariffFile file = ownTariff();
    file.blockBytes = 1048576;
    data.write(DataTariffFileName, file.serialize(NumberStyle::Compact));
    DataCharges editor(data.dir(), questions, test::german());
    ASSERT_TRUE(editor.load());
    editor.show();
    expectTextsWhole(editor);
    // Room for the title bar and borders the window manager adds.
    EXPECT_LE(editor.width() + 8, 800);
    // With 36 pixels kept for the window manager, the dialog itself may be at most 564 high, and
    // by the check above 792 wide.
    EXPECT_LE(editor.height() + 36, 600);
    QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("Command3")), Qt::LeftButton);
    ASSERT_TRUE(editor.findChild<QWidget*>(QStringLiteral("Frame1"))->isVisible());
    // Marks failures of the second pass, which would otherwise look the same as those of the
    // first.
    SCOPED_TRACE("with the help open");
    expectTextsWhole(editor);
}

INSTANTIATE_TEST_SUITE_P(Fonts, DataChargesFit, fitCases(), fitCaseName);
