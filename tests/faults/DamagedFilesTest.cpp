// SPDX-License-Identifier: GPL-3.0-or-later
// Every data file, cut short at every offset and with every byte changed in turn, loaded
// through the program's own readers: never a crash or a hang, always a value or an error
// the user is told of, and in the logs every whole line keeps counting for what it is.
#include "CaseName.h"
#include "FakeClock.h"
#include "Locales.h"
#include "LogLines.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "app/owners/Preferences.h"
#include "common/LogFields.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "log/AccessLog.h"
#include "log/DataUseText.h"
#include "log/LogDataUse.h"
#include "log/LogPanel.h"
#include "log/LogRecord.h"
#include "log/MonthFigures.h"
#include "tariff/Budget.h"
#include "tariff/TariffFiles.h"
#include "tariff/TariffStore.h"
#include "web/WebShortcuts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>

namespace dialtaly {
namespace {

using test::FakeClock;
using test::ScriptedQuestions;
using test::TempDataDir;

// A file's lines as the program reads them: ended by CR LF, LF or a CR alone; with each,
// whether a line end followed it (only the last may lack one).
std::vector<std::pair<QByteArray, bool>> linesOf(const QByteArray& contents)
{
    std::vector<std::pair<QByteArray, bool>> lines;
    qsizetype start = 0;
    while (start < contents.size()) {
        qsizetype end = start;
        while (end < contents.size() && contents[end] != '\n' && contents[end] != '\r')
            ++end;
        const bool ended = end < contents.size();
        lines.emplace_back(contents.mid(start, end - start), ended);
        start = end + (ended ? 1 : 0);
        if (ended && contents[end] == '\r' && start < contents.size() && contents[start] == '\n')
            ++start;
    }
    return lines;
}

using dialtaly::test::british;

// How a sample was damaged: cut short at offset, or the byte at offset replaced.
struct Damage {
    enum Kind { Cut, Changed } kind = Cut;
    qsizetype offset = 0;
    char byte = 0; // the byte put in, when changed
};

std::ostream& operator<<(std::ostream& out, const Damage& damage)
{
    if (damage.kind == Damage::Cut)
        return out << "cut at " << damage.offset;
    return out << "byte " << damage.offset << " set to 0x" << std::hex
               << (static_cast<unsigned>(damage.byte) & 0xFFu) << std::dec;
}

QByteArray damaged(const QByteArray& sample, const Damage& damage)
{
    if (damage.kind == Damage::Cut)
        return sample.left(damage.offset);
    QByteArray bytes = sample;
    bytes[damage.offset] = damage.byte;
    return bytes;
}

// The replacements tried at every offset: the byte inverted, and the bytes that end a
// field or a line or end a C string.
std::vector<char> replacementsFor(char original)
{
    std::vector<char> bytes = {static_cast<char>(original ^ 0xFF)};
    for (char c : {'\0', ',', '\r', '\n'})
        if (c != original)
            bytes.push_back(c);
    return bytes;
}

bool toldAbout(const ScriptedQuestions& questions, const QString& fileName)
{
    for (const auto& message : questions.told)
        if (message.text.contains(fileName))
            return true;
    return false;
}

bool askedAbout(const ScriptedQuestions& questions, const QString& fileName)
{
    for (const auto& question : questions.asked)
        if (question.text.contains(fileName))
            return true;
    return false;
}

// One kind of data file: a valid sample and what must hold after loading a damaged copy.
class FileKind {
public:
    virtual ~FileKind() = default;
    virtual QString fileName() const = 0;
    virtual QByteArray sample() const = 0;
    // Writes the damaged copy where the loader looks and checks what the loader made of it.
    virtual void check(const QByteArray& contents, const Damage& damage) = 0;

protected:
    TempDataDir data;
};

// ---- tariff and plan ------------------------------------------------------------------

QString tariffValues(const TariffStore& store)
{
    QStringList values{QString::number(store.MinCallCost())};
    for (int day = 1; day <= DaysPerWeek; ++day)
        for (int row = 0; row < RowsPerDay; ++row)
            values << QString::number(store.band(day, row).start) + QLatin1Char('@') +
                          QString::number(store.band(day, row).rate);
    return values.join(QLatin1Char(' '));
}

QString planValues(const TariffStore& store)
{
    const IspPlan& plan = store.plan();
    return QStringLiteral("%1 %2 %3")
        .arg(plan.fee())
        .arg(plan.includedMinutes())
        .arg(plan.hourlyRate());
}

// The two tariff files: loaded whole, or refused with a reason and offered for repair (the
// offer declined here, so the damaged file must stay as it is).
class TariffFileKind : public FileKind {
public:
    explicit TariffFileKind(bool telephone) : m_telephone(telephone)
    {
        // The other file is sound, so that only this one is ever in question.
        if (m_telephone)
            data.write(IspPlanFileName, IspPlanFile::defaults().serialize(NumberStyle::Spaced));
        else
            data.write(TelephoneTariffFileName,
                       TelephoneTariffFile::defaults().serialize(NumberStyle::Spaced));
        data.write(fileName(), sample());
        TariffStore whole;
        EXPECT_FALSE(load(whole));
        m_wholeValues = values(whole);
    }
    QString fileName() const override
    {
        return m_telephone ? TelephoneTariffFileName : IspPlanFileName;
    }
    QByteArray sample() const override
    {
        if (!m_telephone)
            return IspPlanFile{{{{7.5, 12}, {1.2, 999}}}}.serialize(NumberStyle::Spaced);
        TelephoneTariffFile tariff = TelephoneTariffFile::defaults();
        tariff.minimumPence = 6;
        tariff.band(4, 1) = {4.25, 830};
        return tariff.serialize(NumberStyle::Spaced);
    }
    void check(const QByteArray& contents, const Damage& damage) override
    {
        data.write(fileName(), contents);
        TariffStore store;
        const std::optional<TariffLoadError> error = load(store);
        if (error) {
            EXPECT_EQ(error->fileName, fileName());
            EXPECT_FALSE(error->reason.isEmpty());
        } else if (damage.kind == Damage::Cut) {
            EXPECT_EQ(values(store), m_wholeValues) << "a cut file passed for another one";
        }

        ScriptedQuestions questions; // declines the repair
        TariffStore repaired;
        TariffFiles(data.dir(), questions).loadWithRepair(repaired);
        EXPECT_EQ(askedAbout(questions, fileName()), error.has_value());
        EXPECT_EQ(questions.asked.size(), error ? 1u : 0u);
        EXPECT_EQ(data.read(fileName()), contents) << "changed without asking";
    }

private:
    std::optional<TariffLoadError> load(TariffStore& store) const
    {
        return m_telephone ? store.loadTelephoneTariff(data.dir()) : store.loadIspPlan(data.dir());
    }
    QString values(const TariffStore& store) const
    {
        return m_telephone ? tariffValues(store) : planValues(store);
    }

