// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MessageBoxQuestions.h"
#include "AccessibleTree.h"
#include "CaseName.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace dialtaly;

namespace {

// Drives the program's modal message boxes as a user would and checks their answers, wording,
// icons and accessibility. Asking blocks until the box closes, so each test first queues a
// zero-delay timer and then asks. The timer's lambda runs inside the box's own event loop, finds
// the active modal widget, copies what it sees into the test's locals and closes the box by key,
// click or reject(). The checks on those copies follow once the call has returned. Queuing the
// timer after the call would leave nobody to close the box.
struct DefaultCase {
    const char* name;
    std::optional<QuestionDefault> asked; // nothing: the caller does not say
    bool enterAnswers;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class DefaultButton : public ::testing::TestWithParam<DefaultCase> {};

// Enter answers with the button the question names as its default; Yes when it names none.
TEST_P(DefaultButton, EnterGivesTheDefaultAnswer)
{
    MessageBoxQuestions box;
    // Calling through the base reference makes the compiler take overloads and default arguments
    // from Questions, not from the derived class.
    Questions& questions = box;
    QString title;
    QString text;
    bool defaultIsMarked = false;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        title = shown->windowTitle();
        text = shown->text();
        const QMessageBox::StandardButton expected =
            GetParam().enterAnswers ? QMessageBox::Yes : QMessageBox::No;
        // Compares the button marked as default with the one expected, so a right answer reached
        // by some other route does not hide a wrong mark.
        defaultIsMarked = shown->defaultButton() == shown->button(expected);
        // The key goes to the box, not to a particular button, so it is the dialog's default
        // button that answers.
        QTest::keyClick(shown, Qt::Key_Return);
    });
    // Tests whether a default was given, not which one: an optional holding QuestionDefault::No is
    // still true here and takes the three-argument call. Only std::nullopt takes the two-argument
    // one.
    const bool yes = GetParam().asked
                         ? questions.askYesNo(QStringLiteral("Title"), QStringLiteral("Text?"),
                                              *GetParam().asked)
                         : questions.askYesNo(QStringLiteral("Title"), QStringLiteral("Text?"));
    EXPECT_EQ(yes, GetParam().enterAnswers);
    EXPECT_TRUE(defaultIsMarked);
    EXPECT_EQ(title, u"Title");
    EXPECT_EQ(text, u"Text?");
}

INSTANTIATE_TEST_SUITE_P(Questions, DefaultButton,
                         ::testing::Values(DefaultCase{"YesUnlessSaid", std::nullopt, true},
                                           DefaultCase{"Yes", QuestionDefault::Yes, true},
                                           DefaultCase{"No", QuestionDefault::No, false}),
                         test::caseNames);

struct KeepCase {
    const char* name;
    const char* button; // clicked by its name; "" for Enter, "Esc" for the Esc key
    UnsavedChanges answer;
};

class KeepChanges : public ::testing::TestWithParam<KeepCase> {};

