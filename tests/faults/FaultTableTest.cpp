// SPDX-License-Identifier: GPL-3.0-or-later
// Every place the program writes a file, run with each open, write, fsync, rename and close
// failing in turn (1st, 2nd, ... until none is left to fail), with each of ENOSPC, EIO and
// EFBIG. The driver performs one operation through the program's own code under the fault
// shim; afterwards every file it writes must hold its old contents or all of its new ones,
// a file left without its new contents must have been named to the user without success
// being claimed, and what the user did must still be there to try again. The calls' writes
// are also cut short by a crash at each of those operations (a write half done): the next
// start must then leave every call in the log once.
#include "Locales.h"
#include "LogLines.h"
#include "TempDataDir.h"
#include "app/owners/RestoreDefaults.h"
#include "common/LogFields.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "log/AccessLog.h"
#include "log/DataUseText.h"
#include "log/LogDataUse.h"
#include "log/LogRecord.h"
#include "tariff/TariffFiles.h"
#include "web/WebShortcuts.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace dialtaly {
namespace {

using test::TempDataDir;

// The driver's call: Wednesday 12 March 2025 from 10:00, recorded in March's log.
const QString MarchLog = QStringLiteral("DialtalyLog.3");
const QString Autosave = QStringLiteral("autosave.txt");
const QString Recording = QStringLiteral("recording.txt");

QByteArray callLine(const QString& cost, const QString& duration, const QTime& start = QTime(10, 0))
{
    return test::LogLine()
        .cost(cost)
        .start(start)
        .date(QDate(2025, 3, 12))
        .duration(duration)
        .bytes();
}

// The last autosave of the call before it stopped (or before the crash).
QByteArray earlierAutosave()
{
    return callLine(QStringLiteral("£0.33"), QStringLiteral("00:20:00"));
}

// The call as the driver stops it at 10:31.
QByteArray stoppedCall()
{
    return callLine(QStringLiteral("£0.51"), QStringLiteral("00:31:00"));
}

// The second call of "record-two": its autosave, and its line as it stops.
QByteArray secondCallAutosaved()
{
    return callLine(QStringLiteral("£0.05"), QStringLiteral("00:01:00"), QTime(10, 33));
}

QByteArray secondCall()
{
    return callLine(QStringLiteral("£0.07"), QStringLiteral("00:02:00"), QTime(10, 33));
}

// A call recorded before, left in "recording.txt" with the note of where it went.
QByteArray recordedCall()
{
    return callLine(QStringLiteral("£0.12"), QStringLiteral("00:07:00"), QTime(9, 0));
}

QByteArray keptCall()
{
    return callLine(QStringLiteral("£0.09"), QStringLiteral("00:05:00"), QTime(9, 30));
}

QByteArray earlierCalls()
{
    return QByteArray("\xC2\xA3"
                      "0.05   08:10  Monday, March 3 2025          00:02:00\r\n"
                      "\xC2\xA3"
                      "1.20   19:40  Tuesday, March 4 2025         01:12:30\r\n");
}

QByteArray customTariff()
{
    TelephoneTariffFile tariff = TelephoneTariffFile::defaults();
    tariff.minimumPence = 9;
    tariff.band(3, 1).pence = 4.5;
    return tariff.serialize(NumberStyle::Spaced);
}

QByteArray customPlan()
{
    IspPlanFile plan = IspPlanFile::defaults();
    plan.rows[0] = {9.8, 999};
    return plan.serialize(NumberStyle::Spaced);
}

QByteArray customShortcuts()
{
    WebShortcuts shortcuts = WebShortcuts::defaults();
    shortcuts.entries[2] = {QStringLiteral("Weather"), QStringLiteral("https://weather.example/")};
    return shortcuts.serialize();
}

// What else may stand in for a file that did not get its new contents.
enum class Also {
    Nothing,
    // Restore defaults deletes the file before writing the defaults: the user asked to be
    // rid of its contents, and the defaults are written again at the next start.
    Removed,
    // A damaged file is renamed aside before the defaults replace it.
    MovedAside,
};

struct Target {
    QString name;
    Also also = Also::Nothing;
};

// What shows that the user's work survives a failed save.
enum class Retry {
    None,
    // The editor is still open with what was entered.
    EditorKeepsValues,
    // The call is in "autosave.txt" for the next start, and that start records it once.
    NextStartRecords,
    // Every file that lost its old contents has them in its "<name>.before-defaults" copy.
    OldContentsKeptBeside,
};

// A call the operation adds to the log: its line, and the line of the earlier autosave that
// a crash before the final line was kept leaves for the next start instead.
struct Call {
    QByteArray line;
    QByteArray earlier;
};

struct Scenario {
    const char* label;
    const char* driver; // the driver's scenario
    std::map<QString, QByteArray> seeds;
    std::vector<Target> targets;
    Retry retry = Retry::None;
    // With NextStartRecords: what the operation adds to the log, in order, at its end.
    std::vector<Call> calls = {};
    // Also run with a crash at each operation.
    bool crashes = false;
    // With NextStartRecords: the bytes received that each call's line must have once the next
    // start is over (its byte line, once); a line not named has none.
    std::map<QByteArray, quint64> figures = {};
};

// The figures the driver's byte scenarios give a call of received bytes, and those an earlier
// run left waiting for a call's line.
DataUse dataOf(quint64 received)
{
    DataUse use;
    use.received = received;
    use.sent = received / 10;
    use.parts = {{QDateTime(QDate(2025, 3, 12), QTime(10, 0)), use.total()}};
    return use;
}

QByteArray waitingFor(const std::vector<std::pair<QByteArray, quint64>>& calls)
{
    QByteArray text;
    for (const auto& [line, received] : calls)
        text += dataUseText(dataOf(received), line.chopped(2)) + "\r\n";
    return text;
}

const std::vector<Scenario>& scenarios()
{
    const QByteArray tornLine = QByteArray("\xC2\xA3"
                                           "0.07   21:02  Sunday, March 9 20");
    const Call stopped{stoppedCall(), earlierAutosave()};
    const Call second{secondCall(), secondCallAutosaved()};
    const Call left{earlierAutosave(), earlierAutosave()};
    const Call kept{keptCall(), keptCall()};
    const QByteArray recordedNote = recordingNote(MarchLog, earlierCalls().size());
    static const std::vector<Scenario> all = {
        {"autosave", "autosave", {{Autosave, earlierAutosave()}}, {{Autosave}}, {}, {}, true},
        {"first_autosave", "autosave", {}, {{Autosave}}, {}, {}, true},
        {"record",
         "record",
         {{Autosave, earlierAutosave()}, {MarchLog, earlierCalls()}},
         {{MarchLog}},
         Retry::NextStartRecords,
         {stopped},
         true},
        {"record_month_without_log",
         "record",
         {{Autosave, earlierAutosave()}},
         {{MarchLog}},
         Retry::NextStartRecords,
         {stopped},
         true},
        {"record_after_torn_line",
         "record",
         {{Autosave, earlierAutosave()}, {MarchLog, earlierCalls() + tornLine}},
         {{MarchLog}},
         Retry::NextStartRecords,
         {stopped},
         true},
        // A kept call must survive the calls after it in the same session.
        {"record_two_calls",
         "record-two",
         {{Autosave, earlierAutosave()}, {MarchLog, earlierCalls()}},
         {{MarchLog}},
         Retry::NextStartRecords,
         {stopped, second},
         true},
        // "recording.txt" left by an earlier call whose line is in the log (its removal
        // failed), or only in part: settled before this call's recording, never written over.
        {"record_after_a_left_recording",
         "record",
         {{Autosave, earlierAutosave()},
          {Recording, recordedCall() + recordedNote},
          {MarchLog, earlierCalls() + recordedCall()}},
         {{MarchLog}},
         Retry::NextStartRecords,
         {stopped},
         true},
        {"record_after_an_unfinished_recording",
         "record",
         {{Autosave, earlierAutosave()},
          {Recording, recordedCall() + recordedNote},
          {MarchLog, earlierCalls() + recordedCall().left(17)}},
         {{MarchLog}},
         Retry::NextStartRecords,
         {stopped},
         true},
        {"recovery",
         "recovery",
         {{Autosave, earlierAutosave()}, {MarchLog, earlierCalls()}},
         {{MarchLog}},
         Retry::NextStartRecords,
         {left},
         true},
        {"recovery_of_an_unfinished_recording",
         "recovery",
         {{Recording, recordedCall() + recordedNote},
          {MarchLog, earlierCalls() + recordedCall().left(17)}},
         {{MarchLog}},
         Retry::NextStartRecords,
         {},
         true},
        {"recovery_of_every_kind",
         "recovery",
         {{Recording, recordedCall() + recordedNote},
          {keptCallFileName(1), keptCall() + KeptAfterFailedWriteLine},
          {Autosave, earlierAutosave()},
          {MarchLog, earlierCalls() + recordedCall().left(17)}},
         {{MarchLog}},
         Retry::NextStartRecords,
         {kept, left},
         true},
        // The same with the calls' bytes: each line in the log has its own, once.
        {"record_with_bytes",
         "record-bytes",
         {{Autosave, earlierAutosave()},
          {WaitingBytesFileName, waitingFor({{earlierAutosave(), 2000}})},
          {MarchLog, earlierCalls()}},
         {{MarchLog}},
         Retry::NextStartRecords,
         {stopped},
         true,
         {{stoppedCall(), 3100}, {earlierAutosave(), 2000}}},
        {"recovery_with_bytes",
         "recovery",
         {{Autosave, earlierAutosave()},
          {WaitingBytesFileName, waitingFor({{earlierAutosave(), 2000}})},
          {MarchLog, earlierCalls()}},
         {{MarchLog}},
         Retry::NextStartRecords,
         {left},
         true,
         {{earlierAutosave(), 2000}}},
        {"recovery_of_every_kind_with_bytes",
         "recovery",
         {{Recording, recordedCall() + recordedNote},
          {keptCallFileName(1), keptCall() + KeptAfterFailedWriteLine},
          {Autosave, earlierAutosave()},
          {WaitingBytesFileName, waitingFor({{recordedCall(), 700},
                                             {keptCall(), 900},
                                             {earlierAutosave(), 2000},
                                             {secondCall(), 5}})},
          {MarchLog, earlierCalls() + recordedCall().left(17)}},
         {{MarchLog}},
         Retry::NextStartRecords,
         {kept, left},
         true,
         {{recordedCall(), 700}, {keptCall(), 900}, {earlierAutosave(), 2000}}},
        {"tariff",
         "tariff",
         {{TelephoneTariffFileName,
           TelephoneTariffFile::defaults().serialize(NumberStyle::Compact)}},
         {{TelephoneTariffFileName}},
         Retry::EditorKeepsValues},
        {"plan",
         "plan",
         {{IspPlanFileName, IspPlanFile::defaults().serialize(NumberStyle::Compact)}},
         {{IspPlanFileName}},
         Retry::EditorKeepsValues},
        {"budget",
         "budget",
         {{QStringLiteral("Budget.txt"), " 20 \r\n"}},
         {{QStringLiteral("Budget.txt")}}},
        {"shortcuts",
         "shortcuts",
         {{WebSitesFileName, WebShortcuts::defaults().serialize()}},
         {{WebSitesFileName}},
         Retry::EditorKeepsValues},
        {"settings",
         "settings",
         {{QStringLiteral("Dialtaly.ini"), "Clock=12\r\nUpdate=1\r\n"}},
         {{QStringLiteral("Dialtaly.ini")}}},
        {"first_start",
         "first-start",
         {},
         {{TelephoneTariffFileName},
          {IspPlanFileName},
          {WebSitesFileName},
          {QStringLiteral("Dialtaly.ini")}}},
        {"restore_defaults",
         "restore",
         {{TelephoneTariffFileName, customTariff()},
          {IspPlanFileName, customPlan()},
          {WebSitesFileName, customShortcuts()}},
         {{TelephoneTariffFileName},
          {IspPlanFileName},
          {WebSitesFileName, Also::Removed},
          {TelephoneTariffFileName + BeforeDefaultsSuffix},
          {IspPlanFileName + BeforeDefaultsSuffix},
          {WebSitesFileName + BeforeDefaultsSuffix}},
         Retry::OldContentsKeptBeside},
        {"restore_defaults_over_older_copies",
         "restore",
         {{TelephoneTariffFileName, customTariff()},
          {IspPlanFileName, customPlan()},
          {WebSitesFileName, customShortcuts()},
          {TelephoneTariffFileName + BeforeDefaultsSuffix, "older tariff\r\n"},
          {IspPlanFileName + BeforeDefaultsSuffix, "older plan\r\n"},
          {WebSitesFileName + BeforeDefaultsSuffix, "older sites\r\n"}},
         {{TelephoneTariffFileName},
          {IspPlanFileName},
          {WebSitesFileName, Also::Removed},
          {TelephoneTariffFileName + BeforeDefaultsSuffix},
          {IspPlanFileName + BeforeDefaultsSuffix},
          {WebSitesFileName + BeforeDefaultsSuffix}},
         Retry::OldContentsKeptBeside},
        {"missing_tariff_defaults",
         "missing-defaults",
         {},
         {{TelephoneTariffFileName}, {IspPlanFileName}}},
        {"tariff_defaults",
         "tariff-defaults",
         {{TelephoneTariffFileName, customTariff()}, {IspPlanFileName, customPlan()}},
         {{TelephoneTariffFileName}, {IspPlanFileName}}},
        {"repair_damaged_tariff",
         "repair",
         {{TelephoneTariffFileName, "1.65,0\r\n3.95,8OO\r\n"},
          {IspPlanFileName, IspPlanFile::defaults().serialize(NumberStyle::Compact)}},
         {{TelephoneTariffFileName, Also::MovedAside}}},
    };
    return all;
}

using Contents = std::optional<QByteArray>; // nothing: no such file

Contents contentsOf(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

std::string describe(const Contents& contents)
{
    return contents ? '"' + contents->toStdString() + '"' : std::string("<no file>");
}

struct DriverRun {
    bool finished = false;
    int exitCode = -1;
    QString errors;
    QStringList told;
    QString entered;
    QString shown;
    QString open;
    QString result;
    QString injected; // the shim's report: empty when nothing was made to fail

    std::string transcript() const
    {
        return QStringLiteral("injected: %1\nresult: %2\ntold:\n  %3\nerrors: %4")
            .arg(injected.trimmed(), result, told.join(QStringLiteral("\n  ")), errors)
            .toStdString();
    }
};

struct Fault {
    QString op;
    QString errnoName;
    int n = 0;
};

// One run of the driver, started at once and collected later, so that a few runs can go
// side by side.
class Driver {
public:
    Driver(const QString& scenario, const QString& dataDir, const std::optional<Fault>& fault)
        : m_process(std::make_unique<QProcess>())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (fault) {
            environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAULT_SHIM));
            environment.insert(QStringLiteral("DIALTALY_FAULT_DIR"), dataDir);
            environment.insert(QStringLiteral("DIALTALY_FAULT_OP"), fault->op);
            environment.insert(QStringLiteral("DIALTALY_FAULT_N"), QString::number(fault->n));
            environment.insert(QStringLiteral("DIALTALY_FAULT_ERRNO"), fault->errnoName);
            environment.insert(QStringLiteral("DIALTALY_FAULT_REPORT"), reportPath());
        }
        m_process->setProcessEnvironment(environment);
        m_process->start(QStringLiteral(FAULT_DRIVER), {scenario, dataDir});
    }

    DriverRun finish()
    {
        DriverRun run;
        // Far beyond the fraction of a second a run takes: only a hang reaches it.
        run.finished = m_process->waitForFinished(60000);
        if (!run.finished) {
            m_process->kill();
            m_process->waitForFinished();
        }
        run.exitCode = m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
        run.errors = QString::fromUtf8(m_process->readAllStandardError());
        const QStringList lines = QString::fromUtf8(m_process->readAllStandardOutput())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const qsizetype colon = line.indexOf(QStringLiteral(": "));
            const QString key = line.left(colon);
            const QString value = line.mid(colon + 2);
            if (key == QLatin1String("TOLD"))
                run.told << value;
            else if (key == QLatin1String("ENTERED"))
                run.entered = value;
            else if (key == QLatin1String("SHOWN"))
                run.shown = value;
            else if (key == QLatin1String("OPEN"))
                run.open = value;
            else if (key == QLatin1String("RESULT"))
                run.result = value;
        }
        QFile report(reportPath());
        if (report.open(QIODevice::ReadOnly))
            run.injected = QString::fromUtf8(report.readAll());
        return run;
    }

