// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/Opener.h"

#include "CaseName.h"
#include "RecordingOpener.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"

#include <QDir>
#include <gtest/gtest.h>

#include <ostream>

using namespace dialtaly;
using dialtaly::test::RecordingOpener;
using dialtaly::test::ScriptedQuestions;
using dialtaly::test::TempDataDir;

namespace {

// Checks which addresses reach the desktop's opener and what the user is told when one does not
// get opened. The table rows go through openAddress alone with a RecordingOpener, which keeps the
// URLs handed to it; the tests of openAddressOrTell and openDataFolder add ScriptedQuestions,
// whose told list collects the messages. Two outcomes are kept apart throughout: an address
// refused before the opener sees it, and an address handed over that the desktop does not take.
// The opener and the questions are locals of each test, so no record carries over from one to the
// next.
struct AddressCase {
    const char* name;
    QString address;
    QByteArray opened; // what reaches the opener; empty when the address must be refused
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class AddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressTest, ReachesTheOpenerOnlyWhenSafe)
{
    const AddressCase& row = GetParam();
    RecordingOpener opener;
    const OpenResult result = openAddress(opener, row.address);
    if (row.opened.isEmpty()) {
        EXPECT_TRUE(result.refused);
        EXPECT_FALSE(result.reason.isEmpty());
        // The streamed front() is evaluated only when the expectation fails, and then the list
        // holds at least one URL; on an empty list it is not reached.
        EXPECT_TRUE(opener.opened.empty()) << opener.opened.front().toString().toStdString();
    } else {
        EXPECT_FALSE(result.refused) << result.reason.toStdString();
        // ASSERT rather than EXPECT, because front() below needs an element.
        ASSERT_EQ(opener.opened.size(), 1u);
        // The encoded form is compared so that escapes count byte for byte: the %20 in
        // MailLinkWithSubject must come out as %20, not as a blank.
        EXPECT_EQ(opener.opened.front().toEncoded(), row.opened);
        // The caller gets back the URL as it was opened, scheme added and blanks dropped, not the
        // text that was passed in.
        EXPECT_EQ(result.url, opener.opened.front());
    }
}

const QString withNul = QStringLiteral("http://example.org/") + QChar(0) + QStringLiteral("x");

// Rows with a third value fix the normal form: scheme and host go to lower case while a path keeps
// its own ("/Page"), and a missing scheme becomes http. "localhost:8080/status" is the awkward
// one, since the text before its colon could pass for a scheme. Blanks at the ends are dropped,
// yet a carriage return there refuses the address. The attach rows need names compared without
// regard to case or blanks and after repeated decoding: "%2561TTACHMENT" gives "%61TTACHMENT"
// first and "aTTACHMENT" only the second time.
INSTANTIATE_TEST_SUITE_P(
    Addresses, AddressTest,
    ::testing::Values(
        AddressCase{"PlainHttp", "http://www.example.org/", "http://www.example.org/"},
        AddressCase{"HttpsWithPathQueryAndFragment", "https://www.example.org/a/b?c=1&d=2#top",
                    "https://www.example.org/a/b?c=1&d=2#top"},
        AddressCase{"SchemeInCapitals", "HTTP://X.ORG", "http://x.org"},
        AddressCase{"SchemeInMixedCase", "HtTpS://example.org/Page", "https://example.org/Page"},
        AddressCase{"NoSchemeIsHttp", "www.example.org", "http://www.example.org"},
        AddressCase{"NoSchemeWithPath", "example.org/news/today", "http://example.org/news/today"},
        AddressCase{"NoSchemeWithPort", "localhost:8080/status", "http://localhost:8080/status"},
        AddressCase{"BlanksAroundAreDropped", "  http://example.org/  ", "http://example.org/"},
        AddressCase{"MailLinkWithBlankAfterColon", "mailto: someone@example.org",
                    "mailto:someone@example.org"},
        AddressCase{"MailLinkWithoutBlank", "mailto:someone@example.org",
                    "mailto:someone@example.org"},
        AddressCase{"MailLinkInCapitals", "MAILTO: someone@example.org",
                    "mailto:someone@example.org"},
        AddressCase{"Empty", "", ""}, AddressCase{"OnlyBlanks", "   ", ""},
        AddressCase{"LocalFile", "file:///etc/passwd", ""},
        AddressCase{"LocalFileInCapitals", "FILE:///etc/passwd", ""},
        AddressCase{"NetworkShare", "smb://host/share", ""},
        AddressCase{"ProgramPath", "/usr/bin/xterm", ""},
        AddressCase{"RelativePath", "./run.sh", ""}, AddressCase{"HomePath", "~/bin/script", ""},
        AddressCase{"WindowsProgram", "C:\\Windows\\system32\\cmd.exe", ""},
        AddressCase{"WindowsShare", "\\\\server\\share", ""}, AddressCase{"OptionLike", "-e", ""},
        AddressCase{"LongOptionLike", "--version", ""},
        AddressCase{"Script", "javascript:alert(1)", ""},
        AddressCase{"DataUrl", "data:text/html,<script>alert(1)</script>", ""},
        AddressCase{"Ftp", "ftp://example.org/file", ""},
        AddressCase{"NewlineInside", "http://example.org/\nfile:///etc/passwd", ""},
        AddressCase{"CarriageReturnAtEnd", "http://example.org/\r", ""},
        AddressCase{"NulInside", withNul, ""},
        AddressCase{"TabInside", "http://exam\tple.org/", ""},
        AddressCase{"WebSchemeWithoutHost", "http://", ""},
        AddressCase{"WebSchemeWithPathOnly", "https:/etc/passwd", ""},
        AddressCase{"MailLinkWithoutAddress", "mailto: ", ""},
        AddressCase{"MailLinkWithSubject", "mailto:a@example.org?subject=Attachment%20sent",
                    "mailto:a@example.org?subject=Attachment%20sent"},
        // A mail program attaches the file such a link names, and the mail goes out with it.
        AddressCase{"MailLinkAttaching", "mailto:a@example.org?attach=/etc/passwd", ""},
        AddressCase{"MailLinkAttachmentInCapitals", "mailto:a@example.org?ATTACHMENT=~/.ssh/id_rsa",
                    ""},
        AddressCase{"MailLinkAttachingAfterSubject",
                    "mailto:a@example.org?subject=Hi&Attach=file:///etc/passwd", ""},
        AddressCase{"MailLinkAttachingAfterSemicolon", "mailto:a@example.org?subject=Hi;attach=x",
                    ""},
        AddressCase{"MailLinkAttachingWithBlanks", "mailto:a@example.org?subject=Hi& attach =x",
                    ""},
        AddressCase{"MailLinkAttachPercentEncoded", "mailto:a@example.org?%61ttach=/etc/passwd",
                    ""},
        AddressCase{"MailLinkAttachmentEncodedTwice",
                    "mailto:a@example.org?%2561TTACHMENT=/etc/passwd", ""},
        AddressCase{"MailLinkAttachQuestionMarkEncoded",
                    "mailto:a@example.org%3Fattach=/etc/passwd", ""},
        AddressCase{"MailLinkWithoutAddressAttaching", "mailto:?attach=/etc/passwd", ""},
        // A mail program reads the name before "#" as a parameter.
        AddressCase{"MailLinkAttachBeforeAFragment", "mailto:a?%61TTACH#", ""},
        AddressCase{"MailLinkAttachAfterAStrayPercent", "mailto:%a?%61TTACH#", ""}),
    test::caseNames);

// A refusal shows up twice, as result.refused for the caller and as a single message for the user,
// which must hold both the address and the reason from the same result.
TEST(OpenAddressOrTell, TellsWhyARefusedAddressWasNotOpened)
{
    RecordingOpener opener;
    ScriptedQuestions questions;
    const OpenResult result = openAddressOrTell(opener, questions, "file:///etc/passwd");
    EXPECT_TRUE(result.refused);
    EXPECT_TRUE(opener.opened.empty());
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains("file:///etc/passwd"));
    EXPECT_TRUE(questions.told[0].text.contains(result.reason));
}