// Three answers, each by its button; Enter keeps, Esc goes back, as neither loses work.
TEST_P(KeepChanges, EachButtonGivesItsAnswer)
{
    MessageBoxQuestions box;
    Questions& questions = box;
    QString text;
    QStringList mnemonics;
    // Starts below zero so that the check for room fails if the lambda never gets as far as
    // measuring.
    int titleRoom = -1;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        text = shown->text();
        // The window manager draws the title, so its width can only be estimated, here with the
        // box's font in bold. With a box 300 wide, a title of 200 and a text height of 15, the
        // room left is 300 - 200 - 60 = 40; below zero the title would be cut.
        QFont bold = shown->font();
        bold.setBold(true);
        // Room for the whole title beside a window manager's icon and buttons.
        titleRoom = shown->width() - QFontMetrics(bold).horizontalAdvance(shown->windowTitle()) -
                    4 * QFontMetrics(bold).height();
        for (const char* name : {"KeepChanges", "DiscardChanges", "GoBack"}) {
            const auto* button = shown->findChild<QPushButton*>(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            // The letter after the ampersand is the button's Alt key. It is lowered because Alt
            // keys ignore case: a label such as "Go &Back" gives "b", which would clash with
            // "&buy".
            const qsizetype amp = button->text().indexOf(QLatin1Char('&'));
            ASSERT_GE(amp, 0) << name;
            mnemonics << button->text().mid(amp + 1, 1).toLower();
        }
        const QString name = QString::fromLatin1(GetParam().button);
        if (name.isEmpty())
            QTest::keyClick(shown, Qt::Key_Return);
        else if (name == u"Esc")
            QTest::keyClick(shown, Qt::Key_Escape);
        else
            shown->findChild<QPushButton*>(name)->click();
    });
    // The long title over a one-word text means the box cannot get its width from the text. The
    // line end after "Text" must be dropped, or the label would show an empty second line.
    EXPECT_EQ(questions.askKeepChanges(QStringLiteral("Keep the changes to the telephone charges?"),
                                       QStringLiteral("Text\r\n")),
              GetParam().answer);
    EXPECT_EQ(text, u"Text") << "each line once, none empty";
    EXPECT_GE(titleRoom, 0);
    // Three letters were collected, so three remain only if no two buttons share one.
    mnemonics.removeDuplicates();
    EXPECT_EQ(mnemonics.size(), 3) << "each button has a letter of its own";
}

INSTANTIATE_TEST_SUITE_P(Questions, KeepChanges,
                         ::testing::Values(KeepCase{"Keep", "KeepChanges", UnsavedChanges::Keep},
                                           KeepCase{"Discard", "DiscardChanges",
                                                    UnsavedChanges::Discard},
                                           KeepCase{"GoBack", "GoBack", UnsavedChanges::GoBack},
                                           KeepCase{"EnterKeeps", "", UnsavedChanges::Keep},
                                           KeepCase{"EscGoesBack", "Esc", UnsavedChanges::GoBack}),
                         test::caseNames);

// An address the desktop would not open stands in a field the user can copy it from: read
// only, selected whole, with the focus, so that Ctrl+C takes it at once; Enter closes.
TEST(CopyableMessage, ShowsTheTextSelectedInAReadOnlyField)
{
    MessageBoxQuestions box;
    Questions& questions = box;
    const QString address = QStringLiteral("https://www.example.org/dialtaly/");
    QString title;
    QString message;
    QString field;
    QString selected;
    bool readOnly = false;
    bool focused = false;
    bool closedByEnter = false;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        title = shown->windowTitle();
        // Joins the text of all the labels, as the message's own label is not looked up by name;
        // the check below therefore asks for contains, not equality.
        for (auto* label : shown->findChildren<QLabel*>())
            message += label->text();
        auto* copyable = shown->findChild<QLineEdit*>(QStringLiteral("CopyableText"));
        ASSERT_NE(copyable, nullptr);
        field = copyable->text();
        selected = copyable->selectedText();
        readOnly = copyable->isReadOnly();
        // Asks the dialog which child holds its focus, which works even where the window itself
        // has not been made active, as can happen on a test display.
        focused = shown->focusWidget() == copyable;
        QTest::keyClick(copyable, Qt::Key_Return);
        // Noted before the fallback below, which closes the box if Enter did not; otherwise the
        // modal call would never return and the test would hang instead of failing.
        closedByEnter = !shown->isVisible();
        if (!closedByEnter)
            shown->reject();
    });
    questions.tellCopyable(QStringLiteral("Address not opened"),
                           QStringLiteral("No web browser took the address."), address);
    EXPECT_EQ(title, u"Address not opened");
    EXPECT_TRUE(message.contains(u"No web browser took the address.")) << message.toStdString();
    EXPECT_EQ(field, address);
    EXPECT_EQ(selected, address);
    EXPECT_TRUE(readOnly);
    EXPECT_TRUE(focused);
    EXPECT_TRUE(closedByEnter);
}