private:
    QString reportPath() const { return m_reportDir.filePath(QStringLiteral("report")); }

    QTemporaryDir m_reportDir;
    std::unique_ptr<QProcess> m_process;
};

DriverRun runDriver(const QString& scenario, const QString& dataDir,
                    const std::optional<Fault>& fault)
{
    return Driver(scenario, dataDir, fault).finish();
}

void seed(const TempDataDir& data, const Scenario& scenario)
{
    for (const auto& [name, contents] : scenario.seeds)
        data.write(name, contents);
}

bool toldAbout(const DriverRun& run, const QString& fileName)
{
    for (const QString& message : run.told)
        if (message.contains(fileName))
            return true;
    return false;
}

struct FaultCase {
    const Scenario* scenario;
    const char* op;
    const char* errnoName;
};

void PrintTo(const FaultCase& fault, std::ostream* out)
{
    *out << fault.scenario->label << ' ' << fault.op << ' ' << fault.errnoName;
}

// One run of the driver with the n-th operation failing, and the directory it left.
struct Outcome {
    int n = 0;
    std::unique_ptr<TempDataDir> data = std::make_unique<TempDataDir>();
    DriverRun run;
};

class FaultTable : public ::testing::TestWithParam<FaultCase> {
protected:
    const Scenario& scenario() const { return *GetParam().scenario; }