// Fixes the wording of this one reason. The test above compares the message only with whatever
// result.reason holds, so it would pass with any text.
TEST(OpenAddressOrTell, SaysWhyAMailLinkAttachingAFileWasRefused)
{
    RecordingOpener opener;
    ScriptedQuestions questions;
    openAddressOrTell(opener, questions, "mailto:a@example.org?attachment=/etc/passwd");
    EXPECT_TRUE(opener.opened.empty());
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains("asks to attach a file"))
        << questions.told[0].text.toStdString();
}

// When nothing on the desktop takes the address (no browser, no mail program), the user is
// told so and why, and given the address to copy.
struct UntakenCase {
    const char* name;
    QString address;
    QString copyable;
    // Part of the message that names the kind of program lacking, which depends on whether the
    // address is a web or a mail one.
    const char* says;
};

class UntakenAddress : public ::testing::TestWithParam<UntakenCase> {};

TEST_P(UntakenAddress, IsToldAndOfferedToCopy)
{
    const UntakenCase& row = GetParam();
    // An opener built with false still records what it is handed, which is why one URL is expected
    // below although nothing took it.
    RecordingOpener opener(false);
    opener.setReason(QStringLiteral("xdg-open found no program"));
    ScriptedQuestions questions;
    const OpenResult result = openAddressOrTell(opener, questions, row.address);
    // refused speaks only of the address check. An address that passed it and found no program is
    // not a refused one.
    EXPECT_FALSE(result.refused);
    EXPECT_EQ(opener.opened.size(), 1u);
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_EQ(questions.told[0].copyable, row.copyable);
    EXPECT_TRUE(questions.told[0].text.contains(QLatin1String(row.says)))
        << questions.told[0].text.toStdString();
    // The opener's own reason is expected in brackets, next to the sentence about the missing
    // program.
    EXPECT_TRUE(questions.told[0].text.contains(u"(xdg-open found no program)"))
        << questions.told[0].text.toStdString();
    EXPECT_FALSE(questions.told[0].information);

    // Taken, nothing is said.
    opener.setAccepts(true);
    // Only the messages are cleared, so the empty list below speaks for the second attempt alone,
    // while opener.opened goes on counting and reaches 2.
    questions.told.clear();
    openAddressOrTell(opener, questions, row.address);
    EXPECT_EQ(opener.opened.size(), 2u);
    EXPECT_TRUE(questions.told.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, UntakenAddress,
    ::testing::Values(UntakenCase{"WebPage", "https://www.example.org/a?b=1",
                                  "https://www.example.org/a?b=1", "No web browser"},
                      UntakenCase{"WebPageWithoutScheme", "www.example.org",
                                  "http://www.example.org", "No web browser"},
                      UntakenCase{"MailLink", "mailto: someone@example.org", "someone@example.org",
                                  "No mail program"},
                      UntakenCase{"MailLinkWithSubject", "mailto:someone@example.org?subject=Hello",
                                  "someone@example.org", "No mail program"}),
    test::caseNames);

// The program's own data directory is the one local address it opens, and only through
// openDataFolder: the same address from the user or a file is still refused.
TEST(OpenDataFolder, HandsTheDataDirectoryAndNothingElseToTheDesktop)
{
    TempDataDir data;
    RecordingOpener opener;
    ScriptedQuestions questions;
    const OpenResult result = openDataFolder(opener, questions, data.dir());
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(result.url, opener.opened[0]);
    // Compared as URLs, so a character in the temporary path that needs escaping is treated the
    // same on both sides.
    EXPECT_EQ(opener.opened[0], QUrl::fromLocalFile(data.dir().path()));
    EXPECT_TRUE(opener.opened[0].isLocalFile());
    EXPECT_TRUE(questions.told.empty());

    // The folder just opened is tried as readable URL, as encoded URL and as bare path.
    // checkAddress has to turn down all three, so opening the folder must not depend on that
    // check.
    for (const QString& address :
         {opener.opened[0].toString(), QString::fromUtf8(opener.opened[0].toEncoded()),
          data.dir().path()}) {
        const AddressCheck check = checkAddress(address);
        EXPECT_FALSE(check.ok()) << address.toStdString();
        // A failed check carries no URL, so a caller has nothing to hand on even if it does not
        // ask ok().
        EXPECT_TRUE(check.url.isEmpty());
    }
}

TEST(OpenDataFolder, WhenNoFileManagerTakesItTheFolderIsShownToCopy)
{
    TempDataDir data;
    RecordingOpener opener(false);
    opener.setReason(QStringLiteral("xdg-open found no program"));
    ScriptedQuestions questions;
    openDataFolder(opener, questions, data.dir());
    ASSERT_EQ(questions.told.size(), 1u);
    // The user is given a path with the platform's separators, not the file URL that went to the
    // opener.
    EXPECT_EQ(questions.told[0].copyable, QDir::toNativeSeparators(data.dir().path()));
    EXPECT_TRUE(questions.told[0].text.contains("No file manager"));
    EXPECT_TRUE(questions.told[0].text.contains("(xdg-open found no program)"));
}

// The desktop's opener is a program that answers once it has ended: its failure is told
// then, not before.
TEST(OpenAddressOrTell, AFailureThatComesLaterIsToldWhenItComes)
{
    TempDataDir data;
    RecordingOpener opener(false);
    // While holding, the opener keeps its answers back until answerWaiting(), which stands in for
    // a program that is still running.
    opener.setHolding(true);
    ScriptedQuestions questions;
    // Two requests wait at the same time, so each late failure has to remember its own address:
    // the web one is told first with its http form, then the folder with its path.
    openAddressOrTell(opener, questions, "www.example.org");
    openDataFolder(opener, questions, data.dir());
    // Silence is checked before the answers are let go; without this line a failure told too early
    // would pass unnoticed.
    EXPECT_TRUE(questions.told.empty());
    opener.answerWaiting();
    ASSERT_EQ(questions.told.size(), 2u);
    EXPECT_EQ(questions.told[0].copyable, u"http://www.example.org");
    EXPECT_EQ(questions.told[1].copyable, QDir::toNativeSeparators(data.dir().path()));
}

TEST(OpenAddressOrTell, ShowsControlCharactersOfARefusedAddressAsMarks)
{
    RecordingOpener opener;
    ScriptedQuestions questions;
    openAddressOrTell(opener, questions, "http://a.org/\nsecond line");
    ASSERT_EQ(questions.told.size(), 1u);
    // Looks for the line break directly before "second line", because the message may have line
    // breaks of its own. Left in, this one would let part of an address pose as a separate line of
    // the message.
    EXPECT_FALSE(questions.told[0].text.contains('\n' + QStringLiteral("second line")));
    EXPECT_TRUE(questions.told[0].text.contains("second line"));
}

} // namespace
