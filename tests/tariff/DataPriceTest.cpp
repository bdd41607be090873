// SPDX-License-Identifier: GPL-3.0-or-later
#include "tariff/DataPrice.h"

#include "CaseName.h"
#include "LocalZone.h"

#include <gtest/gtest.h>

#include <vector>

using namespace dialtaly;

namespace {

using dialtaly::test::operator<<;

// Weekdays 2p a megabyte from midnight, 10p from 08:00 and free from 22:00; weekends 1p.
DataTariffFile weekFile()
{
    DataTariffFile file = DataTariffFile::defaults();
    file.on = true;
    file.blockBytes = 1;
    for (int day = 2; day <= 6; ++day) {
        file.band(day, 0) = {2, 0};
        file.band(day, 1) = {10, 800};
        file.band(day, 2) = {0, 2200};
    }
    return file;
}

// January 2027 in London, on GMT: the 5th is a Tuesday, the 8th a Friday.
QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2027, 1, day), QTime(hour, minute));
}

struct Part {
    int day, hour, minute;
    quint64 bytes;
};

DataUse use(const std::vector<Part>& parts)
{
    DataUse use;
    for (const Part& part : parts) {
        use.parts.push_back({at(part.day, part.hour, part.minute), part.bytes});
        use.received += part.bytes;
    }
    return use;
}

struct PricedData {
    const char* what;
    std::vector<Part> parts;
    QDateTime end;
    quint64 unitBytes;
    quint64 blockBytes;
    DataCharge charge;
};

class DataPriceOfACall : public ::testing::TestWithParam<PricedData> {};

} // namespace

TEST_P(DataPriceOfACall, PaysEachBandItsShare)
{
    const test::LocalZone zone("Europe/London");
    const PricedData& row = GetParam();
    DataTariffFile file = weekFile();
    file.unitBytes = row.unitBytes;
    file.blockBytes = row.blockBytes;
    DataPrice price(DataTariff::fromFile(file));
    EXPECT_EQ(price.price(use(row.parts), row.end), row.charge);
}

const quint64 MB = BytesPerMegabyte;
const quint64 MiB = BytesPerMebibyte;

const PricedData PricedCalls[] = {
    {"inside one band", {{5, 10, 0, 3 * MB}}, at(5, 10, 30), MB, 1, {30, 3 * MB, 0}},
    // Half the time before 08:00 at 2p, half after at 10p.
    {"across a band change in one part",
     {{5, 7, 30, 4 * MB}},
     at(5, 8, 30),
     MB,
     1,
     {24, 4 * MB, 0}},
    {"parts split at the hour", {{5, 7, 0, MB}, {5, 8, 0, MB}}, at(5, 9), MB, 1, {12, 2 * MB, 0}},
    {"free night hours", {{5, 22, 0, 5 * MB}}, at(5, 23), MB, 1, {0, 5 * MB, 0}},
    // Friday's free night, then Saturday's penny from midnight.
    {"across midnight into the weekend",
     {{8, 23, 30, 2 * MB}},
     at(9, 0, 30),
     MB,
     1,
     {1, 2 * MB, 0}},
    // A third of the time in each band: 08:00 is crossed 20 minutes in.
    {"bytes shared by time", {{5, 7, 40, 3 * MB + 2}}, at(5, 8, 40), MB, 1, {22, 3 * MB + 2, 0}},
    // Sunday's penny, then Monday's 2p from midnight: the week starts again.
    {"across the week's end", {{10, 23, 30, 2 * MB}}, at(11, 0, 30), MB, 1, {3, 2 * MB, 0}},
    {"mebibytes", {{5, 10, 0, 3 * MiB}}, at(5, 11), MiB, 1, {30, 3 * MiB, 0}},
    {"megabytes are not mebibytes", {{5, 10, 0, 3 * MiB}}, at(5, 11), MB, 1, {31, 3 * MiB, 0}},
    {"rounded up to the block", {{5, 10, 0, MB + 1}}, at(5, 11), MB, MB, {20, 2 * MB, 0}},
    {"a whole block is not rounded", {{5, 10, 0, 100000}}, at(5, 11), MB, 100000, {1, 100000, 0}},
    // The block's rounding is paid at the end's rate: here the free night.
    {"the block's extra at the end's rate",
     {{5, 21, 0, MB + 1}, {5, 22, 0, 0}},
     at(5, 22, 30),
     MB,
     MB,
     {10, 2 * MB, 0}},
    {"half a penny rounds up", {{5, 10, 0, 50000}}, at(5, 11), MB, 1, {1, 50000, 0}},
    {"less than half a penny rounds down", {{5, 10, 0, 49999}}, at(5, 11), MB, 1, {0, 49999, 0}},
    {"nothing moved", {{5, 10, 0, 0}}, at(5, 11), MB, MB, {0, 0, 0}},
    {"no parts", {}, at(5, 11), MB, MB, {0, 0, 0}},
    // A part with no time is paid at its start's rate.
    {"a part without time", {{5, 8, 0, MB}}, at(5, 8), MB, 1, {10, MB, 0}},
};

