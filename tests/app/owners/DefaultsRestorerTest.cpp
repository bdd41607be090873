// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Restore defaults without a window: what it asks, keeps beside each file it replaces,
// writes and tells, and the clock and interval it puts back.
#include "OwnersHarness.h"
#include "RecordingOpener.h"

#include "CaseName.h"
#include "app/owners/CallSession.h"
#include "app/owners/DefaultsRestorer.h"
#include "app/owners/GoMenuSites.h"
#include "tariff/DataTariff.h"
#include "tariff/TariffFormats.h"
#include "web/WebShortcuts.h"

#include <QDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <vector>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

const QString Kept = QStringLiteral(".before-defaults");

// The files Restore defaults replaces, with their defaults as the program writes them.
const std::vector<std::pair<QString, QByteArray>>& defaultFiles()
{
    static const std::vector<std::pair<QString, QByteArray>> files = {
        {"TelCost.txt", TelephoneTariffFile::defaults().serialize(NumberStyle::Compact)},
        {"ISPcost.txt", IspPlanFile::defaults().serialize(NumberStyle::Compact)},
        {"websites.txt", WebShortcuts::defaults().serialize()},
    };
    return files;
}

QByteArray ownTariff()
{
    TelephoneTariffFile tariff = TelephoneTariffFile::defaults();
    tariff.minimumPence = 20;
    return tariff.serialize(NumberStyle::Spaced);
}

QByteArray ownWebSites()
{
    WebShortcuts shortcuts = WebShortcuts::defaults();
    shortcuts.entries[1] = {QStringLiteral("Weather"), QStringLiteral("https://weather.example/")};
    return shortcuts.serialize();
}

const QByteArray OwnPlan = " 9.8 , 999 \r\n 0 , 0 \r\n";
const QByteArray DamagedTariff = "5\r\n1,0\r\n0,";
const QByteArray OlderCopy = "an older copy\r\n";

// A choice the user made before Restore defaults, as Edit's clock and update items make it.
using Choice = std::function<void(CallSession&)>;
const Choice Clock24 = [](CallSession& session) { session.setTwentyFourHour(true); };
const Choice Clock12 = [](CallSession& session) { session.setTwentyFourHour(false); };
const Choice Update5 = [](CallSession& session) { session.setUpdateSeconds(5); };
const Choice Update1 = [](CallSession& session) { session.setUpdateSeconds(1); };

class DefaultsRestorerTest : public ::testing::Test, public OwnersHarness {
protected:
    void SetUp() override { sites.read(); }
    bool restore()
    {
        DefaultsRestorer restorer(data.dir(), questions, session, files, sites);
        return restorer.restore();
    }

    RecordingOpener opener;
    CallSession session{data.dir(), clock, questions, tariffs, regional};
    TariffFiles files{data.dir(), questions};
    GoMenuSites sites{data.dir(), questions, opener};
};