    bool m_telephone;
    QString m_wholeValues;
};

// ---- budget ---------------------------------------------------------------------------

class BudgetFileKind : public FileKind {
public:
    QString fileName() const override { return BudgetFileName; }
    QByteArray sample() const override { return " 12.5 \r\n"; }
    void check(const QByteArray& contents, const Damage&) override
    {
        data.write(fileName(), contents);
        ScriptedQuestions questions;
        const double budget = readBudget(data.dir(), questions);
        EXPECT_TRUE(std::isfinite(budget)) << budget;
        if (!questions.told.empty()) {
            EXPECT_TRUE(toldAbout(questions, fileName()));
            EXPECT_EQ(budget, DefaultBudget);
        }
        EXPECT_EQ(data.read(fileName()), contents);
    }
};

// ---- settings -------------------------------------------------------------------------

class SettingsFileKind : public FileKind {
public:
    QString fileName() const override { return PreferencesFileName; }
    QByteArray sample() const override { return "Clock=24\r\nUpdate=5\r\n"; }
    void check(const QByteArray& contents, const Damage& damage) override
    {
        data.write(fileName(), contents);
        IoResult problem;
        const DisplayPreferences preferences = Read_INI(data.dir(), &problem);
        EXPECT_TRUE(problem.ok()) << problem.error.toStdString();
        EXPECT_TRUE(preferences.updateSeconds == 1 || preferences.updateSeconds == 2 ||
                    preferences.updateSeconds == 5 || preferences.updateSeconds == 10)
            << preferences.updateSeconds;
        EXPECT_EQ(data.read(fileName()), contents);

        // "Clock=24" is bytes 0-7, "Update=5" bytes 10-17.
        if (damage.kind == Damage::Cut) {
            EXPECT_EQ(preferences.twentyFourHour, damage.offset >= 8);
            EXPECT_EQ(preferences.updateSeconds, damage.offset >= 18 ? 5 : 1);
        } else if (damage.offset >= 10) {
            EXPECT_TRUE(preferences.twentyFourHour) << "the second line changed the first";
        } else if (damage.offset < 8) {
            EXPECT_FALSE(preferences.twentyFourHour);
        }
    }
};

// ---- web shortcuts --------------------------------------------------------------------

// Not the defaults, so that falling back on them shows.
WebShortcuts sampleShortcuts()
{
    WebShortcuts shortcuts;
    shortcuts.entries = {{
        {QStringLiteral("BBC News"), QStringLiteral("https://www.bbc.co.uk/news")},
        {QStringLiteral("Weather"), QStringLiteral("https://weather.example/")},
        {QStringLiteral("Trains"), QStringLiteral("https://trains.example/times")},
        {QStringLiteral("Mail"), QStringLiteral("mailto:me@example.org")},
        {QStringLiteral("Search"), QStringLiteral("https://search.example/")},
    }};
    return shortcuts;
}

class ShortcutsFileKind : public FileKind {
public:
    QString fileName() const override { return WebSitesFileName; }
    QByteArray sample() const override { return sampleShortcuts().serialize(); }
    void check(const QByteArray& contents, const Damage& damage) override
    {
        data.write(fileName(), contents);
        ScriptedQuestions questions;
        const WebShortcuts shortcuts = GetWebsites(data.dir(), questions);
        EXPECT_EQ(data.read(fileName()), contents);
        for (const WebShortcut& entry : shortcuts.entries)
            for (const QString& text : {entry.menuText, entry.address})
                EXPECT_FALSE(text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
                    << text.toStdString();
        if (!questions.told.empty()) {
            EXPECT_TRUE(toldAbout(questions, fileName()));
        }

        // The lines ended before the damage read as they were.
        const QList<QByteArray> wholeLines = sample().split('\n');
        const WebShortcuts whole = sampleShortcuts();
        qsizetype lineStart = 0;
        int intactLines = 0;
        for (const QByteArray& line : wholeLines) {
            if (lineStart + line.size() >= damage.offset)
                break;
            lineStart += line.size() + 1;
            ++intactLines;
        }
        for (int line = 0; line < intactLines; ++line) {
            const WebShortcut& was = whole.entries[static_cast<size_t>(line / 2)];
            const WebShortcut& now = shortcuts.entries[static_cast<size_t>(line / 2)];
            EXPECT_EQ(line % 2 ? now.address : now.menuText, line % 2 ? was.address : was.menuText)
                << "line " << line + 1;
        }
        // A file cut before its tenth line is said to be short.
        if (damage.kind == Damage::Cut) {
            const int linesLeft = intactLines + (damage.offset > lineStart ? 1 : 0);
            EXPECT_EQ(!questions.told.empty(), linesLeft < 10) << linesLeft << " lines";
        }
    }
};

// ---- access logs ----------------------------------------------------------------------

struct SampleCall {
    const char* cost;
    const char* time;
    QDate date;
    const char* duration;
    double pounds; // what the line is worth
    qint64 seconds;
};

const SampleCall SampleCalls[] = {
    {"£0.05", "08:10", QDate(2025, 3, 3), "00:02:00", 0.05, 120},
    {"£1.20", "19:40", QDate(2025, 3, 4), "01:12:30", 1.20, 4350},
    {"£12.34", "23:55", QDate(2025, 9, 10), "100:05:23", 12.34, 360323},
    {"£0.07", "21:02", QDate(2025, 3, 9), "00:04:10", 0.07, 250},
    {"£3.50", "07:15", QDate(2025, 3, 14), "02:30:45", 3.50, 9045},
    {"£0.61", "10:00", QDate(2025, 3, 12), "00:36:59", 0.61, 2219},
};

QByteArray lineOf(const SampleCall& call)
{
    return test::LogLine()
        .cost(call.cost)
        .start(call.time)
        .date(call.date)
        .duration(call.duration)
        .bytes();
}

struct Sums {
    double tel = 0;
    qint64 seconds = 0;
    qint64 calls = 0;
};

class LogFileKind : public FileKind {
public:
    LogFileKind() : m_panel(data.dir(), m_regional, m_tariffs, m_questions)
    {
        m_panel.fillMonths(3);
    }
    QString fileName() const override { return LogFileName(3); }
    QByteArray sample() const override
    {
        QByteArray bytes;
        for (const SampleCall& call : SampleCalls)
            bytes += lineOf(call);
        return bytes;
    }
    void check(const QByteArray& contents, const Damage& damage) override
    {
        data.write(fileName(), contents);
        const Sums expected = expectedSums(contents, damage);

        LogSums sums;
        ASSERT_TRUE(sumLogFile(data.path(fileName()), &sums).ok());
        EXPECT_NEAR(sums.tel, expected.tel, 1e-9);
        EXPECT_EQ(sums.seconds, expected.seconds);
        EXPECT_EQ(sums.lines - sums.unreadable, expected.calls);

        const MonthFigures figures =
            MonthCost(data.dir(), QDate(2025, 3, 20), m_tariffs.plan(), 20, m_regional);
        EXPECT_TRUE(figures.problem.isEmpty());
        EXPECT_NEAR(figures.totals.tel, expected.tel, 1e-9);

        // The viewer lists every line as the file holds it, and sums as the month does.
        m_panel.LoadAccessLog();
        QStringList listed = m_panel.lines();
        ASSERT_GE(listed.size(), 5);
        const QStringList summary = listed.mid(listed.size() - 5);
        listed = listed.mid(0, listed.size() - 5);
        LogSums expectedSums;
        expectedSums.tel = expected.tel;
        expectedSums.seconds = expected.seconds;
        expectedSums.calls = expected.calls;
        EXPECT_EQ(summary, LogSummary(expectedSums, m_tariffs.plan(), m_regional));
        EXPECT_EQ(listed.size(), linesIn(contents));
        EXPECT_TRUE(m_questions.told.empty());
        // Every sample call is of this year, so the month's panel and the viewer's summary
        // show the same figures.
        EXPECT_EQ(summary[1].section(QStringLiteral(": "), 1),
                  figures.totals.totalTimeText.section(QStringLiteral(": "), 1));
        EXPECT_EQ(summary[4], figures.totals.totalCostText);
        EXPECT_EQ(summary[3].trimmed(), figures.totals.ispCostText);
        EXPECT_TRUE(
            summary[2].trimmed().startsWith(figures.totals.telCostText + QStringLiteral("    (")));
    }

private:
    static qsizetype linesIn(const QByteArray& contents)
    {
        return static_cast<qsizetype>(linesOf(contents).size());
    }