    Contents before(const Target& target) const
    {
        const auto seeded = scenario().seeds.find(target.name);
        return seeded == scenario().seeds.end() ? std::nullopt : Contents(seeded->second);
    }

    // Starts the driver with the n-th operation failing, in a freshly seeded directory.
    struct Pending {
        Outcome outcome;
        std::unique_ptr<Driver> driver;
    };
    Pending startWithFault(int n) const
    {
        Pending pending;
        pending.outcome.n = n;
        seed(*pending.outcome.data, scenario());
        pending.driver = std::make_unique<Driver>(
            QString::fromLatin1(scenario().driver), pending.outcome.data->dir().path(),
            Fault{QString::fromLatin1(GetParam().op), QString::fromLatin1(GetParam().errnoName),
                  n});
        return pending;
    }

    bool crashes() const { return GetParam().errnoName == std::string("CRASH"); }

    void checkTarget(const Outcome& outcome, const Target& target, const Contents& after) const
    {
        const DriverRun& run = outcome.run;
        const Contents old = before(target);
        const Contents now = contentsOf(outcome.data->path(target.name));
        if (crashes()) {
            EXPECT_TRUE(now == old || now == after)
                << target.name.toStdString() << " is neither its old nor its new self after a "
                << "crash: " << describe(now);
            return;
        }
        if (run.result == QLatin1String("failed")) {
            EXPECT_TRUE(now == old)
                << "a save reported as failed changed " << target.name.toStdString() << " to "
                << describe(now) << "\nold: " << describe(old);
        }
        if (now == after)
            return;
        EXPECT_NE(run.result, QStringLiteral("ok"))
            << target.name.toStdString() << " was not saved, yet success was reported";
        EXPECT_TRUE(toldAbout(run, target.name))
            << "the user was not told that " << target.name.toStdString() << " was not saved";
        if (now == old)
            return;
        if (target.also == Also::Removed && !now)
            return;
        if (target.also == Also::MovedAside && !now &&
            contentsOf(outcome.data->path(target.name + QStringLiteral(".damaged"))) == old)
            return;
        ADD_FAILURE() << target.name.toStdString()
                      << " is neither its old nor its new self: " << describe(now)
                      << "\nold: " << describe(old) << "\nnew: " << describe(after);
    }

