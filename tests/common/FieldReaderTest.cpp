// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FieldReader.h"

#include <gtest/gtest.h>

using namespace dialtaly;

namespace {

// Checks how a text is cut into fields at commas and line ends, and how a field becomes a number.
// allNumbers() gathers numbers until the first refusal, so a bad field cuts the list short and
// fails the comparison. The other tests step through a reader field by field, or call
// parseNumberField() without one.
std::vector<double> allNumbers(const QString& text)
{
    FieldReader reader(text);
    std::vector<double> numbers;
    while (auto number = reader.nextNumber())
        numbers.push_back(*number);
    return numbers;
}

TEST(FieldReader, CompactAndSpacedFilesReadAlike)
{
    const std::vector<double> expected{5, 1.65, 0, 3.95, 800, 0, -1, 0.5, 1800};
    EXPECT_EQ(allNumbers(u"5\r\n1.65,0\r\n3.95,800\r\n0,-1\r\n0.5,1800\r\n"_qs), expected);
    EXPECT_EQ(allNumbers(u" 5 \r\n 1.65 , 0 \r\n 3.95 , 800 \r\n 0 ,-1 \r\n .5 , 1800 \r\n"_qs),
              expected);
    // Files edited by hand on Linux end their lines in LF alone.
    EXPECT_EQ(allNumbers(u"5\n1.65,0\n3.95,800\n0,-1\n.5,1800"_qs), expected);
}

TEST(FieldReader, FieldsKeepInnerTextAndLoseOuterBlanks)
{
    FieldReader reader(u"  Clock=24 \r\nUpdate=5\r\n"_qs);
    EXPECT_EQ(reader.nextField(), u"Clock=24"_qs);
    EXPECT_EQ(reader.nextField(), u"Update=5"_qs);
    EXPECT_FALSE(reader.nextField().has_value());
}

TEST(FieldReader, NotANumberOrUsedUpIsReported)
{
    // A refused field is still consumed: the 5 and four refusals use up all five fields. The
    // closing CR LF opens no sixth, so atEnd() is then true.
    FieldReader reader(u"5,abc,12x,,1.2.3\r\n"_qs);
    EXPECT_EQ(reader.nextNumber(), 5.0);
    EXPECT_FALSE(reader.nextNumber().has_value()); // abc
    EXPECT_FALSE(reader.nextNumber().has_value()); // 12x
    EXPECT_FALSE(reader.nextNumber().has_value()); // empty field
    EXPECT_FALSE(reader.nextNumber().has_value()); // 1.2.3
    EXPECT_TRUE(reader.atEnd());
    // An empty result means a bad field or the end of the text; atEnd() tells the two apart.
    EXPECT_FALSE(reader.nextNumber().has_value());
}

TEST(FieldReader, WholeFieldNumbers)
{
    EXPECT_EQ(parseNumberField(u"-1"_qs), -1.0);
    EXPECT_EQ(parseNumberField(u".5"_qs), 0.5);
    EXPECT_EQ(parseNumberField(u"+2"_qs), 2.0);
    // Beyond the range of a double: refused rather than returned as infinity.
    EXPECT_FALSE(parseNumberField(u"1e999"_qs).has_value());
    EXPECT_FALSE(parseNumberField(u"1 2"_qs).has_value());
    EXPECT_FALSE(parseNumberField(u"nan"_qs).has_value());
}

} // namespace
