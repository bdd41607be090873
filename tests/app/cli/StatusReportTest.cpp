// SPDX-License-Identifier: GPL-3.0-or-later
// This month's figures for --status: the panel's words and numbers from the data folder,
// with the running copy's call, in text and in JSON.
#include "FakeClock.h"
#include "Locales.h"
#include "LogLines.h"
#include "TempDataDir.h"

#include "app/cli/CommandRun.h"
#include "app/cli/StatusReport.h"
#include "common/DataDir.h"
#include "log/LogRecord.h"
#include "tariff/Budget.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Takes the status report from data files to output: SetUp writes a December log and a budget to a
// temporary folder, read() makes a StatusReport of them at a fixed clock, and statusText() or
// statusJson() renders it. The sums expected further down all rest on those two files. The folder
// test at the end stands apart from the fixture and holds lookUpDataDir() against the choice of
// DataDir::choose().
class Status : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An hour's call this month at £1.23, and one of last December that must not count.
        const QDateTime call(QDate(2026, 12, 14), QTime(9, 0));
        // The file goes by month number alone, so both Decembers share it and only the year in
        // each line tells them apart.
        data.write(LogFileName(12),
                   logLine(british(), 1.23, call, QStringLiteral("01:00:00")) +
                       logLine(british(), 7.00, call.addYears(-1), QStringLiteral("02:00:00")));
        // The spaces and the line ending around the number must not keep it from being read as 10.
        data.write(BudgetFileName, " 10 \r\n");
    }
    StatusReport read(const std::optional<RunningCall>& call = std::nullopt) const
    {
        return readStatus(data.dir(), clock, british(), call);
    }

    TempDataDir data;
    // Fixes the current month at December 2026, and the start of a running call, which is counted
    // back from here.
    FakeClock clock{QDateTime(QDate(2026, 12, 15), QTime(10, 0))};
};

TEST_F(Status, TextShowsThePanelsFiguresAndSaysNoCopyRuns)
{
    const StatusReport report = read();
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join(u'\n').toStdString();
    const QStringList lines = statusText(report, british()).split(u'\n');
    // £1.23 and the £5.00 fee make £6.23, which is 62.3% of £10 and shown as 62%. Had last year's
    // call counted, the telephone cost would be £8.23.
    for (const char* expected :
         {"Total time: 01:00", "Tel cost: £1.23", "ISP cost: £5.00", "Total cost: £6.23",
          "Free time left: 04:00", "Budget: £10.00 (62% spent)",
          "Dialtaly is not running on these files."})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected;
}

