// SPDX-License-Identifier: GPL-3.0-or-later
#include "log/TariffComparison.h"
#include "Locales.h"
#include "LogLines.h"

#include "CaseName.h"
#include "TempDataDir.h"
#include "common/NumberText.h"
#include "common/Regional.h"
#include "log/DataUseText.h"
#include "log/LogDate.h"
#include "log/LogRecord.h"
#include "log/MonthFigures.h"
#include "tariff/DataTariff.h"
#include "tariff/TariffStore.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

namespace dialtaly {
namespace {

using test::TempDataDir;

using dialtaly::test::british;

// Today is in January: December's calls cross the year's end into January's log.
const QDate Today(2026, 1, 15);

// One line of a log to be written. The cost is whatever the test says and need not match a tariff.
// The duration stays text so that lengths such as "743:59:60" or "::" can be written unchanged; it
// is a borrowed pointer and must live until logOf has returned.
struct Call {
    QString cost; // as the log holds it
    QDateTime start;
    const char* duration;
};

QByteArray logOf(const std::vector<Call>& calls)
{
    QByteArray bytes;
    for (const Call& call : calls)
        bytes += test::LogLine().cost(call.cost).start(call.start).duration(call.duration).bytes();
    return bytes;
}

QDateTime at(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

// 2p a minute at any time, at least 10p a call.
TariffStore flatTariff()
{
    TelephoneTariffFile file;
    file.minimumPence = 10;
    for (int day = 1; day <= DaysPerWeek; ++day)
        file.band(day, 0) = {2, 0};
    TariffStore store;
    store.setTelephoneTariff(file);
    return store;
}

// The shipped tariff and plan in use; beside them, the flat tariff.
class TariffComparisonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A log's file name carries the month but no year, so one file can hold calls of several
        // years. The £9.00 call of December 2024 lies outside the twelve months and must not be
        // priced; only the £0.33 call of 2025 counts.
        data.write(LogFileName(12),
                   logOf({{QStringLiteral("£9.00"), at(2024, 12, 24, 18, 0), "02:00:00"},
                          {QStringLiteral("£0.33"), at(2025, 12, 24, 18, 0), "00:20:00"}}));
        // Five lines, of which three count: the call over New Year, the one of 5 January and the
        // one in euros. The £4.00 call is of January 2025, a year too early, and the last line is
        // no call at all.
        data.write(LogFileName(1),
                   // Began on New Year's Eve, recorded after midnight: January's.
                   logOf({{QStringLiteral("£0.33"), at(2025, 12, 31, 23, 50), "00:20:00"},
                          {QStringLiteral("£4.00"), at(2025, 1, 2, 10, 0), "01:00:00"},
                          {QStringLiteral("£0.06"), at(2026, 1, 5, 7, 59), "00:02:00"},
                          // Recorded under a German locale, still read.
                          {QStringLiteral("0,60 €"), at(2026, 1, 10, 12, 0), "01:00:00"}}) +
                       "a damaged line\r\n");
    }

