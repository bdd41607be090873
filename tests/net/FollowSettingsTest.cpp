// SPDX-License-Identifier: GPL-3.0-or-later
#include "net/FollowSettings.h"
#include "CaseName.h"
#include "FakeLinkWatcher.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "net/ConnectionFollower.h"

#include <QFile>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// ---- interface names -------------------------------------------------------------------

struct NameCase {
    // Becomes part of the test's name, so it should be unique within its table.
    const char* name;
    QString interfaceName;
    bool valid;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class InterfaceName : public ::testing::TestWithParam<NameCase> {};

// An empty problem text means that the name is accepted. On failure the text is printed, to show
// which rule refused a name that should pass.
TEST_P(InterfaceName, AsTheKernelTakesIt)
{
    const NameCase& row = GetParam();
    EXPECT_EQ(interfaceNameProblem(row.interfaceName).isEmpty(), row.valid)
        << interfaceNameProblem(row.interfaceName).toStdString();
}

// The limit is 15 bytes of UTF-8, not 15 characters, since the kernel's 16 include the closing
// zero: fifteen é make 30 bytes and are refused, seven make 14 and pass. Only the exact names "."
// and ".." are reserved, so "..." is valid. In the Nul row the literal is split because \0
// followed by the digit 0 would be read as one octal escape, and the length 5 is given because the
// text would otherwise end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Table, InterfaceName,
    ::testing::Values(NameCase{"Ppp0", QStringLiteral("ppp0"), true},
                      NameCase{"Wwan0", QStringLiteral("wwan0"), true},
                      NameCase{"OneByte", QStringLiteral("a"), true},
                      NameCase{"FifteenBytes", QStringLiteral("abcdefghijklmno"), true},
                      NameCase{"SixteenBytes", QStringLiteral("abcdefghijklmnop"), false},
                      NameCase{"FifteenCharactersOfTwoBytes", QString(15, QChar(0x00E9)), false},
                      NameCase{"SevenCharactersOfTwoBytes", QString(7, QChar(0x00E9)), true},
                      NameCase{"Empty", QString(), false},
                      NameCase{"Dot", QStringLiteral("."), false},
                      NameCase{"DotDot", QStringLiteral(".."), false},
                      NameCase{"ThreeDots", QStringLiteral("..."), true},
                      NameCase{"Slash", QStringLiteral("ppp/0"), false},
                      NameCase{"Colon", QStringLiteral("eth0:1"), false},
                      NameCase{"Space", QStringLiteral("ppp 0"), false},
                      NameCase{"Tab", QStringLiteral("ppp\t0"), false},
                      NameCase{"NewLine", QStringLiteral("ppp0\n"), false},
                      NameCase{"Nul",
                               QString::fromUtf8("ppp\0"
                                                 "0",
                                                 5),
                               false},
                      // U+00A0 is C2 A0 in UTF-8, and the kernel takes A0 as a space.
                      NameCase{"NoBreakSpace", QString::fromUtf8("ppp\u00A00"), false},
                      NameCase{"DashAndUnderscore", QStringLiteral("wwan-usb_1"), true}),
    test::caseNames);

// ---- the file --------------------------------------------------------------------------

struct FileCase {
    const char* name;
    QByteArray contents;
    // When false, the two fields after it are not compared, as the defaults are expected instead.
    bool valid;
    bool on;
    const char* interfaceName;
};

class SettingsFile : public ::testing::TestWithParam<FileCase> {};

// Writes the row's bytes as they are, reads them, and checks the settings, the messages and the
// file itself.
TEST_P(SettingsFile, ReadsOnlyWhatItWrites)
{
    const FileCase& row = GetParam();
    TempDataDir data;
    data.write(FollowSettingsFileName, row.contents);
    ScriptedQuestions questions;

    const FollowSettings read = readFollowSettings(data.dir(), questions);

    if (row.valid) {
        EXPECT_TRUE(questions.told.empty());
        EXPECT_EQ(read.on, row.on);
        EXPECT_EQ(read.interfaceName, QString::fromUtf8(row.interfaceName));
    } else {
        // A file with one bad line is refused as a whole. From "Follow=1" with "Interface=../x"
        // not even the switch is kept: the result is off, with the default name.
        EXPECT_EQ(read, FollowSettings());
        // Exactly one message, which must name the file by its full path.
        ASSERT_EQ(questions.told.size(), 1u);
        EXPECT_TRUE(questions.told[0].text.contains(data.path(FollowSettingsFileName)));
    }
    EXPECT_EQ(data.read(FollowSettingsFileName), row.contents); // never rewritten by reading
}

