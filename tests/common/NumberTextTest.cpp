// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/NumberText.h"
#include "CaseName.h"

#include <gtest/gtest.h>

using namespace dialtaly;

namespace {

// Pins down how numbers are written as text, read back from text, rounded to whole numbers and
// padded. Writing and reading are driven by tables: a row holds the input and the expected result,
// and one parameterized test body runs for each row. The rounding tests come before those of
// wholeDiv() and wholeMod(), whose expected values rest on the same half-to-even rule.
struct TextCase {
    const char* name;
    double value;
    const char* plain;
    const char* basic;
};

class NumberTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTexts, WrittenInEachForm)
{
    const TextCase& c = GetParam();
    EXPECT_EQ(plainNumberText(c.value), QString::fromLatin1(c.plain));
    EXPECT_EQ(compactNumberText(c.value), QString::fromLatin1(c.plain));
    EXPECT_EQ(basicNumberText(c.value), QString::fromLatin1(c.basic));
    // The basic form keeps a place in front for the sign, blank unless negative, and drops the
    // zero before the point. The spaced form adds one blank behind: 0.5 gives " .5 ".
    EXPECT_EQ(spacedNumberText(c.value), QString::fromLatin1(c.basic) + QLatin1Char(' '));
}

// The last argument makes test names from the rows. GoogleTest needs these to be unique in the
// suite and made of letters, digits and underscores. The rows with 0.0165 * 100 and 1.0 / 3 hold
// the text to fifteen significant digits, which hides binary rounding residue.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberTexts,
    ::testing::Values(TextCase{"price", 1.65, "1.65", " 1.65"},
                      TextCase{"below_one_drops_zero", 0.5, "0.5", " .5"},
                      TextCase{"negative_one", -1, "-1", "-1"},
                      TextCase{"negative_fraction", -0.25, "-0.25", "-.25"},
                      TextCase{"zero", 0, "0", " 0"}, TextCase{"whole", 999, "999", " 999"},
                      TextCase{"rate_in_pence", 0.0165 * 100, "1.65", " 1.65"},
                      TextCase{"fifteen_digits", 1.0 / 3, "0.333333333333333", " .333333333333333"},
                      TextCase{"no_trailing_zeros", 12.5, "12.5", " 12.5"},
                      TextCase{"large_hours", 59940, "59940", " 59940"}),
    test::caseNames);

struct ReadCase {
    const char* name;
    const char* text;
    double value;
};

class NumberFromText : public ::testing::TestWithParam<ReadCase> {};

TEST_P(NumberFromText, ReadsLikeTheEditors)
{
    EXPECT_DOUBLE_EQ(numberFromText(QString::fromUtf8(GetParam().text)), GetParam().value);
}

// Reading takes the longest numeric start and gives 0 if there is none. Blanks, tabs and LF are
// skipped even between digits, so "\t1\n5" is 15, but CR stops the reading. The pound sign literal
// is split because a hex escape would otherwise take in the 5 as another digit.
INSTANTIATE_TEST_SUITE_P(
    Table, NumberFromText,
    ::testing::Values(ReadCase{"two_points_stop", "1.2.3", 1.2},
                      ReadCase{"letters_stop", "12abc", 12},
                      ReadCase{"blank_inside_skipped", "1 2", 12},
                      ReadCase{"tab_and_lf_skipped", "\t1\n5", 15}, ReadCase{"empty", "", 0},
                      ReadCase{"non_numeric", "abc", 0}, ReadCase{"leading_point", ".5", 0.5},
                      ReadCase{"negative", "-3", -3}, ReadCase{"plus", "+7", 7},
                      ReadCase{"exponent", "1e2", 100}, ReadCase{"dangling_exponent", "12e", 12},
                      ReadCase{"pound_sign_first",
                               "\xC2\xA3"
                               "5",
                               0},
                      ReadCase{"just_point", ".", 0}, ReadCase{"double_sign", "+-5", 0},
                      ReadCase{"cr_stops", "1\r2", 1}),
    test::caseNames);

TEST(NumberFromText, HugeValuesAreRefusableNotZero)
{
    // Overflow stays visible as infinity, so a caller can refuse it; underflow simply becomes 0.
    EXPECT_TRUE(std::isinf(numberFromText(u"1e400")));
    EXPECT_EQ(numberFromText(u"1e-400"), 0.0);
}

TEST(WholeNumbers, HalvesGoToTheEvenNeighbour)
{
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    EXPECT_EQ(roundHalfEven(-1.5), -2);
    EXPECT_EQ(roundHalfEven(2.4999), 2);
    EXPECT_EQ(roundHalfEven(2.5001), 3);
}

TEST(WholeNumbers, DivAndModRoundTheirOperandsFirst)
{
    EXPECT_EQ(wholeDiv(2175, 20), 108);
    // Rounding the result alone would differ: 2175 / 20.5 is about 106.1, while 2175 / 20 is
    // 108.75, cut to 108.
    EXPECT_EQ(wholeDiv(2175, 20.5), 108); // 20.5 rounds to 20
    EXPECT_EQ(wholeDiv(2175, 21.5), 98);  // 21.5 rounds to 22
    EXPECT_EQ(wholeDiv(7.5, 2), 4);       // 7.5 rounds to 8
    EXPECT_EQ(wholeMod(125, 60), 5);
    EXPECT_EQ(wholeMod(120.5, 60), 0); // 120.5 rounds to 120
    EXPECT_EQ(wholeDiv(5, 0.4), 0);    // divisor rounds to 0: no fault
    EXPECT_EQ(wholeMod(5, 0), 0);
}

TEST(Texts, TwoDigitAndPadding)
{
    EXPECT_EQ(twoDigit(5), u"05");
    EXPECT_EQ(twoDigit(0), u"00");
    EXPECT_EQ(twoDigit(59), u"59");
    EXPECT_EQ(twoDigit(100), u"100");
    EXPECT_EQ(padRight(u"14:05"_qs, 7), u"14:05  ");
    // Already nine characters, so a width of 8 neither pads nor cuts it.
    EXPECT_EQ(padRight(u"£1,000.00"_qs, 8), u"£1,000.00");
}

} // namespace