    TempDataDir data;
    TariffStore shipped;
};

TEST_F(TariffComparisonTest, PricesTheCountedCallsOfEachMonthUnderBothTariffs)
{
    const TariffComparison comparison =
        compareTariffs(data.dir(), Today, shipped, flatTariff(), british());

    for (size_t i = 0; i < 10; ++i)
        EXPECT_FALSE(comparison.months[i].shown) << i;
    const ComparedMonth& december = comparison.months[10];
    EXPECT_TRUE(december.shown);
    EXPECT_EQ(december.month, QDate(2025, 12, 1));
    EXPECT_EQ(december.calls, 1);
    EXPECT_EQ(december.seconds, 1200);
    EXPECT_EQ(december.current.telHundredths, 33); // 20 minutes at 1.65p
    EXPECT_EQ(december.other.telHundredths, 40);

    const ComparedMonth& january = comparison.months[11];
    EXPECT_EQ(january.calls, 3);
    EXPECT_EQ(january.seconds, 1200 + 120 + 3600);
    EXPECT_EQ(january.minutes, 82);
    // 33p over midnight; 1.65p + 3.95p = 5.6p, recorded as 6p; an hour on Saturday at 1p.
    EXPECT_EQ(january.current.telHundredths, 33 + 6 + 60);
    // 40p; 4p pays the 10p minimum; 120p.
    EXPECT_EQ(january.other.telHundredths, 40 + 10 + 120);
    EXPECT_NEAR(january.recordedTel, 0.99, 1e-9);
    // The same plan on both sides.
    EXPECT_DOUBLE_EQ(january.current.isp, 5);
    EXPECT_DOUBLE_EQ(january.other.isp, 5);

    EXPECT_EQ(comparison.leftOut, 1);
    EXPECT_TRUE(comparison.problems.isEmpty());
    EXPECT_EQ(comparison.year.calls, 4);
    EXPECT_EQ(comparison.year.current.telHundredths, 132);
    EXPECT_EQ(comparison.year.other.telHundredths, 210);
    EXPECT_NEAR(comparison.year.difference(), 0.78, 1e-9);
    // Of £11.32: £1.32 of calls and two months of the £5 fee.
    EXPECT_EQ(comparisonSummary(comparison, british()),
              QStringLiteral("Over the last 12 months the alternative would have cost £0.78 more "
                             "(6.9%)."));
}

// A TariffStore in which nothing was set holds the same offer as the fixture's. The summary then
// has a wording of its own, without an amount or a percentage.
TEST_F(TariffComparisonTest, TheSameOfferCostsTheSame)
{
    const TariffComparison comparison =
        compareTariffs(data.dir(), Today, shipped, TariffStore(), british());
    EXPECT_DOUBLE_EQ(comparison.year.difference(), 0);
    EXPECT_EQ(comparisonSummary(comparison, british()),
              QStringLiteral("Over the last 12 months the alternative would have cost the same."));
}

// Comparing whole maps of names to contents catches a file added or removed as well as one
// changed, and hidden files are listed too, so a leftover temporary file would show.
TEST_F(TariffComparisonTest, LeavesEveryFileOfTheFolderAsItWas)
{
    QDir folder(data.dir().path());
    std::map<QString, QByteArray> before;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        before[name] = data.read(name);
    compareTariffs(data.dir(), Today, shipped, flatTariff(), british());
    std::map<QString, QByteArray> after;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        after[name] = data.read(name);
    EXPECT_EQ(before, after);
}

// The alternative plan's twenty included hours pay off in a month of ten hours online, not in
// one of one hour.
TEST(TariffComparison, IncludedHoursOfThePlanMakeTheDifference)
{
    TempDataDir data;
    data.write(LogFileName(12),
               logOf({{QStringLiteral("£6.00"), at(2025, 12, 6, 0, 0), "10:00:00"}}));
    data.write(LogFileName(1),
               logOf({{QStringLiteral("£0.60"), at(2026, 1, 10, 12, 0), "01:00:00"}}));
    TariffStore other;
    IspPlanFile plan;
    plan.rows[0] = {8, 20};
    plan.rows[1] = {1, 999};
    other.setIspPlan(plan);

    const TariffComparison comparison =
        compareTariffs(data.dir(), Today, TariffStore(), other, british());
    const ComparedMonth& december = comparison.months[10];
    EXPECT_EQ(december.current.telHundredths, december.other.telHundredths);
    EXPECT_DOUBLE_EQ(december.current.isp, 5 + 5 * 1.85);
    EXPECT_DOUBLE_EQ(december.other.isp, 8);
    EXPECT_NEAR(december.difference(), -6.25, 1e-9);
    EXPECT_NEAR(comparison.months[11].difference(), 3, 1e-9);
    EXPECT_NEAR(comparison.year.current.total(), 25.85, 1e-9);
    EXPECT_EQ(comparisonSummary(comparison, british()),
              QStringLiteral("Over the last 12 months the alternative would have cost £3.25 less "
                             "(12.6%)."));
}

// One offer that must be refused. The flag chooses the reader, since a telephone tariff and a plan
// are files of different forms.
struct DamagedFile {
    const char* what;
    QByteArray contents; // none: no file at all
    bool telephone;
};

// Lets gtest name the case in its messages by its description instead of dumping the bytes.
std::ostream& operator<<(std::ostream& out, const DamagedFile& file)
{
    return out << file.what;
}

class DamagedAlternative : public ::testing::TestWithParam<DamagedFile> {};

TEST_P(DamagedAlternative, IsRefusedWithAMessageNamingIt)
{
    TempDataDir data;
    const QString path = data.path(QStringLiteral("offer.txt"));
    // A null QByteArray means that the file is not created, which differs from an empty one: the
    // reader then gets a path where nothing is.
    if (!GetParam().contents.isNull())
        data.write(QStringLiteral("offer.txt"), GetParam().contents);
    QString problem;
    const bool read = GetParam().telephone ? readOtherTelephoneTariff(path, &problem).has_value()
                                           : readOtherIspPlan(path, &problem).has_value();
    EXPECT_FALSE(read);
    // The full path must be in the message, whether the file is missing or its contents are bad.
    EXPECT_TRUE(problem.contains(path)) << problem.toStdString();
}

// The binary is given with its length, 7, because a plain C string would end at its first zero
// byte. Its literal is broken after \x7f because the E that follows is a hex digit and would be
// taken into the escape.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedAlternative,
    ::testing::Values(DamagedFile{"tariff cut short", "5\r\n1,0\r\n", true},
                      DamagedFile{"tariff with a word",
                                  "five\r\n" + QByteArray("1,0\r\n").repeated(42), true},
                      DamagedFile{"tariff far too large", QByteArray(64 * 1024, '1'), true},
                      DamagedFile{"tariff not there", QByteArray(), true},
                      DamagedFile{"plan with infinity", "5,5\r\ninf,999\r\n", false},
                      DamagedFile{"plan of a binary",
                                  QByteArray("\x7f"
                                             "ELF\0\0\0",
                                             7),
                                  false}));

