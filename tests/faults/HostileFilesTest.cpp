// SPDX-License-Identifier: GPL-3.0-or-later
// Data files that are not files: a FIFO, which blocks whoever opens it until its other end is
// opened, and a link to /dev/zero, which never ends. Each reader of the program meets them
// here for real and must refuse them at once and tell the user which file is wrong. A reader
// that blocks or reads for ever is stopped by the tests' TIMEOUT; these tests never wait.
//
// Nothing here writes through the links: a write would replace the device for a root user.
#include "FakeClock.h"
#include "Locales.h"
#include "RecordingOpener.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "app/owners/CallSession.h"
#include "app/owners/Preferences.h"
#include "app/owners/RestoreDefaults.h"
#include "app/owners/WindowPlace.h"
#include "app/window/Main.h"
#include "common/LogFields.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "log/AccessLog.h"
#include "log/LogDataUse.h"
#include "log/LogPanel.h"
#include "log/LogRecord.h"
#include "log/MonthFigures.h"
#include "tariff/Budget.h"
#include "tariff/Charges.h"
#include "tariff/Isp.h"
#include "tariff/TariffFiles.h"
#include "tariff/TariffStore.h"
#include "web/WebList.h"
#include "web/WebShortcuts.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <tuple>

namespace dialtaly {
namespace {

using test::FakeClock;
using test::RecordingOpener;
using test::ScriptedQuestions;
using test::TempDataDir;

// Each of the three suites takes one of these as a parameter. makeOdd() puts the file in place,
// reasonWord() gives the word its message must hold, and stillOdd() looks at it once the reader is
// done. Their conditionals test for one kind and take any other value for the other, so a third
// kind needs a branch in each of them and in the suites' name generators.
enum class Oddity { Fifo, LinkToDevZero };

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of Oddity.
std::ostream& operator<<(std::ostream& out, Oddity oddity)
{
    return out << (oddity == Oddity::Fifo ? "Fifo" : "LinkToDevZero");
}

// A word of the reason the user is given.
QString reasonWord(Oddity oddity)
{
    return oddity == Oddity::Fifo ? QStringLiteral("pipe") : QStringLiteral("device");
}

// Neither call replaces a file that is already there: the result is then false, so a sound file at
// the path has to be removed first.
bool makeOdd(const QString& path, Oddity oddity)
{
    // mkfifo() opens nothing and so cannot block. Mode 0600 lets the owner read and write, so a
    // refusal comes from the kind of file and not from its permissions.
    if (oddity == Oddity::Fifo)
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

// Whether the file is still what the test made it: nothing replaced or removed it.
bool stillOdd(const QString& path, Oddity oddity)
{
    // Only the file's status is asked for here. Opening the FIFO to check it would block the test
    // itself.
    const QFileInfo info(path);
    if (oddity == Oddity::LinkToDevZero)
        return info.isSymLink() && info.symLinkTarget() == QStringLiteral("/dev/zero");
    // lstat() does not follow links, so a link to some other FIFO would not pass for the one the
    // test made.
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// The first Wednesday of March 2025, midday: the log of the month is "DialtalyLog.3".
const QDateTime Today(QDate(2025, 3, 5), QTime(12, 0));

// A call from 11:20 to 11:45:12 on the day of Today, over before the clock's midday. The first
// three fields are padded to their column widths: "£0.42" has five characters and gets three
// spaces to make 8.
LogFields sampleCall()
{
    LogFields call;
    call.cost = padRight(QStringLiteral("£0.42"), 8);
    call.startTime = padRight(QStringLiteral("11:20"), 7);
    call.startDate = padRight(QStringLiteral("Wednesday, March 5 2025"), 30);
    call.duration = QStringLiteral("00:25:12");
    return call;
}

// Everything a reader may need, and what it showed the user.
struct Scene {
    TempDataDir data;
    ScriptedQuestions questions;
    FakeClock clock{Today};
    RecordingOpener opener;
    Regional regional = test::british();
    QStringList shown; // messages a reader hands back for its caller to show

    // A reader may report by a question, by a notice or by text it returns, and the tests accept
    // any of the three. The list is grouped by these ways, not ordered by time.
    QStringList messages() const
    {
        QStringList all = shown;
        for (const auto& message : questions.asked)
            all << message.text;
        for (const auto& message : questions.told)
            all << message.text;
        return all;
    }
};

// One message must hold both the file's name and the reason: for "Budget.txt" as a FIFO,
// "Budget.txt" and "pipe" in the same text. A name in one message and the reason in another does
// not count.
void expectToldAbout(const Scene& scene, const QString& fileName, Oddity oddity)
{
    const QStringList messages = scene.messages();
    bool told = false;
    for (const QString& text : messages)
        told = told || (text.contains(fileName) && text.contains(reasonWord(oddity)));
    EXPECT_TRUE(told) << "nothing names " << fileName.toStdString() << " as a "
                      << reasonWord(oddity).toStdString() << ":\n"
                      << messages.join(QStringLiteral("\n---\n")).toStdString();
}

// ---- start-up: every data file it reads -------------------------------------------------

class StartUpMeets : public ::testing::TestWithParam<std::tuple<std::string, Oddity>> {};

TEST_P(StartUpMeets, AnOddFileAndTellsOfIt)
{
    const QString fileName = QString::fromStdString(std::get<0>(GetParam()));
    const Oddity oddity = std::get<1>(GetParam());
    Scene scene;
    // Stops the case if the file could not be made, since the start-up would then meet a missing
    // file instead of an odd one.
    ASSERT_TRUE(makeOdd(scene.data.path(fileName), oddity));

    Main window(scene.data.dir(), scene.clock, scene.questions, scene.regional, scene.opener);
    window.startUp();

    expectToldAbout(scene, fileName, oddity);
    // A start-up that told the user but put a fresh file in the odd one's place would pass the
    // check above and fail here.
    EXPECT_TRUE(stillOdd(scene.data.path(fileName), oddity));
    // The program goes on with what it has.
    EXPECT_TRUE(window.session().timer()->isActive());
    // No tariff file in this folder can supply the figure: "TelCost.txt" is either the odd file or
    // missing. 0.05 is what the program uses without one.
    EXPECT_EQ(window.tariffs().MinCallCost(), 0.05);
}

// Nine names by two kinds give eighteen cases. "DialtalyLog.3" is the log of Today's month, so
// moving Today to another month means changing this name too.
INSTANTIATE_TEST_SUITE_P(
    HostileFiles, StartUpMeets,
    ::testing::Combine(::testing::Values(std::string("TelCost.txt"), std::string("ISPcost.txt"),
                                         std::string("Budget.txt"), std::string("Dialtaly.ini"),
                                         std::string("websites.txt"), std::string("DialtalyLog.3"),
                                         std::string("autosave.txt"), std::string("recording.txt"),
                                         std::string("Connection.ini")),
                       ::testing::Values(Oddity::Fifo, Oddity::LinkToDevZero)),
    [](const auto& info) {
        std::string name = std::get<0>(info.param);
        // GoogleTest refuses a dot in a case name, so "DialtalyLog.3" as a FIFO becomes
        // "DialtalyLog3Fifo".
        name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
        return name + (std::get<1>(info.param) == Oddity::Fifo ? "Fifo" : "LinkToDevZero");
    });

// With one odd file per start, a start-up that gave up after its first refusal could still pass.
// Here eight are refused in one run, and each needs a message of its own.
TEST(HostileFiles, StartUpWithEveryFileAFifoTellsOfEachAndGoesOn)
{
    Scene scene;
    const QStringList names = {TelephoneTariffFileName, IspPlanFileName,  BudgetFileName,
                               PreferencesFileName,     WebSitesFileName, LogFileName(3),
                               AutosaveFileName,        RecordingFileName};
    for (const QString& name : names)
        ASSERT_TRUE(makeOdd(scene.data.path(name), Oddity::Fifo));

    Main window(scene.data.dir(), scene.clock, scene.questions, scene.regional, scene.opener);
    window.startUp();

    for (const QString& name : names)
        expectToldAbout(scene, name, Oddity::Fifo);
    EXPECT_TRUE(window.session().timer()->isActive());
}

// Where the window was left is not worth a message: an odd "Window.ini" is passed over.
class WindowPlaceMeets : public ::testing::TestWithParam<Oddity> {};

TEST_P(WindowPlaceMeets, AnOddFileAndPassesItOver)
{
    Scene scene;
    ASSERT_TRUE(makeOdd(scene.data.path(WindowPlaceFileName), GetParam()));
    // The reader is called directly first, because the start-up does not show what it got from the
    // file. An empty optional means that no place is known.
    EXPECT_FALSE(readWindowPlace(scene.data.dir()).has_value());
    Main window(scene.data.dir(), scene.clock, scene.questions, scene.regional, scene.opener);
    window.startUp();
    EXPECT_TRUE(window.session().timer()->isActive());
    EXPECT_TRUE(stillOdd(scene.data.path(WindowPlaceFileName), GetParam()));
}

INSTANTIATE_TEST_SUITE_P(HostileFiles, WindowPlaceMeets,
                         ::testing::Values(Oddity::Fifo, Oddity::LinkToDevZero),
                         [](const auto& info) {
                             return std::string(info.param == Oddity::Fifo ? "Fifo"
                                                                           : "LinkToDevZero");
                         });

// ---- the readers that run later ---------------------------------------------------------

struct ReaderCase {
    // Goes into the case name, so letters and digits only.
    const char* name;
    const char* file; // the file made odd
    // Runs the reader; the other data files are sound, or missing where the reader allows.
    std::function<void(Scene&)> run;
};

// Without this, GoogleTest would print a failed row as the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ReaderCase& row)
{
    return out << row.name;
}

// Both tariff files are written for every row, so that a complaint about a tariff can only come
// from the file made odd. ReaderMeets then removes the one its row is about.
void writeSoundTariffs(const TempDataDir& data)
{
    data.write(TelephoneTariffFileName,
               TelephoneTariffFile::defaults().serialize(NumberStyle::Spaced));
    data.write(IspPlanFileName, IspPlanFile::defaults().serialize(NumberStyle::Spaced));
}

// A reader that is given scene.questions reports through them. One that returns its problem
// instead has its row add the text to scene.shown, or expectToldAbout() would not find it.
const ReaderCase ReaderCases[] = {
    {"TelephoneEditor", "TelCost.txt",
     [](Scene& scene) {
         Charges editor(scene.data.dir(), scene.questions, scene.regional);
         EXPECT_FALSE(editor.load()); // the repair is declined
         // No answer is scripted, and ScriptedQuestions then answers No. One question also means
         // that the editor does not ask again after the refusal.
         EXPECT_EQ(scene.questions.asked.size(), 1u);
     }},
    {"IspEditor", "ISPcost.txt",
     [](Scene& scene) {
         ISP editor(scene.data.dir(), scene.questions, scene.regional);
         EXPECT_FALSE(editor.load());
         EXPECT_EQ(scene.questions.asked.size(), 1u);
     }},
    {"WebSiteEditor", "websites.txt",
     [](Scene& scene) { weblist editor(scene.data.dir(), scene.questions); }},
    {"Budget", "Budget.txt",
     [](Scene& scene) { EXPECT_EQ(readBudget(scene.data.dir(), scene.questions), DefaultBudget); }},
    {"LogViewer", "DialtalyLog.3",
     [](Scene& scene) {
         TariffStore tariffs;
         LogPanel panel(scene.data.dir(), scene.regional, tariffs, scene.questions);
         // 3 is March, the month of the odd log, so the load that follows meets it.
         panel.fillMonths(3);
         panel.LoadAccessLog();
         EXPECT_TRUE(panel.lines().isEmpty());
     }},
    {"MonthFigures", "DialtalyLog.3",
     [](Scene& scene) {
         TariffStore tariffs;
         const MonthFigures figures =
             MonthCost(scene.data.dir(), Today.date(), tariffs.plan(), 20, scene.regional);
         // MonthCost() is given no questions to ask or tell with; its problem comes back in the
         // result.
         scene.shown << figures.problem;
         EXPECT_EQ(figures.totals.minutes, 0);
     }},
    {"RecordingACall", "DialtalyLog.3",
     [](Scene& scene) {
         AccessLog log(scene.data.dir(), scene.questions, scene.clock);
         // A refused log must not cost the user the call. The kept file is compared by its
         // beginning only, as a line saying why the call was kept follows the record.
         EXPECT_FALSE(log.RecordCall(sampleCall()));
         // Kept for the next start to offer.
         EXPECT_TRUE(scene.data.read(keptCallFileName(1)).startsWith(logRecordBytes(sampleCall())));
     }},
    {"RecoveryIntoTheLog", "DialtalyLog.3",
     [](Scene& scene) {
         scene.data.write(AutosaveFileName, logRecordBytes(sampleCall()));
         // Without this Yes the call would be declined and the odd log not written to at all.
         scene.questions.answer(true);
         AccessLog log(scene.data.dir(), scene.questions, scene.clock);
         EXPECT_EQ(log.OfferRecovery(), RecoveryOutcome::Failed);
         EXPECT_TRUE(scene.data.read(keptCallFileName(1)).startsWith(logRecordBytes(sampleCall())));
     }},
    {"ByteFigures", "DialtalyBytes.3",
     [](Scene& scene) {
         // The log itself is sound and only the byte file beside it is odd. Reading must therefore
         // succeed, with no figures and with the reason in use.problem.
         scene.data.write(QStringLiteral("DialtalyLog.3"), logRecordBytes(sampleCall()));
         LogDataUse use;
         EXPECT_TRUE(readLogDataUse(scene.data.path(QStringLiteral("DialtalyLog.3")), &use).ok());
         EXPECT_TRUE(use.calls.empty());
         // The name is put in front here, so what this row proves is the reason word.
         scene.shown << QStringLiteral("DialtalyBytes.3: ") + use.problem;
     }},
    {"RecordingACallsBytes", "DialtalyBytes.3",
     [](Scene& scene) {
         AccessLog log(scene.data.dir(), scene.questions, scene.clock);
         DataUse use;
         use.received = 10;
         // The one part holds all of the 10 bytes received, so the parts add up to the total.
         use.parts = {{Today, 10}};
         log.setCallData(use);
         EXPECT_TRUE(log.Autosave(sampleCall()));
         // The call goes into its log all the same.
         EXPECT_TRUE(log.RecordCall(sampleCall()));
         // No log was there before, so the whole file must be this one line.
         EXPECT_EQ(scene.data.read(QStringLiteral("DialtalyLog.3")), logRecordBytes(sampleCall()));
     }},
    {"RecoveryOfTheAutosave", "autosave.txt",
     [](Scene& scene) {
         AccessLog log(scene.data.dir(), scene.questions, scene.clock);
         // A file that cannot be read gives no call to ask about, so the user is told and not
         // asked.
         EXPECT_EQ(log.OfferRecovery(), RecoveryOutcome::NotOffered);
         EXPECT_TRUE(scene.questions.asked.empty());
     }},
    {"RestoreDefaults", "TelCost.txt",
     [](Scene& scene) {
         // The row depends on the telephone tariff coming first. With another file in front, the
         // message would name that one and the check for "TelCost.txt" would fail.
         const DefaultedFile& tariff = defaultedFiles().front();
         EXPECT_TRUE(differsFromDefaults(scene.data.dir(), tariff));
         const IoResult kept = keepBeforeDefaults(scene.data.dir(), tariff.name);
         EXPECT_FALSE(kept.ok());
         scene.shown << tariff.name + QStringLiteral(": ") + kept.error;
         // A refused copy must leave nothing behind, or it could later pass for the user's earlier
         // tariff.
         EXPECT_FALSE(scene.data.exists(tariff.name + BeforeDefaultsSuffix));
     }},
};

class ReaderMeets : public ::testing::TestWithParam<std::tuple<ReaderCase, Oddity>> {};

TEST_P(ReaderMeets, AnOddFileAndTellsOfIt)
{
    const ReaderCase& row = std::get<0>(GetParam());
    const Oddity oddity = std::get<1>(GetParam());
    const QString fileName = QString::fromLatin1(row.file);
    Scene scene;
    writeSoundTariffs(scene.data);
    // Needed by the rows about a tariff file, which was just written and would make makeOdd()
    // fail. For other rows there is nothing to remove, and the result is not looked at.
    QFile::remove(scene.data.path(fileName));
    ASSERT_TRUE(makeOdd(scene.data.path(fileName), oddity));

    row.run(scene);

    expectToldAbout(scene, fileName, oddity);
    // Checked after the row has run, so a reader that replaced or removed the odd file is caught
    // even when its message was right.
    EXPECT_TRUE(stillOdd(scene.data.path(fileName), oddity));
}

// Twelve readers by two kinds give twenty-four cases, named like "BudgetFifo".
INSTANTIATE_TEST_SUITE_P(HostileFiles, ReaderMeets,
                         ::testing::Combine(::testing::ValuesIn(ReaderCases),
                                            ::testing::Values(Oddity::Fifo, Oddity::LinkToDevZero)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Oddity::Fifo ? "Fifo"
                                                                             : "LinkToDevZero");
                         });

} // namespace
} // namespace dialtaly