// A screen reader hears the field by its purpose and then the address, never "text" alone,
// and every other part of the box by a name; Esc closes it as Enter does.
TEST(CopyableMessage, AReaderHearsTheFieldByItsPurpose)
{
    MessageBoxQuestions box;
    Questions& questions = box;
    const QString address = QStringLiteral("/home/me/.local/share/dialtaly");
    std::vector<test::AccessibleNode> nodes;
    const QLineEdit* copyable = nullptr;
    bool closedByEsc = false;
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(shown, nullptr);
        // The tree is taken while the box is open, since the nodes are examined after the call has
        // returned.
        nodes = test::accessibleTree(shown);
        copyable = shown->findChild<QLineEdit*>(QStringLiteral("CopyableText"));
        ASSERT_NE(copyable, nullptr);
        // Sent to whichever widget has the focus, as a real key press would be, so Esc must work
        // from there and not just on the dialog itself.
        QTest::keyClick(shown->focusWidget(), Qt::Key_Escape);
        closedByEsc = !shown->isVisible();
        if (!closedByEsc)
            shown->reject();
    });
    questions.tellCopyable(QStringLiteral("Folder not opened"),
                           QStringLiteral("No file manager took the folder."), address);
    // A failed ASSERT inside the lambda leaves only the lambda, so the test body has to stop for
    // itself when the field was not found.
    ASSERT_NE(copyable, nullptr);
    const test::AccessibleNode* field = test::nodeOf(nodes, copyable);
    ASSERT_NE(field, nullptr) << test::describe(nodes);
    // Name and text are checked apart: the name stays the same for whatever is shown, and the path
    // belongs in the text.
    EXPECT_EQ(field->name, u"Text to copy");
    EXPECT_EQ(field->text, address);
    for (const test::AccessibleNode& node : nodes)
        EXPECT_FALSE(test::announcedWithoutName(node)) << node;
    EXPECT_TRUE(closedByEsc);
}

// A message that reports a success carries the information icon; a problem the warning.
struct IconCase {
    const char* name;
    // A plain function pointer, which the rows fill with lambdas that capture nothing; each row
    // thus chooses the call under test.
    void (*tell)(Questions&);
    bool information;
};

class MessageIcon : public ::testing::TestWithParam<IconCase> {};

TEST_P(MessageIcon, SaysWhetherItIsASuccessOrAProblem)
{
    MessageBoxQuestions box;
    bool shown = false;
    QMessageBox::Icon boxIcon = QMessageBox::NoIcon;
    QString accessibleName;
    QImage picture;
    QImage expected;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        // The box may be a QMessageBox, which reports its icon as a value, or another dialog,
        // where the icon is a label holding a picture. Each kind fills its own variables and
        // leaves the other's at their starting values.
        if (auto* message = qobject_cast<QMessageBox*>(dialog)) {
            boxIcon = message->icon();
        } else {
            auto* icon = dialog->findChild<QLabel*>(QStringLiteral("MessageIcon"));
            ASSERT_NE(icon, nullptr);
            accessibleName = icon->accessibleName();
            picture = icon->pixmap().toImage();
            const int size = dialog->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
            const QStyle::StandardPixmap standard = GetParam().information
                                                        ? QStyle::SP_MessageBoxInformation
                                                        : QStyle::SP_MessageBoxWarning;
            // Drawn from the dialog's own style at that style's icon size, so the two images can
            // be compared pixel for pixel under any style.
            expected = dialog->style()->standardIcon(standard).pixmap(size).toImage();
        }
        dialog->reject();
    });
    GetParam().tell(box);
    ASSERT_TRUE(shown);
    // Neither a picture nor a name means the QMessageBox branch ran. A custom dialog with an empty
    // icon label would land here too, but boxIcon would still be NoIcon and the comparison would
    // fail.
    if (picture.isNull() && accessibleName.isEmpty()) {
        EXPECT_EQ(boxIcon,
                  GetParam().information ? QMessageBox::Information : QMessageBox::Warning);
        return;
    }
    EXPECT_EQ(accessibleName, GetParam().information ? u"Information" : u"Warning");
    EXPECT_EQ(picture, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Questions, MessageIcon,
    ::testing::Values(IconCase{"Tell", [](Questions& q) { q.tell("Title", "Text"); }, false},
                      IconCase{"Inform", [](Questions& q) { q.inform("Title", "Text"); }, true},
                      IconCase{"TellCopyable",
                               [](Questions& q) { q.tellCopyable("Title", "Text", "/a/b"); },
                               false},
                      IconCase{"InformCopyable",
                               [](Questions& q) { q.informCopyable("Title", "Text", "/a/b"); },
                               true}),
    test::caseNames);

} // namespace