struct RestoreCase {
    const char* name;
    std::map<QString, QByteArray> files; // written before Restore defaults
    std::vector<Choice> choices;         // clock and update choices made before it
    std::set<QString> differing;         // files that hold more than their defaults
    bool asked;
    bool answer;
    bool olderCopies = false; // every file has a ".before-defaults" copy from before
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class RestoreDefaults : public DefaultsRestorerTest,
                        public ::testing::WithParamInterface<RestoreCase> {};

// Asks first when anything differs from the defaults, with No as the default answer; on Yes
// each file that differs is kept beside itself before the defaults replace it.
TEST_P(RestoreDefaults, AsksWhenAnythingDiffersAndKeepsTheFilesItReplaces)
{
    const RestoreCase& c = GetParam();
    for (const auto& [name, contents] : c.files)
        data.write(name, contents);
    if (c.olderCopies) {
        for (const auto& [name, contents] : defaultFiles())
            data.write(name + Kept, OlderCopy);
    }
    for (const Choice& choose : c.choices)
        choose(session);
    questions.answer(c.answer);

    const bool done = restore();

    ASSERT_EQ(questions.asked.size(), c.asked ? 1u : 0u);
    const bool restored = !c.asked || c.answer;
    EXPECT_EQ(done, restored);
    if (c.asked) {
        EXPECT_EQ(questions.asked[0].title, u"Restore defaults");
        EXPECT_EQ(questions.asked[0].defaultButton, QuestionDefault::No);
        EXPECT_EQ(questions.asked[0].text.contains("clock"), !c.choices.empty());
        if (!c.differing.empty()) {
            EXPECT_TRUE(questions.asked[0].text.contains(data.dir().path()));
        }
    }
    for (const auto& [name, defaults] : defaultFiles()) {
        SCOPED_TRACE(name.toStdString());
        const bool differs = c.differing.count(name) > 0;
        EXPECT_EQ(data.read(name), restored || !differs ? defaults : c.files.at(name));
        if (restored && differs) {
            EXPECT_EQ(data.read(name + Kept), c.files.at(name));
        } else {
            EXPECT_EQ(data.exists(name + Kept), c.olderCopies);
            EXPECT_EQ(data.read(name + Kept), c.olderCopies ? OlderCopy : QByteArray());
        }
        if (c.asked) {
            EXPECT_EQ(questions.asked[0].text.contains(name + Kept), differs);
        }
    }
    EXPECT_EQ(!session.preferences().twentyFourHour, restored || c.choices.empty());
    EXPECT_EQ(session.timer()->interval(), restored ? 1000 : 5000);
    EXPECT_TRUE(questions.told.empty());
}

const std::map<QString, QByteArray> AllOwn = {
    {"TelCost.txt", ownTariff()}, {"ISPcost.txt", OwnPlan}, {"websites.txt", ownWebSites()}};

INSTANTIATE_TEST_SUITE_P(
    Table, RestoreDefaults,
    ::testing::Values(
        RestoreCase{"NothingDiffersSoNothingIsAsked", {}, {}, {}, false, false},
        RestoreCase{
            "DefaultValuesInTheEditorsStyleDoNotDiffer",
            {{"TelCost.txt", TelephoneTariffFile::defaults().serialize(NumberStyle::Spaced)},
             {"ISPcost.txt", IspPlanFile::defaults().serialize(NumberStyle::Spaced)}},
            {},
            {},
            false,
            false},
        RestoreCase{
            "OwnTariffIsKept", {{"TelCost.txt", ownTariff()}}, {}, {"TelCost.txt"}, true, true},
        RestoreCase{"OwnPlanIsKept", {{"ISPcost.txt", OwnPlan}}, {}, {"ISPcost.txt"}, true, true},
        RestoreCase{"OwnWebSitesAreKept",
                    {{"websites.txt", ownWebSites()}},
                    {},
                    {"websites.txt"},
                    true,
                    true},
        RestoreCase{"DamagedTariffIsKept",
                    {{"TelCost.txt", DamagedTariff}},
                    {},
                    {"TelCost.txt"},
                    true,
                    true},
        RestoreCase{"OwnClockIsAskedAbout", {}, {Clock24}, {}, true, true},
        RestoreCase{"OwnUpdateIntervalIsAskedAbout", {}, {Update5}, {}, true, true},
        RestoreCase{"SettingsChosenBackAreNotAskedAbout",
                    {},
                    {Clock24, Update5, Clock12, Update1},
                    {},
                    false,
                    false},
        RestoreCase{"EverythingOwnIsKept",
                    AllOwn,
                    {Clock24, Update5},
                    {"TelCost.txt", "ISPcost.txt", "websites.txt"},
                    true,
                    true},
        RestoreCase{"NoChangesNothing",
                    AllOwn,
                    {Clock24, Update5},
                    {"TelCost.txt", "ISPcost.txt", "websites.txt"},
                    true,
                    false},
        RestoreCase{"AnOlderCopyIsReplacedOnlyByANewOne",
                    {{"TelCost.txt", ownTariff()}},
                    {},
                    {"TelCost.txt"},
                    true,
                    true,
                    true}),
    test::caseNames);

// A file whose copy cannot be kept is left as it is, and the user learns which and why; the
// others are restored all the same.
TEST_F(DefaultsRestorerTest, AFileIsLeftAloneWhenItsCopyCannotBeKept)
{
    data.write("TelCost.txt", ownTariff());
    data.write("websites.txt", ownWebSites());
    // A folder with something in it cannot be replaced by a file.
    ASSERT_TRUE(QDir(data.dir().path()).mkpath("TelCost.txt.before-defaults/inside"));
    questions.answer(true);

    EXPECT_TRUE(restore());

    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_EQ(questions.told[0].title, u"Restore defaults");
    EXPECT_TRUE(questions.told[0].text.contains('"' + data.path("TelCost.txt") + '"'));
    EXPECT_TRUE(questions.told[0].text.contains(data.path("TelCost.txt.before-defaults")));
    EXPECT_EQ(data.read("TelCost.txt"), ownTariff());
    EXPECT_EQ(data.read("websites.txt"), WebShortcuts::defaults().serialize());
    EXPECT_EQ(data.read("websites.txt.before-defaults"), ownWebSites());
    EXPECT_EQ(sites.caption(2), u"Yahoo Search");
}

// The Go menu is read again from the defaults just written, and only when they were.
TEST_F(DefaultsRestorerTest, TheGoMenuFollowsTheWebSitesRestored)
{
    data.write("websites.txt", ownWebSites());
    sites.read();
    ASSERT_EQ(sites.caption(2), u"Weather");
    questions.answer(false);
    EXPECT_FALSE(restore());
    EXPECT_EQ(sites.caption(2), u"Weather");
    questions.answer(true);
    EXPECT_TRUE(restore());
    EXPECT_EQ(sites.caption(2), u"Yahoo Search");
    EXPECT_EQ(sites.address(2), WebShortcuts::defaults().entries[1].address);
}

struct DataChargesCase {
    const char* name;
    QByteArray file; // DataCost.txt before, empty: none
    bool asked;
};

class RestoreDataCharges : public DefaultsRestorerTest,
                           public ::testing::WithParamInterface<DataChargesCase> {};

QByteArray ownDataTariff(bool on)
{
    DataTariffFile file = DataTariffFile::defaults();
    file.on = on;
    file.band(2, 1) = {0, 2200};
    return file.serialize(NumberStyle::Spaced);
}

// Data charges end switched off, with no file, and a file that held anything of the user's is
// kept beside it first.
TEST_P(RestoreDataCharges, SwitchesThemOffKeepingTheFile)
{
    const DataChargesCase& c = GetParam();
    if (!c.file.isEmpty())
        data.write(DataTariffFileName, c.file);
    questions.answer(true);

    EXPECT_TRUE(restore());

    ASSERT_EQ(questions.asked.size(), c.asked ? 1u : 0u);
    if (c.asked) {
        EXPECT_TRUE(questions.asked[0].text.contains(u"your data charges in \"DataCost.txt\""));
        EXPECT_TRUE(questions.asked[0].text.contains(u"\"DataCost.txt.before-defaults\""));
    }
    EXPECT_FALSE(data.exists(DataTariffFileName));
    EXPECT_EQ(data.read(DataTariffFileName + Kept), c.asked ? c.file : QByteArray());
    EXPECT_FALSE(loadDataTariff(data.dir()).tariff);
    EXPECT_TRUE(questions.told.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RestoreDataCharges,
    ::testing::Values(DataChargesCase{"NoFileStaysWithout", {}, false},
                      DataChargesCase{"UntouchedAndOffLosesNothing",
                                      DataTariffFile::defaults().serialize(NumberStyle::Spaced),
                                      false},
                      DataChargesCase{"SwitchedOnIsKept", ownDataTariff(true), true},
                      DataChargesCase{"OwnBandsSwitchedOffAreKept", ownDataTariff(false), true},
                      DataChargesCase{"DamagedIsKept", "1,1000000\r\n", true}),
    test::caseNames);

// Answered No, the data tariff stays as it was; a copy that cannot be kept leaves it in place.
TEST_F(DefaultsRestorerTest, DataChargesStayOnWhenNotRestored)
{
    data.write(DataTariffFileName, ownDataTariff(true));
    questions.answer(false);
    EXPECT_FALSE(restore());
    EXPECT_EQ(data.read(DataTariffFileName), ownDataTariff(true));
    EXPECT_FALSE(data.exists(DataTariffFileName + Kept));

    ASSERT_TRUE(QDir(data.dir().path()).mkpath("DataCost.txt.before-defaults/inside"));
    questions.answer(true);
    EXPECT_TRUE(restore());
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(data.path("DataCost.txt.before-defaults")));
    EXPECT_EQ(data.read(DataTariffFileName), ownDataTariff(true));
}

} // namespace
