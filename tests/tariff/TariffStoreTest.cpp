// SPDX-License-Identifier: GPL-3.0-or-later
#include "tariff/TariffStore.h"
#include "tariff/TariffFiles.h"

#include "CaseName.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace dialtaly;
using namespace dialtaly::test;

namespace {

// Spelled out by hand instead of calling serialize(), so that the writer is checked against
// something independent. It gives 1 + 7 * 6 = 43 lines, with a weekend day first and last and five
// weekdays between them.
QByteArray defaultTariffBytes()
{
    QByteArray text = "5\r\n";
    // Each row is a price in pence a minute and a start time written as hours and minutes without
    // a colon. A start of -1 marks a row that is not in use.
    const QByteArray weekend = "1,0\r\n" + QByteArray("0,-1\r\n").repeated(5);
    // Three used and three unused rows make up the six that each day must have.
    const QByteArray weekday =
        "1.65,0\r\n3.95,800\r\n1.65,1800\r\n" + QByteArray("0,-1\r\n").repeated(3);
    text += weekend;
    for (int day = 0; day < 5; ++day)
        text += weekday;
    text += weekend;
    return text;
}

TEST(TariffStore, DefaultFilesByteForByte)
{
    TempDataDir data;
    ASSERT_TRUE(TariffFiles::WriteDefaultTelephoneTariff(data.dir()).ok());
    ASSERT_TRUE(TariffFiles::WriteDefaultIspPlan(data.dir()).ok());
    const QByteArray tariff = data.read("TelCost.txt");
    EXPECT_EQ(tariff, defaultTariffBytes());
    // The last line ends with a line break too, hence 43 breaks for 43 lines.
    EXPECT_EQ(tariff.count("\r\n"), 43);
    EXPECT_EQ(data.read("ISPcost.txt"), QByteArray("5,5\r\n1.85,999\r\n"));
}

// Telephone prices are in pence in the file and in pounds in the store, so 3.95 becomes 0.0395.
// The plan's fee and hourly rate are in pounds already; its hours become minutes, 5 * 60 = 300.
TEST(TariffStore, LoadsTheDefaultsIntoPounds)
{
    TempDataDir data;
    TariffFiles::WriteDefaultTelephoneTariff(data.dir());
    TariffFiles::WriteDefaultIspPlan(data.dir());
    TariffStore store;
    ASSERT_TRUE(store.LoadTariffs(data.dir()).empty());
    EXPECT_DOUBLE_EQ(store.MinCallCost(), 0.05);
    // Days count from 1, beginning with Sunday, and rows from 0, so this is Monday's second row.
    EXPECT_EQ(store.band(2, 1).start, 800);
    EXPECT_DOUBLE_EQ(store.band(2, 1).rate, 0.0395);
    EXPECT_EQ(store.band(1, 1).start, -1);
    EXPECT_DOUBLE_EQ(store.plan().fee(), 5);
    EXPECT_DOUBLE_EQ(store.plan().includedMinutes(), 300);
    EXPECT_DOUBLE_EQ(store.plan().hourlyRate(), 1.85);
    EXPECT_DOUBLE_EQ(store.plan().rows[1].minutes, 999 * 60);
}

// In the spaced style a number has a blank after it and, unless it is negative, one before it; the
// minus sign takes that place, as in 0 ,-1. Both styles must parse to the same values.
TEST(TariffStore, SpacedFileLoadsToTheSameValuesAsTheCompactDefaults)
{
    const QByteArray spaced = TelephoneTariffFile::defaults().serialize(NumberStyle::Spaced);
    EXPECT_TRUE(spaced.startsWith(" 5 \r\n 1 , 0 \r\n 0 ,-1 \r\n"));
    EXPECT_TRUE(spaced.contains(" 1.65 , 0 \r\n 3.95 , 800 \r\n"));
    const auto fromSpaced = TelephoneTariffFile::parse(spaced);
    const auto fromCompact = TelephoneTariffFile::parse(defaultTariffBytes());
    // Both results are optional and are dereferenced below, so a failed parse has to stop the test
    // here.
    ASSERT_TRUE(fromSpaced && fromCompact);
    EXPECT_EQ(fromSpaced->serialize(NumberStyle::Compact),
              fromCompact->serialize(NumberStyle::Compact));
    EXPECT_EQ(IspPlanFile::defaults().serialize(NumberStyle::Spaced),
              QByteArray(" 5 , 5 \r\n 1.85 , 999 \r\n"));
    const auto plan = IspPlanFile::parse(" 5 , 5 \r\n 1.85 , 999 \r\n");
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->serialize(NumberStyle::Compact), QByteArray("5,5\r\n1.85,999\r\n"));
}

