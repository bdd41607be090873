// SPDX-License-Identifier: GPL-3.0-or-later
// The budget file: read back as written, 20 when there is none or it cannot be used.
#include "Locales.h"
#include "tariff/Budget.h"

#include "CaseName.h"
#include "ScriptedQuestions.h"
#include "TempDataDir.h"
#include "common/Regional.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QDir>
#include <QLocale>

namespace dialtaly {
namespace {

using test::ScriptedQuestions;
using test::TempDataDir;

using dialtaly::test::british;

// Checks that the budget is the first field of Budget.txt when that is a number above 0 and at
// most 200, and 20 otherwise, with a message naming the file unless it is simply absent. A
// ReadCase row is written into a fresh data folder, read through readBudget and compared with the
// value and the messages recorded. Separate tests cover a path that cannot be opened and the bytes
// saveBudget writes.
struct ReadCase {
    const char* name;
    const char* contents; // nullptr: no file
    double budget;
    bool told;
};

// Failure messages name the rows.
using dialtaly::test::operator<<;

class BudgetFile : public ::testing::TestWithParam<ReadCase> {};

TEST_P(BudgetFile, FirstFieldOrTwenty)
{
    TempDataDir data;
    // An empty string is not a null pointer: the Empty row writes a file of no bytes and expects a
    // message, while NoFile writes nothing and expects silence.
    if (GetParam().contents)
        data.write(QStringLiteral("Budget.txt"), GetParam().contents);
    ScriptedQuestions questions;

    EXPECT_DOUBLE_EQ(readBudget(data.dir(), questions), GetParam().budget);

    EXPECT_EQ(questions.told.size(), GetParam().told ? 1u : 0u);
    if (GetParam().told) {
        EXPECT_TRUE(questions.told[0].text.contains(data.path(QStringLiteral("Budget.txt"))));
    }
    EXPECT_TRUE(questions.asked.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BudgetFile,
    ::testing::Values(
        ReadCase{"NoFile", nullptr, 20, false}, ReadCase{"Spaced", " 12.5 \r\n", 12.5, false},
        ReadCase{"BelowOneWithoutLeadingZero", " .5 \r\n", 0.5, false},
        ReadCase{"CompactWithoutLineEnd", "150", 150, false},
        ReadCase{"FirstFieldOnly", " 30 , 40\r\n 50\r\n", 30, false},
        ReadCase{"NotANumber", "lots\r\n", 20, true},
        ReadCase{"NumberWithJunk", " 12.5abc \r\n", 20, true}, ReadCase{"Empty", "", 20, true},
        // Edit > Budget takes more than 0 and at most 200, and nothing else.
        ReadCase{"LargestTheDialogTakes", " 200 \r\n", 200, false},
        ReadCase{"SmallestTheDialogTakes", " .01 \r\n", 0.01, false},
        ReadCase{"OverTheDialog", " 200.5 \r\n", 20, true},
        ReadCase{"Huge", " 1e308 \r\n", 20, true}, ReadCase{"Infinite", " 1e999 \r\n", 20, true},
        ReadCase{"Zero", " 0 \r\n", 20, true}, ReadCase{"Negative", "-5 \r\n", 20, true}),
    test::caseNames);

TEST(BudgetFileUnreadable, GivesTwentyAndTellsWhy)
{
    TempDataDir data;
    // A folder of that name makes the path exist without being readable as a file, so this is a
    // failure to tell of and not the silent case of no file.
    ASSERT_TRUE(QDir().mkpath(data.path(QStringLiteral("Budget.txt"))));
    ScriptedQuestions questions;
    EXPECT_DOUBLE_EQ(readBudget(data.dir(), questions), 20);
    ASSERT_EQ(questions.told.size(), 1u);
    EXPECT_TRUE(questions.told[0].text.contains(data.path(QStringLiteral("Budget.txt"))));
}

TEST(BudgetText, SavedSpacedAndShownAsCurrency)
{
    TempDataDir data;
    ASSERT_TRUE(saveBudget(data.dir(), 12.5).ok());
    EXPECT_EQ(data.read(QStringLiteral("Budget.txt")), QByteArray(" 12.5 \r\n"));
    ASSERT_TRUE(saveBudget(data.dir(), 0.5).ok());
    // A value below one is written without its leading zero, a form the reading rows above accept.
    EXPECT_EQ(data.read(QStringLiteral("Budget.txt")), QByteArray(" .5 \r\n"));
    EXPECT_EQ(budgetCaption(20, british()), QStringLiteral("Budget  (£20.00)"));
    EXPECT_EQ(budgetCaption(12.5, british()), QStringLiteral("Budget  (£12.50)"));
}

} // namespace
} // namespace dialtaly