    // What the damaged file must add up to: every line the damage did not touch counts as
    // it did in the sample. A cut keeps the lines whose record it keeps whole, with or
    // without their line end; the torn piece after them counts for nothing. A changed byte
    // leaves every other line alone; its own line (which a changed line end joins to the
    // next, or a new line end splits in two) counts for whatever it now reads as.
    Sums expectedSums(const QByteArray& contents, const Damage& damage) const
    {
        const QByteArray whole = sample();
        Sums sums;
        std::vector<std::pair<qsizetype, qsizetype>> lines; // first byte, line end
        for (qsizetype start = 0; start < whole.size();) {
            const qsizetype end = whole.indexOf('\n', start);
            lines.emplace_back(start, end);
            start = end + 1;
        }
        if (damage.kind == Damage::Cut) {
            // The record ends before the line's CR.
            for (size_t i = 0; i < lines.size(); ++i)
                if (damage.offset >= lines[i].second - 1)
                    add(sums, SampleCalls[i]);
            return sums;
        }
        size_t hit = 0;
        while (lines[hit].second < damage.offset)
            ++hit;
        const qsizetype stretchStart = lines[hit].first;
        qsizetype stretchEnd = contents.indexOf('\n', lines[hit].second);
        if (stretchEnd < 0)
            stretchEnd = contents.size() - 1;
        // In file order, so that the sums are made exactly as the program makes them.
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].second < stretchStart || lines[i].first > stretchEnd)
                add(sums, SampleCalls[i]);
            if (i != hit)
                continue;
            const QByteArray stretch = contents.mid(stretchStart, stretchEnd + 1 - stretchStart);
            // A line without its end (the file's last, its own end changed) counts only
            // when whole.
            for (const auto& [line, ended] : linesOf(stretch)) {
                if (!ended && !isWholeLastLine(line))
                    continue;
                if (const auto record = parseLogRecordUtf8(line)) {
                    sums.tel += record->cost;
                    sums.seconds += record->seconds;
                    ++sums.calls;
                }
            }
        }
        return sums;
    }