// 800.5 goes down to 800 and 801.5 up to 802, both to the even neighbour; rounding halves up would
// give 801 for the first. 40000 is above 32767, the largest signed 16-bit value, so the file is
// refused with a reason.
TEST(TariffStore, StartsRoundHalfToEvenAndMustFitSixteenBits)
{
    QByteArray text = defaultTariffBytes();
    // QByteArray::replace() changes all five weekdays. Each later replacement searches for the
    // text the one before it left, so these steps depend on their order.
    text.replace("3.95,800", "3.95,800.5");
    auto file = TelephoneTariffFile::parse(text);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->band(2, 1).start, 800);
    text.replace("3.95,800.5", "3.95,801.5");
    EXPECT_EQ(TelephoneTariffFile::parse(text)->band(2, 1).start, 802);
    text.replace("3.95,801.5", "3.95,40000");
    QString reason;
    EXPECT_FALSE(TelephoneTariffFile::parse(text, &reason));
    EXPECT_FALSE(reason.isEmpty());
}

// The expected rate is in pounds a minute; an empty one would mean that no row applies at that
// moment.
struct RateCase {
    const char* name;
    QDateTime moment;
    std::optional<double> rate;
};

class RateInForceTable : public ::testing::TestWithParam<RateCase> {};

TEST_P(RateInForceTable, DefaultTariff)
{
    const TariffStore store; // holds the defaults
    const std::optional<double> rate = store.RateInForce(GetParam().moment);
    // Compared first and fatally, so that both values can be dereferenced below.
    ASSERT_EQ(rate.has_value(), GetParam().rate.has_value());
    if (rate) {
        EXPECT_DOUBLE_EQ(*rate, *GetParam().rate);
    }
}

// A Wednesday and a Saturday, one for each kind of day in the default tariff.
const QDate wednesday(1997, 11, 26);
const QDate saturday(1997, 11, 29);

// The rows sit on both sides of each change: 7:59:59 still has the night price, while 8:00 exactly
// has the day price, so a start belongs to the band it opens.
INSTANTIATE_TEST_SUITE_P(
    Table, RateInForceTable,
    ::testing::Values(RateCase{"wednesday_0759", QDateTime(wednesday, QTime(7, 59, 59)), 0.0165},
                      RateCase{"wednesday_0800", QDateTime(wednesday, QTime(8, 0)), 0.0395},
                      RateCase{"wednesday_1759", QDateTime(wednesday, QTime(17, 59, 59)), 0.0395},
                      RateCase{"wednesday_1800", QDateTime(wednesday, QTime(18, 0)), 0.0165},
                      RateCase{"wednesday_midnight", QDateTime(wednesday, QTime(0, 0)), 0.0165},
                      RateCase{"saturday_noon", QDateTime(saturday, QTime(12, 0)), 0.01},
                      RateCase{"saturday_late", QDateTime(saturday, QTime(23, 59)), 0.01}),
    test::caseNames);

