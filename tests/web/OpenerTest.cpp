#include "web/Opener.h"

#include "RecordingOpener.h"
#include "ScriptedQuestions.h"

#include <gtest/gtest.h>

using namespace dialtaly;
using dialtaly::test::RecordingOpener;
using dialtaly::test::ScriptedQuestions;

namespace {

struct AddressCase {
    const char* name;
    QString address;
    QByteArray opened; // what reaches the opener; empty when the address must be refused
};

void PrintTo(const AddressCase& row, std::ostream* out)
{
    *out << row.name;
}

class AddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressTest, ReachesTheOpenerOnlyWhenSafe)
{
    const AddressCase& row = GetParam();
    RecordingOpener opener;
    const OpenResult result = openAddress(opener, row.address);
    if (row.opened.isEmpty()) {
        EXPECT_TRUE(result.refused);
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_TRUE(opener.opened.empty()) << opener.opened.front().toString().toStdString();
    } else {
        EXPECT_FALSE(result.refused) << result.reason.toStdString();
        ASSERT_EQ(opener.opened.size(), 1u);
        EXPECT_EQ(opener.opened.front().toEncoded(), row.opened);
        EXPECT_TRUE(result.handedOver);
    }
}

const QString withNul = QStringLiteral("http://example.org/") + QChar(0) + QStringLiteral("x");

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
        AddressCase{"MailLinkWithoutAddress", "mailto: ", ""}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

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

TEST(OpenAddressOrTell, AddsNoMessageWhenTheDesktopCannotOpenIt)
{
    RecordingOpener opener(false);
    ScriptedQuestions questions;
    const OpenResult result = openAddressOrTell(opener, questions, "http://example.org/");
    EXPECT_FALSE(result.refused);
    EXPECT_FALSE(result.handedOver);
    EXPECT_EQ(opener.opened.size(), 1u);
    EXPECT_TRUE(questions.told.empty());
}

TEST(OpenAddressOrTell, ShowsControlCharactersOfARefusedAddressAsMarks)
{
    RecordingOpener opener;
    ScriptedQuestions questions;
    openAddressOrTell(opener, questions, "http://a.org/\nsecond line");
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_FALSE(questions.told[0].text.contains('\n' + QStringLiteral("second line")));
    EXPECT_TRUE(questions.told[0].text.contains("second line"));
}

} // namespace