// The counterpart of the refused files: a tariff written by serialize and a plan as plain text
// must both be read back. The assertions on the optionals stop the test before an empty one is
// dereferenced.
TEST(TariffComparison, ReadsAnAlternativeInTheStoredForms)
{
    TempDataDir data;
    data.write(QStringLiteral("tel.txt"),
               TelephoneTariffFile::defaults().serialize(NumberStyle::Spaced));
    data.write(QStringLiteral("isp.txt"), "8,20\r\n1,999\r\n");
    QString problem;
    const std::optional<TelephoneTariffFile> tariff =
        readOtherTelephoneTariff(data.path(QStringLiteral("tel.txt")), &problem);
    ASSERT_TRUE(tariff) << problem.toStdString();
    EXPECT_DOUBLE_EQ(tariff->band(2, 1).pence, 3.95);
    const std::optional<IspPlanFile> plan =
        readOtherIspPlan(data.path(QStringLiteral("isp.txt")), &problem);
    ASSERT_TRUE(plan) << problem.toStdString();
    EXPECT_DOUBLE_EQ(plan->rows[0].hours, 20);
}

// January's calls, one a line, with the line end given for each.
QByteArray januaryCalls(int count, QRandomGenerator& random,
                        const std::function<QByteArray(int)>& lineEnd)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        // From 10 seconds to one short of three hours, as the upper bound is excluded; likewise
        // the days below run from 1 to 31. 3725 seconds become 01:02:05.
        const int seconds = random.bounded(10, 3 * 3600);
        QByteArray line = logOf(
            {{QStringLiteral("£%1").arg(random.bounded(1, 900) / 100.0, 0, 'f', 2),
              at(2026, 1, random.bounded(1, 32), random.bounded(24), random.bounded(60)),
              qPrintable(twoDigit(seconds / 3600) + QLatin1Char(':') + twoDigit(seconds / 60 % 60) +
                         QLatin1Char(':') + twoDigit(seconds % 60))}});
        // Takes off the CR LF that logOf puts after the record, so that lineEnd alone decides how
        // the line ends.
        line.chop(2);
        bytes += line + lineEnd(i);
    }
    return bytes;
}

// A line of the given length, no call.
QByteArray junk(qsizetype length)
{
    return QByteArray(length, 'x');
}