    void checkRetry(const Outcome& outcome, const std::map<QString, Contents>& after) const
    {
        const DriverRun& run = outcome.run;
        if (scenario().retry == Retry::EditorKeepsValues && run.result != QLatin1String("ok")) {
            EXPECT_EQ(run.open, QStringLiteral("yes")) << "the editor closed without saving";
            EXPECT_EQ(run.shown, run.entered) << "the editor lost what was entered";
        }
        if (scenario().retry == Retry::OldContentsKeptBeside) {
            for (const Target& target : scenario().targets) {
                const Contents old = before(target);
                if (!old || target.name.endsWith(BeforeDefaultsSuffix))
                    continue;
                const QString copy = target.name + BeforeDefaultsSuffix;
                if (contentsOf(outcome.data->path(target.name)) != old) {
                    EXPECT_TRUE(contentsOf(outcome.data->path(copy)) == old)
                        << target.name.toStdString() << " lost its old contents, and "
                        << copy.toStdString() << " holds "
                        << describe(contentsOf(outcome.data->path(copy)));
                }
            }
        }
        if (scenario().retry == Retry::NextStartRecords)
            checkCalls(outcome, after);
    }

    // The files that hold a call for the next start.
    static QStringList leftCallFiles(const TempDataDir& data)
    {
        QStringList left;
        for (const QString& name : data.files())
            if (name == Autosave || name == Recording ||
                (name.startsWith(QStringLiteral("kept-call-")) && name.endsWith(".txt")))
                left << name;
        return left;
    }