    static void add(Sums& sums, const SampleCall& call)
    {
        sums.tel += call.pounds;
        sums.seconds += call.seconds;
        ++sums.calls;
    }

    Regional m_regional = british();
    TariffStore m_tariffs;
    ScriptedQuestions m_questions;
    LogPanel m_panel;
};

// ---- autosave -------------------------------------------------------------------------

class AutosaveFileKind : public FileKind {
public:
    QString fileName() const override { return AutosaveFileName; }
    QByteArray sample() const override
    {
        return lineOf({"£1.23", "10:00", QDate(2025, 3, 12), "01:12:35", 1.23, 4355});
    }
    void check(const QByteArray& contents, const Damage& damage) override
    {
        const QByteArray logBefore = lineOf(SampleCalls[0]) + lineOf(SampleCalls[1]);
        const QString log = LogFileName(3);
        data.write(log, logBefore);
        data.write(fileName(), contents);
        ScriptedQuestions questions;
        questions.answer(true);
        FakeClock clock(QDateTime(QDate(2025, 3, 12), QTime(12, 0)));
        AccessLog access(data.dir(), questions, clock);

        const RecoveryOutcome outcome = access.OfferRecovery();

        const QByteArray logAfter = data.read(log);
        EXPECT_FALSE(data.exists(fileName()));
        switch (outcome) {
        case RecoveryOutcome::Recorded: {
            ASSERT_TRUE(logAfter.startsWith(logBefore));
            const QByteArray added = logAfter.mid(logBefore.size());
            EXPECT_TRUE(added.endsWith("\r\n"));
            EXPECT_EQ(added.count('\n'), 1) << "more than one line added";
            EXPECT_TRUE(parseLogRecordUtf8(added.chopped(2)).has_value());
            EXPECT_EQ(questions.asked.size(), 1u);
            // What is recorded is the file's first line. Cut short, it is the sample's
            // line less its last digit at most: the file is written whole, so only damage
            // from outside can cut it, and the call is worth keeping even so.
            EXPECT_EQ(added.chopped(2), linesOf(contents).front().first);
            if (damage.kind == Damage::Cut) {
                EXPECT_TRUE(sample().startsWith(added.chopped(2)));
            }
            break;
        }
        case RecoveryOutcome::Damaged:
            EXPECT_EQ(logAfter, logBefore);
            EXPECT_TRUE(toldAbout(questions, fileName()));
            EXPECT_TRUE(questions.asked.empty());
            break;
        default:
            ADD_FAILURE() << "outcome " << static_cast<int>(outcome);
        }
    }
};