// Rows are judged by their place in the day's list, not by their start. At 19:00 all three starts,
// 0, 1800 and 800, have passed and the third row wins with 3 pence, although 1800 is the later
// start. At 7:00 only the first applies.
TEST(RateInForce, LastApplyingRowWinsWhateverTheOrder)
{
    // Day 4 is Wednesday. Its rows 3 to 5 keep the unused start of -1 and must be passed over, or
    // the last of them would win at any hour.
    TelephoneTariffFile file = TelephoneTariffFile::defaults();
    file.band(4, 0) = {1, 0};
    file.band(4, 1) = {2, 1800};
    file.band(4, 2) = {3, 800};
    TariffStore store;
    store.setTelephoneTariff(file);
    EXPECT_DOUBLE_EQ(*store.RateInForce(QDateTime(wednesday, QTime(19, 0))), 0.03);
    EXPECT_DOUBLE_EQ(*store.RateInForce(QDateTime(wednesday, QTime(7, 0))), 0.01);

    // 8:59 is compared as 859, below 875, so the third row still holds; 9:00 is 900 and brings in
    // the new row at 9 pence.
    file.band(4, 3) = {9, 875}; // not a real time: compared as a plain number
    store.setTelephoneTariff(file);
    EXPECT_DOUBLE_EQ(*store.RateInForce(QDateTime(wednesday, QTime(8, 59))), 0.03);
    EXPECT_DOUBLE_EQ(*store.RateInForce(QDateTime(wednesday, QTime(9, 0))), 0.09);
}

// With the first start at 600 and the others at 800 and 1800, nothing applies at 5:59. The result
// is empty then, not the price of the evening before.
TEST(RateInForce, NoRowAppliesBeforeALateFirstStart)
{
    TelephoneTariffFile file = TelephoneTariffFile::defaults();
    file.band(4, 0) = {1.65, 600};
    TariffStore store;
    store.setTelephoneTariff(file);
    EXPECT_FALSE(store.RateInForce(QDateTime(wednesday, QTime(5, 59))).has_value());
    EXPECT_DOUBLE_EQ(*store.RateInForce(QDateTime(wednesday, QTime(6, 0))), 0.0165);
}

// Contents is a QByteArray and not a C string so that a row can hold zero bytes.
struct DamagedCase {
    const char* name;
    const char* file;
    QByteArray contents;
};

class DamagedTariffFiles : public ::testing::TestWithParam<DamagedCase> {};

// Both files are written intact first and one is then overwritten, so exactly one error is
// expected and it must name the damaged file. The store starts out with the defaults, which the
// last two checks must still find.
TEST_P(DamagedTariffFiles, AreReportedAndLeaveTheStoreAsItWas)
{
    TempDataDir data;
    TariffFiles::WriteDefaultTelephoneTariff(data.dir());
    TariffFiles::WriteDefaultIspPlan(data.dir());
    data.write(GetParam().file, GetParam().contents);
    TariffStore store;
    const auto errors = store.LoadTariffs(data.dir());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].fileName, QString::fromLatin1(GetParam().file));
    EXPECT_FALSE(errors[0].reason.isEmpty());
    EXPECT_DOUBLE_EQ(store.MinCallCost(), 0.05);
    EXPECT_DOUBLE_EQ(store.plan().fee(), 5);
}

// The cut at 200 bytes falls inside a number: 3 bytes of minimum, 35 of Sunday and 3 * 47 of
// weekdays make 179, and 21 more end after 1.6 in Thursday's third row. The binary row passes its
// length because a C string would end at its leading zero byte.
INSTANTIATE_TEST_SUITE_P(Table, DamagedTariffFiles,
                         ::testing::Values(DamagedCase{"tariff_empty", "TelCost.txt", ""},
                                           DamagedCase{"tariff_cut_short", "TelCost.txt",
                                                       defaultTariffBytes().left(200)},
                                           DamagedCase{"tariff_words", "TelCost.txt", "five\r\n"},
                                           DamagedCase{"tariff_binary", "TelCost.txt",
                                                       QByteArray("\x00\xff\x01,\x02", 5)},
                                           DamagedCase{"plan_cut_short", "ISPcost.txt", "5,5\r\n"},
                                           DamagedCase{"plan_non_numeric", "ISPcost.txt",
                                                       "5,five\r\n1.85,999\r\n"}),
                         test::caseNames);