// A way to build a log rather than the log itself: the bytes are made inside the test, from its
// own generator.
struct LogShape {
    const char* what;
    std::function<QByteArray(QRandomGenerator&)> make;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class LogReading : public ::testing::TestWithParam<LogShape> {};

// However a log's lines fall on the reading blocks, the comparison counts the calls, their time
// and their recorded cost as the month figures do, and leaves out the lines they cannot read.
TEST_P(LogReading, FindsTheLinesTheMonthFiguresFind)
{
    TempDataDir data;
    // Each case starts its generator afresh from the same seed, so its log does not depend on
    // which other cases run.
    QRandomGenerator random(1501);
    data.write(LogFileName(1), GetParam().make(random));
    LogSums sums;
    // The month figures are the yardstick here. If the file could not be summed there would be
    // nothing to compare with, hence the assertion.
    ASSERT_TRUE(
        sumLogFile(data.path(LogFileName(1)), &sums, CountedCalls(2026, 1, british().locale()))
            .ok());

    const TariffComparison comparison =
        compareTariffs(data.dir(), Today, TariffStore(), flatTariff(), british());
    const ComparedMonth& january = comparison.months[11];
    EXPECT_TRUE(comparison.problems.isEmpty());
    EXPECT_EQ(january.calls, sums.calls);
    EXPECT_EQ(january.seconds, sums.seconds);
    // With thousands of costs added as doubles, the order of adding may change the last digits, so
    // the sums need only be close.
    EXPECT_NEAR(january.recordedTel, sums.tel, 1e-6);
    EXPECT_EQ(comparison.leftOut, sums.unreadable);
    EXPECT_EQ(comparison.year.calls, sums.calls);
}

// The comparison reads 64 KiB at a time; the month figures' longest line is 256 KiB.
constexpr qsizetype Block = 64 << 10;

INSTANTIATE_TEST_SUITE_P(
    Shapes, LogReading,
    ::testing::Values(
        LogShape{"empty", [](QRandomGenerator&) { return QByteArray(); }},
        LogShape{"every line end over many blocks",
                 [](QRandomGenerator& random) {
                     return januaryCalls(6000, random, [&](int) {
                         const char* ends[] = {"\r\n", "\n", "\r"};
                         return QByteArray(ends[random.bounded(3)]);
                     });
                 }},
        LogShape{"CR LF split between two blocks",
                 [](QRandomGenerator& random) {
                     const QByteArray calls = januaryCalls(20, random, [](int) { return "\r\n"; });
                     // The filler's CR is the first block's last byte, its LF the next's first.
                     return calls + junk(Block - calls.size() - 1) + "\r\n" + calls;
                 }},
        LogShape{"CR alone at a block's end",
                 [](QRandomGenerator& random) {
                     const QByteArray calls = januaryCalls(20, random, [](int) { return "\r"; });
                     return calls + junk(Block - calls.size() - 1) + "\r" + calls;
                 }},
        LogShape{"lines longer than the blocks",
                 [](QRandomGenerator& random) {
                     const QByteArray calls = januaryCalls(30, random, [](int) { return "\r\n"; });
                     return calls + junk(3 * Block) + "\r\n" + calls + junk(300 << 10) + "\r" +
                            calls + junk(700 << 10) + "\n" + calls;
                 }},
        LogShape{"a long line last, without its end",
                 [](QRandomGenerator& random) {
                     return januaryCalls(30, random, [](int) { return "\r\n"; }) + junk(300 << 10);
                 }},
        LogShape{"a whole last call without its end",
                 [](QRandomGenerator& random) {
                     QByteArray bytes = januaryCalls(2000, random, [](int) { return "\r\n"; });
                     bytes.chop(2);
                     return bytes;
                 }},
        LogShape{"a torn last call",
                 [](QRandomGenerator& random) {
                     QByteArray bytes = januaryCalls(2000, random, [](int) { return "\r\n"; });
                     bytes.chop(6);
                     return bytes;
                 }},
        LogShape{"a last line ended by a CR alone",
                 [](QRandomGenerator& random) {
                     QByteArray bytes = januaryCalls(2000, random, [](int) { return "\r\n"; });
                     bytes.chop(1);
                     return bytes;
                 }},
        LogShape{"binary garbage between calls",
                 [](QRandomGenerator& random) {
                     QByteArray garbage(3 * Block, Qt::Uninitialized);
                     for (char& byte : garbage)
                         byte = static_cast<char>(random.bounded(256));
                     const QByteArray calls = januaryCalls(500, random, [](int) { return "\n"; });
                     return calls + garbage + "\n" + calls;
                 }}),
    test::caseNames);

// A duration at or beyond the limit of 31 days, and whether the line holding it still is a call.
struct AbsurdLength {
    const char* what;
    const char* duration;
    bool call; // else damage: left out, and counted as a line that is no call
    int year = 2026;
};

class AbsurdLengths : public ::testing::TestWithParam<AbsurdLength> {};

// No call lasts longer than the longest month: a longer "call" is damage, in the month figures
// as in the comparison, which would otherwise take its length in time to price it.
TEST_P(AbsurdLengths, LeftOutAsDamageAlikeByTheMonthFiguresAndTheComparison)
{
    TempDataDir data;
    // The ordinary call comes first in every case and must be counted whatever follows it, so
    // damage costs its own line and no other.
    data.write(LogFileName(1), logOf({{QStringLiteral("£0.60"), at(2026, 1, 10, 12, 0), "01:00:00"},
                                      {QStringLiteral("£1.00"), at(GetParam().year, 1, 3, 20, 0),
                                       GetParam().duration}}));
    LogSums sums;
    ASSERT_TRUE(
        sumLogFile(data.path(LogFileName(1)), &sums, CountedCalls(2026, 1, british().locale()))
            .ok());
    const TariffComparison comparison =
        compareTariffs(data.dir(), Today, TariffStore(), flatTariff(), british());
    const ComparedMonth& january = comparison.months[11];

    // Damage is counted even when the line names another year, which is why the year plays no part
    // here but does in the count of calls below.
    EXPECT_EQ(sums.unreadable, GetParam().call ? 0 : 1);
    EXPECT_EQ(sums.calls, GetParam().call && GetParam().year == 2026 ? 2 : 1);
    EXPECT_EQ(comparison.leftOut, sums.unreadable);
    EXPECT_EQ(january.calls, sums.calls);
    EXPECT_EQ(january.seconds, sums.seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Durations, AbsurdLengths,
    ::testing::Values(AbsurdLength{"nine digits of hours", "999999999:59:59", false},
                      // Damage is damage whatever year the line names.
                      AbsurdLength{"nine digits of hours a year before", "999999999:59:59", false,
                                   2025},
                      AbsurdLength{"a second over 31 days", "744:00:01", false},
                      AbsurdLength{"31 days", "744:00:00", true},
                      AbsurdLength{"31 days and a second in nine digits", "000000744:00:01", false},
                      AbsurdLength{"31 days in sixty seconds", "743:59:60", true},
                      AbsurdLength{"past 31 days in sixty minutes", "743:60:01", false},
                      AbsurdLength{"nine digits of minutes", "00:999999999:00", false},
                      AbsurdLength{"nine digits of seconds", "00:00:999999999", false},
                      AbsurdLength{"minutes and seconds past sixty", "00:99:99", true},
                      AbsurdLength{"the usual line at its longest", "99:99:99", true},
                      AbsurdLength{"hours past an int", "2147483648:00:00", false},
                      AbsurdLength{"hours past any integer", "18446744073709551616:00:00", false},
                      AbsurdLength{"negative hours", "-1:00:00", false},
                      AbsurdLength{"negative minutes", "01:-5:00", false},
                      AbsurdLength{"a letter in the minutes", "01:3x:00", false},
                      AbsurdLength{"colons only", "::", false}),
    test::caseNames);

// A date field of the same bytes names another month in a line read as UTF-8 than in one read
// as Windows-1252 (an older line, whose pound sign is one byte): each is dated as it is read.
TEST(TariffComparison, DatesAFieldAsEachLineIsRead)
{
    TempDataDir data;
    const QByteArray field = "12:00  mardi, f\xC3\xA9vrier 3 2026       01:00:00\r\n";
    data.write(LogFileName(1), "\xC2\xA3"
                               "0.60   " +
                                   field +
                                   "\xA3"
                                   "0.60   " +
                                   field);
    const Regional french(test::frenchLocale());
    const TariffComparison comparison =
        compareTariffs(data.dir(), Today, TariffStore(), flatTariff(), french);
    const ComparedMonth& january = comparison.months[11];
    EXPECT_EQ(january.calls, 2);
    // Tuesday 3 February at 3.95p a minute; the other line's month is the log's: Saturday 3
    // January, at 1p.
    EXPECT_EQ(january.current.telHundredths, 60 * 395 / 100 + 60);
}

// A log that is a FIFO is told of without waiting for a writer; a link is read through; none
// of them is written.
TEST(TariffComparison, ReadsOnlyWhatALogCanBe)
{
    TempDataDir data;
    QRandomGenerator random(7);
    const QByteArray calls = januaryCalls(3, random, [](int) { return "\r\n"; });
    data.write(QStringLiteral("elsewhere.txt"), calls);
    ASSERT_TRUE(QFile::link(data.path(QStringLiteral("elsewhere.txt")), data.path(LogFileName(1))));
    // Opening a FIFO for reading normally blocks until someone opens it for writing. Nobody does
    // so here, so a reader that simply opened it would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(data.path(LogFileName(12))).constData(), 0600), 0);

    const TariffComparison comparison =
        compareTariffs(data.dir(), Today, TariffStore(), flatTariff(), british());
    EXPECT_EQ(comparison.months[11].calls, 3);
    // The FIFO gives December no calls, yet January is still compared: one unusable log does not
    // stop the others.
    EXPECT_EQ(comparison.months[10].calls, 0);
    ASSERT_EQ(comparison.problems.size(), 1);
    EXPECT_TRUE(comparison.problems[0].contains(LogFileName(12)));
    // The file behind the link has kept its bytes, so nothing was written through the link either.
    EXPECT_EQ(data.read(QStringLiteral("elsewhere.txt")), calls);
}

} // namespace
} // namespace dialtaly