// ---- a call's bytes ---------------------------------------------------------------------

DataUse sampleUse(quint64 received, int parts)
{
    DataUse use;
    use.received = received;
    use.sent = received / 8;
    const QDateTime start(QDate(2025, 3, 12), QTime(9, 58, 1), Qt::OffsetFromUTC, 3600);
    quint64 left = use.total();
    for (int i = 0; i < parts; ++i) {
        const quint64 bytes = i + 1 == parts ? left : left / 3;
        use.parts.push_back({start.addSecs(i * 1799), bytes});
        left -= bytes;
    }
    return use;
}

// A byte file of two calls: a damaged one never gives a call another's figures, nor its own
// changed; a line it cannot read leaves its call without a figure.
class ByteFileKind : public FileKind {
public:
    QString fileName() const override { return QStringLiteral("DialtalyBytes.3"); }
    QByteArray sample() const override
    {
        return byteFileLine(0, sampleUse(123456, 1), lineOf(SampleCalls[0]).chopped(2)) +
               byteFileLine(lineOf(SampleCalls[0]).size(), sampleUse(98765, 3),
                            lineOf(SampleCalls[1]).chopped(2));
    }
    void check(const QByteArray& contents, const Damage&) override
    {
        data.write(LogFileName(3), lineOf(SampleCalls[0]) + lineOf(SampleCalls[1]));
        data.write(fileName(), contents);
        LogDataUse use;
        LogSums sums;
        ASSERT_TRUE(readLogDataUse(data.path(LogFileName(3)), &use, &sums).ok());
        EXPECT_EQ(sums.calls, 2);
        const DataUse own[] = {sampleUse(123456, 1), sampleUse(98765, 3)};
        for (qsizetype line = 0; line < 2; ++line) {
            const std::optional<DataUse> found = use.forLine(line);
            EXPECT_TRUE(!found || *found == own[line]) << "line " << line;
        }
        EXPECT_FALSE(use.forLine(2));
    }
};