INSTANTIATE_TEST_SUITE_P(Table, DataPriceOfACall, ::testing::ValuesIn(PricedCalls),
                         test::caseNames);

// The night the clocks go forward, a part is shared by the time that passed, not by the clock's
// reading: 00:30 to 03:30 is two hours, one and a half of them before 03:00.
TEST(DataPrice, SharesByTheTimeThatPassedOverAClockChange)
{
    const test::LocalZone zone("Europe/London");
    DataTariffFile file = weekFile();
    file.band(1, 1) = {11, 300};
    DataPrice price(DataTariff::fromFile(file));
    DataUse night;
    night.received = 4 * MB;
    night.parts = {{QDateTime(QDate(2027, 3, 28), QTime(0, 30)), 4 * MB}};
    EXPECT_EQ(price.price(night, QDateTime(QDate(2027, 3, 28), QTime(3, 30))),
              (DataCharge{14, 4 * MB, 0}));
    EXPECT_EQ(price.nextRateChange(QDateTime(QDate(2027, 3, 28), QTime(0, 30))),
              QDateTime(QDate(2027, 3, 28), QTime(3, 0)));
}

TEST(DataPrice, TheAllowanceIsUsedInTheOrderOfTheCalls)
{
    const test::LocalZone zone("Europe/London");
    DataTariffFile file = weekFile();
    file.allowanceUnits = 5;
    file.overPence = 20;
    const DataTariff tariff = DataTariff::fromFile(file);
    struct Call {
        const char* what;
        DataUse use;
        QDateTime end;
        DataCharge charge;
    };
    const Call calls[] = {
        {"inside the allowance", use({{5, 10, 0, 3 * MB}}), at(5, 11), {0, 3 * MB, 3 * MB}},
        {"free hours leave it alone", use({{5, 22, 0, 4 * MB}}), at(5, 23), {0, 4 * MB, 0}},
        // Crosses the allowance 2 MB in: only the rest pays, at the price over it.
        {"crossing it", use({{6, 9, 0, 3 * MB}, {6, 10, 0, MB}}), at(6, 11), {40, 4 * MB, 2 * MB}},
        {"beyond it", use({{6, 12, 0, MB}}), at(6, 13), {20, MB, 0}},
    };
    DataPrice month(tariff);
    qint64 total = 0;
    for (const Call& call : calls) {
        SCOPED_TRACE(call.what);
        EXPECT_EQ(month.price(call.use, call.end), call.charge);
        total += call.charge.pence;
    }
    EXPECT_EQ(month.allowanceLeft(), 0u);
    EXPECT_EQ(total, 60);

    // Taken up again after the first call, as a month read back after a restart is.
    DataPrice resumed(tariff, 3 * MB);
    EXPECT_EQ(resumed.allowanceLeft(), 2 * MB);
    for (size_t index = 1; index < std::size(calls); ++index)
        EXPECT_EQ(resumed.price(calls[index].use, calls[index].end), calls[index].charge);
}

TEST(DataPrice, TheMonthIsTheSumOfItsCallsToThePenny)
{
    const test::LocalZone zone("Europe/London");
    DataTariffFile file = weekFile();
    file.band(3, 1) = {0.7, 800};
    const DataTariff tariff = DataTariff::fromFile(file);
    // Tuesday's morning band at 0.7p: each call costs 0.35p, which rounds down; together they
    // moved 3.5p worth, which a sum rounded once would make 4p. The month shows what its calls
    // show.
    DataPrice month(tariff);
    qint64 total = 0;
    for (int call = 0; call < 10; ++call) {
        const DataCharge charge =
            month.price(use({{5, 9, call * 5, MB / 2}}), at(5, 9, call * 5 + 1));
        EXPECT_EQ(charge.pence, 0);
        total += charge.pence;
    }
    EXPECT_EQ(total, 0);
    // One call of the same bytes costs its 3.5p rounded once.
    EXPECT_EQ(month.price(use({{5, 10, 0, 5 * MB}}), at(5, 11)).pence, 4);
}

TEST(DataPrice, GivesTheMomentsTheRateChanges)
{
    const test::LocalZone zone("Europe/London");
    const DataPrice price(DataTariff::fromFile(weekFile()));
    struct Change {
        const char* what;
        QDateTime after;
        std::optional<QDateTime> change;
    };
    const Change changes[] = {
        {"the morning band", at(5, 7, 0), at(5, 8)},
        {"on the change itself, the next one", at(5, 8), at(5, 22)},
        {"the weekend from Friday night", at(8, 22, 30), at(9, 0)},
        // Saturday's and Sunday's pennies are one rate: Monday's midnight is the change.
        {"over the weekend", at(9, 10), at(11, 0)},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        EXPECT_EQ(price.nextRateChange(change.after), change.change);
    }
    DataTariffFile flat = DataTariffFile::defaults();
    flat.on = true;
    EXPECT_EQ(DataPrice(DataTariff::fromFile(flat)).nextRateChange(at(5, 10)), std::nullopt);
}