    // Which of the calls must be there.
    enum class Calls {
        All,
        Some,
        // The first ones, up to where a crash stopped the run: a call the run never came to
        // is not there to lose.
        Leading,
    };

    // Whether log is what the operation's run leaves before its calls (prefix), then the
    // calls' lines in any order, each once or not at all (as calls says), or its earlier
    // line too.
    static bool holdsCalls(const Contents& log, const QByteArray& prefix,
                           const std::vector<Call>& calls, Calls which, bool earlierToo)
    {
        if (!log || !log->startsWith(prefix))
            return false;
        QByteArray rest = log->mid(prefix.size());
        std::vector<bool> used(calls.size(), false);
        while (!rest.isEmpty()) {
            bool found = false;
            for (size_t i = 0; i < calls.size() && !found; ++i) {
                for (const QByteArray& line : {calls[i].line, calls[i].earlier}) {
                    if (used[i] || (!earlierToo && line != calls[i].line) || !rest.startsWith(line))
                        continue;
                    used[i] = found = true;
                    rest = rest.mid(line.size());
                    break;
                }
            }
            if (!found)
                return false;
        }
        const auto missing = std::find(used.begin(), used.end(), false);
        switch (which) {
        case Calls::All:
            return missing == used.end();
        case Calls::Some:
            return true;
        case Calls::Leading:
            return (calls.empty() || used.front()) &&
                   std::find(missing, used.end(), true) == used.end();
        }
        return false;
    }