// The figures of a call left in "autosave.txt": damaged, the call is recorded all the same,
// with its own figures or none.
class WaitingBytesFileKind : public FileKind {
public:
    QString fileName() const override { return WaitingBytesFileName; }
    QByteArray sample() const override
    {
        return dataUseText(sampleUse(5555, 2), lineOf(SampleCalls[5]).chopped(2)) + "\r\n" +
               dataUseText(sampleUse(77, 1), lineOf(SampleCalls[3]).chopped(2)) + "\r\n";
    }
    void check(const QByteArray& contents, const Damage&) override
    {
        data.write(LogFileName(3), lineOf(SampleCalls[0]));
        data.write(AutosaveFileName, lineOf(SampleCalls[5]));
        data.write(fileName(), contents);
        ScriptedQuestions questions;
        questions.answer(true);
        FakeClock clock(QDateTime(QDate(2025, 3, 12), QTime(12, 0)));
        AccessLog access(data.dir(), questions, clock);
        ASSERT_EQ(access.OfferRecovery(), RecoveryOutcome::Recorded);
        EXPECT_EQ(data.read(LogFileName(3)), lineOf(SampleCalls[0]) + lineOf(SampleCalls[5]));
        EXPECT_FALSE(data.exists(fileName()));
        LogDataUse use;
        ASSERT_TRUE(readLogDataUse(data.path(LogFileName(3)), &use).ok());
        EXPECT_FALSE(use.forLine(0));
        const std::optional<DataUse> found = use.forLine(1);
        EXPECT_TRUE(!found || *found == sampleUse(5555, 2));
        EXPECT_EQ(use.badLines, 0);
    }
};

