// SPDX-License-Identifier: GPL-3.0-or-later
// The Go menu's web sites without a window: the file read, the captions, and what each item
// opens or tells.
#include "OwnersHarness.h"
#include "RecordingOpener.h"

#include "CaseName.h"
#include "app/owners/GoMenuSites.h"
#include "web/WebShortcuts.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <ostream>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

class GoMenuSitesTest : public ::testing::Test, public OwnersHarness {
protected:
    // Five sites, the third with the address given.
    void writeSites(const QByteArray& third)
    {
        QByteArray lines;
        for (int n = 0; n < 5; ++n)
            lines += "Site\r\n" + (n == 2 ? third : QByteArray("www.example.org")) + "\r\n";
        data.write("websites.txt", lines);
    }

    RecordingOpener opener;
    GoMenuSites sites{data.dir(), questions, opener};
};

TEST_F(GoMenuSitesTest, AFirstStartWritesTheDefaultsAndOpensTheirAddresses)
{
    QSignalSpy changed(&sites, &GoMenuSites::changed);
    sites.read();
    EXPECT_TRUE(data.exists("websites.txt"));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(sites.caption(1), u"Alta Vista Search");
    EXPECT_EQ(sites.caption(5), u"The Times");
    sites.go(2);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].scheme(), u"https");
    EXPECT_TRUE(questions.told.empty());
}

struct AddressCase {
    const char* name;
    QByteArray address; // of the third site
    bool desktopTakesIt;
    const char* opened; // what the desktop was handed, or null
    bool told;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class GoMenuAddress : public GoMenuSitesTest, public ::testing::WithParamInterface<AddressCase> {};

// Only an address the check lets through reaches the desktop; one refused, or one no browser
// takes, is told to the user, the latter with the address to copy.
TEST_P(GoMenuAddress, IsOpenedOrTheUserTold)
{
    const AddressCase& c = GetParam();
    writeSites(c.address);
    opener.setAccepts(c.desktopTakesIt);
    sites.read();
    ASSERT_TRUE(questions.told.empty());

    sites.go(3);

    if (c.opened) {
        ASSERT_EQ(opener.opened.size(), 1u);
        EXPECT_EQ(opener.opened[0].toString(), QString::fromLatin1(c.opened));
    } else {
        EXPECT_TRUE(opener.opened.empty());
    }
    ASSERT_EQ(questions.told.size(), c.told ? 1u : 0u);
    if (c.told && c.opened) {
        EXPECT_EQ(questions.told[0].copyable, QString::fromLatin1(c.opened));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, GoMenuAddress,
    ::testing::Values(AddressCase{"AWebAddressIsOpened", "www.example.org", true,
                                  "http://www.example.org", false},
                      AddressCase{"OneNoBrowserTakesIsToldToCopy", "www.example.org", false,
                                  "http://www.example.org", true},
                      AddressCase{"AnUnsafeOneIsRefused", "file:///etc/passwd", true, nullptr,
                                  true},
                      AddressCase{"AnEmptyOneIsRefused", "", true, nullptr, true}),
    test::caseNames);

// A site refused leaves the others as they were.
TEST_F(GoMenuSitesTest, AnUnsafeShortcutIsRefusedAndTheUserTold)
{
    writeSites("file:///etc/passwd");
    sites.read();
    sites.go(3);
    EXPECT_TRUE(opener.opened.empty());
    ASSERT_EQ(questions.told.size(), 1u);
    sites.go(1);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0].toString(), u"http://www.example.org");
}

// A file cut short leaves the later items empty, and says so once.
TEST_F(GoMenuSitesTest, AFileCutShortLeavesTheLaterItemsEmpty)
{
    data.write("websites.txt", "Mine\r\nwww.example.org\r\nSecond\r\n");
    sites.read();
    EXPECT_EQ(sites.caption(1), u"Mine");
    EXPECT_EQ(sites.caption(2), u"Second");
    EXPECT_EQ(sites.address(2), u"");
    EXPECT_EQ(sites.caption(5), u"");
    EXPECT_EQ(questions.told.size(), 1u);
    sites.go(2);
    EXPECT_TRUE(opener.opened.empty());
}

} // namespace
