// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/WebShortcuts.h"

#include "web/Opener.h"

#include "CaseName.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"

#include <gtest/gtest.h>

using namespace dialtaly;
using dialtaly::test::ScriptedQuestions;
using dialtaly::test::TempDataDir;

namespace {

// The exact bytes expected on disk, with a carriage return and line feed after every line, the
// last one included.
const QByteArray DefaultFile = "Alta Vista Search\r\nhttps://www.altavista.com/\r\n"
                               "Yahoo Search\r\nhttps://search.yahoo.com/\r\n"
                               "Yellow Pages\r\nhttps://www.yell.com/\r\n"
                               "Mr Showbiz\r\nhttps://abcnews.go.com/Entertainment\r\n"
                               "The Times\r\nhttps://www.thetimes.com/\r\n";

TEST(WebShortcutsFile, AMissingFileIsRecreatedWithTheDefaults)
{
    TempDataDir data;
    // Other contents are written and then removed, so what is found later can only have been
    // created by GetWebsites().
    data.write(WebSitesFileName, "Mine\r\nhttp://example.org/\r\n");
    ASSERT_TRUE(removeFile(data.path(WebSitesFileName)).ok());
    ScriptedQuestions questions;

    const WebShortcuts loaded = GetWebsites(data.dir(), questions);

    EXPECT_EQ(data.read(WebSitesFileName), DefaultFile);
    EXPECT_EQ(loaded, WebShortcuts::defaults());
    EXPECT_TRUE(questions.told.empty());
}

TEST(WebShortcutsFile, DefaultsAreTheFiveNamedSitesAndCanBeOpened)
{
    const WebShortcuts defaults = WebShortcuts::defaults();
    const QStringList names{"Alta Vista Search", "Yahoo Search", "Yellow Pages", "Mr Showbiz",
                            "The Times"};
    for (int i = 0; i < WebShortcutCount; ++i) {
        const WebShortcut& entry = defaults.entries[static_cast<size_t>(i)];
        EXPECT_EQ(entry.menuText, names[i]);
        EXPECT_LE(entry.address.size(), AddressMaxLength);
        // Each default must pass the same check as any other address, or its entry would be
        // refused when chosen.
        EXPECT_TRUE(checkAddress(entry.address).ok()) << entry.address.toStdString();
    }
}

TEST(WebShortcutsFile, AnExistingFileIsReadAsItStandsAndNotRewritten)
{
    TempDataDir data;
    const QByteArray mine = "\r\nwww.example.org\r\nNews\r\nhttps://news.example.org/\r\n"
                            "C\r\nc.example.org\r\nD\r\nd.example.org\r\nE\r\ne.example.org\r\n";
    data.write(WebSitesFileName, mine);
    ScriptedQuestions questions;

    const WebShortcuts loaded = GetWebsites(data.dir(), questions);

    EXPECT_EQ(loaded.entries[0].menuText, QString()); // an empty caption stays empty
    EXPECT_EQ(loaded.entries[0].address, "www.example.org");
    EXPECT_EQ(loaded.entries[1].menuText, "News");
    EXPECT_EQ(loaded.entries[4].address, "e.example.org");
    // Writing the entries out again gives the same bytes, so loading has lost nothing.
    EXPECT_EQ(loaded.serialize(), mine);
    EXPECT_EQ(data.read(WebSitesFileName), mine);
    EXPECT_TRUE(questions.told.empty());
}

struct ShortFileCase {
    const char* name;
    QByteArray contents;
    // How many of the ten lines the contents supply. This tells a short file from a full one whose
    // lines are merely empty.
    int linesFound;
    QStringList expected; // the ten texts in file order
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class WebShortcutsLines : public ::testing::TestWithParam<ShortFileCase> {};

TEST_P(WebShortcutsLines, LoadWhatIsThereAndLeaveTheRestEmpty)
{
    const ShortFileCase& row = GetParam();
    // Starts at a value no row expects, so a parse() that failed to set it would be noticed even
    // for the empty file, where 0 is right.
    int linesFound = -1;
    const WebShortcuts loaded = WebShortcuts::parse(row.contents, &linesFound);
    EXPECT_EQ(linesFound, row.linesFound);
    QStringList texts;
    // Puts the pairs back into file order: menu text, then address, entry by entry.
    for (const WebShortcut& entry : loaded.entries)
        texts << entry.menuText << entry.address;
    EXPECT_EQ(texts, row.expected);
}

// Fills up with empty texts to ten, the number that five entries always give, so a row need list
// only the lines it has.
QStringList padded(QStringList texts)
{
    while (texts.size() < 10)
        texts << QString();
    return texts;
}

const QStringList TenTexts{"A", "a.org", "B", "b.org", "C", "c.org", "D", "d.org", "E", "e.org"};

INSTANTIATE_TEST_SUITE_P(
    Files, WebShortcutsLines,
    ::testing::Values(
        ShortFileCase{"EmptyFile", "", 0, padded({})},
        ShortFileCase{"OneLine", "A\r\n", 1, padded({"A"})},
        ShortFileCase{"ThreeLinesLastWithoutLineEnd", "A\r\na.org\r\nB", 3,
                      padded({"A", "a.org", "B"})},
        ShortFileCase{"NineLines", "A\r\na.org\r\nB\r\nb.org\r\nC\r\nc.org\r\nD\r\nd.org\r\nE\r\n",
                      9, padded({"A", "a.org", "B", "b.org", "C", "c.org", "D", "d.org", "E"})},
        ShortFileCase{"OnlyEmptyLines", "\r\n\r\n\r\n", 3, padded({})},
        ShortFileCase{"LineFeedEndings", "A\na.org\nB\nb.org\nC\nc.org\nD\nd.org\nE\ne.org\n", 10,
                      TenTexts},
        ShortFileCase{"CarriageReturnEndings", "A\ra.org\rB\rb.org\rC\rc.org\rD\rd.org\rE\re.org",
                      10, TenTexts},
        ShortFileCase{
            "LinesBeyondTheTenAreIgnored",
            "A\r\na.org\r\nB\r\nb.org\r\nC\r\nc.org\r\nD\r\nd.org\r\nE\r\ne.org\r\nF\r\nf.org\r\n",
            10, TenTexts}),
    test::caseNames);

TEST(WebShortcutsFile, AShortFileIsReportedOnceAndLeftAsItIs)
{
    TempDataDir data;
    data.write(WebSitesFileName, "A\r\na.org\r\nB\r\n");
    ScriptedQuestions questions;

    const WebShortcuts loaded = GetWebsites(data.dir(), questions);

    EXPECT_EQ(loaded.entries[0].address, "a.org");
    EXPECT_EQ(loaded.entries[1].menuText, "B");
    EXPECT_EQ(loaded.entries[1].address, QString());
    EXPECT_EQ(loaded.entries[4].menuText, QString());
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(data.path(WebSitesFileName)));
    // Only a missing file is replaced by the defaults; a short one may hold the user's own entries
    // and is not touched.
    EXPECT_EQ(data.read(WebSitesFileName), QByteArray("A\r\na.org\r\nB\r\n"));
}

TEST(WebShortcutsFile, DefaultsThatCannotBeWrittenAreReportedAndStillUsed)
{
    TempDataDir data;
    // The directory itself does not exist, so the defaults can be neither found nor written there.
    const DataDir missing(data.path("no-such-directory"));
    ScriptedQuestions questions;

    const WebShortcuts loaded = GetWebsites(missing, questions);

    // The failed write costs only the file: the caller still gets a full set of shortcuts to work
    // with.
    EXPECT_EQ(loaded, WebShortcuts::defaults());
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(missing.filePath(WebSitesFileName)));
    EXPECT_FALSE(WriteDefaultWebShortcuts(missing).ok());
}

