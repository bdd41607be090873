// SPDX-License-Identifier: GPL-3.0-or-later
#include "tariff/DataTariff.h"

#include "CaseName.h"
#include "TempDataDir.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

using namespace dialtaly;

namespace {

// The file's fields as the compact writer lays them out: three on the first line, two on the
// others.
QByteArray layOut(const QStringList& fields)
{
    QString text;
    for (qsizetype index = 0; index < fields.size(); ++index) {
        text += fields[index];
        // Index 2 closes the opening line of three; after it the even indexes 4, 6, 8 and so on
        // close the pairs, so 89 fields make one line of three and 43 of two. The last field ends
        // its line wherever it falls, so a list cut to 10 fields still finishes with a line break.
        const bool lineEnds = index == 2 || (index > 2 && index % 2 == 0);
        text +=
            lineEnds || index + 1 == fields.size() ? QStringLiteral("\r\n") : QStringLiteral(",");
    }
    return text.toUtf8();
}

// Starts from a real serialized file, so a damaged case differs from a valid one in nothing but
// the field it replaces.
QStringList switchedOnFields()
{
    DataTariffFile file = DataTariffFile::defaults();
    file.on = true;
    // A run of commas and line breaks counts as one separator, and the empty piece after the final
    // line break is dropped, so index n holds the file's number n + 1.
    return QString::fromUtf8(file.serialize(NumberStyle::Compact))
        .split(QRegularExpression(QStringLiteral("[,\r\n]+")), Qt::SkipEmptyParts);
}

using dialtaly::test::operator<<;

// One way to spoil a valid file, with the exact reason the parser must give for refusing it.
struct DamagedField {
    const char* what;
    int field; // 1-based; 0 keeps every field and cuts the file after `text` of them
    const char* text;
    const char* reason;
};

} // namespace

TEST(DataTariffFile, ReadsBackWhatEitherStyleWrites)
{
    DataTariffFile file = DataTariffFile::defaults();
    file.on = true;
    file.unitBytes = BytesPerMebibyte;
    file.blockBytes = 100000;
    file.allowanceUnits = 2048.5;
    file.overPence = 1.25;
    // A price of 0 must survive as a real row, and the next line fills the last row of the last
    // day, so a reader that stops early or shifts by one is noticed.
    file.band(2, 1) = {0, 2200};
    file.band(7, 5) = {99.5, 1830};
    for (const NumberStyle style : {NumberStyle::Compact, NumberStyle::Spaced}) {
        const std::optional<DataTariffFile> read = DataTariffFile::parse(file.serialize(style));
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, file);
    }
    EXPECT_EQ(switchedOnFields().size(), DataTariffNumbers);
    // The refusal tests depend on layOut rebuilding the writer's bytes exactly; otherwise a file
    // could be refused for its layout and not for its damaged number.
    EXPECT_EQ(layOut(switchedOnFields()), [] {
        DataTariffFile on = DataTariffFile::defaults();
        on.on = true;
        return on.serialize(NumberStyle::Compact);
    }());
}

class DataTariffFileRefuses : public ::testing::TestWithParam<DamagedField> {};

TEST_P(DataTariffFileRefuses, NamingTheNumberAndWhatItMustBe)
{
    const DamagedField& row = GetParam();
    QStringList fields = switchedOnFields();
    // A 1-based field is overwritten in place; with field 0 the text is a count, so "10" keeps the
    // first ten fields and "0" leaves an empty file.
    if (row.field > 0)
        fields[row.field - 1] = QString::fromLatin1(row.text);
    else
        fields = fields.mid(0, QString::fromLatin1(row.text).toInt());
    QString reason;
    EXPECT_FALSE(DataTariffFile::parse(layOut(fields), &reason));
    EXPECT_EQ(reason, QString::fromLatin1(row.reason));
}