// The date line is the panel's, in the locale's long form, not the access log's.
TEST_F(Status, TheDateIsWrittenAsThePanelWritesIt)
{
    const QStringList lines = statusText(read(), german()).split(u'\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first().toStdString(), "Dienstag, 15. Dezember 2026");
}

TEST_F(Status, ARunningCallCountsTowardsTheBudget)
{
    // 600 seconds and £0.50 so far: £6.23 + £0.50 = £6.73, or 67% of the budget.
    const QString text = statusText(read(RunningCall{true, 600, 0.5}), british());
    EXPECT_TRUE(text.contains(QStringLiteral("Call running: 00:10:00, £0.50 so far")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Total with the running call: £6.73")));
    EXPECT_TRUE(text.contains(QStringLiteral("(67% spent)")));
    // A default RunningCall means a copy runs but has no call, unlike nullopt, which means that no
    // copy runs.
    EXPECT_TRUE(statusText(read(RunningCall{}), british()).contains(u"No call is running."));
}

TEST_F(Status, JsonHoldsPlainNumbersSecondsAndIsoDates)
{
    const QJsonObject status =
        QJsonDocument::fromJson(statusJson(read(RunningCall{true, 600, 0.5}), british())).object();
    const QJsonObject month = status[u"month"].toObject();
    EXPECT_EQ(status[u"date"].toString(), u"2026-12-15");
    EXPECT_EQ(status[u"currency"].toString(), u"GBP");
    EXPECT_EQ(status[u"budget"].toDouble(), 10);
    EXPECT_TRUE(status[u"running"].toBool());
    EXPECT_EQ(month[u"month"].toString(), u"2026-12");
    EXPECT_EQ(month[u"calls"].toInt(), 1);
    EXPECT_EQ(month[u"seconds"].toInt(), 3600);
    EXPECT_EQ(month[u"freeSecondsLeft"].toInt(), 4 * 3600);
    EXPECT_EQ(month[u"telephone"].toDouble(), 1.23);
    EXPECT_EQ(month[u"isp"].toDouble(), 5);
    EXPECT_EQ(month[u"total"].toDouble(), 6.23);
    const QJsonObject call = status[u"call"].toObject();
    EXPECT_EQ(call[u"seconds"].toInt(), 600);
    EXPECT_EQ(call[u"cost"].toDouble(), 0.5);
    const QDateTime started = QDateTime::fromString(call[u"started"].toString(), Qt::ISODate);
    // Ten minutes before the clock's 10:00, so 09:50. Comparing seconds since the epoch leaves the
    // time zone form of the text out of it.
    EXPECT_EQ(started.toSecsSinceEpoch(), clock.now().addSecs(-600).toSecsSinceEpoch());
    // The running call is added only here; the month's own total above stays at 6.23.
    EXPECT_EQ(status[u"totalNow"].toDouble(), 6.73);
    // With no call the key must still be there, holding null: a missing key gives an undefined
    // value, for which isNull() is false.
    EXPECT_TRUE(QJsonDocument::fromJson(statusJson(read(), british())).object()[u"call"].isNull());
}

// A damaged file is said, as the window would, and the figures go on without it.
TEST_F(Status, ADamagedBudgetIsToldAndTheDefaultUsed)
{
    data.write(BudgetFileName, "lots\r\n");
    const StatusReport report = read();
    // An assertion that stops the test, as first() below needs a problem in the list.
    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_TRUE(report.problems.first().contains(data.path(BudgetFileName)));
    EXPECT_EQ(report.budget, DefaultBudget);
}

TEST_F(Status, ReadingWritesNothing)
{
    // A folder with no files at all shows whether reading puts defaults in place of missing ones.
    TempDataDir empty;
    const QStringList before = data.files();
    (void)read();
    (void)readStatus(empty.dir(), clock, british(), std::nullopt);
    EXPECT_EQ(data.files(), before);
    EXPECT_TRUE(empty.files().isEmpty());
}

// The folder is the one the window would take, found without making or trying anything.
TEST(StatusFolder, IsTheOneTheWindowChooses)
{
    struct Case {
        const char* name;
        bool installed;
        bool writable;
    };
    // The second row is writable as well, so there the marker alone sets it apart from the first.
    for (const Case c : {Case{"beside the program", false, true}, Case{"installed", true, true},
                         Case{"read-only folder", false, false}}) {
        SCOPED_TRACE(c.name);
        TempDataDir program;
        TempDataDir perUser;
        if (c.installed)
            program.write(QStringLiteral("marker"), "");
        // The marker's path is handed over in each case, but the file exists only in the installed
        // one. The lambda answers for the write check, so real folder permissions play no part.
        const ProgramPlaces places{program.dir().path(), program.path(QStringLiteral("marker")),
                                   perUser.dir().path(),
                                   [&c](const QString&) { return c.writable; }};
        EXPECT_EQ(lookUpDataDir(places), DataDir::choose(places).path);
    }
    TempDataDir program;
    // A path not yet made, so that a lookup creating the folder would leave a trace.
    const QString notYet = program.path(QStringLiteral("per-user"));
    (void)lookUpDataDir({program.dir().path(), {}, notYet, [](const QString&) { return false; }});
    EXPECT_FALSE(QFileInfo::exists(notYet));
}

} // namespace