namespace dialtaly {
namespace {

constexpr quint64 MB = 1000000;

struct DataCall {
    QDateTime start;
    const char* duration;
    std::optional<quint64> bytes; // nothing: no byte figure
};

// A log of 10p calls, a damaged line among them, and the byte file of those with a figure.
void writeDataLog(const TempDataDir& data, int month, const std::vector<DataCall>& calls)
{
    QByteArray log = "a damaged line\r\n";
    QByteArray bytes;
    for (const DataCall& call : calls) {
        const QByteArray record = test::LogLine()
                                      .cost(QStringLiteral("£0.10"))
                                      .start(call.start)
                                      .duration(call.duration)
                                      .bytes();
        if (call.bytes) {
            DataUse use;
            use.received = *call.bytes;
            use.parts = {{call.start, *call.bytes}};
            bytes += byteFileLine(log.size(), use, record.chopped(2));
        }
        log += record;
    }
    data.write(LogFileName(month), log);
    data.write(ByteFileName(month), bytes);
}

// pence a megabyte at all hours, free from freeFrom (hhmm) when given, blocks of 1 kB.
DataTariffFile dataTariff(double pence, qint16 freeFrom = -1)
{
    DataTariffFile file = DataTariffFile::defaults();
    file.on = true;
    for (int day = 1; day <= DaysPerWeek; ++day) {
        file.band(day, 0) = {pence, 0};
        if (freeFrom >= 0)
            file.band(day, 1) = {0, freeFrom};
    }
    return file;
}

class DataComparisonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Last year's call in December's log is not December 2025's.
        writeDataLog(data, 12,
                     {{at(2024, 12, 24, 18, 0), "00:10:00", 100 * MB},
                      {at(2025, 12, 24, 18, 0), "00:20:00", 3 * MB}});
        // Two calls of 0.6 MB pay a penny each; the call before 22:00 ends in the free hours
        // and pays for half of its bytes; a call without a figure pays nothing.
        writeDataLog(data, 1,
                     {{at(2026, 1, 5, 9, 0), "00:02:00", 600000},
                      {at(2026, 1, 6, 9, 0), "00:02:00", 600000},
                      {at(2026, 1, 7, 21, 40), "00:40:00", 4 * MB},
                      {at(2026, 1, 8, 9, 0), "00:02:00", std::nullopt}});
    }