TEST(WebShortcutsFile, ALineBreakInsideATextCannotShiftTheLinesAfterIt)
{
    WebShortcuts shortcuts = WebShortcuts::defaults();
    // Written as it stands, this text would take two lines, and "lines" would be read back as the
    // address of entry 0.
    shortcuts.entries[0].menuText = "Two\r\nlines";
    shortcuts.entries[1].address = "http://a.org/\nx";

    int linesFound = 0;
    const WebShortcuts back = WebShortcuts::parse(shortcuts.serialize(), &linesFound);

    EXPECT_EQ(linesFound, 10);
    // The carriage return and line feed pair turns into one blank, not two; the single line feed
    // in the address below also becomes one.
    EXPECT_EQ(back.entries[0].menuText, "Two lines");
    EXPECT_EQ(back.entries[1].address, "http://a.org/ x");
    // The last entry is where a shift would show, since each extra line before it would push its
    // texts further back.
    EXPECT_EQ(back.entries[4], shortcuts.entries[4]);
}

TEST(WebShortcutsFile, TextsBeyondAsciiSurviveARoundTrip)
{
    TempDataDir data;
    WebShortcuts shortcuts = WebShortcuts::defaults();
    // The accented letter and the pound sign are written as escapes, so the test does not depend
    // on the encoding of its source.
    shortcuts.entries[2].menuText = QStringLiteral("Caf\u00e9 \u00a3 news");
    ASSERT_TRUE(saveWebShortcuts(data.dir(), shortcuts).ok());
    EXPECT_EQ(loadWebShortcuts(data.dir()).shortcuts, shortcuts);
}

} // namespace