// Line ends may be CR LF or LF, and the last one may be missing, but there must be exactly two
// lines with their keys at the very start. A file that exists but is empty counts as damaged,
// unlike one that is missing. The Binary row gives its length because its first byte is zero,
// where a plain literal would end.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsFile,
    ::testing::Values(
        FileCase{"On", "Follow=1\r\nInterface=wwan0\r\n", true, true, "wwan0"},
        FileCase{"Off", "Follow=0\r\nInterface=ppp1\r\n", true, false, "ppp1"},
        FileCase{"LineFeeds", "Follow=1\nInterface=ppp0\n", true, true, "ppp0"},
        FileCase{"NoLastLineEnd", "Follow=1\r\nInterface=ppp0", true, true, "ppp0"},
        FileCase{"Empty", "", false, false, ""},
        FileCase{"OneLine", "Follow=1\r\n", false, false, ""},
        FileCase{"ThirdLine", "Follow=1\r\nInterface=ppp0\r\nx\r\n", false, false, ""},
        FileCase{"FollowYes", "Follow=yes\r\nInterface=ppp0\r\n", false, false, ""},
        FileCase{"BlankBeforeKey", " Follow=1\r\nInterface=ppp0\r\n", false, false, ""},
        FileCase{"NoInterfaceKey", "Follow=1\r\nppp0\r\n", false, false, ""},
        FileCase{"EmptyName", "Follow=1\r\nInterface=\r\n", false, false, ""},
        FileCase{"NameWithSlash", "Follow=1\r\nInterface=../x\r\n", false, false, ""},
        FileCase{"NameTooLong", "Follow=1\r\nInterface=abcdefghijklmnop\r\n", false, false, ""},
        FileCase{"NameNotUtf8", "Follow=1\r\nInterface=ppp\xff\r\n", false, false, ""},
        FileCase{"Binary", QByteArray("\0\1\2\3", 4), false, false, ""}),
    test::caseNames);

// A missing file is the ordinary state before anything is saved, so it gives the defaults without
// a message, and reading does not create it.
TEST(SettingsFile, MissingIsOffAndStaysMissing)
{
    TempDataDir data;
    ScriptedQuestions questions;
    EXPECT_EQ(readFollowSettings(data.dir(), questions), FollowSettings());
    EXPECT_FALSE(FollowSettings().on);
    EXPECT_EQ(FollowSettings().interfaceName, QStringLiteral("ppp0"));
    EXPECT_TRUE(questions.told.empty());
    EXPECT_TRUE(data.files().isEmpty());
}

TEST(SettingsFile, WrittenWholeAndReadBack)
{
    TempDataDir data;
    FollowSettings settings;
    settings.on = true;
    // A letter outside ASCII, which must reach the file as its two UTF-8 bytes, C3 A9.
    settings.interfaceName = QString::fromUtf8("w\u00E9an0");
    ASSERT_TRUE(writeFollowSettings(data.dir(), settings).ok());
    // The literal is split after \xA9 because a hex escape takes in every hex digit that follows,
    // and the "a" of "an0" is one.
    EXPECT_EQ(data.read(FollowSettingsFileName), QByteArray("Follow=1\r\nInterface=w\xC3\xA9"
                                                            "an0\r\n"));
    ScriptedQuestions questions;
    EXPECT_EQ(readFollowSettings(data.dir(), questions), settings);
}

TEST(SettingsFile, TooLargeIsRefusedAndTold)
{
    TempDataDir data;
    // The file opens with two valid lines of 26 bytes together, and the line feeds alone fill the
    // limit, so it is 26 bytes too long. Since it says Follow=1, reading it as off shows that it
    // was refused.
    data.write(FollowSettingsFileName,
               "Follow=1\r\nInterface=ppp0\r\n" +
                   QByteArray(static_cast<qsizetype>(MaxFollowSettingsFileBytes), '\n'));
    ScriptedQuestions questions;
    EXPECT_FALSE(readFollowSettings(data.dir(), questions).on);
    EXPECT_EQ(questions.told.size(), 1u);
}

// ---- the follower ----------------------------------------------------------------------

// A step of a sequence: new settings, or an interface's link set up or down.
struct Apply {
    bool on;
    const char* interfaceName;
};
// Changes any interface, followed or not. The fake signals only if the watched one changes by it.
struct Link {
    const char* interfaceName;
    bool up;
};
// The watcher signals its present state once more, with no change behind it.
struct Repeat {};
using Step = std::variant<Apply, Link, Repeat>;

struct FollowCase {
    const char* name;
    std::vector<Step> steps;
    // An empty string means that the follower must ask for nothing at all.
    const char* wanted; // "+" for each start asked, "-" for each stop, in order
};

class Follow : public ::testing::TestWithParam<FollowCase> {};

TEST_P(Follow, AsksOnlyOnChangesOfTheFollowedLink)
{
    // Declared before the follower, so it is destroyed after it, and the follower's pointer stays
    // valid to the end.
    FakeLinkWatcher watcher;
    ConnectionFollower follower;
    follower.setWatcher(&watcher);
    std::string wanted;
    // Connected before the first step, because apply itself asks for a start when the link is
    // already up. Both lambdas add to one string, which keeps the order of starts and stops.
    QObject::connect(&follower, &ConnectionFollower::startWanted, [&] { wanted += '+'; });
    QObject::connect(&follower, &ConnectionFollower::stopWanted, [&] { wanted += '-'; });

    for (const Step& step : GetParam().steps) {
        if (const auto* apply = std::get_if<Apply>(&step)) {
            FollowSettings settings;
            settings.on = apply->on;
            settings.interfaceName = QString::fromLatin1(apply->interfaceName);
            // apply returns the problem as text, and empty text means that it worked.
            EXPECT_TRUE(follower.apply(settings).isEmpty());
        } else if (const auto* link = std::get_if<Link>(&step)) {
            watcher.set(QString::fromLatin1(link->interfaceName), link->up);
        } else {
            watcher.repeat();
        }
    }
    EXPECT_EQ(wanted, GetParam().wanted);
}