// Numbers 1 to 5 are the switch, unit, block, allowance and price over it; then come price and
// start pairs, six rows for each of seven days. So 6 is the first price, 9 the second row's start
// and 88 the last price. The reason quotes the number as parsed, which turns 1e308 into 1e+308.
const DamagedField DamagedFields[] = {
    {"switch neither off nor on", 1, "2", "number 1 of 89, 2, is not 0 (off) or 1 (on)"},
    {"unit of a kibibyte", 2, "1024",
     "number 2 of 89, 1024, is not a unit of 1000000 bytes (MB) or 1048576 bytes (MiB)"},
    {"no block", 3, "0", "number 3 of 89, 0, is not a block of 1 to 1000000000 bytes"},
    {"part of a byte", 3, "1.5", "number 3 of 89, 1.5, is not a block of 1 to 1000000000 bytes"},
    {"negative allowance", 4, "-1",
     "number 4 of 89, -1, is not an allowance of 0 to 10000000 units"},
    {"absurd price over the allowance", 5, "1e308",
     "number 5 of 89, 1e+308, is not a price of 0 to 100000 pence a unit"},
    {"negative band price", 6, "-0.5",
     "number 6 of 89, -0.5, is not a price of 0 to 100000 pence a unit"},
    {"start past midnight", 9, "2401",
     "number 9 of 89, 2401, is not a start time (0000 to 2400, or -1 for an unused row)"},
    {"word for a price", 88, "free", "number 88 of 89 is missing or not a number"},
    {"cut short", 0, "10", "it ends after 10 of its 89 numbers"},
    {"empty", 0, "0", "number 1 of 89 is missing or not a number"},
};

INSTANTIATE_TEST_SUITE_P(Table, DataTariffFileRefuses, ::testing::ValuesIn(DamagedFields),
                         test::caseNames);

// No file, and a valid file that is switched off, both give neither tariff nor error; a file that
// can't be parsed gives an error and no tariff.
TEST(DataTariffLoad, ChargesOnlyWhenAFileSwitchesItOn)
{
    const test::TempDataDir data;
    DataTariffLoad load = loadDataTariff(data.dir());
    EXPECT_FALSE(load.tariff);
    EXPECT_FALSE(load.error);

    DataTariffFile file = DataTariffFile::defaults();
    file.band(2, 1) = {12.5, 800};
    data.write(DataTariffFileName, file.serialize(NumberStyle::Spaced));
    load = loadDataTariff(data.dir());
    EXPECT_FALSE(load.tariff);
    EXPECT_FALSE(load.error);

    file.on = true;
    file.allowanceUnits = 1.5;
    file.overPence = 0.000001;
    data.write(DataTariffFileName, file.serialize(NumberStyle::Spaced));
    load = loadDataTariff(data.dir());
    ASSERT_TRUE(load.tariff);
    EXPECT_FALSE(load.error);
    // 1.5 units of 1000000 bytes each.
    EXPECT_EQ(load.tariff->allowanceBytes, 1500000u);
    // Rates are whole millionths of a penny, so 0.000001p becomes 1, the smallest rate above zero,
    // and 12.5p becomes 12500000.
    EXPECT_EQ(load.tariff->overRate, 1);
    // The file's days count from 1 and the tariff's from 0, so band(2, 1) is found at bands[1][1].
    EXPECT_EQ(load.tariff->bands[1][1].rate, 12500000);
    EXPECT_EQ(load.tariff->bands[1][1].start, 800);

    // Three numbers and then two: each is acceptable in itself, but the file stops after the
    // fifth.
    data.write(DataTariffFileName, "1,1000000,1000\r\n0,0\r\n");
    load = loadDataTariff(data.dir());
    EXPECT_FALSE(load.tariff);
    ASSERT_TRUE(load.error);
    EXPECT_EQ(load.error->fileName, QStringLiteral("DataCost.txt"));
    EXPECT_EQ(load.error->reason, QStringLiteral("it ends after 5 of its 89 numbers"));
}