// A question as the program asks it: its title bar has room for the whole title beside a
// window manager's icon and buttons, and its text breaks lines as written, whichever of the
// first version's line ends it uses, with no empty line between.
struct WordingCase {
    const char* name;
    const char16_t* title;
    const char16_t* text;
    // Spaces next to a break are part of the expected text, so they are compared as well.
    const char16_t* shown; // the lines drawn, "|" between them
};

class QuestionWording : public ::testing::TestWithParam<WordingCase> {};

TEST_P(QuestionWording, ShowsTheTitleWholeAndEachLineOnce)
{
    const WordingCase& c = GetParam();
    // Two fonts of different sizes, so a box width that suits just one of them fails with the
    // other.
    for (const QFont& font :
         {QFont(QStringLiteral("Arial"), 8), QFont(QStringLiteral("Liberation Sans"), 14)}) {
        // Set before the box is made, so that its labels and layout use this font.
        QApplication::setFont(font);
        MessageBoxQuestions box;
        Questions& questions = box;
        int width = 0;
        int needed = 0;
        QString lines;
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            width = shown->width();
            QFont bold = shown->font();
            bold.setBold(true);
            const QFontMetrics metrics(bold);
            // The title, and an icon and three buttons about as wide as the bar is high.
            needed = metrics.horizontalAdvance(shown->windowTitle()) + 4 * metrics.height();
            // This is the object name Qt gives a message box's text label. Reading the label
            // checks the text that is drawn.
            const auto* label = shown->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            lines = label->text();
            shown->reject();
        });
        questions.askYesNo(QString::fromUtf16(c.title), QString::fromUtf16(c.text));
        EXPECT_GE(width, needed) << font.family().toStdString();
        // Only "\n" becomes "|", so a stray "\r" left in the label would show up as a difference.
        EXPECT_EQ(lines.replace(QLatin1Char('\n'), QLatin1Char('|')).toStdString(),
                  QString::fromUtf16(c.shown).toStdString())
            << font.family().toStdString();
    }
    // The application font is shared by the whole process, so tests that run later start from
    // Arial 8 and not from the last font of the loop.
    QApplication::setFont(QFont(QStringLiteral("Arial"), 8));
}

// Both "\n\r" and "\r\n" count as one break, so "this \n\r call" becomes "this | call" with its
// spaces kept. White space at the very end goes, but a leading space stays. Two line ends in a
// row, as in "time.\r\n\r\n The", are two breaks and give "time.|| The".
INSTANTIATE_TEST_SUITE_P(
    Questions, QuestionWording,
    ::testing::Values(
        WordingCase{"RecordCall", u"Record this call?",
                    u" Do you want to add this \n\r call to the access log? ",
                    u" Do you want to add this | call to the access log?"},
        WordingCase{"RecordCallInFrench", u"Enregistrer la communication\u00a0?",
                    u" Voulez-vous ajouter cette \n\r communication au journal\u00a0? ",
                    u" Voulez-vous ajouter cette | communication au journal\u00a0?"},
        WordingCase{"Recovery", u" Dialtaly",
                    u" The program quit unexpectedly \r\n last time.\r\n\r\n The call started "
                    u"at 14:05.\r\n",
                    u" The program quit unexpectedly | last time.|| The call started at 14:05."},
        WordingCase{"DeleteLog", u"Delete Log",
                    u"Are you sure you want to delete \n\rMarch's access log?",
                    u"Are you sure you want to delete |March's access log?"}),
    test::caseNames);