// In RenamedFollowsTheNewInterfaceOnly ppp0 comes up and gives "+". The change to wwan0 asks for
// no stop, ppp0 going down is ignored, and wwan0 going up and down adds "+-", which makes "++-".
// Switching off asks for no stop either, but it forgets the state: switched on again with the link
// still up, the follower asks for a second start. Applying the same settings again keeps the state
// and asks nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Follow,
    ::testing::Values(
        FollowCase{"SwitchedOnWhileUp", {Link{"ppp0", true}, Apply{true, "ppp0"}}, "+"},
        FollowCase{
            "UpThenDown", {Apply{true, "ppp0"}, Link{"ppp0", true}, Link{"ppp0", false}}, "+-"},
        FollowCase{"UpDownUpDown",
                   {Apply{true, "ppp0"}, Link{"ppp0", true}, Link{"ppp0", false},
                    Link{"ppp0", true}, Link{"ppp0", false}},
                   "+-+-"},
        FollowCase{"RepeatedNewsAsksOnce",
                   {Apply{true, "ppp0"}, Link{"ppp0", true}, Repeat{}, Repeat{},
                    Link{"ppp0", false}, Repeat{}},
                   "+-"},
        FollowCase{"DownWhileDownAsksNothing", {Apply{true, "ppp0"}, Repeat{}}, ""},
        FollowCase{
            "OffIgnoresEverything",
            {Apply{false, "ppp0"}, Link{"ppp0", true}, Link{"ppp0", false}, Link{"ppp0", true}},
            ""},
        FollowCase{
            "SwitchedOffLeavesTheCallAlone",
            {Apply{true, "ppp0"}, Link{"ppp0", true}, Apply{false, "ppp0"}, Link{"ppp0", false}},
            "+"},
        FollowCase{
            "SwitchedOffAndOnAgainWhileUp",
            {Apply{true, "ppp0"}, Link{"ppp0", true}, Apply{false, "ppp0"}, Apply{true, "ppp0"}},
            "++"},
        FollowCase{"SameSettingsAgainWhileUpAskNothing",
                   {Apply{true, "ppp0"}, Link{"ppp0", true}, Apply{true, "ppp0"}},
                   "+"},
        FollowCase{"RenamedFollowsTheNewInterfaceOnly",
                   {Apply{true, "ppp0"}, Link{"ppp0", true}, Apply{true, "wwan0"},
                    Link{"ppp0", false}, Link{"wwan0", true}, Link{"wwan0", false}},
                   "++-"},
        FollowCase{"RenamedToOneThatIsUp",
                   {Link{"wwan0", true}, Apply{true, "ppp0"}, Apply{true, "wwan0"}},
                   "+"}),
    test::caseNames);

TEST(Follow, OffNeverWatchesAtAll)
{
    FakeLinkWatcher watcher;
    ConnectionFollower follower;
    follower.setWatcher(&watcher);
    // The default settings are off, so this must not reach the watcher's watch() at all.
    follower.apply(FollowSettings());
    EXPECT_EQ(watcher.watches, 0);
    FollowSettings on;
    on.on = true;
    follower.apply(on);
    EXPECT_EQ(watcher.watched, QStringLiteral("ppp0"));
    // Switching off while watching has to stop the watcher, which in the fake clears the watched
    // name.
    follower.apply(FollowSettings());
    EXPECT_TRUE(watcher.watched.isEmpty());
}

TEST(Follow, WatcherThatCannotWatchIsReported)
{
    FakeLinkWatcher watcher;
    watcher.failure = QStringLiteral("no netlink socket: Permission denied");
    // The link is up, so a start would be asked for if the failed watch were taken for a working
    // one.
    watcher.links[QStringLiteral("ppp0")] = true;
    ConnectionFollower follower;
    follower.setWatcher(&watcher);
    int wanted = 0;
    QObject::connect(&follower, &ConnectionFollower::startWanted, [&] { ++wanted; });
    FollowSettings on;
    on.on = true;
    // The watcher's own error text is handed on unchanged, for the caller to show.
    EXPECT_EQ(follower.apply(on), watcher.failure);
    EXPECT_EQ(wanted, 0);
    // Asked again with the same settings, it tries again.
    watcher.failure.clear();
    // A failed attempt must not count as settings already in force, or this call would be passed
    // over like a repeat of the same settings. The link is up, so the start is asked for at once.
    EXPECT_TRUE(follower.apply(on).isEmpty());
    EXPECT_EQ(wanted, 1);
}

} // namespace