// The answer to the question about a damaged file, beside an intact other file: Yes puts the
// defaults in its place and keeps it aside, No leaves it as it was; the store has the values
// of what is then there.
struct RepairCase {
    const char* name;
    const char* damagedFile;
    // Writes the file that is not under test. Were it absent, it could raise a report of its own
    // and upset the count of one question.
    IoResult (*writeOther)(const DataDir& dir);
    const char* contents;
    bool replace;
    QByteArray (*expected)(); // the damaged file's contents afterwards
    // A lambda without captures converts to this pointer, so each row can bring its own check of
    // the store.
    bool (*storeHolds)(const TariffStore& store);
};

class DamagedFileAnswer : public ::testing::TestWithParam<RepairCase> {};

TEST_P(DamagedFileAnswer, ReplacesOrLeavesTheFile)
{
    const RepairCase& c = GetParam();
    const QString damaged = QString::fromLatin1(c.damagedFile);
    TempDataDir data;
    c.writeOther(data.dir());
    data.write(damaged, c.contents);
    TariffStore store;
    ScriptedQuestions questions;
    // The answer has to be set before loadWithRepair(), which asks while it runs.
    questions.answer(c.replace);
    TariffFiles(data.dir(), questions).loadWithRepair(store);
    // Fatal because asked[0] is read next.
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_TRUE(questions.asked[0].text.contains(damaged));
    EXPECT_EQ(data.read(damaged), c.expected());
    if (c.replace) {
        // The copy set aside carries the damaged bytes unchanged under the old name with a suffix,
        // so the user's own figures can still be recovered.
        EXPECT_EQ(data.read(damaged + ".damaged"), QByteArray(c.contents));
    } else {
        EXPECT_FALSE(data.exists(damaged + ".damaged"));
    }
    EXPECT_TRUE(c.storeHolds(store));
}

// The first row's damaged file begins with a valid minimum of 9, yet the store must end with 0.05,
// so nothing of a half-read file may reach it. In the second the file keeps its garbage while the
// store keeps a fee of 5.
INSTANTIATE_TEST_SUITE_P(
    Answers, DamagedFileAnswer,
    ::testing::Values(
        RepairCase{"ReplacingKeepsTheDamagedFileAside", "TelCost.txt",
                   &TariffFiles::WriteDefaultIspPlan, "9\r\n1,0\r\n", true, &defaultTariffBytes,
                   [](const TariffStore& store) { return store.MinCallCost() == 0.05; }},
        RepairCase{"DecliningLeavesTheFileUntouched", "ISPcost.txt",
                   &TariffFiles::WriteDefaultTelephoneTariff, "garbage", false,
                   [] { return QByteArray("garbage"); },
                   [](const TariffStore& store) { return store.plan().fee() == 5; }}),
    test::caseNames);