    // Each line of the log has the figures of its own line, from one byte line, and the byte
    // file holds nothing else.
    void checkFigures(const TempDataDir& data, const QString& logName) const
    {
        LogDataUse use;
        ASSERT_TRUE(readLogDataUse(data.path(logName), &use).ok());
        const Contents bytes = contentsOf(data.path(QStringLiteral("DialtalyBytes.3")));
        EXPECT_EQ(use.badLines, 0) << describe(bytes);
        EXPECT_EQ(use.unmatched, 0) << describe(bytes);
        const QList<QByteArray> lines = contentsOf(data.path(logName))->split('\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const auto wanted = scenario().figures.find(lines[i] + '\n');
            const std::optional<DataUse> found = use.forLine(i);
            if (wanted == scenario().figures.end()) {
                EXPECT_FALSE(found) << "line " << i << " has figures of another call";
                continue;
            }
            EXPECT_TRUE(found && *found == dataOf(wanted->second))
                << "line " << i << " " << lines[i].toStdString() << " lost its figures ("
                << describe(bytes) << ")";
        }
    }

    // Every call of the operation is in the log or kept for the next start; that start,
    // answering Yes, leaves each in the log once and no file behind.
    void checkCalls(const Outcome& outcome, const std::map<QString, Contents>& after) const
    {
        const DriverRun& run = outcome.run;
        const TempDataDir& data = *outcome.data;
        const QString logName = scenario().targets.front().name;
        const Contents clean = after.at(logName);
        QByteArray ownLines;
        for (const Call& call : scenario().calls)
            ownLines += call.line;
        ASSERT_TRUE(clean && clean->endsWith(ownLines)) << describe(clean);
        const QByteArray prefix = clean->chopped(ownLines.size());
        const Contents old = before({logName});
        const Contents now = contentsOf(data.path(logName));

        if (!crashes()) {
            // A failed append is cut back off: what is there is the old log or whole calls.
            EXPECT_TRUE(now == old || holdsCalls(now, prefix, scenario().calls, Calls::Some, false))
                << logName.toStdString() << " holds " << describe(now);
            if (!holdsCalls(now, prefix, scenario().calls, Calls::All, false)) {
                EXPECT_TRUE(toldAbout(run, logName))
                    << "the user was not told that a call did not reach " << logName.toStdString();
                if (scenario().calls.size() <= 1) {
                    EXPECT_NE(run.result, QStringLiteral("ok"))
                        << "the call is not in the log, yet success was reported";
                }
                EXPECT_FALSE(leftCallFiles(data).isEmpty())
                    << "the call is neither in the log nor kept";
            }
        }
        const QStringList left = leftCallFiles(data);
        if (!left.isEmpty()) {
            const DriverRun nextStart =
                runDriver(QStringLiteral("recovery"), data.dir().path(), std::nullopt);
            EXPECT_TRUE(leftCallFiles(data).isEmpty())
                << "left after the next start: " << leftCallFiles(data).join(' ').toStdString()
                << "\n"
                << nextStart.transcript();
        }
        const Contents afterNextStart = contentsOf(data.path(logName));
        if (!scenario().figures.empty())
            checkFigures(data, logName);
        EXPECT_TRUE(holdsCalls(afterNextStart, prefix, scenario().calls,
                               crashes() ? Calls::Leading : Calls::All, crashes()))
            << "not every call is in the log once after the next start (left: "
            << left.join(' ').toStdString() << "): " << describe(afterNextStart);
    }
};