    TempDataDir data;
    TariffStore shipped;
};

struct DataRow {
    const char* name;
    bool inUse;                    // DataCost.txt on
    std::optional<double> otherMB; // an alternative data tariff at so many pence a megabyte
    qint64 currentDecember, currentJanuary, otherDecember, otherJanuary;
};

TEST_F(DataComparisonTest, EachCallsDataIsPricedUnderEachOffersDataTariff)
{
    const std::vector<DataRow> rows = {
        {"in use on both sides", true, std::nullopt, 3, 4, 3, 4},
        {"in use against another", true, 10, 3, 4, 30, 52},
        {"none in use, another read", false, 10, 0, 0, 30, 52},
    };
    for (const DataRow& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.inUse)
            data.write(DataTariffFileName, dataTariff(1, 2200).serialize(NumberStyle::Compact));
        else
            QFile::remove(data.path(DataTariffFileName));
        DataOffers offers{loadDataTariff(data.dir()).tariff, loadDataTariff(data.dir()).tariff};
        if (row.otherMB)
            offers.other = DataTariff::fromFile(dataTariff(*row.otherMB));
        const TariffComparison comparison =
            compareOffers(data.dir(), Today, shipped, shipped, british(), offers);
        EXPECT_TRUE(comparison.dataCharged);
        const ComparedMonth& december = comparison.months[10];
        const ComparedMonth& january = comparison.months[11];
        EXPECT_EQ(december.dataBytes, 3 * MB);
        EXPECT_EQ(january.dataBytes, 5200000u);
        EXPECT_EQ(december.current.dataPence, row.currentDecember);
        EXPECT_EQ(january.current.dataPence, row.currentJanuary);
        EXPECT_EQ(december.other.dataPence, row.otherDecember);
        EXPECT_EQ(january.other.dataPence, row.otherJanuary);
        EXPECT_EQ(comparison.year.current.dataPence, row.currentDecember + row.currentJanuary);
        EXPECT_EQ(comparison.year.other.dataPence, row.otherDecember + row.otherJanuary);
        EXPECT_NEAR(january.other.total(),
                    january.other.tel() + january.other.isp +
                        static_cast<double>(row.otherJanuary) / 100,
                    1e-9);
        // The calls' time is priced as before.
        EXPECT_EQ(january.calls, 4);
        EXPECT_EQ(comparison.leftOut, 2);
    }

    // compareTariffs prices both sides under the one in use.
    data.write(DataTariffFileName, dataTariff(1, 2200).serialize(NumberStyle::Compact));
    const TariffComparison inUse = compareTariffs(data.dir(), Today, shipped, shipped, british());
    EXPECT_EQ(inUse.year.current.dataPence, 7);
    EXPECT_EQ(inUse.year.other.dataPence, 7);
}

TEST_F(DataComparisonTest, WithNoDataTariffTheFiguresAreThoseWithoutBytes)
{
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "switched off" : "no file");
        if (written) {
            DataTariffFile off = dataTariff(1);
            off.on = false;
            data.write(DataTariffFileName, off.serialize(NumberStyle::Compact));
        }
        const TariffComparison comparison =
            compareTariffs(data.dir(), Today, shipped, flatTariff(), british());
        EXPECT_FALSE(comparison.dataCharged);
        for (const ComparedMonth& month : comparison.months) {
            EXPECT_FALSE(month.dataBytes);
            EXPECT_EQ(month.current.dataPence, 0);
            EXPECT_EQ(month.other.dataPence, 0);
        }
        EXPECT_EQ(comparison.year.current.total(),
                  comparison.year.current.tel() + comparison.year.current.isp);
    }
}

} // namespace
} // namespace dialtaly