// A value the editors would refuse makes the file damaged, however it got there: the store
// keeps what it held and the repair is offered with the reason. The editors' own limits
// still load.
struct ValueCase {
    // The row's name; the editors' limits are tested in pairs, the largest value that loads and
    // one just past it.
    const char* name;
    const char* file;
    QByteArray from; // its first occurrence in the defaults is replaced
    QByteArray to;
    const char* reason; // part of the reason; nullptr when the file loads
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class FileValues : public ::testing::TestWithParam<ValueCase> {};

// Changes one number of an otherwise good file, so a refusal can only come from that number.
TEST_P(FileValues, BeyondTheEditorsMakeTheFileDamaged)
{
    const ValueCase& row = GetParam();
    const bool telephone = QString::fromLatin1(row.file) == TelephoneTariffFileName;
    QByteArray contents =
        telephone ? defaultTariffBytes() : IspPlanFile::defaults().serialize(NumberStyle::Compact);
    // Replacing by position touches one occurrence only. For 3.95,800 that is Monday's second row:
    // after 1 minimum, 12 numbers for Sunday and 2 for Monday's first row, the price is number 16
    // and the start number 17.
    const qsizetype at = contents.indexOf(row.from);
    // A text that is not found gives -1, which must not be used as a position.
    ASSERT_GE(at, 0);
    contents.replace(at, row.from.size(), row.to);
    TempDataDir data;
    TariffFiles::WriteDefaultTelephoneTariff(data.dir());
    TariffFiles::WriteDefaultIspPlan(data.dir());
    data.write(row.file, contents);

    TariffStore store;
    ScriptedQuestions questions; // declines the repair
    TariffFiles(data.dir(), questions).loadWithRepair(store);

    // Rows without a reason hold values at a limit, which must load without a question. The
    // streamed text is evaluated only when the check fails, so asked[0] is not touched on an empty
    // list.
    if (!row.reason) {
        EXPECT_TRUE(questions.asked.empty()) << questions.asked[0].text.toStdString();
        return;
    }
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_TRUE(questions.asked[0].text.contains(QLatin1String(row.file)));
    EXPECT_TRUE(questions.asked[0].text.contains(QLatin1String(row.reason)))
        << questions.asked[0].text.toStdString();
    // Values from both files are checked, since a refused number in one must leave all of the
    // store's defaults standing.
    EXPECT_DOUBLE_EQ(store.MinCallCost(), 0.05);
    EXPECT_EQ(store.band(2, 1).start, 800);
    EXPECT_DOUBLE_EQ(store.band(2, 1).rate, 0.0395);
    EXPECT_DOUBLE_EQ(store.plan().fee(), 5);
    EXPECT_DOUBLE_EQ(store.plan().includedMinutes(), 300);
    // A declined repair leaves the file byte for byte as it was.
    EXPECT_EQ(data.read(row.file), contents);
}

// The telephone file holds 1 + 7 * 6 * 2 = 85 numbers and the plan 4, and the messages count from
// 1. 1e308 still fits a double while 1e999 overflows, so both a huge and an infinite value are
// covered. A price is checked even in an unused row, and -1 is the only negative start accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, FileValues,
    ::testing::Values(
        ValueCase{"MinimumHuge", "TelCost.txt", "5\r\n", "1e308\r\n", "number 1 of 85, 1e+308"},
        ValueCase{"MinimumInfinite", "TelCost.txt", "5\r\n", "1e999\r\n", "number 1 of 85"},
        ValueCase{"MinimumNegative", "TelCost.txt", "5\r\n", "-5\r\n", "minimum charge"},
        ValueCase{"MinimumPastTheBox", "TelCost.txt", "5\r\n", "100000\r\n", "0 to 99999 pence"},
        ValueCase{"MinimumLargest", "TelCost.txt", "5\r\n", "99999\r\n", nullptr},
        ValueCase{"PriceHuge", "TelCost.txt", "3.95,800", "1e308,800", "number 16 of 85"},
        ValueCase{"PriceNegative", "TelCost.txt", "3.95,800", "-3.95,800", "a minute"},
        ValueCase{"PriceOverOnePound", "TelCost.txt", "3.95,800", "100.5,800", "0 to 100 pence"},
        ValueCase{"PriceOfOnePound", "TelCost.txt", "3.95,800", "100,800", nullptr},
        ValueCase{"PriceInUnusedRow", "TelCost.txt", "0,-1", "101,-1", "number 4 of 85"},
        ValueCase{"StartNegative", "TelCost.txt", "3.95,800", "3.95,-2", "number 17 of 85, -2"},
        ValueCase{"StartPastEndOfDay", "TelCost.txt", "3.95,800", "3.95,2401", "start time"},
        ValueCase{"StartInfinite", "TelCost.txt", "3.95,800", "3.95,1e999", "number 17 of 85"},
        ValueCase{"StartAtEndOfDay", "TelCost.txt", "3.95,800", "3.95,2400", nullptr},
        ValueCase{"StartUnused", "TelCost.txt", "3.95,800", "3.95,-1", nullptr},
        ValueCase{"FeeHuge", "ISPcost.txt", "5,5", "1e308,5", "number 1 of 4"},
        ValueCase{"FeeNegative", "ISPcost.txt", "5,5", "-5,5", "0 to 50 pounds"},
        ValueCase{"FeeOverTheEditor", "ISPcost.txt", "5,5", "50.01,5", "0 to 50 pounds"},
        ValueCase{"FeeLargest", "ISPcost.txt", "5,5", "50,5", nullptr},
        ValueCase{"HoursNegative", "ISPcost.txt", "5,5", "5,-5", "number 2 of 4, -5"},
        ValueCase{"HoursPastTheBox", "ISPcost.txt", "5,5", "5,1000", "hours from 0 to 999"},
        ValueCase{"HoursInfinite", "ISPcost.txt", "5,5", "5,1e999", "number 2 of 4"},
        ValueCase{"RateOverTheEditor", "ISPcost.txt", "1.85,999", "51,999", "number 3 of 4"},
        ValueCase{"RateHoursPastTheBox", "ISPcost.txt", "1.85,999", "1.85,1e308", "number 4 of 4"}),
    test::caseNames);