// Nothing a write makes for its own use outlives it: a failed write removes its new file,
// and what a crash left is gone after the next start. Expected: the files a fault-free run
// leaves.
void checkNothingLeftOver(const Scenario& scenario, const Outcome& outcome, bool crashed,
                          const QStringList& expected)
{
    const TempDataDir& data = *outcome.data;
    const auto strays = [&] {
        QStringList found;
        for (const QString& name : data.files()) {
            // The calls' own files, and the logs the next start records them in.
            const bool ownCall = name == Autosave || name == Recording ||
                                 name.startsWith(QStringLiteral("kept-call-")) ||
                                 name.startsWith(QStringLiteral("DialtalyLog."));
            if (!ownCall && !expected.contains(name) && !scenario.seeds.count(name) &&
                !name.endsWith(QStringLiteral(".damaged")))
                found << name;
        }
        return found;
    };
    if (crashed && !strays().isEmpty())
        runDriver(QStringLiteral("recovery"), data.dir().path(), std::nullopt);
    EXPECT_TRUE(strays().isEmpty()) << "left behind" << (crashed ? " after the next start: " : ": ")
                                    << strays().join(' ').toStdString();
}

TEST_P(FaultTable, OldOrNewContentsAndNothingLostUnseen)
{
    // The n-th operation fails, for n = 1, 2, ... until there is no n-th operation: that last
    // run is a fault-free one and gives every file its new contents. Runs go a few at a
    // time; those past the first fault-free one are dropped.
    constexpr int RunsAtOnce = 3;
    constexpr int MostOperations = 40;
    std::vector<Outcome> outcomes;
    bool ranOut = false;
    while (!ranOut && outcomes.size() < MostOperations) {
        std::vector<Pending> batch;
        for (int i = 1; i <= RunsAtOnce; ++i)
            batch.push_back(startWithFault(static_cast<int>(outcomes.size()) + i));
        for (Pending& pending : batch) {
            pending.outcome.run = pending.driver->finish();
            if (ranOut)
                continue;
            ranOut = pending.outcome.run.injected.isEmpty();
            outcomes.push_back(std::move(pending.outcome));
        }
    }

    const Outcome& clean = outcomes.back();
    ASSERT_TRUE(clean.run.injected.isEmpty()) << "the operations never ran out";
    ASSERT_TRUE(clean.run.finished && clean.run.exitCode == 0) << clean.run.transcript();
    ASSERT_NE(clean.run.result, QStringLiteral("failed")) << clean.run.transcript();
    std::map<QString, Contents> after;
    for (const Target& target : scenario().targets) {
        after[target.name] = contentsOf(clean.data->path(target.name));
        ASSERT_NE(after[target.name], before(target))
            << target.name.toStdString() << " is not changed by the operation";
    }

    for (size_t i = 0; i + 1 < outcomes.size(); ++i) {
        const Outcome& outcome = outcomes[i];
        SCOPED_TRACE(testing::Message() << GetParam().op << " #" << outcome.n << " fails\n"
                                        << outcome.run.transcript());
        EXPECT_TRUE(outcome.run.finished) << "the driver hung";
        EXPECT_EQ(outcome.run.exitCode, crashes() ? 86 : 0) << "the driver crashed";
        for (const Target& target : scenario().targets)
            if (scenario().retry != Retry::NextStartRecords)
                checkTarget(outcome, target, after.at(target.name));
        checkRetry(outcome, after);
        checkNothingLeftOver(scenario(), outcome, crashes(), clean.data->files());
    }
}

std::vector<FaultCase> allCases()
{
    std::vector<FaultCase> cases;
    for (const Scenario& scenario : scenarios())
        for (const char* op : {"open", "write", "fsync", "rename", "close"}) {
            for (const char* errnoName : {"ENOSPC", "EIO", "EFBIG"})
                cases.push_back({&scenario, op, errnoName});
            if (scenario.crashes)
                cases.push_back({&scenario, op, "CRASH"});
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Writes, FaultTable, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             return std::string(info.param.scenario->label) + "_" + info.param.op +
                                    "_" + info.param.errnoName;
                         });

} // namespace
} // namespace dialtaly