// A crash while a call is appended can leave any first part of its line at the end of the
// log; the call is in "recording.txt" then, with the log's size before the append. The
// next start finishes that line, so the call counts once and whole, whatever ended the log
// before it: a line end, a torn line (the append then began with CR LF) or a CR alone.
TEST(TornAppend, NextStartFinishesTheLine)
{
    const QByteArray call = lineOf(SampleCalls[2]);
    const QByteArray torn("\xC2\xA3"
                          "0.0");
    const QByteArray crEnded = lineOf(SampleCalls[1]).chopped(2) + "\r";
    struct Ending {
        QByteArray earlier;
        QByteArray appended;
        qint64 calls;
    };
    for (const auto& [earlier, appended, calls] :
         {Ending{lineOf(SampleCalls[0]) + lineOf(SampleCalls[1]), call, 3},
          Ending{lineOf(SampleCalls[0]) + torn, "\r\n" + call, 2},
          Ending{lineOf(SampleCalls[0]) + crEnded, call, 3}}) {
        for (qsizetype kept = 0; kept <= appended.size() && !::testing::Test::HasFailure();
             ++kept) {
            SCOPED_TRACE(testing::Message() << earlier.toStdString() << "\n"
                                            << kept << " bytes of the append were written");
            TempDataDir data;
            data.write(LogFileName(3), earlier + appended.left(kept));
            data.write(RecordingFileName, call + recordingNote(LogFileName(3), earlier.size()));
            ScriptedQuestions questions;
            questions.answer(true);
            FakeClock clock(QDateTime(QDate(2025, 3, 12), QTime(12, 0)));
            AccessLog access(data.dir(), questions, clock);

            const RecoveryOutcome outcome = access.OfferRecovery();

            EXPECT_EQ(data.read(LogFileName(3)), earlier + appended);
            EXPECT_FALSE(data.exists(RecordingFileName));
            EXPECT_TRUE(questions.told.empty());
            // Nothing of it written: the call never got there, so the user is asked.
            EXPECT_EQ(outcome,
                      kept == 0 ? RecoveryOutcome::Recorded : RecoveryOutcome::AlreadyRecorded);
            EXPECT_EQ(questions.asked.size(), kept == 0 ? 1u : 0u);
            LogSums sums;
            ASSERT_TRUE(sumLogFile(data.path(LogFileName(3)), &sums).ok());
            EXPECT_EQ(sums.calls, calls);
        }
    }
}

// ---- the sweep ------------------------------------------------------------------------

struct KindRow {
    const char* name;
    std::function<std::unique_ptr<FileKind>()> make;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class DamagedFile : public ::testing::TestWithParam<KindRow> {
protected:
    void SetUp() override { kind = GetParam().make(); }

    void load(const QByteArray& sample, const Damage& damage)
    {
        SCOPED_TRACE(testing::Message() << kind->fileName().toStdString() << ", " << damage);
        kind->check(damaged(sample, damage), damage);
    }

    std::unique_ptr<FileKind> kind;
};

TEST_P(DamagedFile, CutShortAtEveryOffset)
{
    const QByteArray sample = kind->sample();
    for (qsizetype offset = 0; offset <= sample.size() && !HasFailure(); ++offset)
        load(sample, {Damage::Cut, offset});
}

TEST_P(DamagedFile, EveryByteChanged)
{
    const QByteArray sample = kind->sample();
    for (qsizetype offset = 0; offset < sample.size() && !HasFailure(); ++offset)
        for (char byte : replacementsFor(sample[offset]))
            load(sample, {Damage::Changed, offset, byte});
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFile,
    ::testing::Values(KindRow{"Tariff", [] { return std::make_unique<TariffFileKind>(true); }},
                      KindRow{"Plan", [] { return std::make_unique<TariffFileKind>(false); }},
                      KindRow{"Budget", [] { return std::make_unique<BudgetFileKind>(); }},
                      KindRow{"Settings", [] { return std::make_unique<SettingsFileKind>(); }},
                      KindRow{"Shortcuts", [] { return std::make_unique<ShortcutsFileKind>(); }},
                      KindRow{"MonthLog", [] { return std::make_unique<LogFileKind>(); }},
                      KindRow{"Autosave", [] { return std::make_unique<AutosaveFileKind>(); }},
                      KindRow{"ByteFile", [] { return std::make_unique<ByteFileKind>(); }},
                      KindRow{"WaitingBytes",
                              [] { return std::make_unique<WaitingBytesFileKind>(); }}),
    test::caseNames);

} // namespace
} // namespace dialtaly