// A start as typed into the telephone charges editor: four digits of a time of day, or
// nothing. Anything else would be read as some other number of minutes past midnight.
struct EntryCase {
    // An empty start means that the entry is refused, which differs from a start of 0, midnight.
    const char* name;
    QString typed;
    std::optional<qint16> start;
};

class StartEntryText : public ::testing::TestWithParam<EntryCase> {};

// An entry left blank counts as midnight, while a single 0 is refused for not having four digits.
TEST_P(StartEntryText, IsFourDigitsOfATimeOfDay)
{
    EXPECT_EQ(startFromEntry(GetParam().typed), GetParam().start);
}

// Several refused entries, such as 18.3, 1 30 and +800, are four characters long, so counting
// characters is not enough. 2400 is refused here although the file accepts it as a start. 0860
// fails on its minutes, and the last two rows hold digits outside ASCII, which QChar::isDigit()
// would accept.
INSTANTIATE_TEST_SUITE_P(
    Table, StartEntryText,
    ::testing::Values(
        EntryCase{"Nothing", "", 0}, EntryCase{"Midnight", "0000", 0},
        EntryCase{"Morning", "0800", 800}, EntryCase{"LastMinute", "2359", 2359},
        EntryCase{"Colon", "8:00", std::nullopt}, EntryCase{"Point", "18.3", std::nullopt},
        EntryCase{"ThreeDigits", "800", std::nullopt}, EntryCase{"OneDigit", "0", std::nullopt},
        EntryCase{"EndOfDay", "2400", std::nullopt},
        EntryCase{"HourPastTheDay", "2500", std::nullopt},
        EntryCase{"MinutesPastTheHour", "0860", std::nullopt},
        EntryCase{"Blank", "1 30", std::nullopt}, EntryCase{"LeadingBlank", " 800", std::nullopt},
        EntryCase{"Sign", "+800", std::nullopt}, EntryCase{"Negative", "-100", std::nullopt},
        EntryCase{"Letters", "ab", std::nullopt},
        EntryCase{"OtherDigits", QString::fromUtf8("\u0660\u0668\u0660\u0660"), std::nullopt},
        EntryCase{"FullWidthDigits", QString::fromUtf8("\uFF10\uFF18\uFF10\uFF10"), std::nullopt}),
    test::caseNames);

} // namespace
