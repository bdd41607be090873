// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/WebList.h"

#include "ScriptedQuestions.h"
#include "TempDataDir.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace dialtaly;
using dialtaly::test::ScriptedQuestions;
using dialtaly::test::TempDataDir;

namespace {

// Runs the weblist editor on a web sites file in a temporary directory, through loading, saving,
// cancelling and failing. Boxes are found by object name, Text1(i) for a menu text and Text2(i)
// for its address; Command1 saves and Command2 cancels. The editor fills its boxes while it is
// constructed, so a test puts the file in place first, and reads the file again after the click to
// see what was stored.
const QByteArray SampleFile =
    "Search\r\nsearch.example.org\r\nNews\r\nhttps://news.example.org/\r\n"
    "Shop\r\nshop.example.org\r\nMail\r\nmailto: me@example.org\r\n"
    "Weather\r\nhttps://weather.example.org/today\r\n";

class WebListEditor : public ::testing::Test {
protected:
    QLineEdit* box(weblist& editor, const QString& name)
    {
        auto* found = editor.findChild<QLineEdit*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QPushButton* button(weblist& editor, const QString& name)
    {
        auto* found = editor.findChild<QPushButton*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Types through key events, so limits on typing apply as they do for a user. With an empty
    // text no key is sent and the box is simply left cleared.
    void retype(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        edit->del();
        QTest::keyClicks(edit, text);
    }

    TempDataDir data;
    ScriptedQuestions questions;
};

TEST_F(WebListEditor, ShowsTheTenLinesInTheirBoxes)
{
    data.write(WebSitesFileName, SampleFile);
    weblist editor(data.dir(), questions);
    const QStringList lines = QString::fromUtf8(SampleFile).split("\r\n");
    for (int i = 0; i < WebShortcutCount; ++i) {
        EXPECT_EQ(box(editor, QStringLiteral("Text1(%1)").arg(i))->text(), lines[2 * i]);
        EXPECT_EQ(box(editor, QStringLiteral("Text2(%1)").arg(i))->text(), lines[2 * i + 1]);
    }
    EXPECT_TRUE(questions.told.empty());
}

TEST_F(WebListEditor, OkWritesEveryBoxBackAsTenLines)
{
    data.write(WebSitesFileName, SampleFile);
    weblist editor(data.dir(), questions);
    editor.show();
    for (int i = 0; i < WebShortcutCount; ++i) {
        retype(box(editor, QStringLiteral("Text1(%1)").arg(i)),
               QStringLiteral("Site %1").arg(i + 1));
        retype(box(editor, QStringLiteral("Text2(%1)").arg(i)),
               QStringLiteral("https://s%1.example.org/").arg(i + 1));
    }
    retype(box(editor, "Text1(2)"), ""); // an empty menu text stays empty

    QTest::mouseClick(button(editor, "Command1"), Qt::LeftButton);

    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_FALSE(editor.isVisible());
    // The third entry must still write its empty line. Without it the lines after it would move up
    // by one, and its address would be read back as a menu text.
    EXPECT_EQ(
        data.read(WebSitesFileName),
        QByteArray("Site 1\r\nhttps://s1.example.org/\r\nSite 2\r\nhttps://s2.example.org/\r\n"
                   "\r\nhttps://s3.example.org/\r\nSite 4\r\nhttps://s4.example.org/\r\n"
                   "Site 5\r\nhttps://s5.example.org/\r\n"));
    EXPECT_EQ(GetWebsites(data.dir(), questions).entries[2].menuText, QString());
}

TEST_F(WebListEditor, CancelAndEscapeLeaveTheFileAlone)
{
    // Both ways out run on a freshly written file and a new editor, so the second round does not
    // lean on the first.
    for (const bool useEscape : {false, true}) {
        SCOPED_TRACE(useEscape ? "Esc" : "Cancel");
        data.write(WebSitesFileName, SampleFile);
        weblist editor(data.dir(), questions);
        editor.show();
        // Without a change in a box, a save made by mistake would write the same bytes and the
        // comparison below could not show it.
        retype(box(editor, "Text1(0)"), "Changed");
        if (useEscape)
            QTest::keyClick(box(editor, "Text1(0)"), Qt::Key_Escape);
        else
            QTest::mouseClick(button(editor, "Command2"), Qt::LeftButton);
        // A QDialog starts with Rejected as its result, so it is the hidden window in the next
        // check that shows it was really closed.
        EXPECT_EQ(editor.result(), QDialog::Rejected);
        EXPECT_FALSE(editor.isVisible());
        EXPECT_EQ(data.read(WebSitesFileName), SampleFile);
    }
}

TEST_F(WebListEditor, TypingStopsAtThirtyAndSixtyCharacters)
{
    data.write(WebSitesFileName, SampleFile);
    weblist editor(data.dir(), questions);
    editor.show();
    // Longer than both limits, so one text serves for the 30 of the menu text and the 60 of the
    // address.
    const QString seventy(70, QLatin1Char('x'));
    retype(box(editor, "Text1(4)"), seventy);
    retype(box(editor, "Text2(4)"), seventy);
    EXPECT_EQ(box(editor, "Text1(4)")->text(), seventy.left(30));
    EXPECT_EQ(box(editor, "Text2(4)")->text(), seventy.left(60));
}

// A QLineEdit's maximum length also cuts text set by the program. The typing limits must therefore
// not be applied that way to a loaded text, or opening and saving would shorten the user's
// entries.
TEST_F(WebListEditor, LongerTextsFromTheFileAreKeptWhole)
{
    const QByteArray longText(45, 'm');
    const QByteArray longAddress = "https://example.org/" + QByteArray(70, 'p');
    // Replaces only the first pair, with 45 and 90 characters against limits of 30 and 60; from
    // "News" on the sample stays as it is.
    data.write(WebSitesFileName, longText + "\r\n" + longAddress + "\r\n" +
                                     SampleFile.mid(SampleFile.indexOf("News")));
    weblist editor(data.dir(), questions);
    editor.show();
    QTest::mouseClick(button(editor, "Command1"), Qt::LeftButton);
    const QList<QByteArray> lines = data.read(WebSitesFileName).split('\n');
    // Splitting at the line feed alone leaves the carriage return on each piece.
    EXPECT_EQ(lines[0], longText + "\r");
    EXPECT_EQ(lines[1], longAddress + "\r");
}

// Three lines make one full entry and half of a second: "Half" has no address and not even a line
// end, yet is shown, and the entries after it are empty.
TEST_F(WebListEditor, AShortFileOpensWithTheMissingBoxesEmpty)
{
    data.write(WebSitesFileName, "Only\r\nonly.example.org\r\nHalf");
    weblist editor(data.dir(), questions);
    EXPECT_EQ(box(editor, "Text1(0)")->text(), "Only");
    EXPECT_EQ(box(editor, "Text1(1)")->text(), "Half");
    EXPECT_EQ(box(editor, "Text2(1)")->text(), QString());
    EXPECT_EQ(box(editor, "Text2(4)")->text(), QString());
}

TEST_F(WebListEditor, AFailedSaveIsToldAndKeepsTheWindowAndItsEntries)
{
    // A directory below the temporary one can be removed and made again while the fixture's own
    // stays in place.
    ASSERT_TRUE(QDir(data.dir().path()).mkdir("sub"));
    const DataDir dir(data.path("sub"));
    // With a readable file in place the editor has nothing to report on opening, so the single
    // message counted below is the one from the save.
    ASSERT_TRUE(saveWebShortcuts(dir, WebShortcuts::defaults()).ok());
    weblist editor(dir, questions);
    editor.show();
    retype(box(editor, "Text1(0)"), "Kept");
    // Removed only after the editor has loaded, so that it is the writing that fails.
    ASSERT_TRUE(QDir(dir.path()).removeRecursively());

    QTest::mouseClick(button(editor, "Command1"), Qt::LeftButton);

    EXPECT_TRUE(editor.isVisible());
    EXPECT_NE(editor.result(), QDialog::Accepted);
    EXPECT_EQ(box(editor, "Text1(0)")->text(), "Kept");
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(dir.filePath(WebSitesFileName)));
    EXPECT_TRUE(questions.told[0].text.contains("No such file", Qt::CaseInsensitive))
        << questions.told[0].text.toStdString();

    // Once the directory is back, the same entries are saved.
    ASSERT_TRUE(QDir(data.dir().path()).mkdir("sub"));
    QTest::mouseClick(button(editor, "Command1"), Qt::LeftButton);
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    // Read from disk again, which shows that the entry typed before the failure was stored without
    // being typed anew.
    EXPECT_EQ(loadWebShortcuts(dir).shortcuts.entries[0].menuText, "Kept");
}

TEST_F(WebListEditor, AnUnreadableFileIsToldAndTheBoxesStartEmpty)
{
    const DataDir missing(data.path("no-such-directory"));
    weblist editor(missing, questions);
    // The message is already there when the constructor returns; no button has been pressed.
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(missing.filePath(WebSitesFileName)));
    EXPECT_EQ(editor.shortcuts(), WebShortcuts());
}

} // namespace
